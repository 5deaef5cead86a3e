/*
 * Turns the session and the lesson into a cell of the grid, then the row into one of three anchor
 * lists and the reel into an entry of it. The hand's objects are moved there and the hand is
 * shown.
 */
#include "slot/power_ups/power_up_tuto_manager.h"

#include <utility>

#include "profile/user_data.h"

namespace vellorin {
namespace {

struct TaughtCell {
    UbicationHand row;
    int reel;
};

using enum UbicationHand;

// By session, then by lesson.
constexpr TaughtCell taughtCells[][2]{
    {{midle, 2}, {midle, 1}},
    {{down, 0}, {midle, 1}},
    {{midle, 2}, {midle, 2}},
    {{down, 0}, {midle, 2}},
};

}  // namespace

void PowerUpTutoManager::CheckIfIHaveToTurnOn(TutoBySession tutoBySession) {
    const auto session = static_cast<std::size_t>(profile().CurrentSession());
    // Session 1 with lesson one gives the bottom row of reel 0, the first entry of listHandDown. A
    // session beyond the table leaves the hand as it is.
    if (session >= std::size(taughtCells)) return;
    const TaughtCell cell = taughtCells[session][static_cast<std::size_t>(tutoBySession)];
    ONHand(cell.row, cell.reel);
}

void PowerUpTutoManager::ONHand(UbicationHand ubication, int position) {
    SetHand(ubication == top ? listHandTop : ubication == midle ? listHandMidle : listHandDown, position);
}

void PowerUpTutoManager::SetHand(const std::vector<Anchors>& listHand, int position) {
    OffHand();  // so that it walks afresh
    if (position >= 0 && std::cmp_less(position, listHand.size())) {
        const Anchors& anchors = listHand[static_cast<std::size_t>(position)];
        for (std::size_t entry = 0; entry < mainHand.size(); ++entry) mainHand[entry]->setWorldPosition(anchors[entry]);
    }
    mainHand[0]->show();
}

}  // namespace vellorin
