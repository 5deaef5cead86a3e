// The panels that come up over the reels when the bar is full: the MAX chest, and the bubble bonus beside it.
#include "progression/chests/max_chest.h"
#include "progression/chests/simple_chest.h"
#include "scenes/chests/spin_bars.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

constexpr Place chestPanel{.at = {268, -58}, .size = {380, 420}};
// Both places are measured from the same parent. The flight of a bubble's pay is worked out from
// the two, so moving either panel moves its goal as well.
constexpr Place bubblePanel{.at = {-192, -108}, .size = {520, 320}};

struct BubbleLayout {
    Vec2 at;
    float size;
};

constexpr std::array<BubbleLayout, 3> bubbleLayouts{{{{-178, -14}, 118}, {{-38, -2}, 152}, {{144, 4}, 198}}};

// The stars stand in a ring inside the bubble, and its pay on a plate below.
void addBubble(BubbleBonusManager& bonus, std::size_t index) {
    const auto [at, size] = bubbleLayouts[index];
    // Stars are numbered through all bubbles, and `firstStar` is where this one begins. The ranges
    // must not overlap, or a later bubble would replace an earlier one's entries in the manager's
    // lists.
    const auto [firstStar, stars, pay] = BubbleStars::bubbles[index];
    Object& whole = group(bonus.object(), "Bubble", {.at = at});
    Object& skin = group(whole, "Skin");
    bob(skin, 5, 2s + 0.4s * static_cast<float>(index));
    image(skin, "meta/bubble", {.size = {size, size}});
    for (int i = 0; i < stars; ++i) {
        // The first star stands at the top and the rest follow clockwise: four stars would stand
        // at 90, 0, -90 and -180 degrees. The ring keeps 35 inside the edge, so a bubble of size
        // 118 has a radius of 24.
        const Vec2 place = direction(90 - 360.f * static_cast<float>(i) / static_cast<float>(stars)) * (size / 2 - 35);
        const auto star = static_cast<std::size_t>(firstStar + i);
        image(skin, "icons/star_empty", {.at = place, .size = {42, 42}});
        bonus.onGlowStar[star] = glow(skin, palette::gold, {.at = place, .size = {86, 86}}).object();
        bonus.onStar[star] = image(skin, "icons/star", {.at = place, .size = {44, 44}}).object();
    }
    // Taking away `at.y` puts the plates of all bubbles on one line, 116 below the panel's middle.
    // For the first bubble -116 + 14 gives -102, and its own -14 brings that back to -116.
    Object& plate = image(whole, "ui/pill", {.at = {0, -116 - at.y}, .size = {128, 38}}).object();
    label(plate, "+" + std::to_string(pay), text::heading.sized(22), {.size = {108, 30}});

    // Coins and sparks hang on the panel, not on the skin, so they neither swell nor fade with the
    // bursting bubble.
    Object& coins = hiddenBurst(bonus.object(), fx::fountain("icons/coin"), at).object();
    Object& sparks = hiddenBurst(bonus.object(), fx::sparks(palette::blue, size), at).object();
    constexpr Seconds bursts = 0.8s;
    auto& burst = whole.add<Animator>(2s);
    // The bubble swells once as a warning, bursts at 0.8 s and is gone at 0.95 s. Its pay stays,
    // grown by half, and from 1.5 s flies to the MAX chest. For the first bubble the goal is 268 +
    // 192 + 178 = 638: from -178 that reaches 460 in this panel, which is the chest panel's 268 in
    // the parent.
    burst.trackScale(skin, {{0s, 1}, {0.2s, 1.15f}, {0.4s, 1}, {bursts, 1.35f}, {bursts + 0.15s, 1.7f}})
        .track(skin.alpha, {{bursts, 1}, {bursts + 0.15s, 0}})
        .trackScale(plate, {{bursts, 1}, {bursts + 0.3s, 1.5f, Ease::OutBack}, {1.5s, 1.5f}, {2s, 1}})
        .track(plate.position.x, {{1.5s, 0}, {2s, chestPanel.at.x - bubblePanel.at.x - at.x}});
    burst.at(bursts).subscribe(coins, &Object::show);
    burst.at(bursts).subscribe(sparks, &Object::show);
    // Leaves the bubble whole at the first keys; the manager gets the timeline to play when it is
    // due.
    burst.rewind();
    bonus.bubble[index] = burst;
}

