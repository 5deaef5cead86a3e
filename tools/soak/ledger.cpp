#include "soak/ledger.h"

#include <sstream>

#include "platform/graphics.h"
#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "progression/goals/slot_goals_data.h"
#include "scenes/tuning.h"
#include "slot/awards/big_win.h"
#include "slot/bonus/bonus.h"
#include "slot/bonus/doble_bonus_chest.h"
#include "slot/cells.h"
#include "slot/controls/gui_manager.h"
#include "slot/extra_functions/bubbles.h"
#include "slot/extra_functions/manager_extra_function_slot.h"
#include "slot/free_games.h"
#include "slot/game_data.h"
#include "slot/owed_features.h"
#include "slot/paylines.h"
#include "slot/spin.h"
#include "slot/spin_in_play.h"

namespace vellorin::soak {
namespace {

// Whether a pop-up of a bonus game or of a series of free games, among these, shows its result.
template <class Manager>
bool showsResult(const Object* popUps) {
    return popUps && std::ranges::any_of(popUps->children(), [](const auto& child) {
               const Manager* manager = child->template get<Manager>();
               return manager && manager->popUpFinish->activeSelf();
           });
}

constexpr int stakeAtLowestBet = 50;
constexpr int rematchFee = 25000;
constexpr int scattersForAFeature = 3;
constexpr int extraPowerWilds = 3;  // in one spin
constexpr long long ownEvaluationAfter = SimulatedDevice::framesPerSecond / 2 - 1;

// The banners of large wins, by level, with the stakes that a win must reach for each, and the coins that it must
// reach before a bet has been chosen in the machine.
struct Banner {
    std::array<std::string_view, 3> titles;
    int stakes, coins;
};

constexpr std::array<Banner, 4> banners{{
    {{"FANTASTIC", "FANTÁSTICO", "FANTÁSTICO"}, 5, 1000},
    {{"BIG WIN", "GRAN GANADOR", "GRANDE VENCEDOR"}, 10, 2000},
    {{"AWESOME", "ASOMBROSO", "INCRIVEL"}, 15, 3000},
    {{"HUGE WIN", "VICTORIA ENORME", "GRANDE VITORIA"}, 20, 5000},
}};

struct Pack {
    std::string_view picture;  // on the purchase sheet
    Goods goods;
};

constexpr Pack packs[]{
    {"chests/bronze_open", {.coins = 250000, .diamonds = 500, .boosters = 1, .vipDays = 3, .cardLevels = 1}},
    {"chests/silver_open", {.coins = 350000, .diamonds = 750, .boosters = 2, .vipDays = 3, .cardLevels = 1}},
    {"chests/gold_open", {.coins = 1000000, .diamonds = 1500, .boosters = 3, .vipDays = 3, .cardLevels = 1}},
    {"goods/special_star", {.coins = 10000, .diamonds = 250, .stars = 100, .boosters = 2, .vipDays = 3}},
    {"goods/power_up", {.boosters = 2, .vipDays = 3}},
    {"goods/vip", {.vipDays = 365}},
    {"goods/coins_jar", {.coins = 500000}},
    {"goods/coins_piggy", {.coins = 1500000}},
    {"goods/coins_chest", {.coins = 3500000}},
    {"goods/coins_colossal", {.coins = tuning::largestCoinPack}},
    {"goods/diamonds_bottle", {.diamonds = 2000}},
    {"goods/diamonds_piggy", {.diamonds = 10000}},
    {"goods/diamonds_chest", {.diamonds = 30000}},
    {"goods/diamonds_spectacular", {.diamonds = tuning::largestDiamondPack}},
};

// What the store sells for the game's own currencies.
struct Trade {
    Goods price, goods;
};

constexpr Trade trades[]{
    {{.coins = -tuning::hundredDiamondsPrice}, {.diamonds = 100}},
    {{.coins = -tuning::hundredStarsPrice}, {.stars = 100}},
    {{.diamonds = -tuning::bronzeCardPrice}, {.cardLevels = 1}},
    {{.diamonds = -tuning::silverCardPrice}, {.cardLevels = 1}},
    {{.diamonds = -tuning::goldCardPrice}, {.cardLevels = 1}},
};

Goods operator-(const Goods& a, const Goods& b) {
    return {a.coins - b.coins,       a.diamonds - b.diamonds, a.stars - b.stars,
            a.boosters - b.boosters, a.vipDays - b.vipDays,   a.cardLevels - b.cardLevels};
}

// Coins, diamonds and stars on their way to the balance count as held.
Goods holdings() {
    const UserData& player = profile();
    Goods held{static_cast<long long>(player.Money()) + player.owedCoins(),
               static_cast<long long>(player.Diamond()) + player.owed(Consumibles::diamond),
               static_cast<long long>(player.Stars()) + player.owed(Consumibles::star),
               player.CountBoosterLevelCharacter(), player.VIPPassportDays()};
    for (const auto& card : player.getAllCharacters()) held.cardLevels += prefs().getInt(card->m_nameCard);
    return held;
}

int linePay(const ShownGrid& grid, const Payline& line) {
    std::string_view paying = symbol::Wild;
    std::size_t run = 0;
    for (; run < line.size(); ++run) {
        const std::string_view next = grid[line[run]][run];
        if (paying == symbol::Wild) paying = next;
        if (next != paying && next != symbol::Wild) break;
    }
    const auto row = std::ranges::find(tuning::paytable, paying, &tuning::Payout::symbol);
    return row == tuning::paytable.end() ? 0 : std::array{0, 0, 0, row->three, row->four, row->five}[run];
}

int payOfShownGrid() {
    const ShownGrid grid = *shownGrid();
    const BoughtLines bought = profile().GetMyLinesWinners();
    int coins = 0;
    for (int line = 1; line <= paylineCount; ++line) {
        if (line <= openPaylineCount || bought[static_cast<std::size_t>(line)]) coins += linePay(grid, payline(line));
    }
    return coins;
}

// The banner's level, -1 for none.
int bannerLevelOf(long long won, const std::function<long long(const Banner&)>& threshold) {
    return static_cast<int>(
               std::ranges::count_if(banners, [&](const Banner& each) { return won >= threshold(each); })) -
           1;
}

// The count and the state of a machine's goal of a perfect bonus game.
std::string machineGoalKey(std::string_view stem, std::size_t page) {
    return std::string(stem) + "page" + std::to_string(page) + "slotGoal" + std::to_string(machineGoal::perfectBonus);
}

// The perfect bonus has the same sound, and no title.
std::optional<int> bannerLevelShowing(std::string_view title) {
    for (std::size_t level = 0; level < banners.size(); ++level) {
        if (std::ranges::count(banners[level].titles, title)) return static_cast<int>(level);
    }
    return std::nullopt;
}

int shownOnReels(std::string_view scatter) {
    const ShownGrid grid = *shownGrid();
    int count = 0;
    for (const auto& row : grid) count += static_cast<int>(std::ranges::count(row, scatter));
    return count;
}

// What turns wild under each theme's scenery, as a player learns it: the letters and the ten in Fruits' lit cells,
// under Paris' stage light and in Sugar's burning reel; the grapes, which are Egypt's scarab and the Pirates' bomb, in
// Egypt's lit cells and the Pirates' burning reels; the three best pictures in an Ocean bubble.
constexpr std::array<std::string_view, 5> letterSymbols{symbol::A, symbol::K, symbol::Q, symbol::Jota, symbol::Diez};
constexpr std::array<std::string_view, 1> grapeSymbols{symbol::Uva};
constexpr std::array<std::string_view, 3> pictureSymbols{symbol::Guinda, symbol::Naranja, symbol::Uva};

// The cells on which the scenery on show puts a wild in the spin that starts, read as its stake is taken, once the
// start has aged it: a lit cell, a cell under the stage light, a burning reel. A bubble seen at rest climbs a row as
// the spin starts, from under the bottom row or from a row, and turns the cell that it climbs to; one still on its way
// is left alone.
WildsDue sceneryWilds() {
    WildsDue due;
    const ManagerExtraFunctionSlot* manager = GameData::data->spinMachine->extraFunction.get();
    if (!manager || !manager->myExtraFunction) return due;
    const std::vector<Ref<Object>>& pieces = manager->myExtraFunction->cardsEffects;
    const auto shown = [&](std::size_t piece) { return piece < pieces.size() && pieces[piece]->activeSelf(); };
    const auto cells = [&](std::span<const std::string_view> turning) {
        for (std::size_t cell = 0; cell < cellCount; ++cell) {
            if (shown(cell)) due[{rowOfCell(cell), reelOfCell(cell)}].assign(turning.begin(), turning.end());
        }
    };
    const auto reels = [&](std::span<const std::string_view> turning) {
        for (std::size_t reel = 0; reel < reelCount; ++reel) {
            if (!shown(reel)) continue;
            for (std::size_t row = 0; row < rowCount; ++row) due[{row, reel}].assign(turning.begin(), turning.end());
        }
    };
    switch (profile().currentSlot) {
        case Slots::FruitSlot:
        case Slots::ParisFranceSlot:
            cells(letterSymbols);
            break;
        case Slots::EgiptianSlot:
            cells(grapeSymbols);
            break;
        case Slots::ThePirateSlot:
            reels(grapeSymbols);
            break;
        case Slots::SugarBariloche:
            reels(letterSymbols);
            break;
        case Slots::TheOcean:
            for (std::size_t reel = 0; reel < reelCount && reel < pieces.size(); ++reel) {
                const OceanBubble* bubble = pieces[reel]->get<OceanBubble>();
                if (!shown(reel) || !bubble) continue;
                // Its stops, from the top: above the window, the three rows, and peeping in under the bottom row.
                const Vec3 at = pieces[reel]->worldPosition();
                for (std::size_t stop = 2; stop < bubble->positions.size() && stop <= rowCount + 1; ++stop) {
                    const Vec3 there = bubble->positions[stop]->worldPosition();
                    if (std::abs(at.x - there.x) < 0.5f && std::abs(at.y - there.y) < 0.5f) {
                        due[{stop - 2, reel}].assign(pictureSymbols.begin(), pictureSymbols.end());
                    }
                }
            }
            break;
        case Slots::None:
            break;
    }
    return due;
}

long long numberIn(const std::string& text) {
    long long number = 0;
    for (const char digit : text) {
        if (digit >= '0' && digit <= '9') number = number * 10 + (digit - '0');
    }
    return number;
}

bool showsPicture(const Object& object, const Picture& picture) {
    const Image* image = object.get<Image>();
    return (image && image->picture == picture) ||
           std::ranges::any_of(object.children(), [&](const auto& child) { return showsPicture(*child, picture); });
}

}  // namespace

void Ledger::audit() {
    ++frames_;
    // A ledger that begins on a stored profile takes the spins that it holds in play as owed, unless it knows them.
    if (!books_.held) {
        for (const MachineRow& machine : machines) {
            auto spin = SpinInPlay::of(machine.slot);
            for (int record = 0; !spin && record < OwedFeatures::recordCount; ++record) {
                spin = SpinInPlay::freeOf(machine.slot, record);
            }
            if (spin)
                books_.spins.try_emplace(machine.slot, SpinOwed{.multiplier = spin->multiplier, .free = spin->free});
        }
        if (const auto spin = SpinInPlay::of(profile().currentSlot, true)) challenges_.takeStoredSpin(spin->multiplier);
        // Nor has it seen the pieces that a bonus game in play had brought.
        for (const MachineRow& machine : machines) {
            if (!prefs().getString(keys::bonusInPlay(machine.slot)).empty())
                books_.owed[machine.slot].piecesUnseen = true;
        }
    }
    if (fault_) throw Fault(*fault_);
    spinPoints_ = keys::spinPoints.get();
    if (profile().Money() < 0 || profile().Diamond() < 0 || profile().Stars() < 0) throw Fault("a balance is below 0");
    MeterAudit::auditAlways();
    watchMachine();
    const Heard heard = listen();
    if (!books_.audited) return;
    watchPurchaseSheet();
    watchDoubleBonusChest();
    watchFreeGames();
    watchBonusGame();
    auditPerfectBonuses();
    watchExtraPower();
    watchIntroduction();
    noteWilds();
    noteReels();

    const Goods held = holdings();
    const Goods gained = held - std::exchange(books_.held, held).value_or(held);
    const bool chestShows = ManagerChest::instance->showingChest();
    const bool chestShowed = std::exchange(chestShowed_, chestShows);
    const bool handShowed =
        std::exchange(handShowed_, ManagerChest::instance->fatherGo->child(chestScreen::characters));
    const bool maxChestPaid = bubbles_.audit(gained);
    bool delivered = false;
    if (!std::exchange(started_, true)) {
        if (!books_.chargedAhead.empty()) {
            throw Fault(books_.chargedAhead +
                        " for a power-up, and the game stopped before the grid that it changed "
                        "was evaluated: its win is lost");
        }
        // Only what a bonus game had shown may arrive as the game starts again.
        const Goods shown = books_.shown;
        if (gained.coins != 0 || gained.diamonds < 0 || gained.diamonds > shown.diamonds || gained.stars < 0 ||
            gained.stars > shown.stars || gained.cardLevels != 0) {
            throw Fault("a restart changed the holdings; coins by " + std::to_string(gained.coins) + ", diamonds by " +
                        std::to_string(gained.diamonds) + ", stars by " + std::to_string(gained.stars));
        }
    } else if (const auto bought = std::ranges::find(books_.bought, gained); bought != books_.bought.end()) {
        books_.bought.erase(bought);
        delivered = true;
    } else if (!GameData::data) {
        auditLobby(gained, chestShows && !chestShowed, handShowed, maxChestPaid);
    } else if (!chestShowed || gained.coins < coinsDue_) {
        auditMachine(gained.coins);
    }
    coinsDue_ = 0;
    if (!delivered) payShown(gained);
    claims_.audit(gained);
    challenges_.audit(game_, gained);
    dealt_.audit(game_, gained);
    meters_.audit(game_, gained, books_, delivered, evaluatedAt_ == frames_ - 1, heard);
}

// The game's own record is taken here, so that a spin that ends in the middle of a frame hears all of it so far.
Heard Ledger::listen() {
    Recording recording = game_.takeEvents();
    Heard heard{.sounds = std::move(recording.sounds)};
    for (AnalyticsEvent& event : recording.analytics) heard.analytics.push_back(std::move(event.name));
    betChosen_ = betChosen_ || std::ranges::any_of(heard.analytics,
                                                   [](std::string_view event) { return event.starts_with("Apuesta"); });
    const auto banners = std::ranges::count(heard.sounds, "exploBigWin") - std::exchange(bannersGraded_, 0);
    if (banners > 0 && GameData::data) {
        if (const auto level = bannerLevelShowing(GameData::data->bigWin->TextsPro->text)) banner_ = level;
    }
    return heard;
}

// Diamonds and stars that a bonus game has shown are held once they arrive.
void Ledger::payShown(const Goods& gained) {
    books_.shown.diamonds -= std::clamp(gained.diamonds, 0LL, books_.shown.diamonds);
    books_.shown.stars -= std::clamp(gained.stars, 0LL, books_.shown.stars);
}

// A fault found in the middle of a frame is thrown at its end.
void Ledger::fail(std::string what) {
    if (books_.audited && !fault_) fault_ = std::move(what);
}

Features& Ledger::owedHere() {
    return books_.owed[profile().currentSlot];
}

void Ledger::watchMachine() {
    if (machine_ || !GameData::data) return;
    GameData& data = *GameData::data;
    machine_ = data;
    betChosen_ = evaluated_ = false;
    lines_ = profile().GetMyLinesWinners();
    multiplier_ = 0;
    wildsDue_.clear();
    // A paid spin that a kill cut short comes back stopped, to be evaluated without a stake, with the wilds of the
    // scenery that it was paid under.
    const auto spin = books_.spins.find(profile().currentSlot);
    if (spin != books_.spins.end() && !spin->second.free && !profile().challenges->playingChallenge) {
        multiplier_ = spin->second.multiplier;
        wildsDue_ = spin->second.wildsDue;
        freeSpin_ = false;
        spinWon_ = graded_ = 0;
        banner_.reset();
    }
    // And so does a challenge's, when its challenge is taken up.
    if (const int bet = challenges_.spinOwed(); bet > 0 && profile().challenges->playingChallenge) {
        multiplier_ = bet;
        freeSpin_ = false;
        spinWon_ = graded_ = 0;
        banner_.reset();
    }
    // A newcomer's first paid spin comes after the introduction; features offered again put it off, and it comes
    // once they are played. A challenge's visit has none, and its spins do not count.
    if (profile().CurrentSession() == Session::Session1 && keys::spinPoints.get() == 0 &&
        !profile().challenges->playingChallenge) {
        books_.introductionOwed = true;
    }
    data.spinMachine->spinStarted.subscribe(*this, [this] { bookSpin(); });
    data.spinMachine->spinFinished.subscribe(*this, [this] { endSpin(); });
    for (const auto& pick : data.bonus->diamantesGO) {
        pick->won.subscribe(*this, [this, pick] {
            ++owedHere().picksMade;
            if (pick->coinImage->activeSelf()) coinsDue_ += numberIn(pick->textMoney->text);
            if (pick->diamantImage->activeSelf()) books_.shown.diamonds += numberIn(pick->textDiamonds->text);
            if (pick->starImage->activeSelf()) books_.shown.stars += numberIn(pick->textStar->text);
        });
    }
    for (const auto& pick : data.bonus->diamantesGO)
        pick->missed.subscribe(*this, [this] { ++owedHere().picksMissed; });
    // A bonus game cut short owes the picks that it has not made; its result, once on show, is owed as a whole.
    // With another game owed here, the pieces seen may be of either: neither is judged by them.
    data.bonus->started.subscribe(*this, [this] {
        bonusEnded_ = bannerShown_ = countedHere_ = false;
        startedHere_ = true;
        if (owedHere().bonusGames > 1) owedHere().piecesUnseen = true;
    });
    data.bonus->BonusFinished.subscribe(*this, [this](int) { endBonusGame(); });
    data.freeGames->FreeGamesFinished.subscribe(*this, [this](int) { endSeries(); });
}

// A game is owed until its result is collected. One taken up once its play was over shows its playfield, its banner
// if the goal was counted and the kill may have cut the banner short, and its result, and is never started again.
// Which of several games owed in a machine comes up first the ledger does not know, so the banner is checked only
// where one is owed.
void Ledger::watchBonusGame() {
    if (!GameData::data) return;
    const Bonus& bonus = *GameData::data->bonus;
    if (bonus.perfectBonus->object().activeInHierarchy()) bannerShown_ = true;
    Features& owed = owedHere();
    if (!owed.bonusGames) return;
    const bool result = showsResult<BonusManager>(bonus.container.get());
    if (!result && bonus.theGame->activeSelf()) bonusEnded_ = false;
    if (!result && bonus.theGame->activeSelf() && rulesOf(bonus.thisGame).spawned) {
        for (std::size_t index = 0; index < bonus.diamantesGO.size(); ++index) {
            if (bonus.diamantesGO[index]->object().activeSelf()) owed.piecesCome.insert(index);
        }
    }
    if (!result || !owed.bannerOwed) return;
    // With more than one game owed here, the result may be another's, which is put up without a banner.
    if (!bannerShown_ && owed.bonusGames == 1) {
        fail("the perfect bonus of a game in " + std::string(nameOf(profile().currentSlot)) +
             " was counted and its result came up, and its banner never showed");
    }
    owed.bannerOwed = false;
}

// Strikes off the bonus game under way, once.
void Ledger::endBonusGame() {
    if (std::exchange(bonusEnded_, true)) return;
    Features& here = owedHere();
    // One whose pieces appear one by one is perfect when every one that appeared, before and after any restart, was
    // won. A goal already complete counts no more: its banner is all that a perfect game shows.
    const bool goalCounts = profile().slotGoals->status(machineGoal::perfectBonus, profile().CurrentPageSlotGoals()) ==
                            machineGoal::counting;
    if (GameData::data && rulesOf(GameData::data->bonus->thisGame).spawned && !here.piecesUnseen &&
        !here.piecesCome.empty() && here.picksMade >= static_cast<int>(here.piecesCome.size()) && !countedHere_ &&
        (goalCounts || !bannerShown_) && (startedHere_ || here.counted == 0)) {
        fail("a bonus game in " + std::string(nameOf(profile().currentSlot)) + " whose " +
             std::to_string(here.piecesCome.size()) + " pieces were all won was not counted perfect");
    }
    here.strikeOff(&Features::bonusGames, profile().challenges->playingChallenge);
    here.picksMade = 0;
    // The game struck off was the one on screen, counted in this run, or one that came back counted or not.
    if (countedHere_ || !startedHere_) here.counted = std::max(here.counted - 1, 0);
    here.counted = std::min(here.counted, here.bonusGames);
    countedHere_ = startedHere_ = bannerShown_ = false;
    here.picksMissed = 0;
    here.piecesCome.clear();
    here.piecesUnseen = here.bonusGames > 0;
    here.bannerOwed = false;
}

// A perfect bonus game counts its machine's goal once, in the frame that first shows its banner, however often the
// game is killed before its result.
void Ledger::auditPerfectBonuses() {
    // It fades in from the frame that shows it.
    const bool shows = GameData::data && GameData::data->bonus->perfectBonus->object().activeInHierarchy();
    const bool newlyShown = shows && !std::exchange(perfectShowed_, shows);
    perfectShowed_ = shows;
    for (std::size_t page = 0; page < machines.size(); ++page) {
        // A count that rises, or one that completes the goal and starts again.
        const int count = prefs().getInt(machineGoalKey("I", page));
        const std::string state = prefs().getString(machineGoalKey("S", page));
        const auto [before, fresh] = goals_.try_emplace(page, count, state);
        const bool counted = !fresh && (count > before->second.first ||
                                        (state == machineGoal::complete && before->second.second != state));
        before->second = {count, state};
        if (!counted || frames_ <= 1) continue;
        Features& owed = books_.owed[machines[page].slot];
        const std::string machine(machines[page].name);
        if (!newlyShown || profile().currentSlot != machines[page].slot) {
            fail("the perfect bonus of " + machine + " was counted with no banner on show");
        } else if (owed.bonusGames > 0 && ++owed.counted > owed.bonusGames) {
            // More perfect bonuses are counted than there are games owed, so one of them was counted again.
            fail("the perfect bonus of one bonus game in " + machine + " was counted twice");
        } else if (owed.bonusGames > 0 && owed.picksMissed > 0) {
            fail("a bonus game in " + machine + " that was seen to stop " + std::to_string(owed.picksMissed) +
                 " windmills out of line was counted perfect");
        } else if (owed.bonusGames > 0 && !owed.piecesUnseen &&
                   owed.picksMade < static_cast<int>(owed.piecesCome.size())) {
            fail("a bonus game in " + machine + " was counted perfect with " + std::to_string(owed.picksMade) +
                 " of the " + std::to_string(owed.piecesCome.size()) + " pieces that appeared won");
        }
        // The banner of the frame that counts it is owed until the result comes up, through any restart.
        owed.bannerOwed = owed.bonusGames > 0;
        countedHere_ = true;
    }
}

// The card that the player picks shows its prize; the coins join the bonus game's, which the ledger counts.
void Ledger::watchDoubleBonusChest() {
    if (!GameData::data) return;
    if (!doubleBonusChest_) {
        Object* screen = ManagerChest::instance->fatherGo->child(chestScreen::dobleBonus);
        if (!screen) return;
        doubleBonusChest_ = *screen;
        handRead_ = false;
        const Ref<DobleBonusChest> chest = screen->get<ChestsController>()->mainScript->get<DobleBonusChest>();
        chest->picked.subscribe(*this, [this, chest](std::size_t) {
            books_.dealt.dobleBonusHands.erase(profile().currentSlot);
            const Picture& icon = chest->iconFinalScreen->picture;
            const long long prize = numberIn(chest->awardLabel->text);
            if (icon == chest->diamondSprite) books_.shown.diamonds += prize;
            if (icon == chest->starSprite) books_.shown.stars += prize;
        });
    }
    // Its hand is owed as it was dealt until a card is picked, and comes back in its machine before the next paid spin.
    // It is read once the five prizes are written, which a chest opened as its machine starts does a frame later.
    const DobleBonusChest* chest = doubleBonusChest_->get<ChestsController>()->mainScript->get<DobleBonusChest>();
    if (handRead_ || !chest ||
        std::ranges::any_of(chest->resultLabels, [](const auto& label) { return numberIn(label->text) == 0; })) {
        return;
    }
    handRead_ = true;
    std::string hand;
    for (const auto& label : chest->resultLabels) hand += label->text + " ";
    const auto [kept, fresh] = books_.dealt.dobleBonusHands.try_emplace(profile().currentSlot, hand);
    if (!fresh && kept->second != hand) fail("the double-bonus chest dealt " + kept->second + "and then " + hand);
}

// Its first touch in a spin puts a wild and asks for an evaluation, half a second later; a touch before that
// evaluation puts another. Touches come before anything else of a frame, so the wilds that the reels showed at the end
// of the frame before are those before the touch.
void Ledger::watchExtraPower() {
    if (extraPower_ || !GameData::data) return;
    Button* button = findBehaviour<Button>("B_ExtraPower");
    if (!button) return;
    extraPower_ = button->object();
    button->tapped.subscribe(*this, [this] {
        if (!evaluated_ || GameData::data->spinMachine->reelsTurning()) return;
        const bool open = extraWilds_ < extraPowerWilds && (extraWilds_ == 0 || !extraEvaluated_);
        if (shownOnReels(symbol::Wild) <= wildsShown_) return;
        if (!open) fail("a touch on the extra power put a wild after its own evaluation");
        if (extraWilds_++ == 0) extraSince_ = frames_;
    });
}

void Ledger::noteWilds() {
    if (GameData::data) wildsShown_ = shownOnReels(symbol::Wild);
}

// The introduction's line, in each language.
constexpr std::array introduction{"Juega 25 tiros para ganar el cofre de spin",
                                  "Jogue 25 rodadas para ganhar o SPIN CHEST!",
                                  "Play 25 spin to winner the SPIN CHEST!"};

// Looked for in every frame while it is owed: lines that the player asks of the character by touching it may follow
// it within a few.
void Ledger::watchIntroduction() {
    if (!books_.introductionOwed || !GameData::data) return;
    if (profile().CurrentSession() != Session::Session1) books_.introductionOwed = false;
    const auto saysIt = [](const std::string& text) { return std::ranges::count(introduction, text) > 0; };
    if (std::ranges::any_of(game_.texts(), saysIt)) books_.introductionOwed = false;
}

// Strikes off the series of free games under way, once.
void Ledger::endSeries() {
    Features& owed = owedHere();
    if (std::exchange(seriesEnded_, true)) return;
    owed.strikeOff(&Features::freeGames, profile().challenges->playingChallenge);
}

// Each series has a pop-up of its own, from its start to its result. While none shows, no series is under way, and
// the next to come is still to be struck off. The series is owed until its total is collected: one cut short after
// its last spin must show its total again.
void Ledger::watchFreeGames() {
    if (!GameData::data) return;
    const Object* popUps = GameData::data->freeGames->container.get();
    const auto series = [](const auto& child) { return child->template get<FreeGamesManager>() != nullptr; };
    if (!popUps || std::ranges::none_of(popUps->children(), series)) seriesEnded_ = false;
}

void Ledger::watchPurchaseSheet() {
    if (sheet_) return;
    sheet_ = engine().services().child("Purchase sheet");
    if (!sheet_) return;
    const auto pack =
        std::ranges::find_if(packs, [&](const Pack& each) { return showsPicture(*sheet_, each.picture); });
    if (pack == std::end(packs)) throw Fault("the purchase sheet shows an unknown product");
    findBehaviour<Button>("ConfirmPurchase")->tapped.subscribe(*this, [this, pack] {
        if (!game_.standIns().purchasing.up) return;
        books_.bought.push_back(pack->goods);
        ++books_.purchases;
    });
}

// The reels that have come to rest in the spin under way are those that it owes.
void Ledger::noteReels() {
    if (!spinTurns_ || !GameData::data || profile().challenges->playingChallenge) return;
    const auto spin = books_.spins.find(profile().currentSlot);
    if (spin == books_.spins.end()) return;
    const ShownGrid grid = *shownGrid();
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        if (!spin->second.reels[reel].empty() || GameData::data->spinMachine->todasLasHileras[reel]->turning())
            continue;
        for (std::size_t row = 0; row < rowCount; ++row) spin->second.reels[reel] += grid[row][reel] + " ";
    }
}

