// The fixture of journeys: the real game, played by touch, on a data folder of its own.
//
//     launch({.prefs = {{"Money", 500}}, .locale = SystemLanguage::spanish});
//     tapWhenReady("ClickEnterInTheGame");
//     waitFor("B_Spin");
//
// A step that cannot be done ends the test, at the caller's line, with what was on screen. A test also fails if the
// game asks for a picture, a sound or a resource that does not exist.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

#include "playtest/driver.h"
#include "playtest/temp_folder.h"

namespace vellorin {

class Journey : public testing::Test {
protected:
    using Where = std::source_location;
    static constexpr Seconds patience = 30s;

    ~Journey() override;

    // Starts the game and runs its first frame. Launching again keeps what was stored.
    void launch(const Launch& options = {});
    // Kills the game and starts it again, `away` later by the device's clock.
    void restart(std::chrono::seconds away = {});
    // Plays `play` in a process of its own, which the system then kills with SIGKILL wherever `play` left it, as a
    // phone closes a game in the background. The game starts again here, `away` later, on what that process stored,
    // and this answers what `play` wrote to its note. All that `play` does to this fixture (launching, touching,
    // checking) happens in that process, so it begins with a launch; a failure there fails the test here.
    std::string killedAfter(const std::function<void(std::string& note)>& play, std::chrono::seconds away = {},
                            Where where = Where::current());
    Driver& game() { return *driver_; }
    // Closes the game as a player does, between two frames; launch() starts it again.
    void close() { stop(); }
    // The folder that holds all that the game stores, for a test to damage between two runs.
    const std::filesystem::path& dataFolder() const { return data_.path(); }
    // Run by killedAfter between the kill and the start that follows it.
    std::function<void()> betweenRuns;

    void tap(std::string_view control, Where where = Where::current());
    void tapWhenReady(std::string_view control, Seconds limit = patience, Where where = Where::current());
    void back() { game().back(); }

    void wait(Seconds time) { game().run(time); }
    void waitFor(std::string_view control, Seconds limit = patience, Where where = Where::current());
    void waitUntil(const std::function<bool()>& condition, Seconds limit = patience, Where where = Where::current());
    void moveClock(std::chrono::seconds by) { game().phone().moveClock(by); }

    bool hasControl(std::string_view name) { return game().canTap(name); }
    // Whether a label on screen contains this.
    bool hasText(std::string_view part);
    int storedInt(std::string_view key, int fallback = 0) { return prefs().getInt(key, fallback); }
    std::string storedText(std::string_view key) { return prefs().getString(key); }
    // Sounds, analytics, addresses and log since the launch, or since game().takeEvents().
    Recording& recorded() { return game().phone().recorded; }
    // The scene, controls and texts, for the message of a failure.
    std::string screen();

private:
    [[noreturn]] void giveUp(const std::string& why, Where where);
    void stop();

    TempFolder data_;
    Launch options_;
    std::unique_ptr<Driver> driver_;
};

}  // namespace vellorin
