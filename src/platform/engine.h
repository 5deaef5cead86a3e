// Owns the scene tree and runs it frame by frame. Frame time, clock, language and seed are all handed in, so one seed
// and one list of touches give one game. One engine exists at a time; behaviours reach it through the functions at the
// end of this file.
//
// One frame: input, service callbacks, start steps, updates, contacts, waits, tweens, destruction, scene change,
// commit, and after a scene change a copy of the store.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/behaviour.h"
#include "platform/contacts.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/scheduler.h"

namespace vellorin {

class Engine {
public:
    static constexpr double longestFrame = 0.1;

    Engine(Host host, std::uint64_t seed);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // Scenes are numbered in the order in which they are added.
    void addScene(Template scene) { scenes_.push_back(std::move(scene)); }
    void addResource(std::string name, Template resource) { resources_[std::move(name)] = std::move(resource); }
    // Builds and wakes the first scene at once.
    void launch(int scene = 0);

    void runFrame(double seconds);
    void draw(Canvas& canvas) const;
    // False while something is shown that has not had its start step: a window does well to keep its last picture.
    bool readyToShow() const { return !scheduler_.startsPending(); }

    // Replaces the scene at the end of the frame. An unknown index is logged and changes nothing.
    void loadScene(int index);
    int sceneIndex() const { return sceneIndex_; }
    // Three layers, from the back: the scene, what outlasts scene changes, and the sheets of the device's services.
    Object& scene() { return *scene_; }
    Object& persistent() { return persistent_; }
    Object& services() { return services_; }
    const Object& world() const { return world_; }

    // Makes a copy of the resource under `parent`, with the resource's name. An unknown name is logged and gives null.
    Object* load(std::string_view resource, Object& parent);
    // The first shown object of this name; "a/b" is the shown child b of a.
    Object* find(std::string_view path);

    // Runs `callback` at the beginning of the next frame, unless its owner is gone. Services answer through this.
    void post(Tracked& owner, Action callback);
    void quit() { quitting_ = true; }
    bool quitting() const { return quitting_; }

    const Host& host() const { return host_; }
    Preferences& preferences() { return preferences_; }
    Input& input() { return input_; }
    Random& random() { return random_; }
    // For what is only seen, so that looks never change what the game draws.
    Random& decorativeRandom() { return decorativeRandom_; }
    float frameTime() const { return frameTime_; }
    double gameTime() const { return scheduler_.time(); }

    // The pictures, sounds and resources that were asked for and do not exist.
    const std::set<std::string>& missingAssets() const { return missing_; }
    void reportMissing(std::string_view asset);

    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    Contacts& contacts() { return contacts_; }
    void queueDestruction(Object& object) { doomed_.emplace_back(object); }
    int newVoice() { return ++voices_; }

private:
    void runCallbacks();
    void destroyDoomed();
    void changeScene();

    Host host_;
    Preferences preferences_;
    Random random_, decorativeRandom_;
    Scheduler scheduler_;
    Tweens tweens_;
    Contacts contacts_;

    Object world_{"World"};
    Object& stage_;
    Object& persistent_;
    Object& services_;
    Ref<Object> scene_;
    Input input_;

    std::vector<Template> scenes_;
    std::map<std::string, Template, std::less<>> resources_;
    std::vector<std::pair<Ref<Tracked>, Action>> callbacks_;
    std::vector<Ref<Object>> doomed_;
    std::set<std::string> missing_;
    std::optional<int> nextScene_;
    int sceneIndex_ = 0;
    int voices_ = 0;
    float frameTime_ = 0;
    bool quitting_ = false;
    bool copyDue_ = false;  // at the end of the next frame
};

Engine& engine();

inline Preferences& prefs() {
    return engine().preferences();
}
inline Device& device() {
    return engine().host().device;
}
inline void logLine(std::string_view line) {
    device().log(line);
}
inline float frameTime() {
    return engine().frameTime();
}
inline double gameTime() {
    return engine().gameTime();
}
// From `low` up to but not including `high`.
inline int randomRange(int low, int high) {
    return engine().random().range(low, high);
}
// From `low` to `high`, both included.
inline float randomRange(float low, float high) {
    return engine().random().range(low, high);
}

// The T on the shown object at this path, or null.
template <class T>
T* findBehaviour(std::string_view path) {
    const Object* object = engine().find(path);
    return object ? object->get<T>() : nullptr;
}

}  // namespace vellorin
