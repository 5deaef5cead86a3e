// The panel that describes the chosen power-up while the player picks a card for it.
#pragma once

#include "platform/graphics.h"

namespace vellorin {

class ShowInfoPowerUp : public Behaviour {
public:
    Ref<Label> infoMessage;
    Ref<Object> particleBackPowerUp;
    EventList opened;

    void UpdateInfo(std::string info) { infoMessage->text = std::move(info); }
    void ShowThis() { object().show(); }
    void OffThis() { object().hide(); }

    void onEnable() override {
        particleBackPowerUp->show();
        opened.raise();
    }
    void onDisable() override {
        if (particleBackPowerUp) particleBackPowerUp->hide();
    }
};

}  // namespace vellorin
