// Runs a trial over a range of seeds, for as long as a test cannot. See docs/soak.md.
#include <iostream>

#include "profile/machines.h"
#include "soak/trials.h"

namespace {

using namespace vellorin;
using namespace vellorin::soak;

// Handed to playKilled by the "kill" trial; the other trials do not read it.
constexpr int killsToAProfile = 5;

// The seeds go through every family of keys with every value.
PreferenceMap oneFamilySpoiled(std::uint64_t seed) {
    // Both lists are asked for by reference and indexed with a remainder, so neither may be empty.
    const auto& families = storedKeyFamilies();
    const auto& values = absurdValues();
    PreferenceMap spoiled;
    // The value changes with each seed and the family once all values have had their turn. With 4
    // values and 3 families, seeds 0 to 3 spoil the first family, seeds 4 to 7 the second, and
    // seed 12 starts again at the first. A run of as many seeds as values times families therefore
    // meets each pair once.
    for (const std::string& key : families[seed / values.size() % families.size()]) {
        // All keys of the family get the same value, so one trial shows what that value does to
        // the family as a whole.
        spoiled[key] = values[seed % values.size()];
    }
    // One key stands for the family. The line is flushed before the trial begins, so it is there
    // to read even if the trial brings the program down. It needs a family with at least one key,
    // since begin() of an empty map cannot be read.
    std::cout << spoiled.begin()->first << ", value " << seed % values.size() << std::endl;
    return spoiled;
}

// The sums of a whole run. main makes one and lends it to each seed in turn, so the counts grow
// from seed to seed, also when a seed ends in a Fault. Trials that neither kill, damage nor sweep
// leave it as it is.
struct Tally {
    Kills kills;
    Damages damages;
    Sweep sweep;
};

// Plays one seed of the trial with this name. Each branch returns, so reaching the end means that
// no name matched. A Fault thrown by a trial passes through to main, which counts it and goes on
// with the next seed.
void runTrial(std::string_view trial, std::uint64_t seed, Tally& tally, Coverage& coverage) {
    Kills& kills = tally.kills;
    Damages& damages = tally.damages;
    // Three seeds in a row start from three different ages: seed 6 gives 0, seed 7 gives 1 and
    // seed 8 gives 2.
    const auto age = static_cast<Age>(seed % 3);
    const auto& values = absurdValues();
    if (trial == "career") return playCareer(seed, coverage);
    if (trial == "monkey") return playMonkey(age, seed, 1800s, coverage);
    if (trial == "kill") return playKilled(age, seed, killsToAProfile, kills, coverage);
    if (trial == "damage") return playDamaged(age, seed, damages, coverage);
    if (trial == "one-key") return playSpoiled(oneFamilySpoiled(seed), seed, 120s, coverage);
    // The value is chosen as in oneFamilySpoiled, but here a run of as many seeds as there are
    // values is enough to go through them all.
    if (trial == "all-keys") return playSpoiled(allKeysAs(values[seed % values.size()]), seed, 300s, coverage);
    if (trial == "mixed-keys") return playSpoiled(mixedAbsurdities(seed), seed, 300s, coverage);
    if (trial == "sweep" || trial == "sweep-every-frame") {
        // The seed picks the journey and wraps round, so with 5 journeys seeds 2 and 7 sweep the
        // same one.
        const auto names = sweptJourneys();
        // A copy, not a reference: playSwept adds to the running sums, and the difference from
        // this copy is what the one journey took. If 900 frames were counted before and 1,400
        // after, the line below says 500.
        const Sweep before = tally.sweep;
        playSwept(seed % names.size(), trial == "sweep" ? SweepAt::commits : SweepAt::everyFrame, tally.sweep,
                  coverage);
        std::cout << names[seed % names.size()] << ": " << tally.sweep.frames - before.frames << " frames, "
                  << tally.sweep.kills - before.kills << " kills, " << tally.sweep.seconds - before.seconds << " s"
                  << std::endl;
        return;
    }
    // main does not take this for a fault of the game: it ends the run at the first seed, with the
    // usage text.
    throw std::invalid_argument("unknown trial");
}

// Prints the sums of the run. The parts on kills, damages and sweeps appear only if something was
// counted there, so a trial's report is not filled with the zeros of the others.
void report(const Coverage& coverage, const Tally& tally) {
    const Kills& kills = tally.kills;
    const Damages& damages = tally.damages;
    std::cout << coverage.hours() << " hours of game time, " << coverage.scenes.size() << " scenes, "
              << coverage.paidSpins << " paid spins, " << coverage.freeSpins << " free spins, " << coverage.purchases
              << " purchases, " << coverage.restarts << " restarts, " << coverage.waysOnFound << " ways on found\n";
    if (kills.total > 0) {
        std::cout << kills.total << " kills: " << kills.inAWrite << " in a write, " << kills.atStartUp
                  << " at start-up, " << kills.withCoinsOwed << " with coins owed, " << kills.withGoodsUndelivered
                  << " with goods undelivered, " << kills.inABonusGame << " in a bonus game, "
                  << kills.inADoubleBonusChest << " in a double-bonus chest, " << kills.inFreeGames
                  << " in free games, " << kills.inTheWelcomeChest << " in the welcome chest, " << kills.inASpinChest
                  << " in a spin chest, " << kills.inALineChest << " in a lines-bar chest, " << kills.inACharacterChest
                  << " in a bought character chest, " << kills.afterTheWelcomePick << " after the welcome pick, "
                  << kills.inChallengeFreeGames << " in a challenge's free games, " << kills.afterBonusPicks
                  << " in a bonus game after some picks, " << kills.inAPaidSpin << " in a paid spin, "
                  << kills.inAFreeSpin << " in a free spin, " << kills.inABubbleShow << " in a bubble's show, "
                  << kills.onAPerfectBanner << " on a perfect-bonus banner, " << kills.afterAGamesPlay
                  << " between a bonus game's end and its result, " << kills.inASpinChestAfterSaves
                  << " in a spin chest after more chests were saved, " << kills.onADoubleBonusHand
                  << " on a double-bonus chest's hand, " << kills.inATimedGamesLastSeconds
                  << " in the last seconds of a timed bonus game, " << kills.inASpinChestBeforeSaves
                  << " in a spin chest before more chests were saved, " << kills.onABonusResult
                  << " on a bonus game's result, " << kills.beforeASeriesTotal
                  << " after a series' last spin before its total was collected; of a challenge paid for, "
                  << kills.afterAChallengesAccept << " after its accept, " << kills.inAChallengesIntroduction
                  << " in its introduction, " << kills.withAChallengesClockRunning << " with its clock running, "
                  << kills.inAChallengesLastSpin << " in its last spin, " << kills.onAChallengesResult
                  << " on its result, " << kills.afterARematchsFee << " after a rematch's fee, "
                  << kills.inAChallengesSpin << " in a paid spin of it, " << kills.inAChallengesSpinInItsLastSeconds
                  << " in a paid spin of it in its last seconds; " << kills.challengeSpinsJudged
                  << " spins of a challenge brought back judged on its clock, " << kills.lastSpinsJudged
                  << " of them as its last spin; in a spin before its theme's turn with scenery on show that puts a "
                  << "wild,";
        // The counts are matched to the machines by position, so underScenery must follow the
        // order of the machines table and be no longer than it. Machines with a count of 0 are
        // listed too.
        for (std::size_t machine = 0; machine < kills.underScenery.size(); ++machine) {
            std::cout << (machine == 0 ? " " : ", ") << kills.underScenery[machine] << " in " << machines[machine].name;
        }
        std::cout << "; " << kills.inALaterSeriesFreeSpin << " in a free spin of a series kept in a later record\n";
    }
    if (damages.total > 0) {
        std::cout << damages.total << " damages: " << damages.afterAClose << " after a close, " << damages.inTheLog
                  << " in the log;";
        // Matched by position as well: byHarm needs an entry for each name in harmNames, in the
        // same order.
        for (std::size_t harm = 0; harm < harmNames.size(); ++harm) {
            std::cout << (harm == 0 ? " " : ", ") << damages.byHarm[harm] << ' ' << harmNames[harm];
        }
        std::cout << "; " << damages.cameBack << " came back to the copy, " << damages.readBack
                  << " to what could be read of a damaged log, " << damages.readAsTorn
                  << " read as a log torn after the copy, " << damages.begunAnew << " begun anew and said so, "
                  << damages.harmless << " did no harm\n";
    }
    // Counts journeys and not kills, so a sweep that found no moment to kill at is still reported.
    if (const Sweep& sweep = tally.sweep; sweep.journeys > 0) {
        std::cout << sweep.journeys << " journeys swept: " << sweep.frames << " frames played once, " << sweep.kills
                  << " kills, " << sweep.seconds << " s\n";
    }
    std::cout << "tapped:";
    // The map is gone through twice, first for the controls with taps and then for those entered
    // with a count of 0. A control that was not entered at all shows up in neither list.
    for (const auto& [control, taps] : coverage.taps) {
        if (taps > 0) std::cout << ' ' << control << '=' << taps;
    }
    std::cout << "\nnever tapped:";
    for (const auto& [control, taps] : coverage.taps) {
        if (taps == 0) std::cout << ' ' << control;
    }
    std::cout << '\n';
}

}  // namespace

