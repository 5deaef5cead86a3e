// Makes a label of a scene speak the language of the run. The object's own label holds the English text and two hidden
// children hold the Spanish and the Portuguese one. The choice is made once, which is why a change of language reloads
// the lobby.
#pragma once

#include "platform/behaviour.h"

namespace vellorin {

class LenguageEditModule : public Behaviour {
public:
    Ref<Object> spanishText, portugesText;

    void awake() override;
};

}  // namespace vellorin
