// The chest of the store's three special offers: coins, diamonds, a character card of the offer's quality, level
// boosters and three VIP days. The card dealt is kept until it is collected, so that a chest closed unpaid, which the
// store delivers again, shows the same card.
#pragma once

#include <array>

#include "progression/chests/chest_pictures.h"
#include "progression/chests/stepped_chest.h"

namespace vellorin {

class SpecialOffers : public SteppedChest {
public:
    struct Amounts {
        int coins, diamonds, boosters;
    };
    static Amounts amountsOf(Chests kind);

    // By quality: bronze, silver, gold.
    std::array<Ref<Object>, 3> namesTitles;
    std::array<ChestLook, 3> spritesChests;
    ChestPictures chestPictures;
    Ref<Label> boosterToPayText;
    int currentPayStars = 0;

    void StartPaySpecialOffer(Chests kind);
    void PlaySoundOpenChest();
    void SetTitleCharacter();
    void Collect();

private:
    std::size_t offer_ = 0;
};

}  // namespace vellorin
