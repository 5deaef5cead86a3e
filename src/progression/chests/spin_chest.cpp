#include "progression/chests/spin_chest.h"

#include "profile/manager_sounds.h"
#include "progression/characters/characters_manager.h"
#include "progression/chests/spin_points.h"

namespace vellorin {
namespace {

// The count of completed chests from which the next one deals a silver card.
constexpr StoredInt SilverCharacterHowLong{"silverCharacterHowLong", 2};
constexpr int chestsBetweenSilvers = 25;

constexpr std::array starsOfFirstSessions{2, 2, 3, 5, 4};
constexpr int fewestStars = 3, mostStars = 5, fewestCoins = 250, mostCoins = 1000, fewestDiamonds = 2, mostDiamonds = 7;

// The stars of this session's chests, if they are fixed.
std::optional<int> fixedStars() {
    const auto session = static_cast<std::size_t>(profile().CurrentSession());
    if (session >= starsOfFirstSessions.size()) return std::nullopt;
    return starsOfFirstSessions[session];
}

}  // namespace

bool SpinChest::silverDue() {
    return profile().CantidadDeCofresCobrados() >= SilverCharacterHowLong.get();
}

int SpinChest::chestsSpokenFor() {
    const auto kept = dealt::spinChest(silverDue());
    if (!kept || !couldDraw(*kept)) return 0;
    return kept->multiplier == 0 ? std::max(1, savedChests()) : kept->multiplier;
}

void SpinChest::awake() {
    auto kept = dealt::spinChest(silverDue());
    if (!kept || !couldDraw(*kept)) kept = draw(silverDue());
    dealtSilver_ = kept->card->m_qualityCard == QualityCardCharacter::silver;
    // A record kept before the multiplier was kept with it takes the chests saved now, as it did.
    if (kept->multiplier == 0) kept->multiplier = std::max(1, savedChests());
    dealt::keep(*kept);
    howCharactersPay = kept->multiplier;
    deal(kept->card, {{Consumibles::star, kept->stars * howCharactersPay},
                      {Consumibles::money, kept->coins * howCharactersPay},
                      {Consumibles::diamond, kept->diamonds * howCharactersPay}});
}

dealt::SpinChestDeal SpinChest::draw(bool silver) {
    CharactersManager& dealer = *CharactersManager::instance;
    // The card first, and then the amounts.
    const Ref<CharacterCard> card = silver ? dealer.GiveSilverCharacter() : dealer.GiveBronzeCharacter();
    const int stars = fixedStars().value_or(randomRange(fewestStars, mostStars + 1));
    const int coins = randomRange(fewestCoins, mostCoins + 1);
    const int diamonds = randomRange(fewestDiamonds, mostDiamonds + 1);
    return {stars, coins, diamonds, card};
}

bool SpinChest::couldDraw(const dealt::SpinChestDeal& deal) {
    const auto within = [](int amount, int fewest, int most) { return amount >= fewest && amount <= most; };
    const bool stars = fixedStars() ? deal.stars == *fixedStars() : within(deal.stars, fewestStars, mostStars);
    // The chests saved only grow until the collect, so a chest never stands for more than are saved.
    const bool multiplier = deal.multiplier == 0 || within(deal.multiplier, 1, std::max(1, savedChests()));
    return stars && multiplier && within(deal.coins, fewestCoins, mostCoins) &&
           within(deal.diamonds, fewestDiamonds, mostDiamonds);
}

void SpinChest::PlaySoundOpenChest() {
    textcountAwards->text = std::to_string(IndexSteps + 1) + "/" + std::to_string(MaxAwards);
    playSound(MenuSounds::raiseTurnCard);
}

void SpinChest::B_PlaySoundShowCard() {
    playSound(MenuSounds::showCardAward2);
}

void SpinChest::SetTitleCharacter() {
    if (announceCharacter({.es = "Nuevo jugador", .pt = "Novo jogador", .en = "New player"}, howCharactersPay)) {
        after(0.3s, [this] { showLevelUp(); });
    }
}

void SpinChest::showLevelUp() {
    effectLevelUp->object().show();
    Object& level = levelOFCharacterText->object();
    tween(level).blendColorTo({1, 0.92f, 0.016f}, 2s);
    tween(level).punchScale(Vec3::all(10), 1s, 1, 1);
    tween(cardCharacter->object()).punchScale(Vec3::all(0.5f), 1s, 1, 1);
    effectLevelUp->enable();
    playSound(MenuSounds::upGradeCharacter);
}

void SpinChest::Collect() {
    if (!beginPayment()) return;
    UserData& player = profile();
    playSound(MenuSounds::buttonOk);
    payCurrencies();
    for (int i = 0; i < howCharactersPay; ++i) player.NewCharacter(*cardCharacterThatIWillPay);
    dealt::strikeSpinChest();
    // Only now, so that a chest which was opened and never collected still holds its silver card.
    if (dealtSilver_)
        SilverCharacterHowLong.set(saturatingAdd(player.CantidadDeCofresCobrados(), chestsBetweenSilvers));
    // A chest saved after this one was shown was not among those it paid for: it waits on the bar for the next. So do
    // the chests of a MAX chest paid since, which are left only to be collected, never to fill another.
    const int left = std::max(savedChests() - howCharactersPay, 0);
    player.SetCountChestSaved(left);
    if (left == 0) player.SetOnlyGoToCollect(0);
    // Later sessions were climbed when the chest was saved or sent to be collected.
    if (!chestsCanBeSaved()) player.SubirSession();
    ManagerChest::instance->FinishChest(true);
}

}  // namespace vellorin
