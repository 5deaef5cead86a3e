/*
 * Keeps a reckoning of the bubble bonus apart from the game's and compares it with what the
 * preferences hold. One step, lightNext, moves the book on by a single star; audit applies it when
 * a chest is credited, and bubblesAfter repeats it to build a book from the start. The book lives
 * in the shared Books, so a later audit object given the same Books carries on from it. stored and
 * store use the same key names for the place, the lit stars and the bubble counts, so a key
 * changed in one must change in the other.
 */
#include "soak/bubbles.h"

#include <climits>

#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "progression/chests/simple_chest.h"

namespace vellorin::soak {
namespace {

// The star that each entry of the path lights, written out apart from the game's own.
constexpr std::array<int, 208> path{
    0, 1,  5,  2,  4,  3,  9,  7,  8, 6,  10, 13, 12, 11, 7,  14,  //
    5, 0,  1,  15, 4,  13, 6,  10, 8, 9,  3,  11, 12, 2,  14, 15,  //
    7, 1,  10, 3,  4,  12, 6,  0,  8, 9,  2,  11, 5,  13, 5,  14,  //
    4, 1,  2,  3,  0,  15, 12, 7,  6, 9,  10, 11, 8,  13, 14, 15,  //
    0, 5,  2,  10, 4,  1,  6,  7,  8, 14, 3,  11, 12, 13, 9,  15,  //
    8, 9,  10, 3,  4,  5,  6,  7,  0, 1,  2,  11, 12, 13, 1,  15,  //
    0, 4,  2,  3,  14, 11, 12, 13, 8, 9,  10, 5,  6,  7,  6,  15,  //
    5, 1,  2,  3,  4,  0,  14, 7,  8, 9,  13, 11, 12, 10, 1,  15,  //
    0, 14, 9,  3,  4,  5,  6,  7,  8, 2,  10, 11, 12, 13, 4,  2,   //
    0, 1,  15, 3,  14, 10, 6,  7,  8, 9,  5,  11, 12, 13, 14, 15,  //
    0, 1,  9,  3,  4,  5,  6,  7,  8, 2,  10, 11, 12, 13, 2,  15,  //
    0, 1,  14, 3,  4,  5,  6,  7,  8, 9,  10, 11, 12, 13, 14, 15,  //
    0, 5,  2,  3,  4,  1,  6,  7,  8, 9,  10, 11, 12, 13, 14, 15,  //
};

// Bubbles A, B and C: their stars, as bits, and what each adds to the top prize.
struct Bubble {
    std::uint32_t stars;
    long long raise;
};

// The masks share no bit and together cover stars 0 to 15: A has 0 to 2, B has 3 to 7, C has 8 to
// 15.
constexpr std::array<Bubble, 3> bubbles{{{0b111, 25000}, {0b11111000, 50000}, {0xff00, 100000}}};

constexpr int stars = 16;

constexpr long long firstTopPay = 100000;

Bubbles stored() {
    // With no place stored, -1 makes the next step light entry 0 of the path.
    Bubbles held{.place = prefs().getInt("ValueBubbleBonus", -1), .topPay = profile().MaxChestCurrentPay()};
    const int count = prefs().getInt("resultWonsCount");
    for (int entry = 0; entry < std::min(count, stars); ++entry) {
        const int star = prefs().getInt("resultsWons" + std::to_string(entry), -1);
        // A missing or out-of-range star is skipped, which also keeps the shift within the mask.
        // The order of entries and duplicates leave no trace in the bits.
        if (star >= 0 && star < stars) held.lit |= 1u << star;
    }
    for (std::size_t bubble = 0; bubble < bubbles.size(); ++bubble) {
        held.paid[bubble] = prefs().getInt(std::string("bubbleStatus") + static_cast<char>('A' + bubble));
    }
    return held;
}

// From place -1 with nothing lit, four calls light 0, 1, 5 and 2. The fourth fills A: stars 0 to 2
// go out, 5 stays lit, and a top prize of 100000 becomes 125000.
Bubbles lightNext(Bubbles book) {
    // After entry 207 the path starts again at 0. A star that is already lit stays lit, and the
    // place still moves on.
    book.place = (book.place + 1) % static_cast<int>(path.size());
    book.lit |= 1u << path[static_cast<std::size_t>(book.place)];
    for (std::size_t bubble = 0; bubble < bubbles.size(); ++bubble) {
        if ((book.lit & bubbles[bubble].stars) != bubbles[bubble].stars) continue;
        book.lit &= ~bubbles[bubble].stars;
        // The store keeps them as numbers that stop at their largest.
        book.paid[bubble] = static_cast<int>(std::min<long long>(book.paid[bubble] + 1LL, INT_MAX));
        book.topPay = std::min<long long>(book.topPay + bubbles[bubble].raise, INT_MAX);
    }
    return book;
}

std::string described(const Bubbles& book) {
    std::string lit;
    for (int star = 0; star < stars; ++star) {
        if (book.lit & (1u << star)) lit += (lit.empty() ? "" : " ") + std::to_string(star);
    }
    return "path entry " + std::to_string(book.place) + ", stars {" + lit + "}, bubbles paid " +
           std::to_string(book.paid[0]) + "/" + std::to_string(book.paid[1]) + "/" + std::to_string(book.paid[2]) +
           ", top prize " + std::to_string(book.topPay);
}

// The MAX chests of the third stage and of the top one, which light a star, by the picture of the chest and of what it
// holds.
bool showsAStarChest() {
    const Object* screen =
        ManagerChest::instance ? ManagerChest::instance->fatherGo->child(chestScreen::simple) : nullptr;
    if (!screen) return false;
    const SimpleChest* chest = screen->get<ChestsController>()->mainScript->get<SimpleChest>();
    return chest && std::ranges::any_of(std::array{Chests::MaxChest3, Chests::MillionChest1}, [&](Chests kind) {
               const SimpleChest::Look& look = chest->looks.at(kind);
               return chest->chestPictures.chestClose->picture == look.chest.closed &&
                      chest->prize->imageIconAward->picture == look.goods;
           });
}

}  // namespace

// The parameter hides the constant of the same name: here it counts steps along the path, and may
// exceed 16.
Bubbles bubblesAfter(int stars) {
    Bubbles bubbles{.topPay = firstTopPay};
    for (int star = 0; star < stars; ++star) bubbles = lightNext(bubbles);
    return bubbles;
}

void store(const Bubbles& bubbles, PreferenceMap& stored) {
    stored["ValueBubbleBonus"] = bubbles.place;
    int entry = 0;
    // Lit stars are packed into entries from 0 in rising order. Older entries past the new count
    // may remain in the map, but stored() does not read beyond the count.
    for (int star = 0; star < stars; ++star) {
        if (bubbles.lit & (1u << star)) stored["resultsWons" + std::to_string(entry++)] = star;
    }
    stored["resultWonsCount"] = entry;
    for (std::size_t bubble = 0; bubble < bubbles.paid.size(); ++bubble) {
        stored[std::string("bubbleStatus") + static_cast<char>('A' + bubble)] = bubbles.paid[bubble];
    }
    stored["MaxChestCount"] = static_cast<int>(bubbles.topPay);
}

bool BubbleAudit::audit(const Goods& gained) {
    // The chest is judged as the frame before left it, since its screen may be gone once the coins
    // arrive. The flag starts false, so an object's first call credits nothing, and a star already
    // in an adopted store is not counted twice.
    const bool showed = std::exchange(starChestShowed_, showsAStarChest());
    // A profile that the ledger has not watched is taken as it was found.
    if (!books_.bubbles) books_.bubbles = stored();
    const bool credited = showed && gained.coins > 0;
    if (credited) books_.bubbles = lightNext(*books_.bubbles);
    // The book moves on before this comparison, so the store must show the new star in the same
    // frame as the coins.
    if (const Bubbles held = stored(); held != *books_.bubbles) {
        throw Fault("the bubble bonus holds " + described(held) + " where the MAX chests collected have built " +
                    described(*books_.bubbles));
    }
    return credited;
}

}  // namespace vellorin::soak
