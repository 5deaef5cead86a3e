// The chest of one prize: a pack of coins, diamonds or stars, a gift, the VIP passport, the larger stock of wilds, or a
// MAX chest. The special star and the wilds come with further awards.
#pragma once

#include <map>

#include "progression/chests/chest_pictures.h"
#include "progression/chests/chest_screen.h"
#include "progression/chests/prize_card.h"

namespace vellorin {

class SimpleChest : public ChestScreen {
public:
    struct Look {
        ChestLook chest;
        Picture goods;
    };

    static constexpr int specialStarCoins = 10000, specialStarDiamonds = 250;
    static constexpr int bundledBoosters = 2;  // with the special star and with the wilds
    static constexpr int passportDays = 365;

    static bool pays(Chests kind);
    // Of a kind whose amount is fixed.
    static int listedAmount(Chests kind);

    std::map<Chests, Look> looks;
    int largestCoinPack = 0, largestDiamondPack = 0;
    ChestPictures chestPictures;
    Ref<Label> title;
    Ref<PrizeCard> prize;
    Ref<Object> clasicCard;                       // the prize's card, which the wilds do without
    Ref<Object> vipPasaporte;                     // the passport's wording
    std::array<Ref<Object>, 2> vipPasaporteTime;  // of the trial, and of the long passport
    Ref<Object> powerUpEffect;
    Ref<Object> buttonCollect;
    Ref<Object> moreAwards;  // of the special star; it has a collect control of its own
    Ref<Object> moreAwardsPowerUps;

    void InitChest(Chests kind);
    // The prize has been shown.
    void NextStep();
    void MoreAwardsPowerUps() { moreAwardsPowerUps->show(); }
    void PlaySoundOpenChest();
    void Collect();

private:
    int amountOf(Chests kind) const;
    void payBundle() const;

    Chests kind_ = Chests::StoreFreeCoins;
    int countDiamantIWillPay = 0;  // in the chest's own currency, whichever that is
};

// Shows the largest stock of wilds growing by one, in the chest that raises it.
class PowerUp1Effect : public Behaviour {
public:
    Ref<Label> textMesh;
    Ref<SimpleChest> simpleChest;

    void UpdateValue();
    void FinishEffect() { simpleChest->MoreAwardsPowerUps(); }

    void start() override;

private:
    int maximumCurrent = 0;
};

}  // namespace vellorin
