#include "soak/dealt.h"

#include <sstream>

#include "platform/touch.h"
#include "profile/keys.h"
#include "profile/user_data.h"
#include "progression/chests/characters_chest.h"
#include "progression/chests/line_chest.h"
#include "progression/chests/manager_chest.h"
#include "progression/chests/simple_chest.h"
#include "progression/chests/spin_chest.h"
#include "slot/game_data.h"

namespace vellorin::soak {
namespace {

constexpr std::array<std::string_view, 3> qualities{"bronze", "silver", "gold"};

// The MAX chest of each stage, and the size of the next once it is collected: 3, then 5, then 10 for good.
constexpr std::array<std::pair<Chests, int>, 4> maxChests{
    {{Chests::MaxChest1, 5}, {Chests::MaxChest2, 10}, {Chests::MaxChest3, 10}, {Chests::MillionChest1, 10}}};

long long numberIn(std::string_view text) {
    long long number = 0;
    for (const char digit : text) {
        if (digit >= '0' && digit <= '9') number = number * 10 + (digit - '0');
    }
    return number;
}

template <class Chest>
Chest* chestOnShow(std::string_view screen) {
    if (!ManagerChest::instance) return nullptr;
    Object* shown = ManagerChest::instance->fatherGo->child(screen);
    return shown ? shown->get<ChestsController>()->mainScript->get<Chest>() : nullptr;
}

Object* descendant(Object& object, std::string_view name) {
    if (object.name == name) return &object;
    for (const auto& child : object.children()) {
        if (Object* found = descendant(*child, name)) return found;
    }
    return nullptr;
}

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::string inMachine() {
    return GameData::data ? " in " + std::string(nameOf(profile().currentSlot)) : "";
}

int storedCount(const StoredInt& key) {
    return std::clamp(key.get(), 0, 99);
}

// The chests that a spin chest kept unpaid stands for, by its record "stars|coins|diamonds|card|chests", if it is one
// that the chest could have dealt. Any other is taken as none, which counts the most toward the MAX chest.
std::optional<int> keptSpinChest(int saved) {
    std::istringstream record(prefs().getString(keys::spinChestDealt.key));
    std::array<std::string, 5> fields;
    for (std::string& field : fields) std::getline(record, field, '|');
    const auto number = [](const std::string& field, int fewest, int most) {
        const bool digits = !field.empty() && field.size() < 5 &&
                            std::ranges::all_of(field, [](char digit) { return digit >= '0' && digit <= '9'; });
        const int value = digits ? std::stoi(field) : -1;
        return value >= fewest && value <= most ? std::optional(value) : std::nullopt;
    };
    const auto chests = number(fields[4], 1, std::max(saved, 1));
    if (!record.eof() || !number(fields[0], 2, 5) || !number(fields[1], 250, 1000) || !number(fields[2], 2, 7) ||
        !profile().GetCardFromAllCharacters(fields[3]) || !chests) {
        return std::nullopt;
    }
    return chests;
}

// What a profile that the ledger has not watched holds toward the MAX chest: the chests saved, and a full bar in its
// machine that the MAX chest has not saved already, less those that a spin chest kept stands for. It is taken at its
// most, so that the ledger never finds a MAX chest short that the store explains.
MaxChestFill storedFill(Dealt& dealt) {
    const int saved = storedCount(keys::chestsSaved);
    const int size = std::max(storedCount(keys::maxChestMaximum), 1);
    const std::optional<int> kept = keptSpinChest(saved);
    const int stood = kept.value_or(0);
    dealt.spinChestShown = kept.has_value();
    dealt.spinChestsSaved = stood;
    const bool barToDecide = keys::spinPoints.get() >= spinsPerSession && keys::onlyGoToCollect.get() == 0;
    const int fillsOnEntering = barToDecide && saved - stood < size ? 1 : 0;
    return {.toward = std::max(saved + fillsOnEntering - stood, 0), .size = size};
}

// The MAX chest of a stage on show, by the picture of the chest and of what it holds.
std::optional<Chests> maxChestOnShow() {
    const Object* screen =
        ManagerChest::instance ? ManagerChest::instance->fatherGo->child(chestScreen::simple) : nullptr;
    const SimpleChest* chest = screen ? screen->get<ChestsController>()->mainScript->get<SimpleChest>() : nullptr;
    if (!chest) return std::nullopt;
    for (const auto& [kind, next] : maxChests) {
        const SimpleChest::Look& look = chest->looks.at(kind);
        if (chest->chestPictures.chestClose->picture == look.chest.closed &&
            chest->prize->imageIconAward->picture == look.goods) {
            return kind;
        }
    }
    return std::nullopt;
}

}  // namespace

int spinChestShown(const Books& books) {
    return static_cast<int>(books.dealt.spinAwards.size()) + (books.dealt.spinCard.empty() ? 0 : 1);
}

DealtChests::DealtChests(Books& books) : books_(books), spinPoints_(keys::spinPoints.get()) {}

void DealtChests::audit(Driver& game, const Goods& gained) {
    std::vector<std::string> risen;
    for (const auto& card : profile().getAllCharacters()) {
        const int level = prefs().getInt(card->m_nameCard);
        const auto [before, fresh] = levels_.try_emplace(card->m_nameCard, level);
        if (!fresh && std::exchange(before->second, level) < level) risen.push_back(card->m_nameCard);
    }
    if (!books_.dealt.maxChest) books_.dealt.maxChest = storedFill(books_.dealt);
    watchMaxChest(gained);
    watchSpinChest(gained);
    watchLineChest(gained);
    auditCardPaid(risen);
    watchCharacterChest(game);
}

// Each touch shows one currency, with the caption of its balance; the card comes last.
void DealtChests::watchSpinChest(const Goods& gained) {
    Dealt& dealt = books_.dealt;
    const SpinChest* chest = chestOnShow<SpinChest>(chestScreen::spin);
    const bool showed = std::exchange(spinShowed_, chest != nullptr);
    if (!chest) {
        const bool paid = showed && gained.cardLevels > 0;
        if (paid && dealt.spinAwards.size() == SpinChest::MaxAwards - 1) {
            long long shown = 0;
            for (const auto& [caption, amount] : dealt.spinAwards) shown += numberIn(amount);
            if (gained.coins + gained.diamonds + gained.stars != shown) {
                throw Fault("the spin chest showed " + std::to_string(shown) +
                            " in coins, diamonds and stars and paid " +
                            std::to_string(gained.coins + gained.diamonds + gained.stars));
            }
        }
        // Chests saved meanwhile wait for the next chest: this one comes back as it was shown.
        if (paid) {
            dealt.spinAwards.clear();
            dealt.spinCard.clear();
            dealt.spinChestShown = false;
        }
        return;
    }
    // It stands for the chests saved until its first frame, or for the full bar's when none was.
    if (!std::exchange(dealt.spinChestShown, true)) {
        dealt.spinChestsSaved = keys::chestsSaved.get();
        MaxChestFill& fill = *dealt.maxChest;
        const int stood = std::max(dealt.spinChestsSaved, 1);
        const int held = std::min(fill.held, stood);
        fill.held -= held;
        fill.toward = std::max(fill.toward - (stood - held), 0);
    }
    const PrizeCard& prize = *chest->prize;
    const std::string& amount = prize.textMeshCountAward->text;
    if (prize.object().activeInHierarchy() && numberIn(amount) > 0) {
        const auto [shown, fresh] = dealt.spinAwards.try_emplace(prize.textBar->text, amount);
        if (!fresh && shown->second != amount) {
            throw Fault("the spin chest showed " + shown->second + " for \"" + shown->first + "\", and then " + amount);
        }
    }
    if (chest->cardCharacter->object().activeInHierarchy() && !chest->cardCharacter->m_nameCard.empty()) {
        const std::string& card = chest->cardCharacter->m_nameCard;
        if (dealt.spinCard.empty()) dealt.spinCard = card;
        if (dealt.spinCard != card)
            throw Fault("the spin chest showed the card " + dealt.spinCard + ", and then " + card);
    }
}

// Each full bar in a machine outside a challenge is a chest toward the MAX chest, whether it is saved there or sent to
// the lobby. A MAX chest is credited as its screen closes.
void DealtChests::watchMaxChest(const Goods& gained) {
    MaxChestFill& fill = *books_.dealt.maxChest;
    const int points = profile().SpinPoints();
    const bool filled = std::exchange(spinPoints_, points) < spinsPerSession && points >= spinsPerSession;
    if (filled && GameData::data && !profile().challenges->playingChallenge) ++fill.toward;

    const std::optional<Chests> shown = maxChestOnShow();
    const bool showed = std::exchange(maxShowed_, shown.has_value());
    if (shown) maxKind_ = *shown;
    if (!showed || shown || gained.coins <= 0) return;
    if (fill.toward < fill.size) {
        throw Fault("a MAX chest of " + std::to_string(fill.size) + " was collected with " +
                    std::to_string(fill.toward) +
                    " chests saved toward it: those that a spin chest shown stands for count once");
    }
    fill.held += fill.toward;
    fill.toward = 0;
    fill.size = std::ranges::find(maxChests, maxKind_, &std::pair<Chests, int>::first)->second;
}

// The chest of a machine's first full lines bar shows its diamonds as it opens.
void DealtChests::watchLineChest(const Goods& gained) {
    const LineChest* chest = chestOnShow<LineChest>(chestScreen::line);
    const bool showed = std::exchange(lineShowed_, chest != nullptr);
    auto& shown = books_.dealt.lineChests;
    const Slots machine = profile().currentSlot;
    if (!chest) {
        const auto owed = shown.find(machine);
        if (!showed || gained.diamonds <= 0 || owed == shown.end()) return;
        if (gained.diamonds != owed->second) {
            throw Fault("the lines-bar chest" + inMachine() + " showed " + std::to_string(owed->second) +
                        " diamonds and paid " + std::to_string(gained.diamonds));
        }
        shown.erase(owed);
        return;
    }
    const Label& amount = *chest->textMeshResultDiamant;
    const long long diamonds = numberIn(amount.text);
    if (!amount.object().activeInHierarchy() || diamonds <= 0) return;
    const auto [owed, fresh] = shown.try_emplace(machine, diamonds);
    if (!fresh && owed->second != diamonds) {
        throw Fault("the lines-bar chest" + inMachine() + " showed " + std::to_string(owed->second) +
                    " diamonds, and then " + std::to_string(diamonds));
    }
}

// The hand is on show once a card can be picked.
void DealtChests::watchCharacterChest(Driver& game) {
    Dealt& dealt = books_.dealt;
    CharactersChest* chest = chestOnShow<CharactersChest>(chestScreen::characters);
    handShowed_ = chest != nullptr;
    if (!chest) {
        characters_ = {};
        return;
    }
    if (!characters_) {
        characters_ = chest->object();
        kind_ = chest->welcomeScreen->activeSelf() ? "welcome" : "character";
        for (std::size_t quality = 0; quality < qualities.size(); ++quality) {
            if (kind_ != "welcome" &&
                chest->chestPictures.chestClose->picture == chest->chestsSprites[quality].closed) {
                kind_ = std::string(qualities[quality]);
            }
        }
        // Inside a machine only its lines bar deals a hand, and that hand is kept apart from the store's.
        if (kind_ != "welcome" && GameData::data) kind_ = "lines bar's " + kind_;
        if (kind_ == "welcome" && books_.welcomeChests > 0) {
            throw Fault("the welcome chest was offered again after its collect");
        }
        Object& screen = *ManagerChest::instance->fatherGo->child(chestScreen::characters);
        for (std::size_t slot = 0; slot < CharactersChest::slots; ++slot) {
            Object* pick = descendant(screen, "B_GetWinnerCard(" + std::to_string(slot + 1) + ")");
            if (!pick || !pick->get<Button>()) continue;
            const Ref<CharactersChest> picked = *chest;
            pick->get<Button>()->tapped.subscribe(*this, [this, picked, slot] {
                if (picked) books_.dealt.picks[kind_] = picked->myCards[slot]->GetNameCard();
            });
        }
    }
    const bool canPick = std::ranges::any_of(
        game.controls(), [](const std::string& control) { return control.starts_with("B_GetWinnerCard"); });
    if (!canPick) return;
    std::vector<std::string> hand;
    for (const auto& card : chest->myCards) {
        if (card->object().activeSelf()) hand.push_back(card->GetNameCard());
    }
    std::ranges::sort(hand);
    const auto [shown, fresh] = dealt.hands.try_emplace(kind_, hand);
    if (!fresh && shown->second != hand) {
        throw Fault("the " + kind_ + " chest dealt " + listed(shown->second) + ", and then " + listed(hand));
    }
}

// A character chest pays the card picked, or one of its hand.
void DealtChests::auditCardPaid(const std::vector<std::string>& risen) {
    if (!handShowed_ || risen.empty()) return;
    Dealt& dealt = books_.dealt;
    const auto hand = dealt.hands.find(kind_);
    const auto pick = dealt.picks.find(kind_);
    for (const std::string& card : risen) {
        if (pick != dealt.picks.end() && card != pick->second) {
            throw Fault("the " + kind_ + " chest paid " + card + " where " + pick->second + " was picked");
        }
        if (hand != dealt.hands.end() && !std::ranges::count(hand->second, card)) {
            throw Fault("the " + kind_ + " chest paid " + card + ", which its hand " + listed(hand->second) +
                        " did not hold");
        }
    }
    dealt.hands.erase(kind_);
    dealt.picks.erase(kind_);
}

}  // namespace vellorin::soak
