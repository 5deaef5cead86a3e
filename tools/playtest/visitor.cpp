/*
 * Plays the game through the Driver as a chain of steps, each returning the Visitor so that the
 * next can follow. Steps that need something on screen run frames until it is there, and giveUp
 * throws once patience runs out, which breaks off the chain. Spins are not left to chance:
 * startSpin has cue search the scripted grids and set the profile to the wanted one before it
 * touches the button.
 */
#include "playtest/visitor.h"

#include "profile/user_data.h"
#include "results/specific_result.h"
#include "scenes/tuning.h"

namespace vellorin {
namespace {

constexpr Seconds patience = 180s;

[[noreturn]] void giveUp(Driver& game, std::string why) {
    why += "; the controls are";
    for (const std::string& control : game.controls()) why += " " + control;
    throw std::runtime_error(why);
}

// The sessions before these hold lessons, and the spins after these end a session.
void cue(Driver& game, const std::function<bool(const Grid&)>& wanted) {
    // Up to 16 sessions of 18 spins are searched, 288 grids in all, and the first match wins.
    constexpr int firstSession = 4, lastSession = 19, lastSpin = 18;
    for (int session = firstSession; session <= lastSession; ++session) {
        (profile().challenges->playingChallenge ? keys::challengeSession : keys::session).set(session);
        // The session is set before this, so that the list read next belongs to it.
        SpecificResult::instance->ResetResults();
        const GridList& script = SpecificResult::instance->sessionList();
        for (int spin = 1; spin <= lastSpin; ++spin) {
            // The points are set one short of the grid, for the coming spin to reach it: a match
            // at 7 sets 6. The session found stays set.
            if (wanted(*script.at(static_cast<std::size_t>(spin)))) return profile().SetSpinPoints(spin - 1);
        }
    }
    giveUp(game, "no session has such a grid");
}

}  // namespace

// The returned function holds copies of the bounds, so it may outlive this call. With least 10 and
// beyond 20, lines that pay 5 and 8 make 13 and match, while a total of 20 does not.
std::function<bool(const Grid&)> pays(int least, int beyond, int lines) {
    return [=](const Grid& grid) {
        int total = 0;
        for (int line = 1; line <= lines; ++line) {
            const LineRun run = runOnLine(grid, line);
            if (!run.pays()) continue;
            const auto pay = *std::ranges::find(tuning::paytable, run.cartaGanadora, &tuning::Payout::symbol);
            total += run.length == 3 ? pay.three : run.length == 4 ? pay.four : pay.five;
        }
        const int scatters = std::max(CheckTotal(symbol::Free, grid), CheckTotal(symbol::Bonus, grid));
        // The larger of the two counts is tested, so either scatter alone rules the grid out.
        return scatters < scattersForFeature && total >= least && total < beyond;
    };
}

Visitor& Visitor::shot(std::string_view name, Seconds pause) {
    wait(pause);
    // Looked up after the pause, during which a banner may have come.
    Object* banner = engine().services().child("Notification");
    if (banner && !notifications_) banner->hide();
    camera_(name);
    return *this;
}

Visitor& Visitor::wait(Seconds time) {
    game_.run(time);
    return *this;
}

Visitor& Visitor::waitFor(std::string_view control) {
    if (!game_.runUntil([&] { return game_.canTap(control); }, patience)) {
        giveUp(game_, std::string(control) + " never came within reach");
    }
    return *this;
}

Visitor& Visitor::waitUntil(const std::function<bool()>& condition) {
    if (!game_.runUntil(condition, patience)) giveUp(game_, "what was waited for never happened");
    return *this;
}

Visitor& Visitor::waitForStop() {
    return waitUntil([] { return !profile().Spining(); });
}

Visitor& Visitor::tap(std::string_view control, int times) {
    for (int i = 0; i < times; ++i) {
        // What has only just come may still be moving into place.
        if (i > 0 || !game_.canTap(control)) waitFor(control).wait(0.6s);
        // Waits again because the control may have slipped out of reach during the 0.6 s.
        waitFor(control).game_.tap(control);
    }
    return *this;
}

Visitor& Visitor::tapUntil(std::string_view goal, std::string_view control) {
    // The goal is looked for before each tap, so none is made once it exists. A tap that finds no
    // control is simply tried again 0.15 s later.
    for (const double deadline = gameTime() + patience.count(); !engine().find(goal); wait(0.15s)) {
        if (gameTime() > deadline) giveUp(game_, std::string(goal) + " was never shown");
        game_.tap(control);
    }
    return *this;
}

Visitor& Visitor::follow(std::string_view hand) {
    waitUntil([&] { return engine().find(hand) != nullptr; });
    // The hand is there, since waitUntil throws otherwise.
    game_.touch(engine().find(hand)->worldPosition().xy());
    return *this;
}

Visitor& Visitor::drag(Vec2 from, Vec2 to) {
    game_.drag(from, to);
    return *this;
}

Visitor& Visitor::back() {
    game_.back();
    return *this;
}

Visitor& Visitor::enter(Slots machine) {
    // The machine at index 0 takes no taps to the right, so the lobby must still stand at its
    // first machine.
    wait(0.5s).tap("B_GoRight", static_cast<int>(machineIndex(machine))).wait(0.6s).tap("ClickEnterInTheGame");
    return waitUntil([&] { return game_.scene() == static_cast<int>(sceneOf(machine)); }).wait(0.5s);
}

Visitor& Visitor::startSpin(const std::function<bool(const Grid&)>& wanted) {
    // The script is wound only after both waits, right before the tap.
    waitFor("B_Spin").waitUntil([] { return profile().owedCoins() == 0; });
    cue(game_, wanted);
    return tap("B_Spin");
}

Visitor& Visitor::allowNotifications() {
    notifications_ = true;
    return *this;
}

}  // namespace vellorin
