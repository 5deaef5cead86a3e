// The scenery through which each theme's extra function works: lit cells, stage lights, fires and bubbles.
#include "scenes/machine/scenery.h"

#include "platform/animator.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/widgets/effects.h"
#include "slot/extra_functions/bubbles.h"
#include "slot/extra_functions/card_effect_simple.h"
#include "slot/extra_functions/fires.h"
#include "slot/extra_functions/lit_cells.h"
#include "slot/extra_functions/manager_extra_function_slot.h"
#include "slot/power_ups/use_power_ups.h"

namespace vellorin {
namespace {

// Of the theme's folder.
constexpr std::string_view litCellPicture = "lit_cell", firePicture = "fire", lampPicture = "light",
                           bubblePicture = "bubble";

using namespace machineLayout;

// Row 1 is the middle one of the three, so the centre of its cell is also the centre of the whole
// reel.
Vec2 reelCentre(std::size_t reel) {
    return cellCentre(cellIndex(1, reel));
}

// Hidden until the extra function shows it.
Object& piece(Object& layer, Picture picture, Vec2 at) {
    Object& added = image(layer, picture, {.at = at}).object();
    added.hide();
    return added;
}

// The plain light, which springs up as soon as it is shown. lightFromAbove is the delayed kind.
Object& litCell(MachineScene& scene, std::size_t cell) {
    Object& light = piece(scene.sceneryBehind, scene.theme.picture(litCellPicture), cellCentre(cell));
    springUp(light);
    return light;
}

// A light that has made a wild lingers behind it, to show where the wild came from.
Object& afterglow(MachineScene& scene, std::size_t cell) {
    constexpr Seconds length = 1.6s;
    Object& copy = piece(scene.sceneryBehind, scene.theme.picture(litCellPicture), cellCentre(cell));
    // The fade takes the last 0.7s, from 0.9s to 1.6s. The copy is then hidden, not destroyed,
    // because the same one serves its cell each time.
    copy.add<Animator>(length).track(copy.alpha, {{0.9s, 1}, {length, 0}}).at(length).subscribe(copy, &Object::hide);
    return copy;
}

// A cell lit on a stop is for the spins to come, so it does not light with the stop: a spark drops into it from the
// top of the reels, and only then does the cell spring up.
constexpr Seconds fall = 0.5s, splash = 0.3s;

// Showing the light starts everything. Its own spring waits for `fall`, and the animator's event
// at 0s sends off a spark that needs just as long to reach the cell, so both must go on using the
// same constant.
Object& lightFromAbove(MachineScene& scene, std::size_t cell) {
    const Vec2 at = cellCentre(cell);
    const float top = windowCentre.y + windowSize.y / 2;
    Object& light = piece(scene.sceneryBehind, scene.theme.picture(litCellPicture), at);
    springUp(light, fall);
    light.add<Animator>(fall).at(0s).subscribe(scene.sceneryInFront, [&layer = scene.sceneryInFront, at, top] {
        // Position and height are captured by value, since this runs long after the function has
        // returned. The layer is captured by reference and belongs to the scene.
        layer.instantiate("Falling spark", [at, top](Object& spark) {
            spark.position = {at.x, top, 0};
            glow(spark, palette::gold.withAlpha(0.7f), {.at = {0, 90}, .size = {60, 220}});
            glow(spark, palette::gold, {.size = {180, 180}});
            image(spark, "fx/spark", {.size = {100, 100}}).blend = Blend::additive;
            // The spark speeds up on its way down and lands at 0.5s. During the 0.3s of splash it
            // swells from 1 to 2.6 times its size while fading, and at 0.8s it destroys itself, as
            // each lighting makes a new one.
            spark.add<Animator>(fall + splash)
                .track(spark.position.y, {{0s, top}, {fall, at.y, Ease::InQuad}})
                .track(spark.alpha, {{0s, 0}, {0.06s, 1}, {fall, 1}, {fall + splash, 0}})
                .trackScale(spark, {{0s, 0.5f}, {fall, 1}, {fall + splash, 2.6f, Ease::OutQuad}})
                .at(fall + splash)
                .subscribe(spark, &Object::destroy);
        });
    });
    return light;
}

// A symbol that a light turns wild does so under a flash and a burst of sparks.
constexpr Seconds flareLength = 0.8s;

// Each call makes a copy that removes itself. The flash has faded by 0.5s, but the copy stays
// until 0.8s, so that the sparks, which are its children too, are not cut short with it.
void flare(Object& layer, Vec2 at) {
    layer.instantiate("Flare", [at](Object& copy) {
        copy.position = {at.x, at.y, 0};
        Object& flash = glow(copy, palette::white, {.size = cellSize * 1.6f}).object();
        particles(copy, fx::sparks(palette::gold, 220));
        copy.add<Animator>(flareLength)
            .track(flash.alpha, {{0s, 1}, {0.5s, 0}})
            .trackScale(flash, {{0s, 0.5f}, {0.35s, 1.3f, Ease::OutQuad}})
            .at(flareLength)
            .subscribe(copy, &Object::destroy);
    });
}

// Returns the concrete type rather than ExtraFunction, so that a caller can still set fields of
// its own function, as withHieroglyphs does with its colours.
template <class Function>
Function& litCells(MachineScene& scene) {
    auto& function = scene.logic.add<Function>();
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        Object& light = lightFromAbove(scene, cell);
        particles(light, fx::twinkles(cellSize, 4));
        // Two things answer when a light is used up: the cell's lasting afterglow behind the
        // symbols, and a fresh flare in front of them.
        EventList& usedUp = light.add<CardEffectSimple>().usedUp;
        usedUp.subscribe(afterglow(scene, cell), &Object::show);
        usedUp.subscribe(scene.sceneryInFront,
                         [&layer = scene.sceneryInFront, at = cellCentre(cell)] { flare(layer, at); });
        // Filled in cell order, so an index into cardsEffects is a cell index, the same as in
        // scene.cards. Skipping a cell would shift all that follow.
        function.cardsEffects.emplace_back(light);
    }
    return function;
}

// The area is 50 narrower than a cell and 150 lower than the window, which keeps the flames within
// their reel. Angles within 4 degrees of 90 make them run almost parallel.
ParticleStyle flames() {
    return {.picture = "fx/flame",
            .count = 9,
            .loop = true,
            .life = 1.3s,
            .area = {cellSize.x - 50, windowSize.y - 150},
            .angle = {86, 94},
            .speed = {60, 110},
            .size = {30, 60},
            .endScale = 0.3f,
            .blend = Blend::additive};
}

// A fire shoots up from the foot of its reel.
template <class Function>
ExtraFunction& fires(MachineScene& scene) {
    auto& function = scene.logic.add<Function>();
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        Object& fire = piece(scene.sceneryBehind, scene.theme.picture(firePicture), reelCentre(reel));
        // piece() makes its object from an image, so there is one to find here.
        Image& blaze = *fire.get<Image>();
        blaze.fill = Image::Fill::fromBottom;
        // Runs once, from a fifth of the picture to the whole in a quarter of a second. The
        // flicker below has an animator of its own because it loops.
        fire.add<Animator>(0.25s).track(blaze.fillAmount, {{0s, 0.2f}, {0.25s, 1, Ease::OutQuad}});
        // Kept red, or golden symbols would be lost in it.
        const auto burn = [&blaze](float light) { blaze.color = {1, light, light * 0.7f}; };
        // Starts and ends on 0.72, so the loop closes without a jump. At that value the colour is
        // {1, 0.72, 0.504}; at the peak of 0.88 it is {1, 0.88, 0.616}.
        fire.add<Animator>(0.9s, true)
            .track(burn, {{0s, 0.72f}, {0.3s, 0.88f}, {0.5s, 0.76f}, {0.7s, 0.85f}, {0.9s, 0.72f}});
        particles(fire, flames(), {0, -60});
        fire.add<Fire>();
        // One entry for each reel, in reel order, where the lit cells have one for each cell.
        function.cardsEffects.emplace_back(fire);
    }
    return function;
}

}  // namespace

