// The pieces that all chest screens are made of: the treasure room, the chest on its stage, and the cards that fly out
// of it. The title runs along the top, cards come to rest above the chest, and the way on is at the foot.
#pragma once

#include "platform/animator.h"
#include "progression/chests/award_cards.h"
#include "progression/chests/chest_pictures.h"
#include "progression/chests/prize_card.h"
#include "scenes/widgets/effects.h"

namespace vellorin {

namespace stage {
inline constexpr Vec2 mouth{0, -50};  // of the open chest
inline constexpr Vec2 card{0, 118};
inline constexpr Vec2 balance{490, 276};
inline constexpr Vec2 corner{-490, 286};
inline constexpr Place footButton{.at = {0, -298}, .size = {300, 84}};

inline constexpr Seconds chestLands = 0.6s;  // after it is shown
inline constexpr Seconds lidOpens = 0.45s;   // into its opening
}  // namespace stage

inline constexpr Localized threeVipDays{.es = "+ 3 días VIP", .pt = "+ 3 dias VIP", .en = "+ 3 VIP days"};

// Furnishes the root of a screen, and gives the child for the chest's own behaviour and all that it shows.
Object& chestRoom(Object& root);

// `kind` is the stem of the pictures: "spin", "gold", ...
ChestLook chestLook(std::string_view kind);

// A chest that drops onto the stage when it is shown. Each play of `opening` rattles it and throws its lid open.
struct ChestProp {
    ChestPictures pictures;
    Animator& opening;
};
ChestProp chestProp(Object& parent, std::string_view kind);
// A chest that opens by itself, and the animation that times what follows. The lid opens at `selfOpens`.
inline constexpr Seconds selfOpens = stage::chestLands + stage::lidOpens;
Animator& openByItself(Object& parent, const ChestProp& chest, Seconds length);

// A ribbon along the top that springs up whenever it is shown.
struct Banner {
    Object& ribbon;
    Label& text;
};
Banner banner(Object& parent, std::string initial = {});

// A hidden button at the foot of the screen.
Button& footButton(Object& parent, std::string name, const Localized& words);

// A hidden card with a currency's prize, with its fountains and its hidden balance.
PrizeCard& prizeCard(Object& parent, Vec2 at, Vec2 balanceAt = stage::balance);
// A currency's card with the amount on its plate.
CoinCardAward& coinCard(Object& parent, Consumibles currency, Place place);
// A plate for a lesser award: its picture, and the label beside it.
Label& awardPlate(Object& parent, Picture goods, std::string words, Vec2 at);

// Whenever `card` is shown, it spins out of the chest to where it now stands.
CardChestEffect2& spinsOut(Object& card, Object& title);
// A hidden card's back. When shown, it flies out of the chest to `place` and, 1.8 s after setting out, has turned away.
CardChestEffect& flyingBack(Object& parent, Place place);
// Whenever `face` is shown, it turns into view. Gives the steps to run at that moment.
EventList& turnsIn(Object& face);

}  // namespace vellorin
