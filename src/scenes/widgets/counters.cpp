/*
 * Builds two pill-shaped plates, one for a currency's balance and one for the time left. Each lays
 * out its icon and labels from the plate's size, then hands the labels to the behaviour on the
 * plate, which is returned for the caller to work with. A place without a size gets a default one.
 */
#include "scenes/widgets/counters.h"

#include <array>

#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

// The strength of the tint lies in `color`, while the object's own alpha of 0 keeps it unseen. The
// plate must have its size already, as the overlay is cut 3 short of it on each side.
Image& overlay(Object& plate, Color color) {
    Image& added = image(plate, "ui/flash", {.size = plate.size - Vec2{6, 6}});
    added.color = color;
    added.object().alpha = 0;
    return added;
}

}  // namespace

Picture iconOf(Consumibles currency) {
    constexpr std::array icons{"icons/coin", "icons/diamond", "icons/star"};
    // The enum's value is the index, so this order must match Consumibles, and a new currency
    // needs an icon here.
    return icons[static_cast<std::size_t>(currency)];
}

InformativeBar& currencyBar(Object& parent, Consumibles currency, Place place, float spareRight) {
    if (place.size == Vec2{}) place.size = {240, 52};
    const auto [width, height] = place.size;
    Object& plate = image(parent, "ui/pill", place).object();
    auto& bar = plate.add<InformativeBar>();
    bar.myConsumible = currency;
    bar.imageEffect = overlay(plate, palette::gold.withAlpha(0.45f)).object();
    bar.imageEffectNoHay = overlay(plate, palette::red.withAlpha(0.85f)).object();

    const float icon = height + 10;
    image(plate, iconOf(currency), {.at = {(height - width) / 2 - 6, 0}, .size = {icon, icon}}).object().name = "Icon";
    // At 240 x 52 the number spans x = -66 to 104. A spareRight of 40 makes that -66 to 64: the
    // width shrinks by 40 and the centre shifts by 20, so the left edge stays beside the icon.
    const Vec2 box{width - height - 18 - spareRight, height - 10};
    bar.countThis = label(plate, "", text::number, {.at = {(height - 14 - spareRight) / 2, 0}, .size = box});
    bar.countThis->object().punchGain = 0.2f;
    return bar;
}

Watch& countdown(Object& parent, int hours, Place place) {
    if (place.size == Vec2{}) place.size = {176, 40};
    const auto [width, height] = place.size;
    Object& plate = image(parent, "ui/pill", place).object();
    image(plate, "icons/clock", {.at = {(height - width) / 2 - 2, 1}, .size = {height, height}});
    // `room` is what the clock leaves free and `left` is where it begins. At 176 x 40 they are 126
    // and -48, which puts the hours at about x = -22 and the minutes at about 43.
    const float room = width - height - 10;
    const float left = height - width / 2;
    const TextLook digits = text::number.sized(std::max(18.f, height * 0.48f));

    auto& watch = plate.add<Watch>();
    watch.disable();
    watch.howManyHours = hours;
    watch.hours = label(plate, "--", digits, {.at = {left + room * 0.21f, 0}, .size = {room * 0.44f, height}});
    watch.minutes = label(plate, "--", digits, {.at = {left + room * 0.72f, 0}, .size = {room * 0.56f, height}});
    return watch;
}

}  // namespace vellorin
