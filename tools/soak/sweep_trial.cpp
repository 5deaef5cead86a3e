#include <chrono>

#include "playtest/temp_folder.h"
#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "results/specific_result.h"
#include "slot/game_data.h"
#include "slot/paylines.h"
#include "slot/spin.h"
#include "soak/bubbles.h"
#include "soak/player.h"
#include "soak/trials.h"

namespace vellorin::soak {
namespace {

namespace fs = std::filesystem;

constexpr Seconds patience = 60s, longPatience = 600s;

// What a grid pays on the open lines, read by the game's own rule: only to choose a grid for a journey, never to check.
int openPay(const Grid& grid) {
    int coins = 0;
    for (int line = 1; line <= openPaylineCount; ++line) coins += runOnLine(grid, line).pays();
    return coins;
}
bool plain(const Grid& grid) {
    return CheckTotal(symbol::Free, grid) < scattersForFeature && CheckTotal(symbol::Bonus, grid) < scattersForFeature;
}
bool loses(const Grid& grid) {
    return plain(grid) && openPay(grid) == 0;
}
bool winsLines(const Grid& grid) {
    return plain(grid) && openPay(grid) > 0;
}

std::string cell(int reel, int row) {
    return "TocasteEstaCarta(" + std::to_string(reel * 3 + row) + ")";
}

// A journey played by touch toward one end, which marks the stretch around what it is about: the short sweep kills only
// there.
class Walk {
public:
    explicit Walk(Sitting& sitting) : sitting_(sitting), player_(sitting, 1) {}

    bool inHeart() const { return heart_; }
    void heart(bool on) { heart_ = on; }

    // Once the control is at rest: one still sliding into place could be gone from under the finger.
    void tap(const std::string& control) {
        waitFor(control);
        std::optional<Vec2> last;
        sitting_.game().runUntil(
            [&] {
                const auto point = sitting_.game().pointOf(control);
                const auto before = std::exchange(last, point);
                return point && before && length(*point - *before) < 4;
            },
            2s);
        if (!sitting_.tap(control)) throw Fault("a touch cannot reach " + control);
    }
    void waitFor(const std::string& control, Seconds limit = patience) {
        until(
            control + " within reach", [&] { return sitting_.game().canTap(control); }, limit);
    }
    void until(const std::string& what, const std::function<bool()>& done, Seconds limit = patience) {
        if (!sitting_.game().runUntil(done, limit)) throw Fault(what + " never came");
    }
    void wait(Seconds time) { sitting_.game().run(time); }
    // The sensible player carries on until `done`.
    void playUntil(const std::string& goal, const std::function<bool()>& done, Seconds limit = longPatience) {
        player_.playUntil(goal, done, limit);
    }

    void enter(Slots slot) {
        waitFor("ClickEnterInTheGame");
        while (profile().currentSlot != slot) {
            tap(profile().currentSlot < slot ? "B_GoRight" : "B_GoLeft");
            wait(0.6s);
        }
        tap("ClickEnterInTheGame");
        until("the machine", [&] { return sitting_.game().scene() == static_cast<int>(sceneOf(slot)); });
        wait(0.5s);
        waitFor("B_Spin");
    }

    // Winds the session's script to just before a grid of this kind.
    void cue(const std::function<bool(const Grid&)>& wanted) {
        for (int session = 4; session < 20; ++session) {
            keys::session.set(session);
            SpecificResult::instance->ResetResults();
            const GridList& list = SpecificResult::instance->sessionList();
            for (auto grid = list.begin() + 1; grid < list.begin() + 19; ++grid) {
                if (!wanted(**grid)) continue;
                profile().SetSpinPoints(static_cast<int>(grid - list.begin()) - 1);
                return;
            }
        }
        throw Fault("no session has such a grid");
    }

    void spin() {
        tap("B_Spin");
        until("the reels' stop", [] { return !profile().Spining(); });
    }
    // The win is in the balance, and nothing is left to play.
    void credited() {
        until(
            "the credit",
            [] {
                return !profile().Spining() && profile().owedCoins() == 0 &&
                       !GameData::data->ThereAreBonusOrFreeGames();
            },
            longPatience);
        wait(1s);
    }
    void backToLobby() {
        tap("B_backScene");
        until("the lobby", [&] { return sitting_.game().scene() == 0; });
        wait(1s);
    }

