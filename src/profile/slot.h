// What each machine remembers: its level, its line points, its lines bar, its double bonus and the paylines bought on
// it. Only the profile calls it. What is no machine reads 0 and ignores writes.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "profile/keys.h"

namespace vellorin {

// Entry n says whether payline n is bought. Lines 1 to 5 are always played and are never flagged.
using BoughtLines = std::array<bool, 28>;
inline constexpr int firstLineOnSale = 6;

class Slot : public Behaviour {
public:
    using Value = StoredInt keys::Machine::*;

    int get(Slots machine, Value value) const;
    void set(Slots machine, Value value, int number);
    void add(Slots machine, Value value, int amount);

    // Those of Fruits for what is no machine.
    BoughtLines lines(Slots machine) const;
    // A flag, once stored, is never taken back.
    void saveLines(Slots machine, const BoughtLines& bought);
};

}  // namespace vellorin
