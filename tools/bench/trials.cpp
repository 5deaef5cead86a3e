#include "bench/trials.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <numeric>

#include "bench/floor.h"
#include "playtest/visitor.h"
#include "profile/user_data.h"
#include "scenes/machine/themes.h"
#include "slot/bets.h"
#include "slot/bonus/bonus.h"
#include "slot/game_data.h"
#include "soak/player.h"

namespace vellorin {
namespace {

double millisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

double residentMegabytes() {
    double size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

using Times = std::vector<double>;

// The time that this share of the frames stays within: 0.5 is the median.
double percentile(Times times, double share) {
    std::ranges::sort(times);
    return times.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(times.size()))) - 1);
}

double mean(const Times& times) {
    return std::reduce(times.begin(), times.end()) / static_cast<double>(times.size());
}

enum class Drawing { everyFrame, none };

// The time of every frame that passes during `play`, the player's own looking for controls included.
Times timeFrames(Driver& game, Drawing drawing, const std::function<void()>& play) {
    Times times;
    auto start = Stopwatch::now();
    game.afterFrame = [&] {
        if (drawing == Drawing::everyFrame) game.render();
        times.push_back(millisecondsSince(start));
        start = Stopwatch::now();
    };
    play();
    game.afterFrame = {};
    return times;
}

// Past the lessons, with every machine open and, as a huge win needs them, all lines of the first.
Launch returningPlayer() {
    PreferenceMap stored{{"CurrentSession", 11}, {"Wanda", 4},       {"MainCharacter", "Wanda"},
                         {"money", 1284500},     {"GoToComment", 1}, {"spinPoints", 11}};
    for (const MachineRow& machine : machines) stored.insert({std::string(machine.keys.level.key), 6});
    for (int line = 1; line <= paylineCount; ++line) {
        stored.insert({keys::joined(machines.front().keys.linePrefix, std::to_string(line)), 1});
    }
    return {.prefs = stored, .install = installGameForPlayers};
}

Figures floorTrial(const TrialSetting& setting) {
    Floor floor;
    floor.drawFrame();
    const double start = millisecondsSince(setting.spawned);
    Times times(300);
    for (double& time : times) {
        const auto begun = Stopwatch::now();
        floor.drawFrame();
        time = millisecondsSince(begun);
    }
    return {{"floorStart", start}, {"floorFrame", percentile(times, 0.5)}, {"floorMemory", peakMegabytes()}};
}

Figures lobbyTrial(const TrialSetting& setting) {
    Driver game(setting.data, returningPlayer());
    game.play();
    const double start = millisecondsSince(setting.spawned);
    return {{"start", start},
            {"lobbyFrame", percentile(timeFrames(game, Drawing::everyFrame, [&] { game.run(5s); }), 0.5)},
            {"logic/lobby", mean(timeFrames(game, Drawing::none, [&] { game.run(60s); }))}};
}

// One player goes through all the machines. Whatever is timed is being shown for the first time in its machine, so the
// frames include the loading of its pictures and letters.
class MachineTour {
public:
    explicit MachineTour(const TrialSetting& setting) : game_(setting.data, returningPlayer()) {}

    Figures run() {
        for (const MachineRow& machine : machines) {
            theme_ = themeOf(machine.slot).id;
            enter(machine.slot);
            if (&machine == &machines.front()) winHugely();
            spin();
            playBonusGame();
            leave();
        }
        figures_["peakMemory"] = peakMegabytes();
        return figures_;
    }

private:
    Times drawn(const std::function<void()>& play) { return timeFrames(game_, Drawing::everyFrame, play); }
    void note(const std::string& figure, double value) { figures_[figure + "/" + theme_] = value; }

    // What follows is not timed, and is drawn only often enough to load what a player would have seen.
    void skim(const std::function<void()>& play) {
        game_.afterFrame = [this, frame = 0]() mutable {
            if (frame++ % 20 == 0) game_.render();
        };
        play();
        game_.afterFrame = {};
    }

