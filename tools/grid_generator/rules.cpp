/*
 * Turns the tables of the script into the constraint problem for the whole catalogue.
 * catalogueProblem first adds all grids by family, which fixes their ids and the order of the
 * output; one function after another then adds pins, ties and rules to them. Nothing is measured
 * here: a rule stores a function that runs later on the facts of a candidate grid, so the lambdas
 * capture by value. ugliness stands apart from the rules and scores the looks of a single grid.
 */
#include "rules.h"

#include "profile/session.h"
#include "script.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>

namespace vellorin::generator {
namespace {

using namespace symbol;

constexpr int cellCount = rowCount * reelCount;

// Measures

Measure countOf(std::string_view identifier) {
    return [identifier](const Facts& facts) { return facts.count(identifier); };
}

// Gives 1 or 0 for a grid, so that a total over a family counts grids instead of cells. By default
// one symbol is enough; holds(Wild, 3) asks for exactly three.
Measure holds(std::string_view identifier, Range times = {1, cellCount}) {
    return [=](const Facts& facts) { return times.distanceTo(facts.count(identifier)) == 0; };
}

Measure bestOpenWinIs(int length) {
    return [length](const Facts& facts) { return facts.bestOpenWin.length == length; };
}

// Compares whole runs, so a run of four Guinda does not count as one of three. Lines are counted
// from 1 to lastLine, which must not exceed paylineCount.
Measure linesWithRun(LineRun run, int lastLine = paylineCount) {
    return [=](const Facts& facts) {
        return static_cast<int>(std::count(facts.runs.begin(), facts.runs.begin() + lastLine, run));
    };
}

// Wilds outside the reels that are wild from top to bottom: 7 wilds with two such reels leave 1.
int looseWilds(const Facts& facts) {
    return facts.count(Wild) - facts.wildReels * static_cast<int>(rowCount);
}

// The catalogue's grids by family, in the order in which they are written.
struct Families {
    GridIds freeGames;
    std::array<GridIds, scriptedSessionCount> sessions;  // B variants included
    GridIds allSessions;
    GridIds fleecing;
    GridIds wildMisses;
    GridIds freeMisses;
    GridIds bonusMisses;
};

bool hasVariant(SpinRef spin) {
    return std::ranges::count(wildVariants, spin) + std::ranges::count(scatterVariants, spin, &ScatterVariant::of) > 0;
}

Families addGrids(Problem& problem) {
    Families families;
    for (int n = 1; n <= freeGameGridCount; ++n) families.freeGames.push_back(problem.add(freeGameGridName(n)));
    for (int family : {1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {  // as they are played
        // The slot follows from the family's number and not from its turn, so sessions[4] is
        // family 5 although family 6 is added before it.
        GridIds& grids = families.sessions[static_cast<std::size_t>(family - 1)];
        // Family 1 alone has a spin 0.
        for (int spin = family == 1 ? 0 : 1; spin <= gridsPerSession; ++spin) {
            grids.push_back(problem.add(sessionGridName(family, spin)));
            // The variant comes right after its plain grid and so has the higher id, which
            // Problem::tie demands of a follower.
            if (hasVariant({family, spin})) grids.push_back(problem.add(variantGridName(family, spin)));
        }
        families.allSessions.insert(families.allSessions.end(), grids.begin(), grids.end());
    }
    for (int n = 1; n <= fleecingGridCount; ++n) families.fleecing.push_back(problem.add(fleecingGridName(n)));
    for (auto [kind, grids] :
         {std::pair{Wild, &families.wildMisses}, {Free, &families.freeMisses}, {Bonus, &families.bonusMisses}}) {
        // Near misses are numbered from 0, unlike the free game and fleecing grids, which start at
        // 1.
        for (int n = 0; n < nearMissGridCount; ++n) grids->push_back(problem.add(nearMissGridName(kind, n)));
    }
    return families;
}

GridId plainOf(const Problem& problem, SpinRef at) {
    return problem.find(sessionGridName(at.family, at.spin));
}

// Throws for a spin that neither variant table lists, because addGrids made no such grid.
GridId variantOf(const Problem& problem, SpinRef at) {
    return problem.find(variantGridName(at.family, at.spin));
}

// Rules that several families use

void requireSymbols(Problem& problem, const GridIds& family, const SymbolCounts& counts) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        // The total runs over the family, so one grid may hold more of a symbol if another holds
        // less. The counts follow the order of symbol::all. A unit is a single cell here, hence
        // the lighter weight.
        problem.requireTotal(family, all[i], countOf(all[i]), counts[i], Weight::cells);
    }
}

void requireCount(Problem& problem, GridId grid, std::string_view identifier, Range allowed) {
    problem.require(grid, identifier, countOf(identifier), allowed);
}

void requireNoWin(Problem& problem, GridId grid) {
    // Capped at 3, so that a grid with ten paying lines misses the rule by 3 and not by 10.
    problem.require(
        grid, "no win", [](const Facts& facts) { return std::min(facts.wins(), 3); }, 0);
}

void requireBoughtLineWin(Problem& problem, GridId grid) {
    problem.require(grid, "open wins", &Facts::openWins, 0);
    problem.require(grid, "bought wins", &Facts::boughtWins, {1, paylineCount});
}

void requireBestOpenWin(Problem& problem, GridId grid, LineRun best) {
    // Measures how far off the run is, which tells the search when it gets closer. If five Uva are
    // wanted, three K are off by 2 + 1 = 3 and four Uva by 1.
    const auto distance = [best](const Facts& facts) {
        const LineRun& run = facts.bestOpenWin;
        return std::abs(run.length - best.length) + (run.cartaGanadora != best.cartaGanadora);
    };
    problem.require(grid, "longest run", distance, 0);
}

// These reels are wild from top to bottom, and no other cell is.
void requireWildReels(Problem& problem, GridId grid, std::initializer_list<std::size_t> reels) {
    for (std::size_t reel : reels) {
        for (std::size_t row = 0; row < rowCount; ++row) problem.pin(grid, row, reel, Wild);
    }
    // The pins fill the reels and the count closes the other cells: reels 0 and 3 make 6 wilds,
    // and a seventh would break the rule.
    requireCount(problem, grid, Wild, static_cast<int>(reels.size() * rowCount));
}

// Buying lines adds wins to these grids, but never a longer one than lines 1 to 5 already show.
void requireLongestWinOnOpenLine(Problem& problem, const GridIds& grids) {
    // Never negative, since longestWin covers the open lines too. A grid that wins on bought lines
    // only gives 0 and is left alone.
    const auto excess = [](const Facts& facts) {
        return facts.openWins > 0 ? facts.longestWin - facts.bestOpenWin.length : 0;
    };
    problem.requireEach(grids, "longest win on an open line", excess, 0);
}

// The families

void freeGameRules(Problem& problem, const GridIds& grids) {
    requireSymbols(problem, grids, freeGameSymbols);
    problem.requireEach(grids, Wild, countOf(Wild), {3, 12});
    // Rules add up and do not replace one another: this one narrows the range of 3 to 12 for a
    // single grid.
    requireCount(problem, problem.find(freeGameGridName(4)), Wild, 12);
    problem.requireTotal(
        grids, "with a wild reel", [](const Facts& facts) { return facts.wildReels > 0; }, 29);
    problem.requireTotal(grids, "runs of 5", bestOpenWinIs(5), 18);
    requireLongestWinOnOpenLine(problem, grids);
    for (int number = 1; number <= freeGameGridCount; ++number) {
        const GridId grid = problem.find(freeGameGridName(number));
        // Two grids win nowhere, one wins on bought lines only, and each of the others must win on
        // an open line.
        if (number == 17 || number == 26) {
            requireNoWin(problem, grid);
        } else if (number == 28) {
            requireBoughtLineWin(problem, grid);
        } else {
            problem.require(grid, "open wins", &Facts::openWins, {1, openPaylineCount});
        }
    }
}

// A spin that the script does not mention may still show one scatter, but not two.
Range scattersOn(int spin, const std::vector<ScatterSpin>& scripted) {
    const auto found = std::ranges::find(scripted, spin, &ScatterSpin::spin);
    return found == scripted.end() ? Range(0, 1) : Range(found->count);
}

// Covers the plain grids only; the variants get their rules from wildVariantRules and
// scatterVariantRules.
void sessionRules(Problem& problem, int family, const SessionScript& script) {
    for (int spin = family == 1 ? 0 : 1; spin <= gridsPerSession; ++spin) {
        const GridId grid = plainOf(problem, {family, spin});
        requireCount(problem, grid, Free, scattersOn(spin, script.free));
        requireCount(problem, grid, Bonus, scattersOn(spin, script.bonus));
        // The first table that lists the spin decides: a scripted win, then a win on bought lines,
        // and otherwise no win at all.
        if (const auto win = std::ranges::find(script.wins, spin, &WinningSpin::spin); win != script.wins.end()) {
            requireBestOpenWin(problem, grid, {win->symbol, win->length});
            problem.require(grid, "open wins", &Facts::openWins, win->lines);
        } else if (std::ranges::count(script.boughtLineWins, spin) > 0) {
            requireBoughtLineWin(problem, grid);
        } else {
            requireNoWin(problem, grid);
        }
    }
}

void wildVariantRules(Problem& problem) {
    // The variants of these spins are not bound to be free of wilds. The rules that come before
    // the check in the loop hold for them too, and the rest is spelled out after it.
    const SpinRef keepWilds[] = {{2, 8}, {4, 4}, {8, 1}, {14, 7}, {16, 1}};
    for (SpinRef spin : wildVariants) {
        if (spin == SpinRef{1, 15}) continue;  // both grids are given
        const GridId plain = plainOf(problem, spin);
        const GridId variant = variantOf(problem, spin);
        requireCount(problem, plain, Wild, {3, 9});
        problem.require(plain, "loose wilds", looseWilds, 0);
        for (std::string_view scatter : {Free, Bonus}) requireCount(problem, variant, scatter, {0, 2});
        if (std::ranges::count(keepWilds, spin) > 0) continue;
        // The variant repeats its plain grid except where that has wilds. As it may hold none
        // itself, ordinary symbols must take those places.
        problem.tie(plain, variant, Copy::allButWilds);
        requireCount(problem, variant, Wild, 0);
    }

    const GridId grapes = variantOf(problem, {2, 8});
    requireCount(problem, grapes, Wild, 4);
    requireBestOpenWin(problem, grapes, {Uva, 5});
    for (int line = 1; line <= openPaylineCount; ++line) {
        problem.require(
            grapes, "a line", [line](const Facts& facts) { return facts.run(line).pays(); }, line != 3);
    }

    requireWildReels(problem, plainOf(problem, {4, 4}), {4});
    // With reel 0 wild and reels 1 and 2 full of Guinda, three in a row are certain on every line.
    // The rule on wins asks for exactly three, so reel 3 has to break the run wherever a line
    // crosses it.
    requireWildReels(problem, variantOf(problem, {4, 4}), {0});
    for (std::size_t row = 0; row < rowCount; ++row) {
        for (std::size_t reel : {1u, 2u}) problem.pin(variantOf(problem, {4, 4}), row, reel, Guinda);
    }
    problem.require(variantOf(problem, {4, 4}), "wins", linesWithRun({Guinda, 3}), paylineCount);

    requireWildReels(problem, plainOf(problem, {2, 8}), {0, 3});  // family 8 repeats it as its spin 1
    requireWildReels(problem, variantOf(problem, {8, 1}), {0, 2});
    // Reels 0 and 2 are wild, so A must stand on reels 1 and 3 where the open lines cross them,
    // and reel 4 must end the run at four.
    problem.require(variantOf(problem, {8, 1}), "wins", linesWithRun({A, 4}, openPaylineCount), openPaylineCount);

    requireWildReels(problem, plainOf(problem, {16, 1}), {0, 3, 4});
    requireWildReels(problem, variantOf(problem, {16, 1}), {4});
    // Tied here and not in the loop because this variant keeps the wilds of reel 4. Only reels 0
    // and 3 of the plain grid, wild there, are free to differ.
    problem.tie(plainOf(problem, {16, 1}), variantOf(problem, {16, 1}), Copy::allButWilds);
}

void scatterVariantRules(Problem& problem) {
    for (const auto& [spin, scatter, count] : scatterVariants) {
        const GridId variant = variantOf(problem, spin);
        requireCount(problem, variant, scatter, count);
        // The scatter that is not the variant's subject stays at two or fewer.
        requireCount(problem, variant, scatter == Free ? Bonus : Free, {0, 2});

        // A variant is the lesser spin: it pays on the open lines only where its plain grid does.
        const auto& wins = sessionScripts[static_cast<std::size_t>(spin.family - 1)].wins;
        const auto win = std::ranges::find(wins, spin.spin, &WinningSpin::spin);
        problem.require(variant, "open wins", &Facts::openWins, {0, win == wins.end() ? 0 : win->lines});
    }
    // Adds to what sessionRules already asks of this plain grid.
    requireCount(problem, plainOf(problem, {1, 18}), Bonus, 1);
    problem.require(variantOf(problem, {1, 18}), "grapes", linesWithRun({Uva, 5}), 0);
    requireCount(problem, plainOf(problem, {14, 26}), Bonus, 0);
}

// The wild that the tutorial asks for wins the stake back at least.
void lessonRules(Problem& problem) {
    for (const Lesson& lesson : lessons) {
        const auto tensWon = [lesson](const Facts& facts) {
            // Works on a copy, since the facts describe the grid before the tutorial's wild is
            // placed.
            Grid taught = facts.grid;
            taught[lesson.row][lesson.reel] = Wild;
            // Counted in tens, so the weight of the rule falls on each 10 coins and not on each
            // coin. The range is 5 to 20, and as the division rounds down, wins from 50 to 209
            // coins pass.
            return openLinePay(taught) / 10;
        };
        const GridId grid = plainOf(problem, lesson.at);
        problem.require(grid, "the lesson's win", tensWon, {stake / 10, 4 * stake / 10});
        requireCount(problem, grid, Wild, 0);
    }
}

// Lines 1 to 5 return three quarters of the stakes, over the spins of ordinary play and over the whole script.
void returnRules(Problem& problem) {
    // The two totals overlap: the spins of ordinary play are counted in both. Spin 0 of family 1
    // and the variants are in neither.
    for (int lastSpin : {spinsPerSession, gridsPerSession}) {
        GridIds grids;
        for (int family = 1; family <= scriptedSessionCount; ++family) {
            for (int spin = 1; spin <= lastSpin; ++spin) grids.push_back(plainOf(problem, {family, spin}));
        }
        const int stakes = stake * static_cast<int>(grids.size());
        // Without an open win the pay is 0 anyway; the test only saves walking the lines again.
        const auto pay = [](const Facts& facts) { return facts.openWins > 0 ? openLinePay(facts.grid) : 0; };
        // For 100 grids the stakes are 5000 coins and the total must lie between 3700 and 3800.
        // The unit is one coin, so it has the lightest weight.
        problem.requireTotal(grids, "coins returned", pay, {stakes * 74 / 100, stakes * 76 / 100}, Weight::coins);
    }
}

void fleecingRules(Problem& problem, const GridIds& grids) {
    requireSymbols(problem, grids, fleecingSymbols);
    for (std::string_view scatter : {Free, Bonus}) problem.requireEach(grids, scatter, countOf(scatter), {0, 2});
    problem.requireEach(
        grids, "wilds on reel 0", [](const Facts& facts) { return countOnReel(facts.grid, 0, Wild); }, 0);
    problem.requireTotal(grids, "with Free", holds(Free), 15);
    problem.requireTotal(grids, "with Bonus", holds(Bonus), 24);
    problem.requireTotal(grids, "with Wild", holds(Wild), 15);
    // Together with the three totals of runs below, this settles how many grids win: 26 + 5 + 6 =
    // 37 on open lines and 13 on bought lines only.
    const auto boughtLineWin = [](const Facts& facts) { return facts.openWins == 0 && facts.boughtWins > 0; };
    problem.requireTotal(grids, "wins on bought lines only", boughtLineWin, 13);
    problem.requireTotal(grids, "runs of 3", bestOpenWinIs(3), 26);
    problem.requireTotal(grids, "runs of 4", bestOpenWinIs(4), 5);
    problem.requireTotal(grids, "runs of 5", bestOpenWinIs(5), 6);
    requireLongestWinOnOpenLine(problem, grids);

    // One cell is no symbol at all and shows the theme's fallback, so no line through it may come near a win.
    const GridId misspelt = problem.find(fleecingGridName(53));
    problem.pin(misspelt, 0, 3, stray);
    requireCount(problem, misspelt, Bonus, 1);
    requireCount(problem, misspelt, Free, 0);
    for (int line = 1; line <= paylineCount; ++line) {
        // Only lines that pass the top cell of reel 3 meet the stray. Their run must be 1, which
        // means that it already ends at reel 1.
        if (payline(line)[3] != 0) continue;
        problem.require(
            misspelt, "a run", [line](const Facts& facts) { return facts.run(line).length; }, 1);
    }
}

// The near misses are indexed by their number.
void nearMissRules(Problem& problem, const Families& families) {
    requireSymbols(problem, families.freeMisses, freeMissSymbols);
    problem.requireEach(families.freeMisses, Free, countOf(Free), 2);
    requireCount(problem, families.freeMisses[9], Wild, 7);
    requireCount(problem, families.freeMisses[10], Wild, 3);

    requireSymbols(problem, families.bonusMisses, bonusMissSymbols);
    problem.requireEach(families.bonusMisses, Bonus, countOf(Bonus), 2);
    requireCount(problem, families.bonusMisses[4], Free, 1);

    const GridIds& wilds = families.wildMisses;
    requireSymbols(problem, wilds, wildMissSymbols);
    problem.requireEach(wilds, Wild, countOf(Wild), {3, 6});
    // Each grid holds 3 to 6 wilds, and at least one grid must sit at either end of that range.
    for (int count : {3, 6}) problem.requireTotal(wilds, "fewest and most", holds(Wild, count), {1, nearMissGridCount});
    requireCount(problem, wilds[0], Free, 2);
    const auto lateWilds = [](const Facts& facts) {
        return countOnReel(facts.grid, 3, Wild) + countOnReel(facts.grid, 4, Wild);
    };
    // The sum of both reels over the whole family, so single grids may differ widely.
    problem.requireTotal(wilds, "wilds on reels 3 and 4", lateWilds, 39, Weight::cells);
    for (std::size_t number = 0; number < wilds.size(); ++number) {
        // Only these three win on an open line. Wins on bought lines are left open for all of
        // them.
        const bool pays = number == 0 || number == 5 || number == 6;
        problem.require(wilds[number], "open wins", &Facts::openWins, pays ? Range(1, openPaylineCount) : Range(0));
    }

    // A near miss should mostly be a miss.
    for (const GridIds* grids : {&families.freeMisses, &families.bonusMisses}) {
        // The limit holds for each of the two families by itself, not for both together.
        problem.requireTotal(*grids, "winners", [](const Facts& facts) { return facts.openWins > 0; }, {0, 4});
    }
}

void wholeCatalogueRules(Problem& problem, const Families& families) {
    // Replaces all pinned cells of the entry, including those that the family rules set. A pin
    // that is to add to a given grid must therefore come after this loop, as the one below does.
    for (const auto& [name, grid] : givenGrids) problem.entries[problem.find(name)].pinned = grid;
    for (const auto& [first, second] : equalGrids) {
        // Throws if either grid already has a tie, so a pair listed here must not use a grid that
        // wildVariantRules has tied.
        problem.tie(problem.find(first), problem.find(second), Copy::everything);
    }
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        problem.pin(plainOf(problem, {1, 23}), payline(4)[reel], reel, Bonus);  // a run that must not pay as a line
    }

