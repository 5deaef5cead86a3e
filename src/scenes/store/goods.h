// How the things on sale are presented, in the store and in the up-sell pop-up alike.
#pragma once

#include <array>

#include "scenes/widgets/widgets.h"
#include "store/products.h"

namespace vellorin {

// One thing that a bundle holds: an icon, a number unless it is 0, and words.
struct Content {
    std::string_view icon;
    int amount = 0;
    Localized words;
};

struct Bundle {
    Chests chest;
    Localized title;
    std::string_view picture;
    Color light;
    std::array<Content, 5> contents;  // unused places have no icon
};

namespace goods {
inline constexpr Color bronzeLight = rgb(0xff9a55), silverLight = rgb(0xbfdcff);

inline constexpr Localized coins{.es = "monedas", .pt = "moedas", .en = "coins"};
inline constexpr Localized diamonds{.es = "diamantes", .pt = "diamantes", .en = "diamonds"};
inline constexpr Localized stars{.es = "estrellas", .pt = "estrelas", .en = "stars"};

// What a chest of one currency pays.
int amountIn(Chests chest);

// The five that the up-sell pop-up also sells.
extern const std::array<Bundle, 5> specialOffers;
extern const Bundle vipPassport;
}  // namespace goods

// With its thousands marked as the player's language marks them.
std::string grouped(int number);

// A picture that floats in a pool of light and glints, `place.size` wide and high at most.
Object& showcase(Object& parent, Picture picture, Color light, Place place);
// The contents one under another in a dark well, in rows of this height.
void contentList(Object& parent, const Bundle& bundle, Place place, float rowHeight);
// On the bundle that enlarges the wild's refill, a plate with its size before and after; on the others, nothing.
void refillGrowth(Object& parent, const Bundle& bundle, Place place);
// Marks a button as one that plays a video.
void videoFace(Object& plate);
// Buys this chest from this seller, and shows the listed price.
Button& buyButton(Object& parent, Seller seller, Chests chest, Place place);

}  // namespace vellorin
