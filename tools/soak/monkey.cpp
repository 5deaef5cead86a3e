/*
 * Plays a sitting by chance until its frame count reaches a limit. play alternates bouts of random
 * moves with stretches of the sensible player, and stops at intervals to let that player prove
 * that the game can still be played. All draws come from one seeded generator, so adding, removing
 * or reordering a draw changes everything that a seed does after it. The touch counts in touched_
 * link the two halves: chooseControl raises them and prefers low ones, and playSensibly reads them
 * to decide when to hand the game back.
 */
#include "soak/monkey.h"

#include <cmath>
#include <numeric>

namespace vellorin::soak {
namespace {

constexpr int framesPerSecond = SimulatedDevice::framesPerSecond;

// Ways out would otherwise end most visits to a screen before anything on it was touched, and chests that are collected
// at once never fill the MAX chest.
float appeal(std::string_view control) {
    if (control == "B_ExitGame" || control == "PayChestSpin") return 0.05f;
    const bool leaves = control.starts_with("Close") || control == "b_StoreClose" || control == "B_backScene";
    // Compared with a control of weight 1, a way out is taken 0.4 times as often, and the two
    // names above one time in twenty.
    return leaves ? 0.4f : 1;
}

// An index, each as likely as its weight.
std::size_t drawBy(std::span<const float> weights, Random& random) {
    // The draw falls somewhere on the weights laid end to end, and the loop walks along them until
    // it is used up. With weights 1, 0.4 and 0.05 a draw of 1.2 leaves 0.2 after the first and
    // less than nothing after the second, so the index is 1. The last index is taken without a
    // subtraction, so rounding cannot lead past the end. Callers must not pass an empty span.
    float left = random.range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    std::size_t index = 0;
    while (index + 1 < weights.size() && (left -= weights[index]) > 0) ++index;
    return index;
}

}  // namespace

void Monkey::play(Seconds time) {
    // Time is counted in frames of the sitting, not by the clock, which moveClock sets forward and
    // back.
    const long long end = sitting_.frames() + std::llround(time.count() * framesPerSecond);
    while (sitting_.frames() < end) {
        // The next check comes 20 to 399 seconds on, but not after the end, so the last round
        // closes with a check too. A stretch under way is not cut short, and play may run a little
        // beyond its time.
        const long long nextCheck = std::min(end, sitting_.frames() + random_.range(20, 400) * framesPerSecond);
        while (sitting_.frames() < nextCheck) {
            // Half the rounds begin with sensible play of up to 29 moves, or one time in three up
            // to 399, to get deep into the game.
            if (oneIn(2)) playSensibly(random_.range(1, oneIn(3) ? 400 : 30));
            fit(random_.range(1, 60));
        }
        player_.findWayOn();
    }
}

void Monkey::fit(int moves) {
    constexpr std::array kinds{&Monkey::tapAnyControl,  &Monkey::tapInHaste,    &Monkey::tapTwoControls,
                               &Monkey::holdAControl,   &Monkey::touchAnywhere, &Monkey::drag,
                               &Monkey::turnWheel,      &Monkey::pressBack,     &Monkey::moveClock,
                               &Monkey::switchServices, &Monkey::restart,       &Monkey::betWhileTurning,
                               &Monkey::powersInHaste};
    // Matched to the kinds by position; a kind added without a weight would get 0 and never be
    // drawn. The weights add up to 104.75, so a plain tap is a little over half of the moves and a
    // restart about one in 419.
    constexpr std::array<float, kinds.size()> weights{55, 10, 10, 3, 10, 4, 1, 4, 1, 0.5f, 0.25f, 4, 2};
    for (int move = 0; move < moves; ++move) {
        (this->*kinds[drawBy(weights, random_)])();
        pause();
        // A move may have told the game to quit, and the moves that follow need a running one.
        if (engine().quitting()) restart();
    }
}

void Monkey::playSensibly(int moves) {
    // A chosen machine stays the player's goal over later calls, until another is drawn here or
    // findWayOn sets its own.
    if (oneIn(6)) player_.machine = static_cast<Slots>(random_.range(0, machineCount + 1));
    player_.savesChests = !oneIn(4);
    // The monkey snatches the game back when it sees something new.
    const auto isTempting = [this](const std::string& control) {
        const int touches = touched_[std::string(withoutArgument(control))];
        // The chance falls with the square of the touches: one in 4 for a control not yet touched,
        // one in 8 after one touch, one in 40 after three. Taps by the sensible player are not
        // counted.
        return oneIn(4 + 4 * touches * touches);
    };
    for (int move = 0; move < moves; ++move) {
        player_.move();
        if (std::ranges::any_of(sitting_.game().controls(), isTempting)) return;
    }
}

void Monkey::tapAnyControl() {
    sitting_.tap(chooseControl());
}

void Monkey::tapInHaste() {
    if (!sitting_.tap(chooseControl())) return;
    // One more touch as a rule, and one time in five 2 to 7 of them.
    for (int more = oneIn(5) ? random_.range(2, 8) : 1; more > 0; --more) {
        sitting_.game().step(oneIn(2) ? 0 : random_.range(1, 15));
        sitting_.note("again");
        // Goes to where the pointer was left and not to the control, so it hits whatever has
        // appeared there since.
        sitting_.game().touch(engine().input().pointer());
    }
}

void Monkey::tapTwoControls() {
    // The second control is chosen from those in reach after the first tap, which may be on
    // another screen.
    tapAnyControl();
    tapAnyControl();
}

// Spins and chooses another bet before the reels stop.
void Monkey::betWhileTurning() {
    if (!sitting_.tap("B_Spin")) return;
    sitting_.game().step(random_.range(1, 60));
    tapOneOf("ChangeBit");
}

// Puts a power-up on a card and touches the extra power while the grid waits to be evaluated.
void Monkey::powersInHaste() {
    if (oneIn(2)) tapOneOf("B_ExtraPower");
    // The card is looked for only once a power-up was tapped; without both there is nothing
    // waiting to be disturbed.
    if (!tapOneOf("SpendThis") || !tapOneOf("TocasteEstaCarta")) return;
    for (int touches = random_.range(1, 4); touches > 0; --touches) {
        sitting_.game().step(random_.range(0, 10));
        tapOneOf("B_ExtraPower");
    }
}

// The screen may change under the finger.
void Monkey::holdAControl() {
    const std::string control = chooseControl();
    // The point is kept for the release, which must come at the same place even if the control has
    // gone by then.
    const auto point = sitting_.game().pointOf(control);
    if (!point) return;
    sitting_.note("hold " + control);
    engine().input().queue({.kind = InputEvent::Kind::press, .at = *point});
    sitting_.game().step(random_.range(2, 90));
    // Presses back while the finger is still down.
    if (oneIn(4)) pressBack();
    engine().input().queue({.kind = InputEvent::Kind::release, .at = *point});
    sitting_.game().step();
}

void Monkey::touchAnywhere() {
    const Vec2 point = anywhere();
    // Asked before the touch, because afterwards the object may be gone and its name could not be
    // noted.
    const Touchable* target = engine().input().hitTest(point);
    sitting_.note("touch " + (target ? target->object().name : "nothing"));
    sitting_.game().touch(point);
}

void Monkey::drag() {
    sitting_.note("drag");
    const Vec2 from = anywhere();
    sitting_.game().drag(from, anywhere());
}

void Monkey::turnWheel() {
    engine().input().queue({.kind = InputEvent::Kind::wheel, .at = anywhere(), .wheel = random_.range(-9.f, 9.f)});
    sitting_.game().step();
}

void Monkey::pressBack() {
    sitting_.note("back");
    sitting_.game().back();
}

void Monkey::moveClock() {
    // Up to 30 hours, or one time in eight up to 400 days; one jump in five goes backwards.
    const std::chrono::minutes jump(random_.range(1, oneIn(8) ? 60 * 24 * 400 : 60 * 30));
    sitting_.note("clock");
    sitting_.game().phone().moveClock(oneIn(5) ? -jump : jump);
}

void Monkey::switchServices() {
    sitting_.note("services");
    // Sets a state rather than flipping it, each service by its own draw, so either can be down
    // without the other.
    sitting_.game().standIns().purchasing.up = !oneIn(3);
    sitting_.game().standIns().setAdvertsUp(!oneIn(3));
}

void Monkey::restart() {
    sitting_.restart(std::chrono::minutes(oneIn(2) ? 0 : random_.range(0, 60 * 30)));
}

// Mostly a few frames, sometimes seconds.
void Monkey::pause() {
    // One pause in eight is of up to 199 frames; the others are, in equal parts, of up to 39 or up
    // to 7.
    sitting_.game().step(random_.range(0, oneIn(8) ? 200 : oneIn(2) ? 40 : 8));
}

bool Monkey::tapOneOf(std::string_view family) {
    std::vector<std::string> controls = sitting_.game().controls();
    // Leaves touched_ alone, so taps made this way do not make a control less likely in
    // chooseControl.
    std::erase_if(controls, [family](const std::string& control) { return withoutArgument(control) != family; });
    return !controls.empty() &&
           sitting_.tap(controls[static_cast<std::size_t>(random_.range(0, static_cast<int>(controls.size())))]);
}

// Empty when none is in reach. A family of controls has the chance of one.
std::string Monkey::chooseControl() {
    const std::vector<std::string> controls = sitting_.game().controls();
    if (controls.empty()) return {};
    std::vector<float> weights;
    for (const std::string& control : controls) {
        const std::string_view name = withoutArgument(control);
        const auto family = std::ranges::count(controls, name, withoutArgument);
        // The lookup enters a control seen for the first time with 0, which is why the find below
        // always has an entry to raise.
        const int touches = touched_[std::string(name)];
        // Dividing by the size of the family makes eight cards weigh as much together as one
        // button. The root makes the weight fall slowly: after three touches it is half. A way out
        // touched three times, in a family of two, has 0.4 / 2 / 2 = 0.1.
        weights.push_back(appeal(name) / static_cast<float>(family) / std::sqrt(1.f + static_cast<float>(touches)));
    }
    const std::string& chosen = controls[drawBy(weights, random_)];
    ++touched_.find(withoutArgument(chosen))->second;
    return chosen;
}

Vec2 Monkey::anywhere() {
    const Rect view = sitting_.game().viewport().visible();
    // The factors run from minus a half to a half of the view's size around its centre, so the
    // point stays within what is visible.
    return view.centre() + Vec2{view.size().x * random_.range(-0.5f, 0.5f), view.size().y * random_.range(-0.5f, 0.5f)};
}

}  // namespace vellorin::soak
