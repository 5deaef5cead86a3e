// A prize of coins, diamonds or stars as the chest screens show it: a card in the currency's colours with the amount,
// and the player's balance on a bar that counts the prize in. It only shows; the chest pays.
#pragma once

#include <array>

#include "platform/graphics.h"
#include "presentation/informative_bar.h"
#include "profile/localized.h"
#include "profile/user_data.h"

namespace vellorin {

// "Coins", "Diamonds" or "Stars".
Localized currencyName(Consumibles currency);
// "Your coins", and so on.
Localized balanceName(Consumibles currency);

class PrizeCard : public Behaviour {
public:
    struct Look {
        Picture card, heap, icon;
        Color ink;             // of the amount
        Ref<Object> fountain;  // a burst that plays when it is shown
    };

    std::array<Look, 3> looks;  // by `Consumibles`
    Ref<Image> imageCardAward, imageIconAward;
    Ref<Label> textMeshCountAward;  // "+" and the amount
    Ref<InformativeBar> informativeBar;
    Ref<Image> imageBar;  // the bar's icon
    Ref<Label> textBar;   // the bar's caption

    void set(Consumibles currency, int amount);
    // The card has been seen: the bar counts, and the currency springs from the chest.
    void celebrate();
    // Ends the bar's count, if it is running.
    void finishCount();

private:
    const Look& look() const { return looks[static_cast<std::size_t>(informativeBar->myConsumible)]; }
};

}  // namespace vellorin
