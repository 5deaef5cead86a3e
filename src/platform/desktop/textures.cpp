/*
 * Reads pictures, turns them into textures at several sizes, and drops those that have not been
 * used for a while. beginFrame sets the density and clears out idle sheets; sheet() then returns a
 * picture's textures, reading the file on the spot if keepReady has not begun that earlier, and
 * level() picks the size to draw. Files are decoded in futures, some on other threads, while
 * textures are made by the calls that collect the results. Pixels, blend modes and vertex colours
 * all follow one AlphaFormat and must agree on whether colour is already multiplied by alpha.
 */
#include "platform/desktop/textures.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace vellorin {
namespace {

// Pixel lists its channels in the byte order of this format, and rowOf() reads surfaces through
// it, so the two must change together.
constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_BGRA32;
struct Pixel {
    Uint8 b, g, r, a;
};

// Pictures this wide are backgrounds: never drawn small, and too heavy to keep after their screen has gone.
constexpr float backgroundWidth = 1000;
// Counted in frames, not in time: 1800 for ordinary pictures and 120 for backgrounds.
constexpr std::uint64_t framesKeptIdle = 30 * 60, framesBackgroundKeptIdle = 2 * 60;
constexpr int mostLevels = 4;
constexpr float softBeyond = 1.1f;  // window pixels to one of a picture

sdl::Surface makeSurface(int width, int height) {
    return sdl::Surface(sdl::need(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pixelFormat), "out of memory"));
}

std::span<Pixel> rowOf(const SDL_Surface& surface, int y) {
    // Rows are found by the pitch, which may be larger than the width times the size of a pixel.
    return {reinterpret_cast<Pixel*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch),
            static_cast<std::size_t>(surface.w)};
}

template <class Change>
void forEachPixel(SDL_Surface& surface, Change change) {
    for (int y = 0; y < surface.h; ++y) std::ranges::for_each(rowOf(surface, y), change);
}

// What is left when an even margin takes in every pixel that is not opaque, and those that filtering mixes with them.
Rect solidPartOf(const SDL_Surface& surface) {
    constexpr int filterReach = 2;
    int margin = 0;
    for (int y = 0; y < surface.h - margin; ++y) {
        const auto row = rowOf(surface, y);
        for (int x = margin; y >= margin && x < surface.w - margin; ++x) {
            // The margin grows to one more than the pixel's distance from the nearest edge, and
            // the loops then skip what it already covers. In a picture of 100 by 100, a
            // translucent pixel at (5, 50) gives a margin of 6 and, with the filter's reach, an
            // inset of 8, so the corners are at 0.08 and 0.92.
            if (row[x].a != 255) margin = std::max(margin, 1 + std::min({x, y, surface.w - 1 - x, surface.h - 1 - y}));
        }
    }
    const auto inset = static_cast<float>(margin > 0 ? margin + filterReach : 0);
    const Vec2 corner{inset / static_cast<float>(surface.w), inset / static_cast<float>(surface.h)};
    // Once the inset reaches the middle nothing solid is left, and the result is an empty Rect.
    return corner.x < 0.5f && corner.y < 0.5f ? Rect{corner, Vec2{1, 1} - corner} : Rect{};
}

bool isReady(const std::future<sdl::Surface>& reading) {
    // A deferred read never counts as ready, since wait_for reports it as deferred without running
    // it.
    return reading.valid() && reading.wait_for(0s) == std::future_status::ready;
}

// Glows and rays are mostly translucent, and look the same at any density.
bool hasBody(SDL_Surface& surface) {
    int solid = 0;
    forEachPixel(surface, [&solid](const Pixel& pixel) { solid += pixel.a == 255; });
    // More than a tenth of the pixels must be fully opaque.
    return solid * 10 > surface.w * surface.h;
}

void premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    for (Uint8* channel : {&pixel.b, &pixel.g, &pixel.r}) {
        *channel = static_cast<Uint8>((*channel * pixel.a + 127) / 255);
    }
}