    // The first frame that a window shows is the one after the scene is built, when its start steps have run.
    void enter(Slots machine) {
        skim([&] {
            player_.wait(1s).waitFor("ClickEnterInTheGame");
            while (profile().currentSlot != machine) player_.tap("B_GoRight").wait(0.6s);
            player_.tap("ClickEnterInTheGame");
        });
        const Times times = drawn([&] {
            player_.waitUntil([&] { return game_.scene() == static_cast<int>(sceneOf(machine)); });
            game_.step();
        });
        note("entry", times.back() + times.at(times.size() - 2));
        skim([&] { player_.wait(2s); });
    }

    void spin() {
        player_.startSpin(pays(0, 1));
        note("reelsFrame", percentile(drawn([&] { player_.waitForStop(); }), 0.5));
        note("logic", mean(timeFrames(game_, Drawing::none, [&] {
                 for (int spin = 0; spin < 5; ++spin) player_.land(pays(100, 250)).wait(4s);
             })));
    }

    // From the touch that starts it to its result.
    void playBonusGame() {
        skim([&] { player_.land(brings<symbol::Bonus>).waitFor("StartBonusGame").wait(0.6s); });
        const Times times = drawn([&] {
            player_.tap("StartBonusGame").wait(2s);
            stopWindmills();
            player_.tapUntil("FinishBonus", "b_CargarElPremioEnElBonus");
        });
        note("bonusFrame", percentile(times, 0.99));
        skim([&] { player_.tap("FinishBonus").wait(2s); });
    }

    // Quick taps do for the other games, but would lose this one and never see its prizes.
    void stopWindmills() {
        const Bonus& bonus = *GameData::data->bonus;
        for (const auto& pick : bonus.diamantesGO) {
            const auto star = pick->colliderStar;
            if (!star || bonus.m_CantidadDeToques <= 0) return;
            player_.waitUntil([&] { return !star->encastre; }).waitUntil([&] { return star->encastre; }).wait(0.2s);
            game_.touch(engine().input().reach(*pick->object().getInChildren<Button>()).value());
        }
    }

    void winHugely() {
        skim([&] { player_.land(pays(20 * bets.front().stake, INT_MAX, paylineCount)); });
        bool announced = false;
        const Times times = drawn([&] {
            player_.wait(1.5s);
            announced = std::ranges::count(game_.texts(), "HUGE WIN") > 0;
            player_.wait(4.5s);
        });
        if (!announced) throw std::runtime_error("the win was not a huge one");
        figures_["hugeWinFrame"] = percentile(times, 0.99);
    }

    void leave() {
        skim([&] { player_.tap("B_backScene").waitUntil([&] { return game_.scene() == 0; }); });
    }

    Driver game_;
    Visitor player_{game_, {}};
    std::string theme_;
    Figures figures_;
};

Figures machinesTrial(const TrialSetting& setting) {
    return MachineTour(setting).run();
}

// The sensible player of the soak trials moves on to the next machine every 50 spins, and takes its chests and free
// games as they come. One frame in 30 s is drawn. Both readings are taken in the lobby, once it has been on screen for
// as long as idle pictures are kept.
Figures growthTrial(const TrialSetting& setting) {
    soak::Coverage coverage;
    soak::Sitting sitting(setting.data, returningPlayer(), coverage, {.audited = false});
    soak::Player player(sitting, 1);
    sitting.afterFrame = [&] {
        if (sitting.frames() % 1800 == 0) sitting.game().render();
    };
    const auto spins = [&] { return sitting.books().paidSpins + sitting.books().freeSpins; };
    const auto memoryAt = [&](int spin) {
        while (spins() < spin) {
            player.machine = static_cast<Slots>(spins() / 50 % machineCount + 1);
            player.move();
        }
        player.findWayOn();
        sitting.game().play(31 * SimulatedDevice::framesPerSecond);
        return residentMegabytes();
    };
    double growth = 0;
    sitting.run([&] {
        const double early = memoryAt(1000);
        growth = memoryAt(10000) - early;
    });
    return {{"growth", growth}};
}

}  // namespace

const std::map<std::string, Trial> trials{
    {"floor", floorTrial},
    {"lobby", lobbyTrial},
    {"machines", machinesTrial},
    {"growth", growthTrial},
};

}  // namespace vellorin
