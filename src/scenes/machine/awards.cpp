// How a win looks: the markers of its cells, the line through them and the banner of a big win.
#include "platform/animator.h"
#include "presentation/transition_manager.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/widgets/effects.h"
#include "slot/awards/big_win.h"
#include "slot/check_awards.h"

namespace vellorin {
namespace {

using namespace machineLayout;

// While a payline is drawn, the marked cells glow and the others step back into the shade.
class Spotlight : public Behaviour {
public:
    // The marker is only read, to learn whether its cell belongs to the win. The halo and the
    // symbol are what the spotlight changes.
    struct Cell {
        Ref<Object> marker, halo;
        Ref<Image> symbol;
    };
    std::vector<Cell> cells;

    // The state of the markers is read again at each update, so whoever shows or hides a marker
    // need not tell the spotlight.
    void update() override {
        for (const Cell& cell : cells) light(cell, cell.marker->activeSelf() ? Lighting::bright : Lighting::dim);
    }
    // The symbols and halos lie outside the payline's object and do not vanish with it. Without
    // this step the symbols would stay grey and the halos lit after the line is put away.
    void onDisable() override {
        for (const Cell& cell : cells) light(cell, Lighting::normal);
    }

private:
    enum class Lighting { dim, normal, bright };

    static void light(const Cell& cell, Lighting level) {
        // Normal and bright differ in the halo alone: both leave the symbol white, and dim is the
        // one level that greys it.
        cell.halo->setActive(level == Lighting::bright);
        cell.symbol->color = level == Lighting::dim ? rgb(0x8c84a4) : palette::white;
    }
};

RedSquare& addMarker(MachineScene& scene, std::size_t cell) {
    Object& place = hiddenGroup(scene.markers, "Marker", {.at = cellCentre(cell)});
    // The frame is larger than the cell by 14, which makes it 182 by 170. The aura behind the
    // special frame is larger by 44, which makes it 212 by 200, so it stands out around the frame.
    Image& frame = image(place, "ui/cell_frame", {.size = cellSize + Vec2{14, 14}});
    frame.hollow = true;
    springUp(frame.object());

    Image& aura = image(place, "fx/aura", {.size = cellSize + Vec2{44, 44}});
    aura.hollow = true;
    // The aura starts hidden even when its marker is shown. RedSquare receives it below as
    // specialFrame.
    aura.object().hide();
    pulse(aura.object(), 0.05f, 0.6s);

    ParticleStyle sparks = fx::sparks(palette::gold, 130);
    sparks.count = 10;
    sparks.size = {20, 40};

    auto& marker = place.add<RedSquare>();
    marker.card = scene.cards[cell]->object();
    marker.specialFrame = aura.object();
    marker.particle = hiddenBurst(place, sparks);
    // The wait depends on the reel and not on the row: reel 0 starts at once, reel 1 after 0.06 s
    // and reel 4 after 0.24 s.
    marker.waitToStart = 0.06s * static_cast<float>(reelOfCell(cell));  // the sparks run along the line
    return marker;
}

// It runs behind the symbols, so that it hides none of them.
DrawLines& addPayline(MachineScene& scene) {
    Object& line = hiddenGroup(scene.reels, "Payline");
    line.setSiblingIndex(0);
    auto& drawer = line.add<DrawLines>();
    // The renderer sits on the same object as its drawer, so hiding that object takes the line
    // away too.
    drawer.lineRender = line.add<LineRenderer>();
    drawer.lineRender->picture = "fx/payline";
    return drawer;
}

void addSpotlight(MachineScene& scene, const ShowAwards& display) {
    // The spotlight joins the payline's own object, which ties its update and onDisable to the
    // time the line is shown. The drawer and the markers must be in the display before this
    // function runs, because both are read here.
    auto& spotlight = display.drawLines->object().add<Spotlight>();
    for (std::size_t cell = 0; cell < cellCount; ++cell) {
        // The halo belongs to the cabinet, and at 230 by 220 it is larger than a cell of 168 by
        // 156, so its light spills over the neighbours.
        Object& halo = glow(scene.cabinet, palette::gold, {.at = cellCentre(cell), .size = {230, 220}}).object();
        halo.hide();
        spotlight.cells.push_back({display.redSquares[cell]->object(), halo, scene.cards[cell]->object().get<Image>()});
    }
}

Object& addExplosion(Object& parent) {
    // This equals the life of a coin plus the stagger, 1.7 s + 1.7 s, so the three values should
    // be changed together. A shorter length would hide the explosion while coins are still in the
    // air.
    constexpr Seconds length = 3.4s;
    Object& explosion = hiddenGroup(parent, "Explosion");
    Object& ring = image(explosion, "fx/ring", {.size = {300, 300}}).object();
    ParticleStyle coins = fx::fountain("icons/coin");
    coins.count = 64;
    coins.life = 1.7s;
    coins.stagger = 1.7s;
    coins.area = {560, 10};
    coins.speed = {860, 1420};
    coins.size = {40, 72};
    particles(explosion, coins, {0, -300});
    particles(explosion, fx::confetti(), {0, 60});
    // The ring grows from 60 to 960 across in half a second and has faded out by the time it is
    // largest. At the end the explosion hides itself, so whoever starts it only has to show it.
    explosion.add<Animator>(length)
        .trackScale(ring, {{0s, 0.2f}, {0.5s, 3.2f, Ease::OutQuad}})
        .track(ring.alpha, {{0.1s, 1}, {0.5s, 0}})
        .at(length)
        .subscribe(explosion, &Object::hide);
    return explosion;
}

BigWin& addBigWin(MachineScene& scene) {
    // The component lives with the scene's logic and not on the banner, and reaches the banner
    // through its TransitionManager. The scene's effectParticle must be set by now, because it is
    // read on the next line.
    auto& bigWin = scene.logic.add<BigWin>();
    bigWin.effectParticle = scene.effectParticle;
    bigWin.explo1 = addExplosion(scene.banners);

    Object& banner = group(scene.banners, "Big win", {.at = {0, 30}});
    bigWin.transitionManager = banner.add<TransitionManager>();
    bigWin.transitionManager->alejamiento = 260;
    rays(banner, palette::gold.withAlpha(0.8f), {.size = {640, 640}});
    Object& plate = image(banner, "fx/big_win").object();
    pulse(plate, 0.04f, 0.7s);
    bigWin.TextsPro = label(plate, "", text::prize.sized(84), {.at = {0, -4}, .size = {490, 110}});
    particles(banner, fx::twinkles({700, 220}, 14));
    return bigWin;
}

}  // namespace

void addAwardDisplay(MachineScene& scene) {
    auto& display = scene.logic.add<ShowAwards>();
    display.drawLines = addPayline(scene);
    // The markers are stored under their cell number, the same index that addMarker and
    // addSpotlight use for the cards. This loop has to finish before the spotlight is added.
    for (std::size_t cell = 0; cell < cellCount; ++cell) display.redSquares[cell] = addMarker(scene, cell);
    addSpotlight(scene, display);

    // This links the chain from the spin to the picture: the spin holds the check, and the check
    // holds the display.
    scene.spin.checkAwards = scene.logic.add<CheckAwards>();
    scene.spin.checkAwards->muestraPremios = display;
    scene.gameData.bigWin = addBigWin(scene);
}

}  // namespace vellorin
