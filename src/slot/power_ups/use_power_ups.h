// Rewrites the stopped reels: for the three power-ups, for the main character's extra power, and for the theme's
// scenery. Each changes both the card on screen and the spin's result, and the grid is then evaluated again. No spin
// can start between a change and its evaluation. A power-up leaves its stock in the frame that stores what it wins.
#pragma once

#include <array>

#include "presentation/movers.h"
#include "profile/inventario.h"
#include "slot/cells.h"
#include "slot/power_ups/show_info_power_up.h"
#include "slot/reels/card_movement.h"

namespace vellorin {

class PowerUp;
class Spin;

class UsePowerUps : public Behaviour {
public:
    static inline Ref<UsePowerUps> usePowerUps;
    static constexpr int COUNTTIMEEXTRAPOWER = 3;  // the wilds of the extra power in one spin

    // By cell: the cards in the window, and their touch areas, which are shown only during a choice.
    std::array<Ref<CardMovement>, cellCount> cards;
    std::array<Ref<Object>, cellCount> allCollidersCards;
    Ref<Spin> spin;
    Ref<ShowInfoPowerUp> UIUsePowerUp;
    std::vector<Ref<SimpleZoomEffect>> UIPowerUpIcons;
    Event<const Card&> cardChanging;  // raised while the card still shows its old symbol

    void awake() override { usePowerUps = this; }

    // ---- The three power-ups

    // Lets the player pick cards for this button's power-up.
    void SetCurrentPowerUp(PowerUp& current);
    void TocasteEstaCarta(std::size_t cell);  // "you touched this card"
    void B_Cancel();
    void DesactiveAllColliders() { ActiveAllColliders(false); }
    void AvisarQueNoSePuede();  // logs a refusal

    // ---- The extra power

    // Puts a wild on a random cell. The first touch of a spin asks for the evaluation, and later ones count only if
    // they come before it.
    void B_ExtraPower();
    void ResetExtraPower();

    // ---- The theme's scenery

    void ConverToWildSceneary(std::size_t value, int specificEffect);
    void WaitAndCheckScenaryPower(Seconds time);

private:
    void UsarItem(CardMovement& card);
    void ShootPowerUpIntercambiarSimbolos(CardMovement& card);
    void PutAWild(CardMovement& card);
    void PutWildInAllHilera(CardMovement& card);

    void makeWild(CardMovement& card);
    void exchange(CardMovement& card, CardInfo& symbol);
    void record(const CardMovement& card);
    void WaitAndCheck();
    Wait checkSoon(Action then);
    void closeChoice();
    void ActiveAllColliders(bool active);
    void DesactiveAllEfects();

    Ref<PowerUp> currentPowerUp;
    Ref<CardMovement> saveSecondCard;  // the first card of a swap, until the second is touched
    int countTimeExtraPower = COUNTTIMEEXTRAPOWER;
    bool extraPowerActivated = false;
    Wait extraPowerCheck_;  // the evaluation that the extra power's first wild asked for
};

}  // namespace vellorin
