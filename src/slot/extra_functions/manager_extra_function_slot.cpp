/*
 * Hands the start of a spin and its stopped grid to the theme's extra function first, and to the
 * power-ups after it.
 */
#include "slot/extra_functions/manager_extra_function_slot.h"

#include "slot/power_ups/use_power_ups.h"

namespace vellorin {

void ManagerExtraFunctionSlot::SpinActive() {
    myExtraFunction->SpinActive();
    usoPowerUps->ResetExtraPower();
}

void ManagerExtraFunctionSlot::Active(const Grid& matrixResults) {
    myExtraFunction->Active(matrixResults);
    extraFunctionFinished = true;
    usoPowerUps->WaitAndCheckScenaryPower(0s);
}

}  // namespace vellorin
