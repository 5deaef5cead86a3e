/*
 * Keeps one game running over a data folder and audits it after each frame. start joins a Driver
 * and a Ledger and hooks endFrame into the game; restart replaces both, while the books, the frame
 * count and the last moves carry on. What was covered goes to the shared Coverage, partly during
 * play and partly on destruction.
 */
#include "soak/sitting.h"

namespace vellorin::soak {
namespace {

constexpr std::size_t movesKept = 40;
constexpr int framesBetweenSurveys = 300;

void noteControls(const Object& object, Coverage& coverage) {
    if (dynamic_cast<const Button*>(object.touchable())) {
        // Adds a zero count for a control not yet seen and leaves an existing count alone.
        coverage.taps.try_emplace(std::string(withoutArgument(object.name)));
    }
    for (const auto& child : object.children()) noteControls(*child, coverage);
}

}  // namespace

std::string_view withoutArgument(std::string_view control) {
    // "SpendThis(2)" becomes "SpendThis"; without a parenthesis the whole name is returned.
    return control.substr(0, control.find('('));
}

Sitting::Sitting(std::filesystem::path data, Launch launch, Coverage& coverage, Books books)
    : data_(std::move(data)), launch_(std::move(launch)), coverage_(coverage), books_(books), opening_(books) {
    start();
}

Sitting::~Sitting() {
    stop();
    coverage_.frames += frames_;
    // The opening books may already hold spins from an earlier sitting, so only the difference is
    // added.
    coverage_.paidSpins += books_.paidSpins - opening_.paidSpins;
    coverage_.freeSpins += books_.freeSpins - opening_.freeSpins;
    coverage_.purchases += books_.purchases - opening_.purchases;
}

void Sitting::run(const std::function<void()>& play) {
    try {
        game_->step();
        play();
    } catch (const Fault& fault) {
        throw Fault(fault.what() + describe());
    }
}

void Sitting::restart(std::chrono::seconds away) {
    note("restart");
    ++coverage_.restarts;
    // With the launch's own values cleared, the game goes by what the folder holds. Time and seed
    // are read before stop destroys the game.
    launch_.prefs.clear();
    launch_.now = game_->phone().now() + away;
    launch_.seed = game_->engine().random().next();
    stop();
    start();
    game_->step();
}

bool Sitting::tap(const std::string& control) {
    if (!game_->canTap(control)) return false;
    // Noted before the touch, so that a fault during it lists this move.
    note(control);
    ++coverage_.taps[std::string(withoutArgument(control))];
    return game_->tap(control);
}

void Sitting::note(std::string move) {
    moves_.push_back(std::to_string(frames_) + ":" + std::move(move));
    if (moves_.size() > movesKept) moves_.pop_front();
}

void Sitting::start() {
    game_.emplace(data_, launch_);
    ledger_.emplace(*game_, books_);
    // The hook belongs to the Driver, so each new one needs it again.
    game_->afterFrame = [this] { endFrame(); };
}

void Sitting::endFrame() {
    ledger_->audit();
    if (++frames_ % framesBetweenSurveys == 0) {
        noteControls(engine().world(), coverage_);
        coverage_.scenes.insert(game_->scene());
        game_->texts();  // goes through all the drawing code
        if (!engine().missingAssets().empty()) throw Fault("missing asset: " + *engine().missingAssets().begin());
    }
    if (afterFrame) afterFrame();
}

void Sitting::stop() {
    if (!game_) return;
    // The ledger was built on the game and so goes first.
    ledger_.reset();
    game_.reset();
}

std::string Sitting::describe() {
    std::string text = "\n  frame " + std::to_string(frames_) + ", scene " + std::to_string(game_->scene());
    text += "\n  controls:";
    for (const std::string& control : game_->controls()) text += " " + control;
    text += "\n  texts:";
    for (const std::string& label : game_->texts()) text += " \"" + label.substr(0, 60) + "\"";
    text += "\n  last moves:";
    for (const std::string& move : moves_) text += " " + move;
    return text;
}

}  // namespace vellorin::soak