// The look of something locked: its brightness alone, a little dimmed.
void drainColor(Pixel& pixel) {
    // The weights add up to 220 of 256, which is the dimming: white comes out as 219.
    pixel.r = pixel.g = pixel.b = static_cast<Uint8>((pixel.r * 66 + pixel.g * 128 + pixel.b * 26) / 256);
}

// Runs on another thread when read() is told so, and therefore works on its own surface and leaves
// the renderer alone.
sdl::Surface decode(const std::filesystem::path& file, bool grey, bool premultiplied) {
    const std::string failure = "the picture " + file.string() + " cannot be read";
    sdl::Surface surface(sdl::need(IMG_Load(file.c_str()), failure));
    surface.reset(sdl::need(SDL_ConvertSurfaceFormat(surface.get(), pixelFormat, 0), failure));
    if (grey) forEachPixel(*surface, drainColor);
    if (premultiplied) forEachPixel(*surface, premultiply);
    return surface;
}

sdl::Surface halved(SDL_Surface& surface) {
    // Rounding up keeps a side from reaching zero: 75 becomes 38, and 1 stays 1.
    sdl::Surface half = makeSurface((surface.w + 1) / 2, (surface.h + 1) / 2);
    SDL_SoftStretchLinear(&surface, nullptr, half.get(), nullptr);
    return half;
}

// Without a graphics card textures are ordinary memory. They would leave the heap full of holes, and as large as it has
// ever been.
#ifdef __GLIBC__
void keepLargeBlocksOutOfTheHeap() {
    // Blocks from 96 KiB up get a mapping of their own, which goes back to the system as soon as
    // they are freed.
    mallopt(M_MMAP_THRESHOLD, 96 << 10);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);  // more than a busy frame takes and gives back
}
void releaseHolesInTheHeap() {
    malloc_trim(0);
}
#else
void keepLargeBlocksOutOfTheHeap() {}
void releaseHolesInTheHeap() {}
#endif

