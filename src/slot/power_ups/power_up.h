// The button of one power-up, under the main character. It shows the uses left and, when touched, starts the choice of
// a card, refuses because this is not the moment, or offers a refill.
#pragma once

#include "platform/graphics.h"
#include "presentation/salable_object.h"
#include "profile/inventario.h"
#include "profile/localized.h"

namespace vellorin {

class PopUpBuy;

class PowerUp : public Behaviour, public ISalableObject<int> {
public:
    PowerUps thisPowerUp = PowerUps::None;
    Localized myDescription;
    int myPrice = 0;  // of a refill, in diamonds

    Ref<Image> face;
    Picture sePuedeUsar, noSePuedeUsar;  // the face while it can be used, and while it cannot
    Ref<Object> moreButton;              // invites to a refill
    Ref<Object> imageNumberButton;       // the counter's badge
    Ref<Label> numberButton;             // its object carries a SimpleZoomEffect
    Ref<Object> effect1;                 // shown after a refill
    Ref<PopUpBuy> popUpBuy;
    EventList feedBackReloadPowerUps;  // the refill's pop-up has opened
    EventList refused;                 // it was touched when power-ups cannot be used
    Event<bool> usableChanged;

    void start() override { StartSet(); }

    void StartSet() override;
    void SpendThis() override;
    using ISalableObject::BuyThis;
    void BuyThis() override;

    // Power-ups may be used now ("se puede"), or not.
    void SePuede() { setUsable(true); }
    void NoSePuede() { setUsable(false); }
    bool usableNow() const { return canUseAtTheMoment; }

    void SetAndActive(PowerUps currentPowerUp);
    void ActiveEffectReloadPowerUps();

private:
    void EnablePowerUp(int count);
    void DisablePowerUp();
    void setUsable(bool usable);

    bool canUse = false;  // there are uses left
    bool canUseAtTheMoment = false;
};

}  // namespace vellorin
