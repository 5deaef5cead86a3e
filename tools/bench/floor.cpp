/*
 * Draws a plain slot screen with SDL alone, into an offscreen window. The constructor loads the
 * pictures and composes the labels once; after that a frame only copies finished textures and
 * reads one pixel back. Video, window, renderer and textures are made in the order in which the
 * class declares them, as each needs the one before, and they are destroyed in reverse.
 */
#include "bench/floor.h"

#include <SDL_image.h>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/typeface.h"

namespace vellorin {
namespace {

// Runs as the argument of video_, so the hints are set before the window and its textures exist.
// The override outranks an SDL_VIDEODRIVER in the environment.
Uint32 offscreenVideo() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    return SDL_INIT_VIDEO;
}

sdl::Texture makeLabel(SDL_Renderer* renderer, Typeface& face, std::u32string_view text) {
    constexpr int size = 36, width = 240, height = 48, baseline = 36;
    std::vector<SDL_Color> pixels(width * height, {255, 255, 255, 0});
    int pen = 4;
    for (const char32_t character : text) {
        const Coverage shape = face.rasterise(character, size);
        for (int y = 0; y < shape.height; ++y) {
            for (int x = 0; x < shape.width; ++x) {
                // Only alpha is written, over white that starts out transparent. The OR keeps what
                // a neighbouring letter has already put where the two boxes overlap.
                pixels.at((baseline + shape.top + y) * width + pen + shape.left + x).a |= shape.at(x, y);
            }
        }
        // The advance is a share of the type size, and the cast drops the fraction: 0.55 moves the
        // pen by 19 pixels, not 19.8.
        pen += static_cast<int>(face.advance(character) * size);
    }
    sdl::Texture label(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height));
    SDL_UpdateTexture(label.get(), nullptr, pixels.data(), width * sizeof(SDL_Color));
    SDL_SetTextureBlendMode(label.get(), SDL_BLENDMODE_BLEND);
    return label;
}

void drawAt(SDL_Renderer* renderer, const sdl::Texture& texture, int x, int y) {
    SDL_Rect place{x, y};
    SDL_QueryTexture(texture.get(), nullptr, nullptr, &place.w, &place.h);
    SDL_RenderCopy(renderer, texture.get(), nullptr, &place);
}

}  // namespace

Floor::Floor()
    : video_(offscreenVideo()),
      window_(sdl::need(SDL_CreateWindow("Floor", 0, 0, 1280, 720, SDL_WINDOW_OPENGL), "no window")),
      renderer_(sdl::need(SDL_CreateRenderer(window_.get(), -1, 0), "no renderer")) {
    const AssetFolder assets;
    const auto load = [&](const std::string& name) {
        const auto file = assets.pictureFile("themes/fruits/" + name, 1);
        return sdl::Texture(sdl::need(IMG_LoadTexture(renderer_.get(), file.c_str()), name));
    };
    background_ = load("background");
    for (const char* name : {"wild", "bonus", "free", "guinda", "uva", "naranja", "a", "k", "q"}) {
        symbols_.push_back(load(name));
    }
    Typeface face(assets.fontFile(Font::body));
    for (const auto* text : {U"125000", U"BET 50", U"WIN 900"})
        labels_.push_back(makeLabel(renderer_.get(), face, text));
}

void Floor::drawFrame() {
    SDL_Renderer* renderer = renderer_.get();
    const int fall = ++frame_ % 40;
    drawAt(renderer, background_, -160, 0);
    for (int cell = 0; cell < 15; ++cell) {
        // Nine symbols fill fifteen cells, row by row: cell 10 takes symbol 1 and stands at 200,
        // 410 + fall.
        drawAt(renderer, symbols_[cell % symbols_.size()], 200 + cell % 5 * 180, 90 + cell / 5 * 160 + fall);
    }
    for (int label = 0; label < 3; ++label) drawAt(renderer, labels_[label], 200 + label * 320, 650);

    // SDL may only have queued the copies so far. Reading a pixel back has to wait for them, so
    // the time of a call covers the drawing itself.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace vellorin
