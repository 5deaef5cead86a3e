/*
 * Starts the sound, explosion and lightning of a win, counts its goal, and then brings the banner
 * in and sets a wait that sends it out again. The level is stored first, because the title is read
 * back from it. The same number picks the title, the lightning and the goal.
 */
#include "slot/awards/big_win.h"

#include <array>

#include "presentation/effect_particle.h"
#include "presentation/transition_manager.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {
namespace {

struct Level {
    Localized title;
    void (EffectParticle::*lightning)();
};

// In the order of AwardToShow.
constexpr std::array<Level, 4> levels{{
    {{.es = "FANTÁSTICO", .pt = "FANTÁSTICO", .en = "FANTASTIC"}, &EffectParticle::ShotEffectFantastic},
    {{.es = "GRAN GANADOR", .pt = "GRANDE VENCEDOR", .en = "BIG WIN"}, &EffectParticle::ShotEffectBigWin},
    {{.es = "ASOMBROSO", .pt = "INCRIVEL", .en = "AWESOME"}, &EffectParticle::ShotEffectAwasome},
    {{.es = "VICTORIA ENORME", .pt = "GRANDE VITORIA", .en = "HUGE WIN"}, &EffectParticle::ShotEffectHugeWin},
}};

// at() throws for a value outside the table, so a new award needs its own entry here.
const Level& levelOf(AwardToShow award) {
    return levels.at(static_cast<std::size_t>(award));
}

}  // namespace

void BigWin::ActiveBigWin(AwardToShow awardCurrent) {
    award = awardCurrent;
    playSound(GameSounds::exploBigWin);
    // Hiding first makes the explosion start afresh even if the last one is still showing.
    explo1->hide();
    explo1->show();
    ((*effectParticle).*levelOf(award).lightning)();
    if (award != AwardToShow::fanstastic) ManagerSounds::instance->PlayExtraChanel(GameSounds::aplause);
    // The enum's value, 0 to 3, is itself the goal's number, so reordering AwardToShow would
    // credit other goals.
    profile().slotGoals->SaveNewGoalDone(static_cast<int>(award), profile().CurrentPageSlotGoals());

    // A banner that follows closely on another gets its whole time.
    exit_.cancel();
    transitionManager->ActiveTransitionIn();
    TextsPro->text = CurrentAwardText();
    // Kept in exit_ so that the next banner can cancel it; otherwise the old wait would send the
    // new banner out early.
    exit_ = after(howLong, [this] { DesactiveBigWin(); });
}

void BigWin::DesactiveBigWin() {
    transitionManager->ActiveTransitionOut();
}

std::string BigWin::CurrentAwardText() const {
    return levelOf(award).title.str();
}

}  // namespace vellorin
