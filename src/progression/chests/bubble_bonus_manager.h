// The panel of the bubble bonus, beside the MAX chest. Whenever it is shown with a star owed, a light runs over the
// unlit stars and the next one is lit; a bubble that is full then bursts and pays. What a closed game or a hidden panel
// left undone is done at the next showing. A bubble that has paid stays away for the rest of the visit.
#pragma once

#include <array>

#include "platform/animator.h"
#include "progression/chests/bubble_stars.h"

namespace vellorin {

class MaxChest;

class BubbleBonusManager : public Behaviour {
public:
    std::array<Ref<Object>, BubbleStars::starCount> onStar, onGlowStar;
    std::array<Ref<Animator>, BubbleStars::bubbles.size()> bubble;  // each plays its bubble's burst
    Ref<MaxChest> maxChest;

    void StartBubbleBonus() { object().show(); }
    void BubbleBonusOff() { object().hide(); }

    void onEnable() override;

private:
    static constexpr int MAXIMUMEFFECTS = 10;

    void SetBubble();
    void ShotEffectPutStar();
    void StarEffect();
    void ReturnTheColor(Object& star);
    void PayNewStar();
    void PayBubbleBonus(std::size_t wich);

    BubbleStars stars_;
    std::vector<Ref<Object>> fotTheEffect;  // the unlit stars
    int countEffects = 0;
    std::array<bool, BubbleStars::bubbles.size()> paidInThisVisit_{};
};

}  // namespace vellorin
