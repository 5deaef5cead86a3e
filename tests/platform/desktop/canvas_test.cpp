/*
 * Checks drawing by its pixels: each canvas test paints into an in-memory window, then saves a
 * frame as a PNG and loads it back so that colours can be read at layout positions. Those
 * positions are in layout units with y growing upwards, and the window's viewport turns them into
 * pixels. The last test needs no window: it lays text out with a typeface and inspects where the
 * letters stand.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/sdl.h"
#include "platform/desktop/text_layout.h"
#include "platform/desktop/typeface.h"
#include "platform/desktop/window.h"
#include "platform/graphics.h"
#include "playtest/temp_folder.h"

namespace vellorin {
namespace {

// What a window shows after one frame.
class Shot {
public:
    Shot(Window& window, const std::function<void(Canvas&)>& paint) : viewport_(window.pointerViewport()) {
        const TempFolder folder;
        window.draw(paint);
        window.savePng(folder.path() / "shot.png");
        image_.reset(IMG_Load((folder.path() / "shot.png").c_str()));
    }

    // The point must fall inside the window, as the offset is used unchecked. The first three
    // bytes are joined into 0xRRGGBB, so ff 00 ff reads as 0xff00ff.
    std::uint32_t at(Vec2 layout) const {
        const Vec2 point = viewport_.toWindow()(layout);
        const auto* pixel = static_cast<const Uint8*>(image_->pixels) + static_cast<int>(point.y) * image_->pitch +
                            static_cast<int>(point.x) * image_->format->BytesPerPixel;
        return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }

    // The bounds of all that differs from `ground` in a part of the layout.
    Rect inkIn(const Rect& part, std::uint32_t ground) const {
        // The box starts inside out, so the first differing point sets both corners; with no ink
        // it stays inside out.
        Rect ink{part.max, part.min};
        for (float y = part.min.y; y < part.max.y; ++y) {
            for (float x = part.min.x; x < part.max.x; ++x) {
                if (at({x, y}) == ground) continue;
                ink = {{std::min(ink.min.x, x), std::min(ink.min.y, y)}, {std::max(ink.max.x, x), y}};
            }
        }
        return ink;
    }

private:
    Viewport viewport_;
    sdl::Surface image_;
};

void fill(Canvas& canvas, const Rect& area, Color color, const Brush& brush = {}) {
    const Quad quad = quadOf(area, {}, color);
    canvas.drawQuads(brush, {&quad, 1});
}

constexpr Rect everywhere{{-2000, -2000}, {2000, 2000}};

// All but opaque, it is drawn in one piece and blended; opaque, its solid middle is cut out and drawn without blending.
TEST(DesktopCanvas, APictureLooksTheSameWholeOrInPiecesAndKeptReadyOrNot) {
    AssetFolder assets;
    const PictureInfo& frame = *assets.picture("themes/egypt/frame");
    const auto shoot = [&](float alpha, bool keptReady) {
        Window window(assets, Window::Kind::inMemory, {640, 360});
        if (keptReady) window.draw([&](Canvas& canvas) { canvas.keepReady(frame); });
        return Shot(window, [&](Canvas& canvas) {
            fill(canvas, everywhere, rgb(0xff00ff));
            // The x edges are given in reverse, and the fractional corners keep the edges off
            // whole pixels.
            fill(canvas, {{431.3f, -300.6f}, {-500.4f, 280.7f}}, Color{}.withAlpha(alpha), {&frame});
        });
    };
    const Shot whole = shoot(0.9999f, false), inPieces = shoot(1, true);
    EXPECT_NE(whole.at({0, 0}), 0xff00ffu);
    int worst = 0;
    // Two layout units make one pixel here, 1280 units across 640, so the steps visit each pixel
    // of the area once.
    for (float y = -350; y < 350; y += 2) {
        for (float x = -630; x < 630; x += 2) {
            const auto red = [&](const Shot& shot) { return static_cast<int>(shot.at({x, y}) >> 16); };
            worst = std::max(worst, std::abs(red(whole) - red(inPieces)));
        }
    }
    EXPECT_LE(worst, 4);
}

TEST(DesktopCanvas, BlendsClipsAndKeepsItsProportionsInAWindowOfAnotherShape) {
    AssetFolder assets;
    Window window(assets, Window::Kind::inMemory, {640, 480});
    const Shot shot(window, [&](Canvas& canvas) {
        fill(canvas, everywhere, rgb(0x0000ff));
        fill(canvas, {{-600, 100}, {-400, 300}}, rgb(0xff0000), {.blend = Blend::additive});
        fill(canvas, {{0, -300}, {200, -100}}, {}, {assets.picture("icons/coin")});
        fill(canvas, {{300, -300}, {500, -100}}, {}, {.picture = assets.picture("icons/coin"), .grey = true});
        // Only the part of the green inside the clip shows: (25, 25) turns green while (50, -10)
        // stays blue.
        canvas.setClip(Rect{{0, 0}, {100, 100}});
        fill(canvas, everywhere, rgb(0x00ff00));
        // This clip is inside out and so lets nothing through; read as a normal square from 0 to
        // 50, it would change the green at (25, 25).
        canvas.setClip(Rect{{50, 50}, {0, 0}});
        fill(canvas, everywhere, {});
        canvas.setClip(std::nullopt);
    });
    // The window is taller than the layout's shape, so bands above and below stay black whatever
    // is painted there; (-636, 356) is just inside the corner.
    EXPECT_EQ(shot.at({0, 370}), 0x000000u);
    EXPECT_EQ(shot.at({-636, 356}), 0x0000ffu);
    EXPECT_EQ(shot.at({-500, 200}), 0xff00ffu);
    EXPECT_EQ(shot.at({25, 25}), 0x00ff00u);
    EXPECT_EQ(shot.at({50, -10}), 0x0000ffu);
    EXPECT_EQ(shot.at({2, -102}), 0x0000ffu);
    const std::uint32_t gold = shot.at({100, -200}), grey = shot.at({400, -200});
    EXPECT_GT(gold >> 16, gold & 0xff);
    // Multiplying by 0x010101 copies the blue byte into all three channels, so 0x80 gives 0x808080
    // and the test demands equal channels.
    EXPECT_EQ(grey, (grey & 0xff) * 0x010101);
}

TEST(DesktopCanvas, APictureDrawnAtTwiceItsSizeShowsItsDenserCopy) {
    AssetFolder assets;
    Window window(assets, Window::Kind::inMemory);
    const PictureInfo& coin = *assets.picture("icons/coin");
    const auto paint = [&](Canvas& canvas) { fill(canvas, {{}, coin.size * 2}, {}, {&coin}); };
    // The first frame makes the window want the denser copy, and finishLoading has it ready before
    // the shot is taken.
    window.draw(paint);
    window.finishLoading();
    const Shot shot(window, paint);

    const sdl::Surface file(IMG_Load(assets.pictureFile(coin.name, 2).c_str()));
    const sdl::Surface dense(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    const int y = dense->h / 2;
    const auto* row = static_cast<const Uint32*>(dense->pixels) + y * dense->pitch / 4;
    for (int x = dense->w / 4; x < dense->w * 3 / 4; ++x) {
        // Rows in the file count down from the top while layout y grows upwards, so with a height
        // of 200 row 100 is sampled at 99.5, the middle of its pixel.
        const Vec2 at{static_cast<float>(x) + 0.5f, static_cast<float>(dense->h - y) - 0.5f};
        ASSERT_NEAR(shot.at(at) >> 16, row[x] >> 16 & 0xff, 2) << x;
    }
}

TEST(DesktopCanvas, TextIsCentredOnItsCapitalsAndSurvivesTheAtlasFillingUp) {
    AssetFolder assets;
    Window window(assets, Window::Kind::inMemory);
    const auto write = [](std::string_view text, float size) {
        return [=](Canvas& canvas) { canvas.drawText(text, {.size = size, .outline = 0}, {}, {}, {}); };
    };
    // Integer division holds each size for two frames, so 130 frames ask for 65 sizes, from 120 to
    // 248.
    for (int frame = 0; frame < 130; ++frame) window.draw(write("ABCDEFG", static_cast<float>(120 + frame / 2 * 2)));
    const Rect ink = Shot(window, write("HIH", 100)).inkIn({{-300, -100}, {300, 100}}, 0);
    EXPECT_NEAR(ink.centre().x, 0, 3);
    EXPECT_NEAR(ink.centre().y, 0, 1.5f);
    EXPECT_NEAR(ink.size().y, 100 * Typeface(assets.fontFile(Font::body)).capHeight(), 3);
}

TEST(TextSetting, WrapsBreaksAndShrinksUntilAllOfItFits) {
    Typeface face(AssetFolder().fontFile(Font::body));
    struct Case {
        std::string_view text;
        bool wrap;
        Vec2 box;
        // Spaces and line breaks are not counted as letters, while each malformed byte is: "one
        // two three four" has 15 and the last case has 3.
        std::size_t lines, letters;
        bool shrunk;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"¡Ação!", false, {200, 40}, 1, 6, false},
             {"one\ntwo", false, {200, 80}, 2, 6, false},
             {"one two three four", false, {100, 80}, 1, 15, true},
             {"one two three four", true, {130, 80}, 2, 15, false},
             {"one two three four", true, {130, 40}, 2, 15, true},
             {"¡ Recuerda  !", true, {60, 200}, 1, 10, true},
             {"unbreakable", true, {60, 200}, 1, 11, true},
             {"a\xff\xc3", false, {200, 40}, 1, 3, false},
         }) {
        SCOPED_TRACE(each.text);
        const TextLayout layout = layOut(each.text, {.size = 24, .wrap = each.wrap}, each.box, face);
        std::set<float> baselines;
        for (const auto& [character, pen] : layout.letters) {
            baselines.insert(pen.y);
            const Rect box{each.box * -0.5f, each.box * 0.5f};
            // Both the pen and the opposite corner, one advance along and one capital height up,
            // must lie in the box, which is centred on the origin.
            EXPECT_TRUE(box.contains(pen) &&
                        box.contains(pen + Vec2{face.advance(character), face.capHeight()} * layout.size));
        }
        EXPECT_EQ(baselines.size(), each.lines);
        EXPECT_EQ(layout.letters.size(), each.letters);
        EXPECT_EQ(layout.size < 24, each.shrunk);
    }
    EXPECT_LT(face.kerning(U'A', U'V'), -0.02f);
}

}  // namespace
}  // namespace vellorin