void Ledger::bookSpin() {
    const Slots here = profile().currentSlot;
    const auto inPlay = books_.spins.find(here);
    const bool free = GameData::data->salioTirosGratis;
    // A challenge's spin ends with its challenge, which a kill ends too; one owed from before waits for a later visit.
    if (!profile().challenges->playingChallenge) {
        // The game may have evaluated a spin in the frame in which its reels were all seen at rest.
        if (inPlay != books_.spins.end() && !free && !inPlay->second.free && !inPlay->second.allStopped()) {
            fail("a paid spin in " + std::string(nameOf(here)) +
                 " cut short while its reels turned lost its stake and its result: another paid spin came first");
        }
        // A free spin played again after a kill counted when it first began, and counts nothing now.
        const bool again = inPlay != books_.spins.end() && free && inPlay->second.free;
        // Judged once the spin has ended, after its reels.
        countedAgain_ = again && spinPoints_ >= 0 && keys::spinPoints.get() > spinPoints_;
        if (inPlay == books_.spins.end() || !free || !inPlay->second.free) {
            books_.spins[here] = {.multiplier = free ? GameData::data->InterApuesta() : GameData::data->ActualApuesta(),
                                  .free = free,
                                  .wildsDue = sceneryWilds()};
        }
        // Played again, it owes the wilds of the scenery that it first started under.
        wildsDue_ = books_.spins[here].wildsDue;
    } else {
        wildsDue_ = sceneryWilds();
    }
    spinTurns_ = true;
    spinWon_ = graded_ = 0;
    banner_.reset();
    evaluated_ = extraEvaluated_ = false;
    extraWilds_ = 0;
    freeSpin_ = GameData::data->salioTirosGratis;
    if (freeSpin_) {
        ++books_.freeSpins;
        // A series offered again after a restart pays at the bet that won it.
        multiplier_ = GameData::data->InterApuesta();
        return;
    }
    const Features owed = owedHere();
    const std::string machine(nameOf(profile().currentSlot));
    if (books_.dealt.dobleBonusHands.contains(profile().currentSlot) && !profile().challenges->playingChallenge) {
        fail("a double-bonus chest dealt in " + machine + " was never picked from, and a paid spin began");
    }
    if ((owed.freeGames > 0 || owed.bonusGames > 0) && !profile().challenges->playingChallenge) {
        const std::string challenges =
            owed.wonInChallenges > 0 ? " (" + std::to_string(owed.wonInChallenges) + " won in a challenge)" : "";
        if (owed.freeGames > 0) {
            fail(std::to_string(owed.freeGames) + " series of free games won in " + machine + challenges +
                 " were lost: a paid spin came first");
        } else {
            fail(std::to_string(owed.bonusGames) + " bonus game won in " + machine + challenges + " was lost" +
                 (owed.picksMade > 0 ? ", cut short after " + std::to_string(owed.picksMade) + " picks" : "") +
                 ": a paid spin came first");
        }
    }
    if (books_.introductionOwed && !profile().challenges->playingChallenge) {
        fail("the newcomer's introduction never came: a paid spin in " + machine + " came first");
    }
    if (const auto lost = challenges_.paidSpin(GameData::data->ActualApuesta())) fail(*lost);
    ++books_.paidSpins;
    multiplier_ = GameData::data->ActualApuesta();
    coinsDue_ -= stakeAtLowestBet * multiplier_;
}