    // Ids are indices, so counting up from 0 names each grid once.
    GridIds everything(problem.entries.size());
    std::iota(everything.begin(), everything.end(), GridId{0});
    problem.requireEach(everything, "lines of five wilds", linesWithRun({Wild, 5}), 0);

    // This family includes the variants. The near misses for Free and Bonus have no total of their
    // own for stacked grids, but they do count in the stacked wins below.
    problem.requireTotal(families.allSessions, "stacked", &Facts::stacked, 150);
    problem.requireTotal(families.fleecing, "stacked", &Facts::stacked, 28);
    problem.requireTotal(families.wildMisses, "stacked", &Facts::stacked, 6);
    problem.requireTotal(families.freeGames, "stacked", &Facts::stacked, 4);
    const auto stackedWin = [](const Facts& facts) { return facts.stacked && facts.openWins > 0; };
    problem.requireTotal(everything, "stacked wins", stackedWin, 26);
}

}  // namespace

Problem catalogueProblem() {
    Problem problem;
    // Must come first, as the rest looks grids up by name or id. wholeCatalogueRules stays last
    // because it overwrites pins.
    const Families families = addGrids(problem);
    freeGameRules(problem, families.freeGames);
    for (std::size_t i = 0; i < sessionScripts.size(); ++i) {
        // Symbols are counted over plain grids and variants together, and the index i stands for
        // family i + 1.
        requireSymbols(problem, families.sessions[i], sessionScripts[i].symbols);
        sessionRules(problem, static_cast<int>(i) + 1, sessionScripts[i]);
    }
    wildVariantRules(problem);
    scatterVariantRules(problem);
    lessonRules(problem);
    returnRules(problem);
    fleecingRules(problem, families.fleecing);
    nearMissRules(problem, families);
    wholeCatalogueRules(problem, families);
    return problem;
}

// A penalty, where 0 is the best and higher is worse.
int ugliness(const Facts& facts) {
    // Squares make one large excess dearer than several small ones: one loose wild costs 4, two
    // cost 16 and four cost 64.
    const auto squared = [](int value) { return value * value; };
    int total = 0;

    // No symbol floods the screen. A stacked grid may repeat one reel, but not twice.
    const int plenty = facts.stacked ? 6 : 4;
    // In a stacked grid each reel shows one symbol three times, so 6 allows two equal reels, while
    // a third makes 9 and costs 4 * 9 = 36. Otherwise six of a symbol cost 4 * 4 = 16.
    for (int count : facts.counts) total += 4 * squared(std::max(count - plenty, 0));

    // Wilds come as whole reels or by ones and twos, and a reel brings one scatter of a kind.
    total += 4 * squared(looseWilds(facts));
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        for (std::string_view scatter : {Free, Bonus}) {
            // The second scatter of a kind on a reel costs 60, and a third brings that to 120.
            total += 60 * std::max(countOnReel(facts.grid, reel, scatter) - 1, 0);
        }
    }
    return total;
}

}  // namespace vellorin::generator
