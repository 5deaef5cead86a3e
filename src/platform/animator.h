// A keyed animation with events. It plays while it is enabled, from the beginning each time its object is shown.
//
//     lid.add<Animator>(0.6s).track(lid.rotation.z, {{0s, 0}, {0.3s, 8}, {0.6s, 0}}).at(0.3s).subscribe(chest,
//     &Chest::Open);
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "platform/behaviour.h"

namespace vellorin {

struct Key {
    Seconds time;
    float value;
    Ease ease = Ease::InOutSine;  // of the way from the key before
};

class Animator : public Behaviour {
public:
    explicit Animator(Seconds length, bool loops = false) : loop(loops), length_(length.count()) {}

    bool loop;
    float speed = 1;  // 0 pauses

    // What a track changes must live as long as the animator: this object, or one that is not destroyed before it.
    Animator& track(std::function<void(float)> apply, std::vector<Key> keys);
    Animator& track(float& value, std::vector<Key> keys);
    Animator& trackScale(Object& target, std::vector<Key> keys);
    // The steps to run when the animation passes this moment.
    EventList& at(Seconds moment);

    // Enables it and plays from the beginning.
    void play();
    // Disables it and leaves it in its first pose.
    void rewind();

    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    struct Track {
        std::function<void(float)> apply;
        std::vector<Key> keys;
    };
    struct Cue {
        float time;
        EventList steps;
    };

    void pose() const;

    std::vector<Track> tracks_;
    std::deque<Cue> cues_;
    float length_;
    std::optional<float> time_;  // empty before the first frame of a play
};

}  // namespace vellorin