// A grid that a power-up has changed wins what it has not won yet.
void Ledger::bookLineWins() {
    const long long fresh = std::max(payOfShownGrid() * multiplier_ - spinWon_, 0LL);
    spinWon_ += fresh;
    coinsDue_ += fresh;
}

void Ledger::endSpin() {
    spinTurns_ = false;
    challenges_.spinEnded();
    // The theme has had its turn: each cell that the scenery on show as the spin started turns shows a wild, however
    // often the spin was cut short.
    const ShownGrid landed = *shownGrid();
    for (const auto& [cell, turning] : std::exchange(wildsDue_, {})) {
        const std::string& shown = landed[cell.first][cell.second];
        if (std::ranges::count(turning, shown) == 0) continue;
        fail("a spin in " + std::string(nameOf(profile().currentSlot)) + " ended with " + shown + " on reel " +
             std::to_string(cell.second + 1) + ", row " + std::to_string(cell.first + 1) +
             ", where the scenery on show as it started puts a wild");
    }
    const auto spin = books_.spins.find(profile().currentSlot);
    if (spin != books_.spins.end() && !profile().challenges->playingChallenge) {
        const ShownGrid grid = *shownGrid();
        for (std::size_t reel = 0; reel < reelCount; ++reel) {
            std::string shown;
            for (std::size_t row = 0; row < rowCount; ++row) shown += grid[row][reel] + " ";
            const std::string& owed = spin->second.reels[reel];
            // A wild that the scenery or a power-up has put stands on any symbol, and the scenery of another visit may
            // not put it.
            if (owed.empty() || owed == shown) continue;
            std::istringstream before(owed), after(shown);
            std::string was, is;
            while (before >> was && after >> is) {
                if (was != is && is != symbol::Wild && was != symbol::Wild) {
                    fail("a spin in " + std::string(nameOf(profile().currentSlot)) + " cut short came back on other " +
                         "reels: reel " + std::to_string(reel + 1) + " showed " + owed + "and then " + shown);
                }
            }
        }
        books_.spins.erase(spin);
    }
    if (std::exchange(countedAgain_, false)) {
        fail("a free spin in " + std::string(nameOf(profile().currentSlot)) +
             " played again after a kill counted again on the spin-chest bar");
    }
    evaluated_ = true;
    evaluatedAt_ = frames_;
    extraEvaluated_ = extraEvaluated_ || (extraWilds_ > 0 && frames_ - extraSince_ >= ownEvaluationAfter);
    bookLineWins();
    gradeBanner();
    bookFeatures();
}

