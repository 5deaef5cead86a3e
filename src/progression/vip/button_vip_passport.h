// The answer of a control that only holders of the VIP passport may use. Whoever handles the control asks the profile
// and calls one of the two effects: a sound of approval, or a flash that says a passport is needed.
#pragma once

#include <array>

#include "platform/behaviour.h"
#include "progression/zone.h"

namespace vellorin {

class ButtonVIPPassport : public Behaviour {
public:
    Ref<Object> handTuto;                   // points the control out to those who can use it
    Ref<Object> m_canvasGroupImageEffect;   // the refusal's picture
    std::array<Ref<Object>, 2> textButton;  // the normal caption and the refusal's
    Zone myZone = Zone::InGame;

    void ShootEffectYes() const;
    void ShootEffectITCanT();

    void onEnable() override;

private:
    void FinishEffectNoHay();
    void showRefusalCaption(bool refusing) const;
};

}  // namespace vellorin
