/*
 * Starts from random grids and edits them in rounds until no rule is broken, or throws after the
 * last round. An edit goes through constrained(), which restores the cells that are fixed, then
 * place(), which updates the rule totals and prices the change, and is then kept or undone by
 * restore(). The totals, each grid's shares of them and the multiset of taken grids must stay in
 * step, so a grid is replaced only along this path.
 */
#include "search.h"

#include "edits.h"
#include "rules.h"

#include <bit>
#include <numeric>
#include <set>
#include <stdexcept>

namespace vellorin::generator {
namespace {

using Cost = std::int64_t;

constexpr int mixingRounds = 60;  // every grid is edited; after these, only grids under a broken rule
constexpr int lastRound = 600;
constexpr int editsPerRound = 80'000;
constexpr Cost temperature = 7;    // an edit that costs this much more is kept half as often
constexpr Cost fullPressure = 20;  // the pressure at which a rule costs exactly its weight

class Search {
public:
    Search(const Problem& toSolve, std::uint32_t seed);

    std::vector<Grid> run();

private:
    struct RuleState {
        int total = 0;
        Cost stubbornness = 0;  // grows while the rule stays broken, until it outweighs those in its way
    };

    // One grid's share of one rule's total.
    struct Share {
        std::size_t rule;
        int value = 0;
    };

    // The shares remember what the grid last added to each total, so replacing it costs one
    // measurement per share instead of a new sum over all grids of the rule.
    struct GridState {
        Grid grid;
        Cost ugliness = 0;
        std::vector<Share> shares;
    };

    Grid constrained(GridId id, Grid grid, const Grid* leader) const;
    Cost place(GridId id, const Grid& grid);
    void restore(GridId id, const GridState& before);
    void tryEdit(GridId id);
    void replaceTaken(const Grid& before, const Grid& after);
    Cost tolerance();
    std::vector<std::size_t> brokenRules() const;
    [[noreturn]] void giveUp() const;