ExtraFunction& withLitCells(MachineScene& scene) {
    return litCells<ExtraFunctionFruitSlot>(scene);
}

ExtraFunction& withHieroglyphs(MachineScene& scene) {
    auto& function = litCells<ExtraFunctionEgyptSlot>(scene);
    function.colorFull = rgb(0xffe9a0);
    function.colorMiddle = rgb(0xf0a040);
    return function;
}

// Two sets of pieces: a lit spot for each cell, filed by cell index, and the lamps, as many as the
// function has room for.
ExtraFunction& withStageLights(MachineScene& scene) {
    auto& function = scene.logic.add<ExtraFunctionParisSlot>();
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        Object& spot = litCell(scene, cell);
        spot.get<Image>()->color = rgb(0xe08850);  // the beam adds its own light
        function.cardsEffects.emplace_back(spot);
    }
    for (std::size_t light = 0; light < function.lights.size(); ++light) {
        // Half a cell to the right of the reel's centre, so on the edge of its column, and 56
        // above the window. The lamp's index serves as a reel index, so there can be no more lamps
        // than reels.
        const Vec2 hook{reelCentre(light).x + cellSize.x / 2, windowCentre.y + windowSize.y / 2 + 56};
        Object& lamp = piece(scene.sceneryBehind, scene.theme.picture(lampPicture), hook);
        // Pivoting at the middle of its top edge makes the lamp swing from its hook; about its
        // centre it would rock in place.
        lamp.pivot = {0.5f, 1};
        springUp(lamp);
        sway(lamp, 2.5f, 3.2s);
        function.lights[light] = lamp;
    }
    return function;
}

