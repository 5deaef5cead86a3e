/*
 * Builds a full-screen advert for a randomly chosen campaign and reports once how it ended. The
 * scene is laid out first in its resting state, and a video then gets an animation over the same
 * objects, with a progress bar and a countdown. A video ends with its film or its key, a still
 * with its key alone, and both ways lead through one closure that destroys the advert before
 * telling the caller.
 */
#include "platform/desktop/stand_ins/house_advert.h"

#include <array>
#include <cmath>

#include "platform/animator.h"
#include "platform/desktop/stand_ins/sheet.h"
#include "platform/engine.h"

namespace vellorin {
namespace {

using namespace sheet;

constexpr Wording tag{.es = "Anuncio de prueba", .pt = "Anúncio de teste", .en = "Test advert"};
constexpr Wording skipWord{.es = "Saltar", .pt = "Pular", .en = "Skip"};
constexpr Wording closeWord{.es = "Cerrar", .pt = "Fechar", .en = "Close"};

struct Stage {
    Object& poster;
    std::vector<Object*> symbols;
};

Stage buildStage(Object& root, const HouseCampaign& campaign) {
    const std::string folder = "themes/" + std::string(campaign.theme) + "/";
    root.size = widestView;
    root.add<Touchable>();
    root.add<Image>(folder + "bonus_background").color = rgb(0xa8a0b8);
    Stage stage{picture(root, folder + "tile", {{-360, -10}, {360, 456}}).object()};
    stage.poster.rotation.z = 4;

    picture(root, "ui/logo", {{210, 165}, {416, 136}});
    Label& slogan =
        write(root, campaign.slogan.str(), {48, rgb(0xfff6dc), Font::script, Align::centre}, {{210, 30}, {700, 130}});
    slogan.style.outline = 4;
    Object& window = picture(root, "ui/hud", {{210, -150}, {640, 190}}).object();
    // The four symbols stand at -225, -75, 75 and 225, so the row is centred in its window with
    // gaps of 6 between pictures 144 wide.
    float x = -225;
    for (const char* symbol : {"guinda", "wild", "uva", "naranja"}) {
        stage.symbols.push_back(&picture(window, folder + symbol, {{x, 0}, {144, 144}}).object());
        x += 150;
    }

    Object& corner = plate(root, paper.withAlpha(0.9f), {{-500, 312}, {236, 48}});
    write(corner, tag.str(), {22, ink, Font::heavy, Align::centre}, {.size = {216, 40}});
    return stage;
}

Animator& animate(Object& root, const Stage& stage) {
    auto& film = root.add<Animator>(houseVideoLength);
    // The poster's resting x from buildStage is the end of its entrance, so moving it there moves
    // the landing too.
    film.track(stage.poster.position.x, {{0s, -900}, {0.6s, stage.poster.position.x, Ease::OutBack}})
        .track(stage.poster.rotation.z, {{0s, 12}, {1.5s, -3}, {3.2s, 4}, {houseVideoLength, -2}});
    // Symbols start to grow at 0.6, 0.95, 1.3 and 1.65 seconds. The last one's pulse is over at
    // 4.25, within the five seconds of the film; a longer row or a shorter film has to keep that
    // true.
    Seconds lands = 0.6s;
    for (Object* symbol : stage.symbols) {
        film.trackScale(
            *symbol,
            {{lands, 0}, {lands + 0.4s, 1, Ease::OutBack}, {lands + 2s, 1}, {lands + 2.3s, 1.25f}, {lands + 2.6s, 1}});
        lands += 0.35s;
    }

    Image& progress = picture(root, {}, {{0, -354}, widestView - Vec2{0, 708}});
    progress.color = rgb(0xffd54a);
    Object& clock = plate(root, paper.withAlpha(0.9f), {{376, 304}, {64, 64}});
    Label& left = write(clock, {}, {30, ink, Font::heavy, Align::centre}, {.size = {56, 56}});
    // Rounding up makes 4.2 seconds left read as 5, and 0 appears only when the time is up.
    const auto count = [&left](float seconds) { left.setNumber(std::lround(std::ceil(seconds))); };
    return film.track(progress.fillAmount, {{0s, 0.1f}, {houseVideoLength, 1, Ease::Linear}})
        .track(count, {{0s, houseVideoLength.count()}, {houseVideoLength, 0, Ease::Linear}});
}

}  // namespace

Object& showHouseAdvert(AdvertKind kind, std::function<void(bool)> ended) {
    const int choice = engine().decorativeRandom().range(0, static_cast<int>(houseCampaigns.size()));
    return engine().services().instantiate("House advert", [&](Object& root) {
        // The film's end and a tap can both arrive, so whichever comes first dooms the root and
        // later ones are ignored. That keeps `ended` to a single call.
        const auto end = [&root, ended](bool watched) {
            if (root.doomed()) return;
            root.destroy();
            ended(watched);
        };
        const Stage stage = buildStage(root, houseCampaigns[static_cast<std::size_t>(choice)]);
        const bool video = kind == AdvertKind::video;
        // A still has no film, so it stays until its key or the back action closes it, and it
        // always reports false.
        if (video) animate(root, stage).at(houseVideoLength).subscribe(root, [end] { end(true); });
        key(root, "SkipVideo", video ? skipWord : closeWord, paper, ink, {{520, 304}, {196, 64}})
            .alsoOnBack()
            .onTap([end] { end(false); });
    });
}

}  // namespace vellorin
