/*
 * Takes a choice from the button to the win: SetCurrentPowerUp opens the touch areas,
 * TocasteEstaCarta hands the touched card to the power-up's method, and checkSoon closes the
 * choice, holds the spin and evaluates half a second later. Every rewrite goes through makeWild or
 * exchange. The extra power shares checkSoon, while the scenery asks for its evaluation through a
 * wait of its own.
 */
#include "slot/power_ups/use_power_ups.h"

#include <utility>

#include "platform/engine.h"
#include "presentation/effect_particle.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "slot/game_manager.h"
#include "slot/power_ups/power_up.h"
#include "slot/spin.h"

namespace vellorin {
namespace {

// Entries of the scene's lists of particles.
constexpr int wildEffect = 0, swapEffect = 1, wildReelEffect = 2;
constexpr int selectionEffect = 0;

void burstOn(const Card& card, int effect) {
    EffectParticle::instance->ActiveParticlePowerUp(card.object(), effect);
}

}  // namespace

// ---- The three power-ups

void UsePowerUps::SetCurrentPowerUp(PowerUp& current) {
    currentPowerUp = current;
    // A first swap card still waiting from an earlier choice is dropped, and its looping mark with
    // it.
    saveSecondCard = nullptr;
    EffectParticle::instance->DesactiveParticleLoop();
    UIUsePowerUp->UpdateInfo(current.myDescription.str());
    UIUsePowerUp->ShowThis();
    ActiveAllColliders(true);
}

void UsePowerUps::TocasteEstaCarta(std::size_t cell) {
    GameManager::gameManager->NotificoAGameManagerQueUseUnPowerUp();
    UsarItem(*cards.at(cell));
}

void UsePowerUps::UsarItem(CardMovement& card) {
    playSound(GameSounds::putSomeThing);
    switch (currentPowerUp->thisPowerUp) {
        case PowerUps::IntercambiarSimbolos:
            ShootPowerUpIntercambiarSimbolos(card);
            return UserData::analytics.UsePowerUpVortice();
        case PowerUps::PonerUnWild:
            PutAWild(card);
            WaitAndCheck();
            return UserData::analytics.UsePowerUpWild();
        case PowerUps::MoverColumna:
            PutWildInAllHilera(card);
            WaitAndCheck();
            return UserData::analytics.PutAPowerUpWildInAllHilera();
        case PowerUps::None:
            return;
    }
}

void UsePowerUps::ShootPowerUpIntercambiarSimbolos(CardMovement& card) {
    burstOn(card, swapEffect);
    logLine("pasa por aca ---------------------------------------------------------");
    // The first touch only remembers and marks the card. No symbol is changed and no use is spent
    // yet, so B_Cancel can still drop the swap.
    if (!saveSecondCard) {
        saveSecondCard = card;
        EffectParticle::instance->ActiveParticleEffectLoop(card.object(), selectionEffect);
        return;
    }
    // This refers to the symbol itself, not to the card's link to it, so it still means the old
    // symbol after the next line. With A here and B saved, the card takes B and the saved one A.
    CardInfo& second = card.GetMyInfo();
    exchange(card, saveSecondCard->GetMyInfo());
    exchange(*saveSecondCard, second);
    WaitAndCheck();
}

void UsePowerUps::PutAWild(CardMovement& card) {
    makeWild(card);
    burstOn(card, wildEffect);
}

void UsePowerUps::PutWildInAllHilera(CardMovement& card) {
    logLine("llega aca");
    playSound(GameSounds::fire03);
    const auto neighbours = [](const CardMovement& of) { return of.object().get<CardExtraData>(); };
    // The touch may be on any row, so it climbs to the card with no upper neighbour and works
    // down. From the second row it climbs once.
    Ref<CardMovement> top = card;
    while (neighbours(*top)->UpCard) top = neighbours(*top)->UpCard;
    for (auto each = top; each; each = neighbours(*each)->DownCard) {
        makeWild(*each);
        burstOn(*each, wildReelEffect);
    }
}

void UsePowerUps::WaitAndCheck() {
    // The button is copied now, because the use must come from the one that made the change even
    // if currentPowerUp is set anew during the wait.
    checkSoon([used = currentPowerUp] {
        Inventario::myItems->SpendPowerUp(used->thisPowerUp);
        used->StartSet();
    });
}

void UsePowerUps::B_Cancel() {
    saveSecondCard = nullptr;
    UIUsePowerUp->OffThis();
    DesactiveAllColliders();
    DesactiveAllEfects();
}

void UsePowerUps::AvisarQueNoSePuede() {
    logLine("no se puede");
}

// ---- The extra power

void UsePowerUps::B_ExtraPower() {
    if (GameManager::gameManager->blockExtraPowerCharacterButton || countTimeExtraPower <= 0) return;
    // Only its own evaluation takes in a later wild; a power-up's, pending after it, is not its own.
    if (extraPowerActivated && !extraPowerCheck_.pending()) return;
    --countTimeExtraPower;
    PutAWild(*cards[static_cast<std::size_t>(randomRange(0, static_cast<int>(cellCount)))]);
    // Only the first touch finds the flag false and asks for an evaluation. Two more within the
    // half second add their wilds to that same one.
    if (!std::exchange(extraPowerActivated, true)) extraPowerCheck_ = checkSoon([] {});
}

void UsePowerUps::ResetExtraPower() {
    extraPowerActivated = false;
    countTimeExtraPower = COUNTTIMEEXTRAPOWER;
}

// ---- The theme's scenery

void UsePowerUps::ConverToWildSceneary(std::size_t value, int specificEffect) {
    // Nothing is evaluated here, so several cells can be turned before WaitAndCheckScenaryPower
    // has them evaluated together.
    CardMovement& card = *cards.at(value);
    makeWild(card);
    EffectParticle::instance->ActiveParticleScenary(card.object(), specificEffect);
    closeChoice();
}

void UsePowerUps::WaitAndCheckScenaryPower(Seconds time) {
    after(time, [this] { spin->Hilera_SrollAllHilerasFinished(); });
}

// ---- Shared steps

void UsePowerUps::makeWild(CardMovement& card) {
    cardChanging.raise(card);
    card.ChangeThisCardToAWild();
    record(card);
}

void UsePowerUps::exchange(CardMovement& card, CardInfo& symbol) {
    cardChanging.raise(card);
    card.ChangeThisCardToAEspecificCard(symbol);
    record(card);
}

// Evaluation reads the reel's stops and not its cards, so without this the picture would change
// and the win would not. The identifier comes from the card, so this must follow the change.
void UsePowerUps::record(const CardMovement& card) {
    spin->AddWinnerExtras(card.hilera, card.posicion, card.GetMyInfo().ID);
}

Wait UsePowerUps::checkSoon(Action then) {
    closeChoice();
    spin->holdForEvaluation();
    return after(0.5s, [this, then = std::move(then)] { spin->evaluateThen(then); });
}

void UsePowerUps::closeChoice() {
    GameManager::gameManager->DisablePowerUp();
    B_Cancel();
}

void UsePowerUps::ActiveAllColliders(bool active) {
    for (const auto& area : allCollidersCards) area->setActive(active);
}

void UsePowerUps::DesactiveAllEfects() {
    for (const auto& icon : UIPowerUpIcons) icon->disable();
    EffectParticle::instance->DesactiveParticleLoop();
}

}  // namespace vellorin