// The exit status tells a script how the run went: 0 without faults, 1 if at least one seed had a
// fault, 2 if the arguments could not be used.
int main(int count, char** arguments) {
    try {
        // The program's own name counts as the first, hence 4 for three arguments.
        if (count != 4) throw std::invalid_argument("three arguments are needed");
        // Text that does not begin with a number makes std::stoull throw std::invalid_argument,
        // which ends in the usage text below.
        const std::uint64_t first = std::stoull(arguments[2]), last = std::stoull(arguments[3]);
        Coverage coverage;
        Tally tally;
        int faults = 0;
        // The last seed is played too: 5 5 plays one seed, and 5 7 plays three.
        for (std::uint64_t seed = first; seed <= last; ++seed) {
            // Flushed before the trial starts, so that after a crash the last line still names the
            // seed to repeat.
            std::cout << "seed " << seed << std::endl;
            try {
                runTrial(arguments[1], seed, tally, coverage);
            } catch (const Fault& fault) {
                // What the seed had added to the coverage and the tally before its fault stays in
                // the report.
                ++faults;
                std::cout << "FAULT at seed " << seed << ": " << fault.what() << std::endl;
            }
        }
        report(coverage, tally);
        std::cout << faults << " faults\n";
        return faults == 0 ? 0 : 1;
    } catch (const std::invalid_argument& error) {
        std::cerr << "soak: " << error.what()
                  << "\nusage: soak career|monkey|kill|damage|one-key|all-keys|mixed-keys|sweep|sweep-every-frame "
                     "FIRST_SEED LAST_SEED\n";
        return 2;
    }
}
