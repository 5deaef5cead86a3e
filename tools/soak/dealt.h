// The ledger's check on what a chest deals: the amount that each touch of the spin chest turns over and its card, the
// diamonds of a lines-bar chest, the hand of a character chest and the card picked from it. What a chest has shown is
// owed as shown from that frame on: a chest that comes back after a restart must show the same, its collect must pay
// what it showed (and the card picked), and a welcome chest that has been collected is never offered again. A MAX chest
// is collected only once enough full bars have filled it since the last spin chest was shown, which stands for the
// chests saved before it.
#pragma once

#include "playtest/driver.h"
#include "progression/chests/chests.h"
#include "soak/books.h"

namespace vellorin::soak {

class DealtChests : private Tracked {
public:
    explicit DealtChests(Books& books);

    // To be called after every frame with what the holdings gained in it. Throws Fault.
    void audit(Driver& game, const Goods& gained);

private:
    void watchSpinChest(const Goods& gained);
    void watchMaxChest(const Goods& gained);
    void watchLineChest(const Goods& gained);
    void watchCharacterChest(Driver& game);
    void auditCardPaid(const std::vector<std::string>& risen);

    Books& books_;
    std::map<std::string, int> levels_;  // of the cards, after the frame before
    bool spinShowed_ = false, lineShowed_ = false, handShowed_ = false, maxShowed_ = false;
    int spinPoints_ = 0;
    Chests maxKind_ = Chests::MaxChest1;  // of the MAX chest on show
    std::string kind_;                    // of the character chest on show
    Ref<Object> characters_;
};

// How many awards of the spin chest are on show so far, its card counted as one.
int spinChestShown(const Books& books);

}  // namespace vellorin::soak
