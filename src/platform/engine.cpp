#include "platform/engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/graphics.h"

namespace vellorin {
namespace {

Engine* current = nullptr;

Object* findShown(Object& object, std::string_view name) {
    if (!object.activeInHierarchy() || object.doomed()) return nullptr;
    if (object.name == name) return &object;
    for (const auto& child : object.children()) {
        if (Object* found = findShown(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Engine& engine() {
    return *current;
}

Engine::Engine(Host host, std::uint64_t seed)
    : host_(host),
      preferences_(host.store),
      random_(seed),
      decorativeRandom_(~seed),
      stage_(world_.addChild("Stage")),
      persistent_(world_.addChild("Persistent")),
      services_(world_.addChild("Services")),
      input_(world_, services_) {
    if (current) throw std::logic_error("only one engine can exist at a time");
    current = this;
    world_.refresh();
}

// No step runs and nothing is committed here: ending the run is the same as being killed between two frames.
Engine::~Engine() {
    current = nullptr;
}

// The first scene is a scene change too: what its first frame stores, such as the debts paid at wake, gets a copy.
void Engine::launch(int scene) {
    loadScene(scene);
    changeScene();
    copyDue_ = true;
}

void Engine::runFrame(double seconds) {
    seconds = std::clamp(seconds, 0.0, longestFrame);
    frameTime_ = static_cast<float>(seconds);
    scheduler_.beginFrame(seconds);

    input_.dispatch();
    runCallbacks();
    scheduler_.runStarts();
    scheduler_.runUpdates();
    contacts_.detect();
    scheduler_.runWaits();
    tweens_.advance(frameTime_);
    destroyDoomed();
    const bool sceneChanges = nextScene_.has_value() || std::exchange(copyDue_, false);
    changeScene();
    preferences_.commit();
    // A player comes back to no older state than the last scene change, should the store be found damaged.
    if (sceneChanges && !preferences_.keepCopy()) logLine("No copy of the saved game could be kept");
}

void Engine::draw(Canvas& canvas) const {
    drawTree(world_, canvas);
}

void Engine::loadScene(int index) {
    if (index >= 0 && std::cmp_less(index, scenes_.size())) {
        nextScene_ = index;
    } else {
        logLine("There is no scene " + std::to_string(index));
    }
}

Object* Engine::load(std::string_view resource, Object& parent) {
    const auto found = resources_.find(resource);
    if (found != resources_.end()) return &parent.instantiate(found->first, found->second);
    reportMissing(resource);
    return nullptr;
}

Object* Engine::find(std::string_view path) {
    const auto nextName = [&path] {
        const std::string_view name = path.substr(0, path.find('/'));
        path.remove_prefix(std::min(path.size(), name.size() + 1));
        return name;
    };
    Object* found = findShown(world_, nextName());
    while (found && !path.empty()) found = found->child(nextName());
    return found && found->activeInHierarchy() ? found : nullptr;
}

void Engine::post(Tracked& owner, Action callback) {
    callbacks_.emplace_back(owner, std::move(callback));
}

void Engine::reportMissing(std::string_view asset) {
    if (missing_.emplace(asset).second) logLine("Missing asset: " + std::string(asset));
}

void Engine::runCallbacks() {
    for (const auto& [owner, callback] : std::exchange(callbacks_, {})) {
        if (owner) callback();
    }
}

// Last steps may doom further objects; those go in the same frame.
void Engine::destroyDoomed() {
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (Object* object = doomed_[i].get()) {
            object->retire();
            object->detach();
        }
    }
    doomed_.clear();
}

void Engine::changeScene() {
    if (!nextScene_) return;
    if (scene_) scene_->destroy();
    destroyDoomed();
    sceneIndex_ = *std::exchange(nextScene_, std::nullopt);
    stage_.instantiate("Scene", [this](Object& root) {
        scene_ = root;
        scenes_[static_cast<std::size_t>(sceneIndex_)](root);
    });
    destroyDoomed();
}

}  // namespace vellorin