    Sitting& sitting() { return sitting_; }

private:
    Sitting& sitting_;
    Player player_;
    bool heart_ = false;
};

// A veteran whose gold main character carries all three power-ups, with every machine open.
PreferenceMap veteran(PreferenceMap stored = {}) {
    stored.insert({{"CurrentSession", 6},
                   {"Carlotta", 1},
                   {"Carlotta_order", 1},
                   {"MainCharacter", "Carlotta"},
                   {"money", 100000},
                   {"diamond", 1000},
                   {"stars", 500}});
    for (const MachineRow& machine : machines) stored.insert({std::string(machine.keys.level.key), 5});
    return stored;
}

// A losing spin, then one power-up on cells whose change makes the grid win.
void usePowerUp(Walk& walk, std::string_view button, const std::vector<std::string>& cells, void (*rewrite)(Grid&)) {
    walk.enter(Slots::FruitSlot);
    walk.cue([&](const Grid& grid) {
        Grid changed = grid;
        rewrite(changed);
        return loses(grid) && openPay(changed) > 0;
    });
    walk.spin();
    walk.wait(1.1s);
    walk.heart(true);
    walk.tap(std::string(button));
    for (const std::string& each : cells) walk.tap(each);
    walk.credited();
    walk.heart(false);
}

// A spin in this machine on a grid of this kind, and all that it brings, to the credit.
void spinFor(Walk& walk, Slots slot, const std::function<bool(const Grid&)>& wanted) {
    walk.enter(slot);
    walk.cue(wanted);
    walk.spin();
    // What the reels bring; their turn is left to the full sweep.
    walk.heart(true);
    walk.playUntil("the spin's end", [] {
        return !profile().Spining() && profile().owedCoins() == 0 && !GameData::data->ThereAreBonusOrFreeGames();
    });
    walk.heart(false);
}

bool winsBonus(const Grid& grid) {
    return CheckTotal(symbol::Bonus, grid) >= scattersForFeature && CheckTotal(symbol::Free, grid) < scattersForFeature;
}
bool winsFreeGames(const Grid& grid) {
    return CheckTotal(symbol::Free, grid) >= scattersForFeature && CheckTotal(symbol::Bonus, grid) < scattersForFeature;
}

std::function<void(Walk&)> bonusGameIn(Slots slot) {
    return [slot](Walk& walk) { spinFor(walk, slot, winsBonus); };
}

// A MAX chest of the top stage that the full bar fills on entering, its star one short of the next bubble: its collect,
// and the bubble's show to the end. `stars`: lit before, along the path.
PreferenceMap besideAFullMaxChest(int stars) {
    PreferenceMap stored{{"CurrentSession", 9},       {"spinPoints", 25},      {"OnlyGoToCollect", 0},
                         {"MaxChestDesbloqueado", 4}, {"MaxChestMaximum", 10}, {"countChestSaved", 9}};
    store(bubblesAfter(stars), stored);
    return veteran(stored);
}

void collectMaxChest(Walk& walk) {
    walk.tap("ClickEnterInTheGame");
    walk.until("the machine",
               [&] { return walk.sitting().game().scene() == static_cast<int>(sceneOf(Slots::FruitSlot)); });
    walk.heart(true);
    walk.tap("B_Collect");
    walk.until("the chest's collect", [&] {
        for (const char* control : {"Next", "StartPayChest"}) {
            if (walk.sitting().game().canTap(control)) walk.sitting().tap(control);
        }
        return walk.sitting().game().canTap("Collect");
    });
    walk.tap("Collect");
    walk.until(
        "the bubble's burst", [] { return prefs().getInt("bubbleOnShow", -1) < 0; }, longPatience);
    walk.wait(1s);
    walk.heart(false);
}

struct SweptJourney {
    std::string_view name;
    PreferenceMap prefs;
    std::function<void(Walk&)> play;
};

const std::vector<SweptJourney>& journeys() {
    static const std::vector<SweptJourney> all{
        {"lines", veteran(), [](Walk& walk) { spinFor(walk, Slots::FruitSlot, winsLines); }},
        {"bonus-fruits", veteran(), bonusGameIn(Slots::FruitSlot)},
        {"wild", veteran(),
         [](Walk& walk) { usePowerUp(walk, "SpendThis(2)", {cell(2, 1)}, [](Grid& g) { g[1][2] = symbol::Wild; }); }},
        {"swap", veteran(),
         [](Walk& walk) {
             usePowerUp(walk, "SpendThis(1)", {cell(2, 0), cell(4, 1)}, [](Grid& g) { std::swap(g[0][2], g[1][4]); });
         }},
        {"wild-reel", veteran(),
         [](Walk& walk) {
             usePowerUp(walk, "SpendThis(3)", {cell(1, 2)},
                        [](Grid& g) { g[0][1] = g[1][1] = g[2][1] = symbol::Wild; });
         }},
        {"extra-power", veteran(),
         [](Walk& walk) {
             walk.enter(Slots::FruitSlot);
             for (int tries = 0; !walk.sitting().game().canTap("B_ExtraPower"); ++tries) {
                 if (tries == 40) throw Fault("the extra power was never offered");
                 walk.cue(loses);
                 walk.spin();
                 walk.sitting().game().runUntil([&] { return walk.sitting().game().canTap("B_ExtraPower"); }, 1s);
             }
             walk.heart(true);
             walk.tap("B_ExtraPower");
             walk.credited();
             walk.heart(false);
         }},
        {"free-games", veteran(), [](Walk& walk) { spinFor(walk, Slots::FruitSlot, winsFreeGames); }},
        {"bonus-egypt", veteran(), bonusGameIn(Slots::EgiptianSlot)},
        {"bonus-pirates", veteran(), bonusGameIn(Slots::ThePirateSlot)},
        {"bonus-paris", veteran(), bonusGameIn(Slots::ParisFranceSlot)},
        {"bonus-ocean", veteran(), bonusGameIn(Slots::TheOcean)},
        {"bonus-sugar", veteran(), bonusGameIn(Slots::SugarBariloche)},
        {"spin-chest", veteran({{"spinPoints", 24}}),
         [](Walk& walk) {
             walk.enter(Slots::FruitSlot);
             const int collected = profile().CantidadDeCofresCobrados();
             walk.spin();
             walk.heart(true);
             walk.playUntil("the spin chest's collect",
                            [&] { return profile().CantidadDeCofresCobrados() > collected; });
             walk.wait(1s);
             walk.heart(false);
         }},
        {"character-chest", veteran(),
         [](Walk& walk) {
             walk.heart(true);
             walk.tap("b_StoreOpen(0)");
             walk.tap("ActiveTagCharacters");
             walk.tap("B_PayCharacterSilver");
             walk.tap("B_GetWinnerCard(1)");
             walk.tap("Collect");
             walk.wait(1s);
             walk.heart(false);
         }},
        {"line-bought", veteran({{"currentLevelFruitSlot", 18}, {"linePointsFruitSlot", 17}, {"barLineFruitSlot", 4}}),
         [](Walk& walk) {
             walk.enter(Slots::FruitSlot);
             walk.heart(true);
             walk.tap("OpenLines");
             walk.tap("ActivePopUpBuy(0)");
             walk.tap("B_TryToBuyTheLine");
             // The fifth pearl fills the bar, whose chest the player collects.
             walk.until("the lines-bar chest", [] { return ManagerChest::instance->showingChest(); });
             walk.playUntil("the lines-bar chest's collect", [] {
                 return !ManagerChest::instance->showingChest() &&
                        prefs().getInt(keys::lineChestsOwed(Slots::FruitSlot)) == 0;
             });
             walk.wait(1s);
             walk.heart(false);
         }},
        {"goal-collected", veteran({{"diaryGoal0", "forPay"}}),
         [](Walk& walk) {
             walk.heart(true);
             walk.tap("OpenDailyGoals");
             walk.tap("B_Pay");
             walk.until("the goal's prize", [] { return prefs().getString("diaryGoal0") != "forPay"; });
             walk.wait(1s);
             walk.tap("CloseDailyGoals");
             walk.wait(1s);
             walk.heart(false);
         }},
        {"level-up", veteran(),
         [](Walk& walk) {
             walk.waitFor("ClickEnterInTheGame");
             const int level = profile().GetMyLevel(profile().currentSlot);
             walk.heart(true);
             walk.tap("NextLevel");
             walk.until("the level-up", [&] { return profile().GetMyLevel(profile().currentSlot) > level; });
             walk.wait(3s);
             walk.heart(false);
         }},
        {"store-purchase", veteran(),
         [](Walk& walk) {
             walk.sitting().game().standIns().purchasing.up = true;
             walk.heart(true);
             walk.tap("b_StoreOpen(0)");
             walk.tap("ActiveTagCoins");
             walk.tap("b_BuyCoin1");
             walk.tap("ConfirmPurchase");
             walk.playUntil("the delivery", [&] { return walk.sitting().books().bought.empty(); });
             walk.wait(1s);
             walk.heart(false);
         }},
        {"max-chest-a", besideAFullMaxChest(3), collectMaxChest},
        {"max-chest-b", besideAFullMaxChest(9), collectMaxChest},
        {"max-chest-c", besideAFullMaxChest(19), collectMaxChest},
    };
    return all;
}

// A moment at which the game may be killed, and what it leaves.
struct KillPoint {
    long long frame;
    std::size_t store;  // the copy of the folder as the kill leaves it
    Books books;
    LocalTime now;
    bool heart;  // around what the journey is about, with no spin in play
};

}  // namespace

std::vector<std::string_view> sweptJourneys() {
    std::vector<std::string_view> names;
    for (const SweptJourney& journey : journeys()) names.push_back(journey.name);
    return names;
}

void playSwept(std::size_t index, SweepAt at, Sweep& sweep, Coverage& coverage) {
    const SweptJourney& journey = journeys().at(index);
    const auto started = std::chrono::steady_clock::now();
    const TempFolder data, stores;
    const Launch launch{.prefs = journey.prefs, .seed = 16000 + index};
    std::vector<KillPoint> kills;
    std::size_t copies = 0;
    {
        Sitting sitting(data.path(), launch, coverage);
        Walk walk(sitting);
        PreferenceMap stored;
        std::optional<KillPoint> before;  // the frame before
        // A kill after a frame leaves on disk what its last commit wrote; one in the middle of a write, what the
        // commit before wrote. So the moments that differ are each frame that commits and the last frame before it,
        // which has shown the most that the older store must answer for.
        sitting.afterFrame = [&] {
            const bool commits = prefs().all() != stored;
            if (commits) {
                stored = prefs().all();
                fs::copy(data.path(), stores.path() / std::to_string(++copies), fs::copy_options::recursive);
            }
            KillPoint now{sitting.frames(), copies, sitting.books(), sitting.game().phone().now(),
                          walk.inHeart() && !profile().Spining()};
            if (commits && before && (kills.empty() || kills.back().frame != before->frame)) kills.push_back(*before);
            if (commits || at == SweepAt::everyFrame) kills.push_back(now);
            before = std::move(now);
        };
        try {
            sitting.run([&] { journey.play(walk); });
        } catch (const Fault& fault) {
            throw Fault(std::string(journey.name) + " could not be played: " + fault.what());
        }
        sitting.afterFrame = nullptr;
        sweep.frames += sitting.frames();
    }

    std::vector<std::string> faults;
    for (const KillPoint& kill : kills) {
        if ((at == SweepAt::heart && !kill.heart) || kill.store == 0) continue;
        const TempFolder again;
        fs::copy(stores.path() / std::to_string(kill.store), again.path(), fs::copy_options::recursive);
        Launch restart = launch;
        restart.prefs.clear();
        restart.now = kill.now;
        restart.seed = launch.seed * 1000 + static_cast<std::uint64_t>(kill.frame);
        ++sweep.kills;
        ++coverage.restarts;
        try {
            Sitting sitting(again.path(), restart, coverage, kill.books);
            sitting.run([&] { Player(sitting, restart.seed).findWayOn(); });
        } catch (const Fault& fault) {
            faults.push_back("killed after frame " + std::to_string(kill.frame) + ": " + fault.what());
        }
    }
    ++sweep.journeys;
    sweep.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!faults.empty()) {
        std::string frames;
        for (const std::string& fault : faults) frames += " " + fault.substr(0, fault.find(':'));
        throw Fault(std::string(journey.name) + ": " + std::to_string(faults.size()) + " of its kills faulted (" +
                    frames.substr(1) + "); the first, " + faults.front());
    }
}

}  // namespace vellorin::soak
