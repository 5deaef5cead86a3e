// Places the hand with which the power-up lesson points at a card. The scripted grids of the teaching spins win with a
// wild on just that card.
#pragma once

#include <array>
#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

enum class TutoBySession { one, two };          // the lesson of spin 5, and that of spin 10
enum class UbicationHand { top, midle, down };  // the rows

class PowerUpTutoManager : public Behaviour {
public:
    // The places, in the world, of the three objects of `mainHand`.
    using Anchors = std::array<Vec3, 3>;

    std::array<Ref<Object>, 3> mainHand;  // the hand, and the two points that it walks through
    std::vector<Anchors> listHandTop, listHandMidle, listHandDown;  // by reel

    void CheckIfIHaveToTurnOn(TutoBySession tutoBySession);
    void ONHand(UbicationHand ubication, int position);
    void OffHand() { mainHand[0]->hide(); }

private:
    void SetHand(const std::vector<Anchors>& listHand, int position);
};

}  // namespace vellorin
