// The win evaluation. It counts the scatters of a stopped grid, reports each open payline that pays to the play state
// and to the award display, and starts what follows a winning or a losing spin. The rules themselves are in paylines.h.
#pragma once

#include "slot/awards/show_awards.h"

namespace vellorin {

class CheckAwards : public Behaviour {
public:
    Ref<ShowAwards> muestraPremios;  // the award display

    void Check(const Grid& grid);

    // Hides the markers and the drawn line.
    void ResetEffects();
    // Also drops the lines that are still waiting to be shown.
    void CancelEfects() { muestraPremios->CancelShowAwards(); }
    void ClearAwards() { muestraPremios->ClearAwards(); }

private:
    void checkScatters(const Grid& grid);
    void GenerarLineasGanadoras(const Grid& grid, int line);  // reports one line if it pays
};

}  // namespace vellorin
