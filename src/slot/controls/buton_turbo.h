// The turbo button. Every eleventh press of the spin control stores a charge, up to nine, and a charge makes a few
// spins fast. This keeps the counts and the progress bar; Spin starts and ends the turbo.
#pragma once

#include "slot/controls/two_state_face.h"

namespace vellorin {

class ButonTurbo : public Behaviour {
public:
    Ref<Label> countTurbo;                  // stored charges
    Ref<Label> countTurboSpins;             // spins left in a charge
    Ref<Image> BackgroundfillAmountEffect;  // progress toward the next charge
    Ref<Object> effectDontLoadMore;         // no charge can be used, or no more stored
    TwoStateFace buttonSimple;

    void start() override;

    // One step of charging.
    void LoadTurbo();
    void OnTurbo();
    // Uses one spin of the charge. True if that was its last.
    bool SpendTurboPoint();
    void OffTurbo();
    // The refusal when no charge is stored.
    void TurboEmpity();
    void FillEfectUpdate();
    // Shows the bar full and drains it.
    void FillEfectUpdateToEmpity();

private:
    void showCounts();
    void drainFrom(int tenths);

    int usingTurboPoints = 0;
    Wait drain_;
};

}  // namespace vellorin