// A win is graded by the stake that its spin paid, whatever bet has been chosen since.
void Ledger::gradeBanner() {
    const long long won = spinWon_ - std::exchange(graded_, spinWon_);
    const long long stake = stakeAtLowestBet * multiplier_;
    const int due = bannerLevelOf(won, [stake](const Banner& each) { return each.stakes * stake; });
    const int dueUnchosen = betChosen_ ? due : bannerLevelOf(won, &Banner::coins);
    // A banner of this frame has not been listened to yet.
    if (const auto heard = std::ranges::count(game_.phone().recorded.sounds, "exploBigWin"); heard > bannersGraded_) {
        bannersGraded_ = heard;
        if (const auto level = bannerLevelShowing(GameData::data->bigWin->TextsPro->text)) banner_ = level;
    }
    const int shown = std::exchange(banner_, std::nullopt).value_or(-1);
    // A player who has turned the sounds off hears no banner.
    if (!profile().Sounds()) return;
    if (shown != due && shown != dueUnchosen) {
        fail("a win of " + std::to_string(won) + " at a stake of " + std::to_string(stake) + " showed banner " +
             std::to_string(shown) + " where " + std::to_string(due) + " was due");
    }
}

// A challenge's own features are owed as well: it plays them, and a kill must not take them.
void Ledger::bookFeatures() {
    // The scatters of a free spin add nothing to its series.
    Features& owed = owedHere();
    const bool challenge = profile().challenges->playingChallenge;
    if (!freeSpin_ && shownOnReels(symbol::Free) >= scattersForAFeature) {
        ++owed.freeGames;
        owed.wonInChallenges += challenge;
    }
    if (shownOnReels(symbol::Bonus) >= scattersForAFeature) {
        ++owed.bonusGames;
        owed.wonInChallenges += challenge;
    }
}

