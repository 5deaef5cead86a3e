/*
 * Plays the game through a driver that lives from launch to stop, on a folder that outlasts it, so
 * that a later run finds what an earlier one stored. Waiting and tapping go through the driver,
 * and a step that fails ends in giveUp, which records the failure with the screen and throws. For
 * a real kill, the play happens in a forked process, which hands its clock, seed and note back
 * through shared memory before it dies.
 */
#include "support/journey.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace vellorin {
namespace {

// What the process that is killed tells the one that outlives it, in memory that both see.
struct Legacy {
    static constexpr std::size_t room = 1 << 16;

    bool failed;
    SystemLanguage locale;
    std::uint64_t seed;
    LocalTime now;
    Vec2 size;
    char note[room];

    // Cuts a longer text to 65535 bytes, which leaves room for the closing zero that the reader
    // relies on.
    void write(const std::string& text) {
        const std::size_t length = std::min(text.size(), room - 1);
        std::memcpy(note, text.data(), length);
        note[length] = 0;
    }
};

}  // namespace

Journey::~Journey() {
    stop();
}

void Journey::launch(const Launch& options) {
    stop();
    options_ = options;
    driver_ = std::make_unique<Driver>(data_.path(), options_);
    driver_->step();
}

void Journey::restart(std::chrono::seconds away) {
    Launch again = options_;
    // Without this the first launch's preferences would be handed over again, on top of what the
    // play has stored since.
    again.prefs.clear();
    // The clock is read before launch, which destroys the driver that holds it.
    again.now = game().phone().now() + away;
    launch(again);
}

std::string Journey::killedAfter(const std::function<void(std::string& note)>& play, std::chrono::seconds away,
                                 Where where) {
    // No game may be running at the fork, or the child would inherit a copy of it and both would
    // hold the same data folder.
    stop();
    void* shared = mmap(nullptr, sizeof(Legacy), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) giveUp("no memory can be shared with another process", where);
    auto& legacy = *new (shared) Legacy{};
    const pid_t victim = fork();
    if (victim == 0) {
        std::string note;
        // No exception may leave this block, or the child would carry on as a second copy of the
        // test runner.
        try {
            play(note);
        } catch (const std::exception& error) {
            note = error.what();
            legacy.failed = true;
        }
        // A failed expectation does not throw, and it is recorded only in the child's memory, so
        // it has to be passed on by this flag.
        if (HasFailure()) legacy.failed = true;
        if (legacy.failed || !driver_) {
            legacy.failed = true;
            legacy.write(driver_ ? note : "nothing was launched to be killed");
            // Leaves without running destructors or exit handlers, so the fixture's folder stays
            // for the parent to deal with.
            _exit(1);
        }
        legacy.locale = options_.locale;
        legacy.seed = options_.seed;
        legacy.now = game().phone().now();
        legacy.size = options_.size;
        legacy.write(note);
        std::raise(SIGKILL);
    }
    int status = 0;
    // A failed fork gives -1, which must not reach waitpid, where it would mean any child.
    const bool waited = victim > 0 && waitpid(victim, &status, 0) == victim;
    // Copied out because the shared memory is unmapped before the checks and the next launch use
    // it.
    const Legacy left = legacy;
    munmap(shared, sizeof(Legacy));
    if (!waited) giveUp("no process could be started", where);
    // Comes before the check of the signal: a child that failed leaves by _exit, and its own note
    // says more than the missing kill would.
    if (left.failed) giveUp("the game that was to be killed failed first: " + std::string(left.note), where);
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) giveUp("the game ended before it was killed", where);
    if (betweenRuns) betweenRuns();
    launch({.locale = left.locale, .seed = left.seed, .now = left.now + away, .size = left.size});
    return left.note;
}

void Journey::tap(std::string_view control, Where where) {
    if (!game().tap(control)) giveUp("a touch cannot reach " + std::string(control), where);
}

// A control that is still sliding or growing into place could be gone from under the finger at the release.
void Journey::tapWhenReady(std::string_view control, Seconds limit, Where where) {
    waitFor(control, limit, where);
    std::optional<Vec2> last;
    const auto atRest = [&] {
        const auto point = game().pointOf(control);
        // Keeps the new point and takes the one from the look before, so rest means two looks in a
        // row less than 4 apart. A control that vanishes in between starts the comparison afresh.
        const auto before = std::exchange(last, point);
        return point && before && length(*point - *before) < 4;
    };
    // The answer is not used: a control still moving after 2 s is touched all the same, and tap
    // reports it if it is out of reach.
    game().runUntil(atRest, 2s);
    tap(control, where);
}

void Journey::waitFor(std::string_view control, Seconds limit, Where where) {
    if (!game().runUntil([&] { return hasControl(control); }, limit)) {
        giveUp(std::string(control) + " never came within reach", where);
    }
}

void Journey::waitUntil(const std::function<bool()>& condition, Seconds limit, Where where) {
    if (!game().runUntil(condition, limit)) giveUp("what was waited for never happened", where);
}

bool Journey::hasText(std::string_view part) {
    return std::ranges::any_of(game().texts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

std::string Journey::screen() {
    // Reached when killedAfter gives up, since it has stopped the game and not yet launched the
    // next.
    if (!driver_) return "no game is running";
    std::string description = "scene " + std::to_string(game().scene()) + "\ncontrols:";
    for (const std::string& control : game().controls()) description += " " + control;
    description += "\ntexts:";
    for (const std::string& text : game().texts()) description += " \"" + text + "\"";
    return description;
}

// GoogleTest takes this exception for a failure that it has already been told of.
void Journey::giveUp(const std::string& why, Where where) {
    const int line = static_cast<int>(where.line());
    ADD_FAILURE_AT(where.file_name(), line) << why << "\n" << screen();
    throw testing::AssertionException({testing::TestPartResult::kFatalFailure, where.file_name(), line, why.c_str()});
}

// Harmless to repeat: once the driver is gone, a launch or the destructor after close finds
// nothing to do.
void Journey::stop() {
    if (!driver_) return;
    for (const std::string& asset : game().engine().missingAssets()) ADD_FAILURE() << "missing asset: " << asset;
    driver_.reset();
}

}  // namespace vellorin
