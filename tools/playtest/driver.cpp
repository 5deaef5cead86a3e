/*
 * Runs the game on a simulated device, frame by frame, and lets a caller look at it and touch it.
 * Input is queued and then takes effect in the frame that follows, so each gesture also moves the
 * game's time on. Controls are found by walking the live object tree afresh for each request,
 * since a frame may change it.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <cmath>

namespace vellorin {
namespace {

int framesIn(Seconds time) {
    return static_cast<int>(std::lround(time.count() * SimulatedDevice::framesPerSecond));
}

// Returns the store so that the constructor can fill it within the engine's own initialiser,
// before the engine receives it. Without values, what the store already holds is left alone.
PreferenceStore& filled(PreferenceStore& store, const PreferenceMap& values) {
    if (!values.empty()) store.save(values);
    return store;
}

void gatherButtons(const Object& object, std::vector<const Button*>& buttons) {
    // An inactive or doomed object hides its whole subtree. Parents are listed before their
    // children, which decides who comes first among buttons of one name.
    if (!object.activeInHierarchy() || object.doomed()) return;
    const auto* button = dynamic_cast<const Button*>(object.touchable());
    if (button && button->enabled() && button->interactable()) buttons.push_back(button);
    for (const auto& child : object.children()) gatherButtons(*child, buttons);
}

std::vector<const Button*> liveButtons(const Engine& engine) {
    std::vector<const Button*> buttons;
    gatherButtons(engine.world(), buttons);
    return buttons;
}

// A canvas that only notes the texts that would be seen on it.
class TextReader : public Canvas {
public:
    explicit TextReader(const Rect& view) : view_(view), clip_(view) {}

    std::vector<std::string> texts;

    void drawQuads(const Brush&, std::span<const Quad>) override {}
    void drawText(std::string_view text, const TextStyle&, const Rect& box, const Transform& toWorld, Color) override {
        const Vec2 seen = toWorld.bounds(box).intersection(clip_).size();
        // Text scaled to no height is left out, but colour is ignored, so fully transparent text
        // still counts.
        if (seen.x >= 0 && seen.y >= 0 && length(toWorld.up) > 0) texts.emplace_back(text);
    }
    // Each clip starts again from the whole view; it does not narrow the one before.
    void setClip(std::optional<Rect> world) override { clip_ = world ? view_.intersection(*world) : view_; }

private:
    Rect view_, clip_;
};

}  // namespace

Driver::Driver(const std::filesystem::path& data, const Launch& launch)
    : store_(data),
      viewport_{launch.size},
      engine_({assets_, phone_, phone_, filled(store_, launch.prefs), phone_, standIns_.services()}, launch.seed) {
    // Language and clock are set before install and launch, so that the game's first frame already
    // sees them.
    phone_.systemLanguage = launch.locale;
    phone_.setClock(launch.now);
    if (const std::string found = store_.report(); !found.empty()) phone_.log(found);
    launch.install(engine_);
    engine_.launch();
}

void Driver::step(int frames) {
    for (int frame = 0; frame < frames && !engine_.quitting(); ++frame) {
        phone_.passFrame();
        engine_.runFrame(1.0 / SimulatedDevice::framesPerSecond);
        if (afterFrame) afterFrame();
    }
}

void Driver::run(Seconds time) {
    step(framesIn(time));
}

bool Driver::runUntil(const std::function<bool()>& condition, Seconds limit) {
    // The condition is tested before the first frame and after each one, so a limit of zero still
    // tests it once.
    for (int left = framesIn(limit); !condition(); --left) {
        if (left <= 0 || engine_.quitting()) return false;
        step();
    }
    return true;
}

void Driver::play(int frames) {
    for (int frame = 0; frame < frames && !engine_.quitting(); ++frame) {
        step();
        render();
    }
}

void Driver::render() {
    draw();
    window_->finish();
}

std::vector<std::string> Driver::controls() {
    std::vector<std::string> names;
    for (const Button* button : liveButtons(engine_)) {
        if (reach(*button, false)) names.push_back(button->object().name);
    }
    return names;
}

std::vector<std::string> Driver::texts() const {
    TextReader reader(viewport_.visible());
    engine_.draw(reader);
    return reader.texts;
}

bool Driver::tap(std::string_view name) {
    // The list stays scrolled, because the touch arrives in later frames and must still find the
    // button at this point.
    const auto point = aimAt(name, true);
    if (point) touch(*point);
    return point.has_value();
}

void Driver::touch(Vec2 at) {
    send(InputEvent::Kind::press, at);
    send(InputEvent::Kind::release, at);
}

void Driver::drag(Vec2 from, Vec2 to) {
    constexpr int moves = 10;
    send(InputEvent::Kind::press, from);
    // The tenth move lands exactly on the end point, so the release adds no movement. The whole
    // drag takes 12 frames.
    for (int move = 1; move <= moves; ++move) {
        send(InputEvent::Kind::move, mix(from, to, static_cast<float>(move) / moves));
    }
    send(InputEvent::Kind::release, to);
}

void Driver::pressKey(char key) {
    engine_.input().queue({.kind = InputEvent::Kind::key, .key = key});
    step();
}

void Driver::shot(const std::filesystem::path& file) {
    draw();
    window_->finishLoading();
    draw();  // text is at its sharpest once its size has held for a frame
    window_->savePng(file);
}

std::optional<Vec2> Driver::aimAt(std::string_view name, bool leaveScrolled) {
    for (const Button* button : liveButtons(engine_)) {
        if (button->object().name != name) continue;
        // Of several buttons with this name, the first that can be reached wins; one that is
        // covered does not end the search.
        if (const auto point = reach(*button, leaveScrolled)) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> Driver::reach(const Button& button, bool leaveScrolled) {
    if (const auto point = engine_.input().reach(button)) return point;
    ScrollList* list = listAround(button.object());
    if (!list || !list->scrolls) return std::nullopt;
    const float offset = list->offset();
    list->scrollTo(list->offsetShowing(button.object()));
    const auto point = engine_.input().reach(button);
    // A failed attempt puts the list back even when the caller would have left it scrolled.
    if (!point || !leaveScrolled) list->scrollTo(offset);
    return point;
}

void Driver::send(InputEvent::Kind kind, Vec2 at) {
    engine_.input().queue({.kind = kind, .at = at});
    step();
}

void Driver::draw() {
    // The window is made on the first drawing, so a run that only steps and reads texts never
    // opens one. Other uses of window_ must come after a call to draw().
    if (!window_) window_.emplace(assets_, Window::Kind::inMemory, viewport_.pixels);
    window_->draw([this](Canvas& canvas) { engine_.draw(canvas); });
}

}  // namespace vellorin