ExtraFunction& withBurningReels(MachineScene& scene) {
    return fires<ExtraFunctionPirateSlot>(scene);
}

// The same fires as the pirates' reels, told apart by the function's class and by the "fire"
// picture in the theme's own folder.
ExtraFunction& withHotCaramel(MachineScene& scene) {
    return fires<ExtraFunctionSugarBarilocheSlot>(scene);
}

// A bubble peeps in at the foot of its reel, climbs through the three rows and leaves at the top.
ExtraFunction& withBubbles(MachineScene& scene) {
    // Heights are measured from the window's centre. `outside` is a whole cell beyond the edge,
    // where clipping hides the bubble, while `peeping` puts its centre only 30 beyond.
    constexpr float outside = windowSize.y / 2 + cellSize.y;
    constexpr float peeping = windowSize.y / 2 + 30;
    // From top to foot: 0 is out above the window, 1 to 3 are the rows, 4 is the peep from below.
    // The order matters, as lifeMaximum is the last index, 4, and a climb runs through the indices
    // downwards.
    constexpr std::array stops{outside, cellSize.y, 0.f, -cellSize.y, -peeping};

    auto& function = scene.logic.add<ExtraFunctionOceanSlot>();
    Object& window = group(scene.sceneryInFront, "Window", {.at = windowCentre, .size = windowSize});
    window.clips = true;
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        // Used inside the window without taking off windowCentre.x, which holds as long as that is
        // 0; addReel relies on the same.
        const float x = reelCentre(reel).x;
        auto& bubble = hiddenGroup(window, "Bubble", {.at = {x, -outside}}).add<OceanBubble>();
        bubble.positionX = reel;
        bubble.lifeMaximum = static_cast<int>(stops.size()) - 1;
        // Each reel has its own set of stops, empty objects that only mark a place in the window.
        for (const float y : stops) bubble.positions.emplace_back(group(window, "Stop", {.at = {x, y}}));
        pulse(image(bubble.object(), scene.theme.picture(bubblePicture)).object(), 0.04f, 1.6s);
        function.cardsEffects.emplace_back(bubble.object());
    }
    return function;
}

// Has to match what the functions above draw. A new extra function needs its line here, or its
// pictures are missing from Theme::pictureNames. The views point to constants, so they outlive the
// call.
std::vector<std::string_view> sceneryPictures(ExtraFunction& (*extraFunction)(MachineScene& scene)) {
    if (extraFunction == withLitCells || extraFunction == withHieroglyphs) return {litCellPicture};
    if (extraFunction == withStageLights) return {litCellPicture, lampPicture};
    if (extraFunction == withBurningReels || extraFunction == withHotCaramel) return {firePicture};
    if (extraFunction == withBubbles) return {bubblePicture};
    return {};
}

// UsePowerUps must already be on scene.logic, since it is fetched here once and shared by the
// manager and the extra function.
void addScenery(MachineScene& scene) {
    auto& manager = scene.logic.add<ManagerExtraFunctionSlot>();
    // The theme's function pointer both adds the extra function and builds its scenery.
    manager.myExtraFunction = scene.theme.extraFunction(scene);
    manager.usoPowerUps = manager.myExtraFunction->usoPowerUps = scene.logic.get<UsePowerUps>();
    scene.spin.extraFunction = manager;
}

}  // namespace vellorin
