// Runs the real game (its scenes, its store, its touch handling) with no window and no sound, at exactly 1/60 s a
// frame and as fast as it can. It draws only when asked. The playtest program, the benchmark and the journeys share it.
#pragma once

#include <filesystem>
#include <utility>

#include "platform/desktop/asset_folder.h"
#include "platform/desktop/simulated_device.h"
#include "platform/desktop/sqlite_store.h"
#include "platform/desktop/stand_ins/stand_ins.h"
#include "platform/desktop/window.h"
#include "platform/engine.h"
#include "scenes/game.h"

namespace vellorin {

struct Launch {
    PreferenceMap prefs;  // stored before the game starts
    SystemLanguage locale = SystemLanguage::english;
    std::uint64_t seed = 1;
    LocalTime now = SimulatedDevice::defaultStart;
    Vec2 size = screenSize;  // of the window, in pixels
    // The tools and the tests play the game with the debug panel, so that it stays tried.
    std::function<void(Engine&)> install = [](Engine& engine) { installGame(engine, {.debugPanel = true}); };
};

class Driver {
public:
    // `data` is the folder that holds all that the game stores.
    Driver(const std::filesystem::path& data, const Launch& launch);

    // Called after every frame.
    std::function<void()> afterFrame;

    // These stop early when the game quits.
    void step(int frames = 1);
    void run(Seconds time);
    // Steps until `condition` holds; false if it still does not after `limit`.
    bool runUntil(const std::function<bool()>& condition, Seconds limit);
    // Steps, drawing each frame to the end.
    void play(int frames = 1);
    // Draws what the last frame left, to the end.
    void render();

    int scene() const { return engine_.sceneIndex(); }
    // The names of the interactable buttons that a touch would reach now, or after scrolling their list.
    std::vector<std::string> controls();
    // Where a tap on the first such control of this name would land.
    std::optional<Vec2> pointOf(std::string_view name) { return aimAt(name, false); }
    bool canTap(std::string_view name) { return pointOf(name).has_value(); }
    // Every label within the window, covered or not.
    std::vector<std::string> texts() const;

    // Presses and releases the first such control of this name, over two frames. False if there is none.
    bool tap(std::string_view name);
    // Points are in the layout; viewport() converts window pixels.
    void touch(Vec2 at);
    void drag(Vec2 from, Vec2 to);
    void pressKey(char key);
    void back() { pressKey(backKey); }

    // What the game has sent out since the last call.
    Recording takeEvents() { return std::exchange(phone_.recorded, {}); }
    void shot(const std::filesystem::path& file);

    Engine& engine() { return engine_; }
    SqliteStore& store() { return store_; }
    SimulatedDevice& phone() { return phone_; }
    StandIns& standIns() { return standIns_; }
    const Viewport& viewport() const { return viewport_; }

private:
    std::optional<Vec2> aimAt(std::string_view name, bool leaveScrolled);
    std::optional<Vec2> reach(const Button& button, bool leaveScrolled);
    void send(InputEvent::Kind kind, Vec2 at);
    void draw();

    AssetFolder assets_;
    SqliteStore store_;
    SimulatedDevice phone_;
    StandIns standIns_;
    Viewport viewport_;
    std::optional<Window> window_;
    Engine engine_;
};

}  // namespace vellorin
