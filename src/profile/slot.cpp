/*
 * Reaches a machine's saved numbers through a pointer to a member of its key row, so one get, set
 * and add serve them all. Bought lines have one key each, the machine's prefix joined with the
 * line number.
 */
#include "profile/slot.h"

namespace vellorin {

namespace {

const keys::Machine& keysOf(Slots machine) {
    return rowOf(machine).keys;
}

std::string lineKey(Slots machine, std::size_t line) {
    return keys::joined(keysOf(machine).linePrefix, std::to_string(line));
}

}  // namespace

int Slot::get(Slots machine, Value value) const {
    return isMachine(machine) ? (keysOf(machine).*value).get() : 0;
}

void Slot::set(Slots machine, Value value, int number) {
    if (isMachine(machine)) (keysOf(machine).*value).set(number);
}

void Slot::add(Slots machine, Value value, int amount) {
    if (isMachine(machine)) (keysOf(machine).*value).add(amount);
}

BoughtLines Slot::lines(Slots machine) const {
    BoughtLines bought{};
    for (std::size_t line = 0; line < bought.size(); ++line) bought[line] = prefs().getInt(lineKey(machine, line)) != 0;
    return bought;
}

void Slot::saveLines(Slots machine, const BoughtLines& bought) {
    // Needed because lines falls back to the Fruits keys for what is no machine, and a write must
    // not land there.
    if (!isMachine(machine)) return;
    for (std::size_t line = 0; line < bought.size(); ++line) {
        if (bought[line]) prefs().setInt(lineKey(machine, line), 1);
    }
}

}  // namespace vellorin