BubbleBonusManager& addBubbleBonus(Object& parent) {
    Object& panel = image(parent, "ui/hud", bubblePanel).object();
    panel.hide();
    springUp(panel);
    caption(panel,
            {.es = "¡Llena una burbuja y sube el premio MAX!",
             .pt = "Encha uma bolha e aumente o prêmio MAX!",
             .en = "Fill a bubble to raise the MAX prize!"},
            text::heading.sized(23), {.at = {0, 128}, .size = {470, 34}});
    auto& bonus = panel.add<BubbleBonusManager>();
    for (std::size_t i = 0; i < bubbleLayouts.size(); ++i) addBubble(bonus, i);
    return bonus;
}

void addInvitation(Object& parent, const Localized& words) {
    caption(parent, words, text::body.sized(22), {.at = {0, -78}, .size = {310, 56}});
}

// The sum comes from SimpleChest's own list, so the panel promises what that list holds for this
// kind of chest.
Label& addPay(Object& parent, Chests kind) {
    const std::string pay = "+ " + std::to_string(SimpleChest::listedAmount(kind));
    return amount(parent, "icons/coin", pay, {.at = {0, -142}, .size = {270, 56}}, text::prize.sized(42));
}

void addIncentive(MaxChest& chest) {
    Object& content = hiddenGroup(chest.object(), "Incentive");
    chest.content = content;
    // Taken by reference, since a copy would leave the script's own entries unset.
    for (auto& message : chest.message) message = hiddenGroup(content, "Message");
    addInvitation(*chest.message[0], {.es = "Guarda 3 cofres para abrir el cofre MAX",
                                      .pt = "Guarde 3 baús para abrir o baú MAX",
                                      .en = "Save 3 chests to open the MAX chest"});
    addPay(*chest.message[0], Chests::MaxChest1);
    addInvitation(*chest.message[1], {.es = "Guarda 5 cofres para abrir un MAX mayor",
                                      .pt = "Guarde 5 baús para abrir um MAX maior",
                                      .en = "Save 5 chests to open a bigger MAX"});
    addPay(*chest.message[1], Chests::MaxChest2);
    addInvitation(*chest.message[2], {.es = "Guarda 10 cofres para abrirlo y encender una estrella",
                                      .pt = "Guarde 10 baús para abri-lo e acender uma estrela",
                                      .en = "Save 10 chests to open it and light a star"});
    // The third message holds words alone. The pay for ten chests has the fourth group to itself,
    // so it can be shown, changed and punched apart from them.
    chest.ultraMaxText = addPay(*chest.message[3], Chests::MaxChest3);
    chest.ultraMaxText->object().punchGain = 0.3f;

    Object& counter = image(content, "ui/pill", {.at = {0, -18}, .size = {170, 50}}).object();
    image(counter, "chests/spin_closed", {.at = {-58, 8}, .scale = 0.27f});
    chest.textCount = label(counter, "", text::number, {.at = {24, 0}, .size = {96, 40}});
    chest.counterMAX = counter.add<SimpleZoomEffect>();
    chest.counterMAX->scale = Vec3::all(0.3f);
}

void addCollect(MaxChest& chest) {
    Object& full = hiddenGroup(chest.object(), "Full");
    // Despite its name this is the whole group, with caption, button, hand and confetti, so
    // showing it brings them all.
    chest.ButtonCollect = full;
    caption(full, {.es = "¡MAX completo!", .pt = "MAX completo!", .en = "MAX is full!"}, text::prize.sized(42),
            {.at = {0, -44}, .size = {320, 60}});
    pulse(button(full, "B_Collect", style::confirm, words::collect, {.at = {0, -130}, .size = {260, 80}})
              .onTap(chest, &MaxChest::B_Collect)
              .object());
    hand(full, "Hand", {88, -130}).show();
    particles(full, fx::confetti(), {0, 60});
}

}  // namespace

// Builds both panels hidden under one parent, then ties their scripts together in both directions.
// Both scripts have to exist before the links are set, which is why the bubbles are finished first
// and receive their `maxChest` only here.
MaxChest& addMaxChest(Object& parent) {
    BubbleBonusManager& bonus = addBubbleBonus(parent);
    Object& panel = image(parent, "ui/panel", chestPanel).object();
    panel.hide();
    springUp(panel, 0.3s);
    rays(panel, palette::gold.withAlpha(0.6f), {.at = {0, 90}, .size = {340, 340}});
    sway(image(panel, "chests/max_closed", {.at = {0, 112}, .scale = 0.85f}).object(), 2);

    auto& chest = panel.add<MaxChest>();
    chest.bubbleBonusManager = bonus;
    bonus.maxChest = chest;
    addIncentive(chest);
    addCollect(chest);
    return chest;
}

}  // namespace vellorin
