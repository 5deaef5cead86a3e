// Slides a banner or a pop-up in from one side while fading it in, and out again. Its object is shown when the scene
// loads, standing at its resting place; the first frame puts it away.
#pragma once

#include <optional>
#include <vector>

#include "platform/graphics.h"

namespace vellorin {

// The side from which the object comes.
enum class transition { InUp, InDown, InLeft, InRight };

// What fades: the whole object, or only the listed pictures and labels.
enum class whatIsThis { Canvas, Sprites };

class TransitionManager : public Behaviour {
public:
    whatIsThis WhatIsThis = whatIsThis::Canvas;
    transition currentTransition = transition::InUp;
    float alejamiento = 100;  // the length of the slide, in layout pixels
    std::vector<Ref<Image>> Sprites;
    std::vector<Ref<Label>> TextsPro;
    bool empezarApagado = true;    // start hidden
    bool seVaPorDondevino = true;  // leave the way it came

    void ActiveTransitionIn();
    void ActiveTransitionOut();

    void start() override;

private:
    // The movement of the entry.
    Vec3 PosicionAMover() const;
    void putAway();
    std::vector<Graphic*> listed() const;
    void fadeTo(float alpha);

    std::optional<Vec3> m_OriginalPos;
    bool leaving_ = false;
};

}  // namespace vellorin
