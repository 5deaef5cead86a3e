/*
 * Opens an SDL window with its renderer and canvas, and passes drawing and reading back on to
 * them. `draw` fills the picture through the canvas and `present` shows it. `savePng` belongs
 * between the two, since SDL does not promise what the picture holds once it has been presented.
 * Builds with AddressSanitizer also get a few functions that steer the sanitizer.
 */
#include "platform/desktop/window.h"

#include <SDL_image.h>

#include "platform/desktop/sdl_canvas.h"

#ifdef __SANITIZE_ADDRESS__
// What a graphics driver holds in its globals would count as leaked once SDL unloads it, so here it stays loaded.
extern "C" int dlclose(void*) {
    return 0;
}
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
// The leak check can misjudge where a loaded driver's thread-local storage lies, and crash reading it.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace vellorin {
namespace {

// Has to run before the video subsystem starts, as SDL chooses its driver then. Returning the
// flags lets `Parts` call it in the subsystem's own initialiser.
Uint32 videoFor(Window::Kind kind) {
    if (kind == Window::Kind::inMemory) {
        // This priority beats the SDL_VIDEODRIVER variable; the default one below gives way to it.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        // Wayland cannot be there, and its library complains aloud if it is tried.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    // A tool ends at Ctrl+C as usual, while for a window on screen SDL turns the signal into a
    // quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == Window::Kind::inMemory ? "1" : "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SDL_INIT_VIDEO;
}

// Where there is no display, SDL falls back on drivers that show nothing.
bool showsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* openWindow(const sdl::Subsystem& video, Window::Kind kind, Vec2 size) {
    // `video` is tested first, because SDL names no driver until it has started and a string_view
    // cannot be made from null.
    if (!video || showsNothing()) throw std::runtime_error("there is no display to open a window on");
    const bool onScreen = kind == Window::Kind::onScreen;
    if (SDL_Rect desk; onScreen && SDL_GetDisplayUsableBounds(0, &desk) == 0) {
        // Shrinks but never enlarges: 1920 by 1080 on a desktop of 1280 by 1000 is scaled by two
        // thirds, to 1280 by 720.
        size = size * std::min({1.f, static_cast<float>(desk.w) / size.x, static_cast<float>(desk.h) / size.y});
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = onScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0;
    const auto open = [&](Uint32 more) {
        return SDL_CreateWindow("Vellorin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                static_cast<int>(size.y), flags | more);
    };
    // Without OpenGL a plain window is tried, and only its failure counts.
    SDL_Window* window = open(SDL_WINDOW_OPENGL);
    return sdl::need(window ? window : open(0), "a window cannot be opened");
}

Viewport viewportOf(SDL_Point size) {
    // A side of 0 would make the scale 0, by which Viewport divides.
    return {{static_cast<float>(std::max(size.x, 1)), static_cast<float>(std::max(size.y, 1))}};
}

}  // namespace

struct Window::Parts {
    Parts(const AssetFolder& assets, Kind kind, Vec2 size)
        : video(videoFor(kind)),
          window(openWindow(video, kind, size)),
          renderer(sdl::need(SDL_CreateRenderer(window.get(), -1, 0), "nothing can be drawn in the window")),
          canvas(renderer.get(), assets) {}

    SDL_Point pixels() const {
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    // Set up in this order and destroyed in reverse, so the canvas goes before its renderer and
    // the window before the video subsystem.
    sdl::Subsystem video;
    sdl::Handle<SDL_Window, SDL_DestroyWindow> window;
    sdl::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlCanvas canvas;
};

Window::Window(const AssetFolder& assets, Kind kind, Vec2 size) : parts_(std::make_unique<Parts>(assets, kind, size)) {
    if (kind == Kind::inMemory) {
        // The driver is chosen by now; a hint left standing would also send a later window on
        // screen to memory.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return;
    }
    SDL_SetWindowMinimumSize(handle(), 480, 270);
    if (const sdl::Surface icon{IMG_Load(assets.pictureFile("app/icon", 1).c_str())}) {
        SDL_SetWindowIcon(handle(), icon.get());
    }
}

Window::~Window() = default;

void Window::draw(const std::function<void(Canvas&)>& paint) {
    parts_->canvas.beginFrame(viewportOf(parts_->pixels()));
    paint(parts_->canvas);
    parts_->canvas.endFrame();
}

void Window::present() {
    SDL_RenderPresent(parts_->renderer.get());
}

// Reading a pixel back makes the renderer run its batched commands and wait for the result; the
// value itself is not used.
void Window::finish() {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(parts_->renderer.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void Window::finishLoading() {
    parts_->canvas.finishLoading();
}

void Window::savePng(const std::filesystem::path& file) {
    const auto [width, height] = parts_->pixels();
    const sdl::Surface shot(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!shot ||
        SDL_RenderReadPixels(parts_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) != 0 ||
        IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        sdl::fail(file.string() + " cannot be written");
    }
}

void Window::setVerticalSync(bool synchronised) {
    SDL_RenderSetVSync(parts_->renderer.get(), synchronised);
}

int Window::refreshRate() const {
    // Stays 0 if the query fails.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(handle()), &mode);
    return mode.refresh_rate;
}

bool Window::minimised() const {
    return SDL_GetWindowFlags(handle()) & SDL_WINDOW_MINIMIZED;
}

// On a dense screen a window of 1280 by 720 units may have 2560 by 1440 pixels, which `draw` uses
// instead.
Viewport Window::pointerViewport() const {
    SDL_Point size{};
    SDL_GetWindowSize(handle(), &size.x, &size.y);
    return viewportOf(size);
}

SDL_Window* Window::handle() const {
    return parts_->window.get();
}

}  // namespace vellorin
