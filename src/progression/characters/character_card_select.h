// A card of the collection screen. In the grid it is a place, face down or holding an owned card, and it shows that
// card's work: a countdown and, once that has run out, the button that collects the salary.
#pragma once

#include <array>

#include "presentation/enter_and_exit_effect.h"
#include "profile/watch.h"
#include "progression/characters/character_card_award.h"

namespace vellorin {

class CharacterCardSelect : public CharacterCardAward {
public:
    Ref<Object> cartaMask;           // the face
    std::array<Picture, 2> cardOff;  // the backs

    // Only the grid's cards have these.
    Ref<Label> level;
    Ref<EnterAndExitEffect> workOrStudy;  // the countdown's object
    Ref<Watch> myWatch;
    Ref<Object> botonCobrar;      // the collect button
    Ref<Object> botonCobrarWork;  // the sign that goes with it

    void OffCard(int wich);
    void ShowCard();
    bool getOff() const { return off; }
    void GoToWork();
    // Opens the work chest. The card counts as finished and unpaid until that chest is collected.
    void b_CobrarTiempoCumplido();

    void onEnable() override;

private:
    void showWork();
    void startCountdown();
    void showCollect(bool shown) const;

    bool off = true;  // face down
};

}  // namespace vellorin
