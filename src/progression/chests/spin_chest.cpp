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

}  // namespace

void SpinChest::awake() {
    dealtSilver_ = profile().CantidadDeCofresCobrados() >= SilverCharacterHowLong.get();
    CharactersManager& dealer = *CharactersManager::instance;
    deal(dealtSilver_ ? dealer.GiveSilverCharacter() : dealer.GiveBronzeCharacter());
}

std::vector<SteppedChest::Award> SpinChest::drawAwards() {
    int stars = randomRange(3, 6);
    const auto session = static_cast<std::size_t>(profile().CurrentSession());
    if (session < starsOfFirstSessions.size()) stars = starsOfFirstSessions[session];
    const int coins = randomRange(250, 1001);
    const int diamonds = randomRange(2, 8);
    howCharactersPay = std::max(1, savedChests());
    return {{Consumibles::star, stars * howCharactersPay},
            {Consumibles::money, coins * howCharactersPay},
            {Consumibles::diamond, diamonds * howCharactersPay}};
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
    // Only now, so that a chest which was opened and never collected still holds its silver card.
    if (dealtSilver_)
        SilverCharacterHowLong.set(saturatingAdd(player.CantidadDeCofresCobrados(), chestsBetweenSilvers));
    player.SetCountChestSaved(0);
    player.SetOnlyGoToCollect(0);
    // Later sessions were climbed when the chest was saved or sent to be collected.
    if (!chestsCanBeSaved()) player.SubirSession();
    ManagerChest::instance->FinishChest(true);
}

}  // namespace vellorin
