// The options panel: sound, music and language. Each switch shows its state by its picture. Choosing a language loads
// the lobby again, so that every text is built anew.
#pragma once

#include "platform/graphics.h"
#include "profile/lenguages.h"

namespace vellorin {

class OptionsMenu : public Behaviour {
public:
    struct Switch {
        Ref<Image> image;
        Picture off, on;

        void show(bool isOn) const { image->picture = isOn ? on : off; }
    };

    Switch sound, music, spanish, english, portuges;
    Ref<Object> buttonExit, buttonOptions;  // hidden while the panel is open

    void b_OptionButton();
    void b_Sound();
    void b_Music();
    void b_ActiveSpanish() { choose(Idioms::Spanish); }
    void b_ActiveEnglish() { choose(Idioms::English); }
    void b_ActivePortuges() { choose(Idioms::Portuges); }

    void start() override;

private:
    void UpdateUILenguages() const;
    void UpdateGuiMusics() const;
    static void choose(Idioms language);
};

}  // namespace vellorin
