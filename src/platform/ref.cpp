/*
 * Hands each tracked object a slot on construction and takes it back on destruction, so slots are
 * reused while their generations move on.
 */
#include "platform/ref.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vellorin {
namespace {

// Generations start at 1, so the ticket of an empty Ref matches no slot.
constinit std::vector<std::uint32_t> generations;
constinit std::vector<std::uint32_t> freeSlots;

}  // namespace

bool detail::isValid(Ticket ticket) {
    // Generation 0 is tested first, as the table may still be empty.
    return ticket.generation != 0 && generations[ticket.slot] == ticket.generation;
}

void detail::emptyRefUsed(const char* type) {
    std::fprintf(stderr, "Vellorin: an empty handle was used (%s)\n", type);
    std::abort();
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
    }
    ticket_ = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    // Outdates every Ref to this object before the slot is reused.
    ++generations[ticket_.slot];
    freeSlots.push_back(ticket_.slot);
}

}  // namespace vellorin
