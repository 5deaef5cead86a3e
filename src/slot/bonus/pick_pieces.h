// The small behaviours that make a pick move, turn or answer a finger that rests on it.
#pragma once

#include "platform/touch.h"

namespace vellorin {

// Makes a barrel or a blowfish drift, at a speed drawn once for its life.
class MoveBarril : public Behaviour {
public:
    Vec3 direction;
    bool ocean = false;  // a blowfish, which is slower

    void start() override;
    void update() override;

    int speed() const { return static_cast<int>(velocity); }
    // The speed that the piece had before the game was closed, instead of a new one.
    void keepSpeed(int speed);

private:
    float velocity = 0;  // world units a second
    bool kept_ = false;
};

// Turns a windmill's sails ("aspas").
class RotationAspa : public Behaviour {
public:
    float velocity = 0;  // degrees a second

    void Active() { enable(); }
    void Stop() { disable(); }

    void update() override;
};

// Tells whether a windmill's star lies on its target.
class ParisDetector : public Behaviour {
public:
    bool encastre = false;  // "it fits"

    void onContactEnter(Object& other) override;
    void onContactExit(Object& other) override;
    void onDisable() override { encastre = false; }
};

// Touches its object's button again and again while the pointer is down on it, wherever the press began. Nobody taps
// as fast as the sturdiest picks ask for.
class RepeatWhileHeld : public Behaviour {
public:
    Seconds delay = 0.15s;  // longer than a tap
    Seconds interval = 0.075s;

    void update() override;

private:
    Seconds held_{};
};

}  // namespace vellorin
