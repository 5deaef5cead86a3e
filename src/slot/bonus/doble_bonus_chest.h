// The reward of a full double-bonus meter: five face-down cards, of which the player picks one. All five are then
// turned over, and the chest closes by itself. It pays nothing: the picked prize goes back to the bonus game on screen,
// at the pick, so that a game closed before the chest is owed it. The hand is kept from the frame of the deal to that
// of the pick (see dealt_chests.h): a game closed on it brings the chest back, with the same hand, when its machine is
// next entered, and that chest, with no bonus game behind it, pays the prize itself.
#pragma once

#include <array>
#include <optional>

#include "platform/touch.h"
#include "presentation/enter_and_exit_effect.h"
#include "presentation/fade_in.h"
#include "presentation/informative_bar.h"
#include "progression/chests/chest_screen.h"

namespace vellorin {

class DobleBonusChest : public ChestScreen {
public:
    static constexpr std::size_t cardCount = 5;
    static constexpr std::array<Consumibles, cardCount> currencies{
        Consumibles::diamond, Consumibles::diamond, Consumibles::money, Consumibles::money, Consumibles::star};

    std::array<Ref<Button>, cardCount> cards;
    std::array<Ref<Object>, cardCount> cardsSecondStep;  // their faces
    std::array<Ref<Label>, cardCount> resultLabels;
    Ref<Label> awardLabel;
    Ref<Label> title;  // carries an EnterAndExitEffect
    Ref<EnterAndExitEffect> descriptionDown;
    Ref<InformativeBar> bar;
    Ref<Label> descriptionBar;
    Ref<Image> iconFinalScreen, iconBar;
    Picture diamondSprite, starSprite, coinSprite;
    Ref<FadeIn> screenInicial;  // fades the screen out at the end
    Event<std::size_t> picked;

    void PlaySoundOpenChest();
    // Picks a card, 0 to 4.
    void Continue(int cardNumber);
    void Collect();

    void start() override;
    // Whether a chest of this machine was dealt and not picked from, as when the game was closed on its hand.
    static bool dealtIn(Slots machine);

private:
    void announce(std::size_t card);
    void turnCardsOver();
    int award(Consumibles currency) const;

    std::array<int, cardCount> prizes_{};
    std::optional<std::size_t> pickedCard_;
    Slots machine_ = Slots::None;
    bool alone_ = false;  // brought back with no bonus game behind it
    bool prizeOwed_ = false;
};

}  // namespace vellorin