SDL_BlendMode premultipliedMode(SDL_BlendFactor kept) {
    // The source is added as it is, since its alpha is already multiplied in, and `kept` says how
    // much of the target remains.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kept, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, kept,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace

AlphaFormat::AlphaFormat(SDL_Renderer* renderer)
    : premultiplied_(SDL_SetRenderDrawBlendMode(renderer, premultipliedMode(SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA)) ==
                     0) {}

SDL_BlendMode AlphaFormat::mode(Blend blend) const {
    const bool adds = blend == Blend::additive;
    if (premultiplied_) return premultipliedMode(adds ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
    return adds ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color AlphaFormat::vertexColor(Color color) const {
    // Written so that a value that is not a number becomes 0 as well.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0.f; };
    const auto byte = [](float value) { return static_cast<Uint8>(value * 255 + 0.5f); };
    // Premultiplied pictures need a premultiplied tint: white at half alpha becomes 128 in all
    // four channels.
    const float weight = premultiplied_ ? unit(color.a) : 1;
    return {byte(unit(color.r) * weight), byte(unit(color.g) * weight), byte(unit(color.b) * weight),
            byte(unit(color.a))};
}

sdl::Texture makeTexture(SDL_Renderer* renderer, int width, int height) {
    sdl::Texture texture(sdl::need(SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STATIC, width, height),
                                   "a texture cannot be made"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

Textures::Textures(SDL_Renderer* renderer, const AssetFolder& assets, AlphaFormat format)
    : renderer_(renderer), assets_(assets), format_(format) {
    keepLargeBlocksOutOfTheHeap();
}

void Textures::beginFrame(float windowScale) {
    const int density = windowScale > softBeyond ? 2 : 1;
    // Sheets hold textures of the old density, so a change drops them all. Dropping one whose file
    // is still being read on another thread waits for that read.
    if (std::exchange(density_, density) != density) sheets_.clear();
    if (++frame_ % 30 != 0) return;
    const auto dropped = std::erase_if(sheets_, [this](const auto& entry) {
        const bool background = entry.first.first->size.x >= backgroundWidth;
        return frame_ - entry.second.lastDrawn > (background ? framesBackgroundKeptIdle : framesKeptIdle);
    });
    if (dropped > 0) releaseHolesInTheHeap();
}

const Textures::Sheet& Textures::sheet(const PictureInfo& picture, bool grey, float magnification) {
    Sheet& found = sheets_[{&picture, grey}];
    if (found.levels.empty()) {
        // A deferred read runs inside get() on this thread, while one begun by keepReady is waited
        // for, so the sheet has its levels either way.
        if (!found.awaited.valid()) found.awaited = read(std::launch::deferred, picture, density_, grey);
        found = sheetOf(picture, found.awaited.get());
    }
    found.lastDrawn = frame_;
    // Clearing the flag makes this request once per loaded sheet. The present levels are drawn
    // until the denser picture arrives.
    if (magnification > softBeyond && std::exchange(found.sharpens, false)) {
        found.denser = read(std::launch::async, picture, 2, grey);
    }
    if (isReady(found.denser)) adoptDenser(found);
    return found;
}

SDL_Texture* Textures::level(const Sheet& sheet, float magnification) const {
    std::size_t index = 0;
    // Each level doubles the share of a texture's pixels that reach the window. At density 2 and
    // magnification 0.5 the share goes 0.25, 0.5, 1, which picks the third level; if the levels
    // run out, the smallest serves.
    for (float share = magnification / static_cast<float>(sheet.density); share < 0.55f; share *= 2) {
        if (index + 1 == sheet.levels.size()) break;
        ++index;
    }
    return sheet.levels[index].get();
}

void Textures::keepReady(const PictureInfo& picture) {
    Sheet& found = sheets_[{&picture, false}];
    // The first call starts the read and a later one makes the textures once it is done, so this
    // has to be called repeatedly. It also counts as use and keeps the sheet from being dropped as
    // idle.
    if (isReady(found.awaited)) found = sheetOf(picture, found.awaited.get());
    if (found.levels.empty() && !found.awaited.valid())
        found.awaited = read(std::launch::async, picture, density_, false);
    found.lastDrawn = frame_;
}

void Textures::finishLoading() {
    for (auto& [key, sheet] : sheets_) {
        // Waits for the denser pictures under way, but not for first reads begun by keepReady.
        if (sheet.denser.valid()) adoptDenser(sheet);
    }
}

std::future<sdl::Surface> Textures::read(std::launch when, const PictureInfo& picture, int density, bool grey) const {
    // The arguments are worked out here and copied into the task, so it needs neither the picture
    // nor this object while it runs.
    return std::async(when, decode, assets_.pictureFile(picture.name, density), grey, format_.premultiplied());
}

Textures::Sheet Textures::sheetOf(const PictureInfo& picture, sdl::Surface surface) const {
    // Pictures with a border and backgrounds get a single level and are never sharpened.
    const bool scales = picture.border <= 0 && picture.size.x < backgroundWidth;
    Sheet loaded{.density = density_, .sharpens = density_ == 1 && scales && hasBody(*surface)};
    // Measured before the loop replaces the surface with smaller ones.
    loaded.solid = solidPartOf(*surface);

    for (int index = 0; index < (scales ? mostLevels : 1); ++index) {
        if (index > 0) surface = halved(*surface);
        loaded.levels.push_back(upload(*surface));
        // Stops after the first level with a side below 48: a picture of 150 by 150 gets levels of
        // 150, 75 and 38.
        if (std::min(surface->w, surface->h) < 48) break;
    }
    return loaded;
}

sdl::Texture Textures::upload(const SDL_Surface& surface) const {
    sdl::Texture texture = makeTexture(renderer_, surface.w, surface.h);
    SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
    return texture;
}

void Textures::adoptDenser(Sheet& sheet) const {
    // The denser texture goes in front, so the old full size becomes its half and level() still
    // finds each step half as large as the one before. get() empties the future, which prevents a
    // second adoption.
    sheet.levels.insert(sheet.levels.begin(), upload(*sheet.denser.get()));
    sheet.density = 2;
}

}  // namespace vellorin
