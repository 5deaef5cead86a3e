#include "support/journey.h"

namespace vellorin {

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
    again.prefs.clear();
    again.now = game().phone().now() + away;
    launch(again);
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
        const auto before = std::exchange(last, point);
        return point && before && length(*point - *before) < 4;
    };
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

void Journey::stop() {
    if (!driver_) return;
    for (const std::string& asset : game().engine().missingAssets()) ADD_FAILURE() << "missing asset: " << asset;
    driver_.reset();
}

}  // namespace vellorin
