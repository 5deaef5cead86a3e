#include "platform/desktop/desktop_game.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>

#include "platform/desktop/analytics_file.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/mixer_speaker.h"
#include "platform/desktop/notice.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/stand_ins/stand_ins.h"
#include "platform/engine.h"

namespace vellorin {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "vellorin";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/vellorin";
    throw std::runtime_error("there is no home folder to save the game in");
}

void complain(std::string_view what) {
    std::cerr << "vellorin: " << what << std::endl;
}

// SDL reports the first finger on a touch screen as the mouse.
std::optional<InputEvent> translate(const SDL_Event& event, const Viewport& viewport) {
    using Kind = InputEvent::Kind;
    const auto at = [&](int x, int y) { return viewport.toLayout({static_cast<float>(x), static_cast<float>(y)}); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            return InputEvent{event.button.state == SDL_PRESSED ? Kind::press : Kind::release,
                              at(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            return InputEvent{Kind::move, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return InputEvent{Kind::wheel, at(event.wheel.mouseX, event.wheel.mouseY),
                              event.wheel.preciseY - event.wheel.preciseX};
        case SDL_KEYDOWN: {
            const SDL_Keycode key = event.key.keysym.sym == SDLK_AC_BACK ? backKey : event.key.keysym.sym;
            if (event.key.repeat || key <= 0 || key > SDLK_DELETE) break;
            return InputEvent{.kind = Kind::key, .key = static_cast<char>(key)};
        }
    }
    return std::nullopt;
}

void takeEvents(Engine& engine, const Window& window, DesktopDevice& device) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) engine.quit();
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
            device.matchMonitor();
        }
        if (const auto input = translate(event, window.pointerViewport())) engine.input().queue(*input);
    }
}

void runFrames(Engine& engine, Window& window, DesktopDevice& device) {
    for (bool heldBack = false; !engine.quitting();) {
        const double seconds = device.waitForFrame();
        takeEvents(engine, window, device);
        engine.runFrame(seconds);
        // Never two frames running, or something that keeps making new objects would freeze the picture.
        heldBack = !heldBack && !engine.readyToShow();
        if (heldBack || window.minimised()) continue;
        window.draw([&](Canvas& canvas) { engine.draw(canvas); });
        window.present();
    }
}

void play(const std::function<void(Engine&)>& install, AssetFolder& assets, Window& window, const fs::path& data) {
    SqliteStore store(data);
    const std::string found = store.report();
    if (!found.empty()) complain(found);
    // Written before any notice: a player may close the window on it, and the next start finds nothing to report.
    DesktopDevice device(window, data / "log.txt");
    if (!found.empty()) device.log(found);
    // A player who comes back to the last good copy plays on, as after a kill; one whose game is lost is told where
    // what was found of it is kept.
    if (store.begunAnew()) {
        const fs::path kept = store.setAside() ? *store.setAside() : store.copySetAside().value_or(data);
        if (!showNotice(window, assets, Notice::storeDamaged, kept)) return;
    }
    MixerSpeaker speaker(assets, device);
    AnalyticsFile analytics(data / "analytics.jsonl", device);
    StandIns standIns;

    std::random_device entropy;
    Engine engine({assets, speaker, device, store, analytics, standIns.services()},
                  std::uint64_t{entropy()} << 32 | entropy());
    install(engine);
    engine.launch();
    runFrames(engine, window, device);
}

}  // namespace

int runOnDesktop(const std::function<void(Engine&)>& install) {
    std::signal(SIGXFSZ, SIG_IGN);  // a limit on the size of files then fails a write, as a full disk does
    try {
        const fs::path data = dataFolder();
        AssetFolder assets;
        Window window(assets, Window::Kind::onScreen);
        try {
            play(install, assets, window, data);
            return EXIT_SUCCESS;
        } catch (const StoreError& error) {
            complain(error.what());
            const bool inUse = error.cause == StoreError::Cause::inUse;
            const fs::path where = inUse || error.where.empty() ? data : error.where;
            showNotice(window, assets, inUse ? Notice::storeInUse : Notice::storeUnwritable, where);
        }
    } catch (const std::exception& error) {
        complain(error.what());
    }
    return EXIT_FAILURE;
}

}  // namespace vellorin
