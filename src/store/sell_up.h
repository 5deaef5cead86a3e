// The pop-up that pushes five offers, page by page. From the eleventh session on it appears at every seventh set-up of
// the lobby, and can be left only by paging past the last offer or by buying one.
#pragma once

#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

class SellUp : public Behaviour {
public:
    std::vector<Ref<Object>> popUpSell;  // the pages
    Ref<Object> exit, back;

    // Counts one set-up of the lobby, and says whether the pop-up is due.
    bool CanInit();
    void CheckInit();

    void b_buttonNext();
    void b_buttonBack();
    void ExitSellUp() { exit->show(); }

private:
    void turnTo(std::size_t page);

    std::size_t currentOffer = 0;
};

}  // namespace vellorin
