/*
 * Plays keyed tracks by moving a clock on each frame, posing every track at the new time, then
 * raising the cues passed on the way. An empty clock means no frame has played yet; update reads
 * it as -1, so a cue at 0 still fires.
 */
#include "platform/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"

namespace vellorin {
namespace {

float valueAt(const std::vector<Key>& keys, Seconds time) {
    // Keys must be in ascending order of time, and there must be at least one. Before the first
    // key and after the last, the value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return mix(last.value, next->value, eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

Animator& Animator::track(std::function<void(float)> apply, std::vector<Key> keys) {
    tracks_.push_back({std::move(apply), std::move(keys)});
    return *this;
}

Animator& Animator::track(float& value, std::vector<Key> keys) {
    return track([&value](float now) { value = now; }, std::move(keys));
}

Animator& Animator::trackScale(Object& target, std::vector<Key> keys) {
    return track([&target](float now) { target.scale = Vec3::all(now); }, std::move(keys));
}

EventList& Animator::at(Seconds moment) {
    // A deque keeps this reference valid when later cues are added.
    return cues_.emplace_back(Cue{moment.count(), {}}).steps;
}

void Animator::play() {
    time_.reset();
    enable();
    pose();
}

void Animator::rewind() {
    time_.reset();
    disable();
    pose();
}

void Animator::onEnable() {
    pose();
}

void Animator::onDisable() {
    // Only hiding rewinds; disabled while shown, it resumes where it stopped.
    if (!object().activeInHierarchy()) time_.reset();
}

void Animator::update() {
    const float from = time_.value_or(-1);
    if (speed <= 0 || from >= length_) return;
    const float to = std::max(from, 0.f) + frameTime() * speed;
    const bool wraps = loop && to >= length_;
    const float now = wraps ? std::fmod(to, length_) : std::min(to, length_);
    time_ = now;
    pose();
    for (const Cue& cue : cues_) {
        // With length 0.6, a step from 0.5 to 0.7 wraps to 0.1 and raises the cues after 0.5 and
        // those up to 0.1.
        if ((cue.time > from && cue.time <= to) || (wraps && cue.time <= now)) cue.steps.raise();
    }
}

void Animator::pose() const {
    for (const Track& each : tracks_) each.apply(valueAt(each.keys, Seconds(time_.value_or(0))));
}

}  // namespace vellorin
