// Small behaviours that animate the fill or the colour of the picture or label on their own object. The endless ones
// follow game time, so all that share a speed move in step.
#pragma once

#include <vector>

#include "platform/graphics.h"

namespace vellorin {

// Swings a picture's fill back and forth, or drains it once and hides the object. Every showing starts full.
class EffectImageSimple : public Behaviour {
public:
    float velocity = 0.5f;  // fill a second
    bool onlyUp = false;    // drain once

    void start() override;
    void update() override;
    void onDisable() override;

private:
    Ref<Image> image;
};

// Pulses a label between two colours without end, a second each way.
class EffectText : public Behaviour {
public:
    Color startColor, lerpedColor;

    void start() override { text = object().get<Label>(); }
    void update() override;

private:
    Ref<Label> text;
};

// Pulses a label once on request, a second each way. Overlapping pulses add up.
class ChangeColorText : public Behaviour {
public:
    Color startColor, lerpedColor;

    void ChangeColor();
    void ReturnOriginalColor();
};

// Steps a picture through a list of colours and then hides its object; shown again, it starts over. With the fifth
// colour it shows `next`, or without one stops there.
class SpriteAlphaIn : public Behaviour {
public:
    float velocity = 0;  // steps a second
    std::vector<Color> endColor;
    Ref<Object> next;

    // Shown again, it starts its walk over.
    void onEnable() override {
        currentColor = 0;
        acumulativeTime = 0;
    }
    void update() override;

private:
    std::size_t currentColor = 0;
    float acumulativeTime = 0;
};

}  // namespace vellorin
