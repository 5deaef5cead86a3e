// The badges that say "New" in a machine: on the bet that its level has just opened, and on the paytable and the lines
// while line points are left. Touching what a badge sits on puts it away for this visit.
#pragma once

#include <array>
#include <vector>

#include "platform/graphics.h"

namespace vellorin {

class NewsManager : public Behaviour {
public:
    std::array<Ref<Object>, 4> betNews;   // of x2, x3, x5 and x10
    std::array<Ref<Object>, 2> infoNews;  // of the paytable and of the lines
    std::vector<Ref<Label>> allLetersN, allLetersE, allLetersW;

    void start() override;

    void DesactiveNewBit2() { putAway(betNews[0]); }
    void DesactiveNewBit3() { putAway(betNews[1]); }
    void DesactiveNewBit5() { putAway(betNews[2]); }
    void DesactiveNewBit10() { putAway(betNews[3]); }
    void DesactiveNewInfo() { putAway(infoNews[0]); }
    void DesactiveNewLineas() { putAway(infoNews[1]); }

private:
    static void putAway(const Ref<Object>& badge);
};

}  // namespace vellorin
