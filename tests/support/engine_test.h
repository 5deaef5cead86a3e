// The fixture of unit tests: a running engine with one empty scene, the real assets, a simulated device and a store in
// memory. A test fails if anything in it names a picture, a sound or a resource that does not exist.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/desktop/simulated_device.h"
#include "platform/desktop/stand_ins/stand_ins.h"
#include "platform/engine.h"

namespace vellorin {

class MemoryStore : public PreferenceStore {
public:
    PreferenceMap values;
    int saves = 0, copies = 0;

    PreferenceMap load() override { return values; }
    void save(const PreferenceMap& changes) override;
    bool keepCopy() override { return ++copies > 0; }
};

class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Ends the run as a kill would, keeping only `store` and the clock, and starts another. `install` adds the scenes
    // and resources; without it there is one empty scene.
    void restart(const std::function<void(Engine&)>& install = {});

    // Builds an object in the scene and wakes it.
    Object& spawn(const Template& recipe, std::string name = "Object");
    // The same for an object with one behaviour, which `wire` may furnish before it wakes.
    template <class T>
    T& spawn(const std::type_identity_t<std::function<void(T&)>>& wire = {}) {
        const auto recipe = [&](Object& object) {
            T& behaviour = object.add<T>();
            if (wire) wire(behaviour);
        };
        return *spawn(recipe).template get<T>();
    }

    // Frames are 1/60 s, and the device's clock follows them.
    void step(int frames = 1);
    void run(Seconds time);
    // Presses and releases, over two frames.
    void touch(Vec2 at);
    void pressKey(char key);

    SimulatedDevice phone;  // clock, language, and the record of sounds, analytics, addresses and log
    Recording& recorded = phone.recorded;
    MemoryStore store;
    std::optional<StandIns> standIns;       // of this run
    std::uint64_t seed = 1;                 // of the next restart
    std::set<std::string> expectedMissing;  // for tests that ask for an absent asset on purpose

private:
    void stop();

    std::unique_ptr<Engine> engine_;
};

}  // namespace vellorin
