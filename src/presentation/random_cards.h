// Lays a set of cards out in one of five prepared arrangements, drawn once when its object starts.
#pragma once

#include <array>
#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

class RandomCards : public Behaviour {
public:
    using Places = std::vector<Ref<Object>>;

    Places cards;
    Places cardShowed;                      // each card's counterpart, which goes to the same spot
    std::array<Places, 5> randomPositions;  // in each, entry i is the spot of card i

    void GoRandom(const Places& randomlist);

    void start() override;
};

}  // namespace vellorin
