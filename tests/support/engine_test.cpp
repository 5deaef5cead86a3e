#include "support/engine_test.h"

#include <cmath>

#include "platform/desktop/asset_folder.h"

namespace vellorin {

void MemoryStore::save(const PreferenceMap& changes) {
    for (const auto& [key, value] : changes) values[key] = value;
    ++saves;
}

EngineTest::EngineTest() {
    restart();
}

EngineTest::~EngineTest() {
    stop();
}

void EngineTest::restart(const std::function<void(Engine&)>& install) {
    static AssetFolder assets;
    stop();
    standIns.emplace();
    engine_ = std::make_unique<Engine>(Host{assets, phone, phone, store, phone, standIns->services()}, seed);
    if (install) {
        install(*engine_);
    } else {
        engine_->addScene([](Object&) {});
    }
    engine_->launch();
}

void EngineTest::stop() {
    if (!engine_) return;
    for (const std::string& asset : engine_->missingAssets()) {
        if (!expectedMissing.contains(asset)) ADD_FAILURE() << "missing asset: " << asset;
    }
    engine_.reset();
}

Object& EngineTest::spawn(const Template& recipe, std::string name) {
    return engine_->scene().instantiate(std::move(name), recipe);
}

void EngineTest::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        phone.passFrame();
        engine_->runFrame(1.0 / SimulatedDevice::framesPerSecond);
    }
}

void EngineTest::run(Seconds time) {
    // Rounds to whole frames: 0.4 s at 60 frames a second is 24.
    step(static_cast<int>(std::lround(time.count() * SimulatedDevice::framesPerSecond)));
}

void EngineTest::touch(Vec2 at) {
    for (const auto kind : {InputEvent::Kind::press, InputEvent::Kind::release}) {
        engine_->input().queue({.kind = kind, .at = at});
        step();
    }
}

void EngineTest::pressKey(char key) {
    engine_->input().queue({.kind = InputEvent::Kind::key, .key = key});
    step();
}

}  // namespace vellorin
