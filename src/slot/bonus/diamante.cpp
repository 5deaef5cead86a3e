/*
 * Runs one pick of the playfield, from hiding its prize to showing it. ConfigurePrize() resets the
 * pick and draws how many touches it needs; each touch then counts down until win() or miss()
 * reports to the Bonus. takeUp() and takeUpAdrift() restore a stored pick without reporting it,
 * and have to come after ConfigurePrize(), whose reset would undo them.
 */
#include "slot/bonus/diamante.h"

#include "platform/engine.h"
#include "platform/touch.h"
#include "profile/manager_sounds.h"
#include "slot/bonus/bonus.h"

namespace vellorin {

using enum PocketsGames;

void Diamante::ConfigurePrize(int currentMoney, int currentStars, int currentDiamonds, Bonus& bonus) {
    ResetDiamant();
    prize_ = {.coins = currentMoney, .stars = currentStars, .diamonds = currentDiamonds};
    m_bonus = bonus;
    textMoney->setNumber(currentMoney);
    textDiamonds->setNumber(currentDiamonds);
    textStar->setNumber(currentStars);

    touchALotOfTimes = rulesOf(thisPocketGame).touches.draw();
    // These are the touches left at which the picture changes: a draw of 12 gives 6 and 4. Ocean
    // always draws 3, where half would be 1, the same as the third, and the last picture would
    // never show. With 2 and 1, each of the first two touches changes it.
    midle = thisPocketGame == Ocean ? 2 : touchALotOfTimes / 2;
    tercie = touchALotOfTimes / 3;
    if (molinoParis) molinoParis->Active();
    readied.raise();
}

void Diamante::ResetDiamant() {
    setDone(false);
    won_ = false;
    for (const auto& part : {coinImage, diamantImage, starImage, diamanteSeleccionado, extraEffect}) {
        if (part) part->hide();
    }
    for (const auto& part : {extraEffect2, accesory}) {
        if (part) part->show();
    }
    // Kept at the first reset only, so that later resets return to the original place and not to
    // wherever the object has since moved.
    if (!originalPositionDiamantBackParis) originalPositionDiamantBackParis = diamanteSeleccionado->position;
    diamanteSeleccionado->position = *originalPositionDiamantBackParis;
    if (status[0]) mySpriteRender->picture = status[0];
    mySpriteRender->object().show();
    // A spawned piece stays hidden until its turn comes. Its movement is switched on again because
    // DestroyBarril() switches it off.
    if (rulesOf(thisPocketGame).spawned) {
        object().hide();
        object().get<MoveBarril>()->enable();
    }
}

void Diamante::b_CargarElPremioEnElBonus() {
    if (yaFueTocado || !m_bonus || m_bonus->m_CantidadDeToques <= 0) return;
    playSound(randomRange(0, 2) == 1 ? GameSounds::impactSomeThing2 : GameSounds::impactSomeThing);
    --touchALotOfTimes;
    if (status[0]) CheckIfUpdateGrapics();
    if (thisPocketGame == Paris) {
        molinoParis->Stop();
        // A windmill out of line ends the pick here, before the countdown can award the prize.
        if (!colliderStar->encastre) return miss();
    }
    if (touchALotOfTimes <= 0) win();
    ShootEffectHit();
    hit.raise();
}

void Diamante::CheckIfUpdateGrapics() {
    // Equality is enough because touches fall one at a time, so each threshold is met exactly.
    if (touchALotOfTimes == midle) {
        mySpriteRender->picture = status[1];
    } else if (touchALotOfTimes == tercie) {
        mySpriteRender->picture = status[2];
    }
}

void Diamante::win() {
    // The state is set before the Bonus is told, so that state() already answers won during that
    // call.
    setDone(true);
    won_ = true;
    m_bonus->CargoPremios(prize_.coins, prize_.stars, prize_.diamonds);
    showPrize();
    object().instantiate("Burst", particulaEffect);
    playSound(GameSounds::destroySomeThing);
    won.raise();
}

BonusInPlay::Pick Diamante::state() const {
    using enum BonusInPlay::Pick;
    // A won pick is also marked as touched, so won_ has to be tested first.
    return won_ ? won : yaFueTocado ? missed : open;
}

// Bypasses win() and miss(), so CargoPremios() is not called again for a pick that was already
// counted.
void Diamante::takeUp(BonusInPlay::Pick state) {
    if (state == BonusInPlay::Pick::open) return;
    setDone(true);
    if (molinoParis) molinoParis->Stop();
    if (state != BonusInPlay::Pick::won) return;
    won_ = true;
    showPrize();
}

void Diamante::takeUpAdrift(const BonusInPlay::Adrift& piece) {
    object().position.x = static_cast<float>(piece.x);
    object().position.y = static_cast<float>(piece.y);
    touchALotOfTimes = piece.touchesLeft;
    if (status[0]) {
        // The restored count may lie past a threshold, hence the ranges. The lower one is tested
        // first, since a count within it is also within the higher one.
        if (touchALotOfTimes <= tercie) {
            mySpriteRender->picture = status[2];
        } else if (touchALotOfTimes <= midle) {
            mySpriteRender->picture = status[1];
        }
    }
    if (auto* drift = object().get<MoveBarril>(); drift && piece.speed > 0) drift->keepSpeed(piece.speed);
    readied.raise();
    object().show();
}

void Diamante::showPrize() {
    diamanteSeleccionado->show();
    if (accesory) accesory->hide();
    if (thisPocketGame != Paris && thisPocketGame != SugarBariloche) mySpriteRender->object().hide();
    if (extraEffect && thisPocketGame != Pirate) extraEffect->show();
    coinImage->setActive(prize_.coins > 0);
    diamantImage->setActive(prize_.diamonds > 0);
    starImage->setActive(prize_.stars > 0);
}

void Diamante::miss() {
    setDone(true);
    m_bonus->CargoPremios(0, 0, 0);
    object().instantiate("Burst", particulaEffect);
    missed.raise();
}

// A pick that is done lets touches through to those behind it.
void Diamante::setDone(bool done) {
    yaFueTocado = done;
    object().getInChildren<Button>()->setEnabled(!done);
}

void Diamante::onContactEnter(Object& /*other*/) {
    if (thisPocketGame == Pirate) DestroyBarril();
    if (thisPocketGame == Ocean) DestroyFish();
}

void Diamante::DestroyBarril() {
    // Tested before setDone() sets the flag, so a barrel already done gets no effect. An
    // unfinished one becomes missed in state(), as won_ stays false.
    if (!yaFueTocado) extraEffect->show();
    setDone(true);
    mySpriteRender->object().hide();
    object().get<MoveBarril>()->disable();
    extraEffect2->hide();
}

}  // namespace vellorin