    const Problem& problem;
    Dice dice;
    std::vector<RuleState> rules;
    std::vector<GridState> grids;
    std::multiset<Grid> taken;
    // Still zero while the constructor places the first grids, whose costs nobody reads.
    Cost pressure = 0;
    GridState editedBefore;  // kept between edits to spare their allocations
    GridState followerBefore;
};

Search::Search(const Problem& toSolve, std::uint32_t seed)
    : problem(toSolve), dice(seed), rules(problem.rules.size()), grids(problem.entries.size()) {
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        for (GridId id : problem.rules[rule].grids) grids[id].shares.push_back({rule});
    }
    for (GridId id = 0; id < grids.size(); ++id) {
        const auto leader = problem.entries[id].leader;  // always an earlier grid
        place(id, constrained(id, randomGrid(dice), leader ? &grids[*leader].grid : nullptr));
        // One entry per grid, equal ones included, since tied grids are the same and random ones
        // may coincide.
        taken.insert(grids[id].grid);
    }
}

std::vector<Grid> Search::run() {
    GridIds everyGrid(grids.size());
    std::iota(everyGrid.begin(), everyGrid.end(), GridId{0});

    for (int round = 1; round <= lastRound; ++round) {
        const auto broken = brokenRules();
        const bool mixing = round <= mixingRounds;
        if (!mixing && broken.empty()) {
            std::vector<Grid> solution;
            for (const GridState& state : grids) solution.push_back(state.grid);
            return solution;
        }
        // Rises from 11 in round 1 to 70 in round 60 and then stays, so a rule without
        // stubbornness goes from about half its weight to 3.5 times its weight.
        pressure = fullPressure / 2 + std::min(round, mixingRounds);
        for (std::size_t rule : broken) rules[rule].stubbornness += mixing ? 1 : fullPressure / 2;
        for (int edit = 0; edit < editsPerRound; ++edit) {
            // The list of broken rules dates from the start of the round, so a rule mended
            // meanwhile still draws edits. It cannot be empty here once mixing is over.
            tryEdit(dice.pick(mixing ? everyGrid : problem.rules[dice.pick(broken)].grids));
        }
    }
    giveUp();
}

// The grid with the cells that are not its to choose: the pinned ones and those it copies from its leader.
Grid Search::constrained(GridId id, Grid grid, const Grid* leader) const {
    const Entry& entry = problem.entries[id];
    for (std::size_t row = 0; row < rowCount; ++row) {
        for (std::size_t reel = 0; reel < reelCount; ++reel) {
            std::string_view& cell = grid[row][reel];
            if (!entry.pinned[row][reel].empty()) cell = entry.pinned[row][reel];
            if (!leader) continue;
            const std::string_view led = (*leader)[row][reel];
            const bool scatter = cell == symbol::Free || cell == symbol::Bonus;
            // Unless it copies everything, a follower chooses its own symbol only under a leader's
            // Wild, and no scatter even there. Under A, Wild, Bonus a draw of K, Q, Free becomes
            // A, Q, Bonus; a Free drawn under the Wild turns back into Wild.
            if (entry.copies == Copy::everything || led != symbol::Wild || scatter) cell = led;
        }
    }
    return grid;
}

// Puts a grid in its place and returns by how much that raises the cost.
Cost Search::place(GridId id, const Grid& grid) {
    const Facts facts(grid);
    GridState& state = grids[id];
    Cost rise = 0;
    for (Share& share : state.shares) {
        const Rule& rule = problem.rules[share.rule];
        auto& [total, stubbornness] = rules[share.rule];
        const int missedBefore = rule.allowed.distanceTo(total);
        total -= share.value;
        share.value = rule.measure(facts);
        total += share.value;
        const Cost price = static_cast<Cost>(rule.weight) * (pressure + stubbornness);
        // Only the change in distance is charged: a total that comes one step closer to the
        // allowed values earns the price back.
        rise += price * (rule.allowed.distanceTo(total) - missedBefore);
    }
    const Cost uglinessBefore = state.ugliness;
    state.grid = grid;
    state.ugliness = ugliness(facts);
    // Divided once, after the sum, so that the fractions of single rules are not each rounded
    // away.
    return rise / fullPressure + state.ugliness - uglinessBefore;
}

void Search::restore(GridId id, const GridState& before) {
    // The current shares must leave the totals before the assignment overwrites them.
    for (const Share& share : grids[id].shares) rules[share.rule].total -= share.value;
    grids[id] = before;
    for (const Share& share : grids[id].shares) rules[share.rule].total += share.value;
}

void Search::tryEdit(GridId id) {
    // A follower can change little or nothing by itself, so half of its edits go to the leader,
    // which carries it along.
    if (const auto leader = problem.entries[id].leader; leader && dice.below(2) == 0) id = *leader;
    const Entry& entry = problem.entries[id];

    Grid edited = grids[id].grid;
    editAtRandom(edited, dice);
    edited = constrained(id, edited, entry.leader ? &grids[*entry.leader].grid : nullptr);
    if (edited == grids[id].grid) return;

    editedBefore = grids[id];
    Cost rise = place(id, edited);
    const GridState* follower = entry.follower ? &grids[*entry.follower] : nullptr;
    if (follower) {
        followerBefore = *follower;
        rise += place(*entry.follower, constrained(*entry.follower, follower->grid, &edited));
    }

    const auto followerRepeatsAnother = [&] {
        // An unchanged follower is itself in taken, so only a changed one is looked up, and before
        // either grid is replaced there.
        return follower && follower->grid != followerBefore.grid && taken.contains(follower->grid);
    };
    if (rise <= tolerance() && !taken.contains(edited) && !followerRepeatsAnother()) {
        replaceTaken(editedBefore.grid, edited);
        if (follower) replaceTaken(followerBefore.grid, follower->grid);
    } else {
        restore(id, editedBefore);
        if (follower) restore(*entry.follower, followerBefore);
    }
}

void Search::replaceTaken(const Grid& before, const Grid& after) {
    // Erasing by value would remove the equal entries of tied grids too.
    taken.erase(taken.find(before));
    taken.insert(after);
}

// How much worse an edit may make things this time: roughly an exponential draw.
Cost Search::tolerance() {
    // No halving comes up half the time, one a quarter of the time, and so on. The tolerance is
    // thus 0 to 6 in half of the draws and 7 to 13 in a quarter; it is never negative, so an edit
    // that costs nothing passes this test.
    const Cost halvings = std::countr_zero(dice.bits());
    return halvings * temperature + static_cast<Cost>(dice.below(temperature));
}

std::vector<std::size_t> Search::brokenRules() const {
    std::vector<std::size_t> broken;
    for (std::size_t rule = 0; rule < rules.size(); ++rule) {
        if (problem.rules[rule].allowed.distanceTo(rules[rule].total) > 0) broken.push_back(rule);
    }
    return broken;
}

void Search::giveUp() const {
    std::string message = "no catalogue found; still broken:";
    for (std::size_t rule : brokenRules()) {
        message += "\n  " + problem.rules[rule].about + " is " + std::to_string(rules[rule].total);
    }
    throw std::runtime_error(message);
}

}  // namespace

std::vector<Grid> solve(const Problem& problem, std::uint32_t seed) {
    return Search(problem, seed).run();
}

}  // namespace vellorin::generator
