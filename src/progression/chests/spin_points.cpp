/*
 * Answers each question from the profile's counters at the moment of asking and caches nothing.
 * The readers at the bottom clamp the stored values, the yes-or-no rules build on them, and
 * settleMaxChest is the one function here that writes.
 */
#include "progression/chests/spin_points.h"

#include "profile/user_data.h"
#include "progression/chests/bubble_stars.h"
#include "progression/chests/spin_chest.h"

namespace vellorin {
namespace {

constexpr int mostChests = 99;

struct MaxStage {
    Chests pays;
    int nextSize;
    bool lightsStar;
};

// Row 0 is stage 1. nextSize is the size of the MAX chest that follows the row's own, and the last
// row repeats, since the stage stops at topMaxStage.
constexpr std::array<MaxStage, topMaxStage> maxStages{{
    {Chests::MaxChest1, 5, false},
    {Chests::MaxChest2, 10, false},
    {Chests::MaxChest3, 10, true},
    {Chests::MillionChest1, 10, true},
}};

// A locked stage 0 reads the first row, which keeps the index from going negative.
const MaxStage& currentStage() {
    return maxStages[static_cast<std::size_t>(std::max(maxChestStage(), 1) - 1)];
}

}  // namespace

int savedChests() {
    return std::clamp(profile().CountChestSaved(), 0, mostChests);
}

int chestsTowardMax() {
    return std::max(savedChests() - SpinChest::chestsSpokenFor(), 0);
}

int maxChestSize() {
    return std::clamp(profile().MaxChestMaximum(), 1, mostChests);
}

int maxChestStage() {
    return std::clamp(profile().MaxChestDesbloqueado(), 0, topMaxStage);
}

bool chestsCanBeSaved() {
    return profile().CurrentSession() > Session::Session8;
}

bool spinChestEarned() {
    return savedChests() > 0 || profile().SpinPoints() >= spinsPerSession || profile().OnlyGoToCollect() != 0;
}

bool fullBarIsUndecided() {
    return profile().SpinPoints() >= spinsPerSession && chestsCanBeSaved() && profile().OnlyGoToCollect() == 0 &&
           savedChests() > 0;
}

// The one added is the chest of the full bar, not yet saved: with a size of 5, four that count are
// enough.
bool thisChestFillsMax() {
    return chestsTowardMax() + 1 >= maxChestSize();
}

// Settling leaves the saved chests in place, so the collect flag is what keeps the same ones from
// earning a second MAX chest.
bool maxChestEarned() {
    return maxChestStage() > 0 && chestsTowardMax() >= maxChestSize() && profile().OnlyGoToCollect() == 0;
}

Chests maxChestKind() {
    return currentStage().pays;
}

bool maxStageLightsStar() {
    return currentStage().lightsStar;
}

void settleMaxChest() {
    // Taken before the stage moves on; read afterwards, the row would be that of the next stage.
    const MaxStage& paid = currentStage();
    profile().SetMaxChestDesbloqueado(std::min(maxChestStage() + 1, topMaxStage));
    profile().SetMaxChestMaximum(paid.nextSize);
    profile().SetOnlyGoToCollect(1);
    if (paid.lightsStar) BubbleStars::earnStar();
}

}  // namespace vellorin
