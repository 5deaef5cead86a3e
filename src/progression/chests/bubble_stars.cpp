/*
 * Keeps the lit stars, the place on the path and the bubbles' pay counts in the preferences.
 * Static calls such as earnStar work on a fresh object: LoadValue, then lightNext, then payIfFull,
 * which pays a completed bubble and notes what the panel must show. The note is separate from the
 * stars, so shown() can clear it without touching what was earned.
 */
#include "progression/chests/bubble_stars.h"

#include "profile/user_data.h"

namespace vellorin {
namespace {

// It never names a star that is lit, and ends with none lit, so it can start again.
constexpr std::array<int, 208> resultsPath{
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
constexpr int pathLength = static_cast<int>(resultsPath.size());

// These strings are the keys of saved games; changing one loses the value stored under it. The
// default of -1 makes entry 0 of the path the first to be used.
constexpr StoredInt pathPlace{"ValueBubbleBonus", -1};
constexpr std::array<StoredInt, 3> timesPaid{{{"bubbleStatusA"}, {"bubbleStatusB"}, {"bubbleStatusC"}}};
constexpr StoredInt pathStart{"initResultPath"};
constexpr StoredInt litCount{"resultWonsCount"};
constexpr StoredInt starOnShow{"bubbleStarOnShow", -1};
constexpr StoredInt bubbleOnShow{"bubbleOnShow", -1};
// Stars that an older version lit only when its panel showed, which a closed game could put off for good.
constexpr StoredInt starsOwed{"bubbleStarsOwed"};

std::string litKey(std::size_t entry) {
    return "resultsWons" + std::to_string(entry);
}

// The end is exclusive: the second bubble, with first star 3 and five stars, holds 3 to 7.
bool holds(const BubbleStars::Bubble& bubble, int star) {
    return star >= bubble.firstStar && star < bubble.firstStar + bubble.stars;
}

}  // namespace

void BubbleStars::earnStar() {
    BubbleStars stars;
    stars.LoadValue();
    stars.payIfFull(stars.lightNext());
}

void BubbleStars::catchUp() {
    BubbleStars stars;
    stars.LoadValue();
    // A bubble left full is paid before more stars are lit; -1 says that no star comes with it.
    stars.payIfFull(-1);
    // More than a round of the path would only go round it again.
    for (int owed = std::min(starsOwed.get(), pathLength); owed > 0; --owed) stars.payIfFull(stars.lightNext());
    if (starsOwed.get() != 0) starsOwed.set(0);
}

// With stars 0 and 1 lit, star 2 completes the first bubble: the pay rises by 25000 and the note
// becomes star 2, bubble 0. Each note replaces the one before, so after several stars in a row the
// panel shows just the last.
void BubbleStars::payIfFull(int star) {
    const auto full = CompletedBubble();
    if (full) pay(*full);
    // Nothing new happened, so a note still waiting to be shown is left alone.
    if (star < 0 && !full) return;
    starOnShow.set(star);
    bubbleOnShow.set(full ? static_cast<int>(*full) : -1);
}

std::optional<BubbleStars::OnShow> BubbleStars::onShow() {
    OnShow show;
    // Stored numbers outside the range count as no note, because the panel uses them as indices.
    if (const int star = starOnShow.get(); star >= 0 && star < starCount) show.star = star;
    if (const int bubble = bubbleOnShow.get(); bubble >= 0 && bubble < static_cast<int>(bubbles.size())) {
        show.bubble = static_cast<std::size_t>(bubble);
    }
    if (show.star < 0 && !show.bubble) return std::nullopt;
    return show;
}

void BubbleStars::shown() {
    starOnShow.set(-1);
    bubbleOnShow.set(-1);
}

int BubbleStars::topPayShown() {
    const auto show = onShow();
    // With 125000 stored and the raise of the second bubble, 50000, not yet shown, the answer is
    // 75000.
    const int raise = show && show->bubble ? bubbles[*show->bubble].pay : 0;
    return std::max(saturatingAdd(profile().MaxChestCurrentPay(), -raise), 0);
}

int BubbleStars::paid(std::size_t bubble) {
    return std::max(timesPaid[bubble].get(), 0);
}

void BubbleStars::LoadValue() {
    valueNumber = std::clamp(pathPlace.get(), -1, pathLength - 1);
    for (std::size_t i = 0; i < bubbles.size(); ++i) bubbleStatus[i] = paid(i);
    initResultPath = pathStart.get();
    resultWons.clear();
    const auto entries = static_cast<std::size_t>(std::clamp(litCount.get(), 0, starCount));
    for (std::size_t i = 0; i < entries; ++i) {
        const int star = prefs().getInt(litKey(i));
        // Duplicates are dropped because CompletedBubble compares a count of entries: 0, 0, 1
        // would otherwise pass for the three stars of the first bubble.
        if (star >= 0 && star < starCount && !lit(star)) resultWons.push_back(star);
    }
}

void BubbleStars::SaveValue() const {
    pathPlace.set(valueNumber);
    for (std::size_t i = 0; i < bubbles.size(); ++i) timesPaid[i].set(bubbleStatus[i]);
    pathStart.set(initResultPath);
    litCount.set(static_cast<int>(resultWons.size()));
    // Entries beyond the new count keep their old values in the store; LoadValue reads only as
    // many as litCount says.
    for (std::size_t i = 0; i < resultWons.size(); ++i) prefs().setInt(litKey(i), resultWons[i]);
}

bool BubbleStars::lit(int star) const {
    return std::ranges::find(resultWons, star) != resultWons.end();
}

int BubbleStars::lightNext() {
    logLine(std::to_string(valueNumber));
    // From -1 this gives 0, and from the last entry, 207, it returns to 0.
    valueNumber = (valueNumber + 1) % pathLength;
    const int star = resultsPath[static_cast<std::size_t>(valueNumber)];
    if (!lit(star)) resultWons.push_back(star);
    SaveValue();
    return star;
}

// Answers the first full bubble in table order, and only that one.
std::optional<std::size_t> BubbleStars::CompletedBubble() const {
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
        const auto inside = [&](int star) { return holds(bubbles[i], star); };
        if (std::ranges::count_if(resultWons, inside) == bubbles[i].stars) return i;
    }
    return std::nullopt;
}

void BubbleStars::pay(std::size_t bubble) {
    bubbleStatus[bubble] = saturatingAdd(bubbleStatus[bubble], 1);
    // Putting the stars out is what keeps CompletedBubble from finding the same bubble again and
    // paying it twice.
    std::erase_if(resultWons, [&](int star) { return holds(bubbles[bubble], star); });
    std::ranges::sort(resultWons);
    profile().SetMaxChestCurrentPay(saturatingAdd(profile().MaxChestCurrentPay(), bubbles[bubble].pay));
    SaveValue();
}

}  // namespace vellorin
