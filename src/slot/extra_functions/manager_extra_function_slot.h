// Stands between the spin and the theme's extra function. A stopped grid is read twice: first the theme may turn cells
// into wilds, and a frame later the grid that results is evaluated.
#pragma once

#include "slot/extra_functions/extra_function.h"

namespace vellorin {

class ManagerExtraFunctionSlot : public Behaviour {
public:
    Ref<UsePowerUps> usoPowerUps;
    Ref<ExtraFunction> myExtraFunction;
    bool extraFunctionFinished = false;  // the theme has had its turn; the next reading is the evaluation

    void SpinActive();
    void Active(const Grid& matrixResults);
    void CheckTotal(std::string_view carta, const Grid& grid) { myExtraFunction->CheckTotal(carta, grid); }
};

}  // namespace vellorin