void Ledger::auditMachine(long long coinsGained) {
    if (coinsGained == coinsDue_) return;
    const BoughtLines before = std::exchange(lines_, profile().GetMyLinesWinners());
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        if (!lines_[line] || before[line]) continue;
        const int price = tuning::linePrice(static_cast<int>(line));
        coinsDue_ -= profile().VIPPasaporte() && coinsGained == coinsDue_ - price / 2 ? price / 2 : price;
    }
    if (profile().challenges->playingChallenge && coinsGained == coinsDue_ - rematchFee) {
        challenges_.rematchPaid();
        return;
    }
    // The game may book a win a moment before the spin ends.
    if (coinsGained > coinsDue_ && !GameData::data->spinMachine->reelsTurning()) bookLineWins();
    if (coinsGained != coinsDue_) {
        throw Fault("the coins changed by " + std::to_string(coinsGained) + " where " + std::to_string(coinsDue_) +
                    " were due");
    }
}

void Ledger::auditLobby(const Goods& gained, bool chestOpened, bool handDealt, bool maxChestPaid) {
    if (profile().owedCoins() > 0) throw Fault("won coins have not reached the balance");
    // The top MAX chest pays the prize as it was before the bubble that its star fills raised it.
    const bool maxChest = maxChestPaid || gained == Goods{.coins = profile().MaxChestCurrentPay()};
    if (!maxChest && std::ranges::find(packs, gained, &Pack::goods) != std::end(packs)) {
        throw Fault("a pack was delivered that had not been bought, or was delivered twice");
    }
    const auto trade = std::ranges::find(trades, gained, &Trade::price);
    if (chestOpened && trade != std::end(trades)) books_.bought.push_back(trade->goods);
    // The welcome chest deals one card to a profile, once.
    if (handDealt && gained.cardLevels > 0 && gained.diamonds >= 0 && ++books_.welcomeChests > 1) {
        throw Fault("the welcome chest was paid " + std::to_string(books_.welcomeChests) + " times");
    }
}

}  // namespace vellorin::soak
