// The panel of the bubble bonus, beside the MAX chest. The star that a MAX chest lights, and the raise of a bubble that
// it fills, are stored as the chest is credited; the panel shows them the next time it is shown: a light runs over the
// unlit stars and comes to rest on the new one, and a bubble that it filled then bursts and raises the pay on show.
// A show that a closed game or a hidden panel cut short is shown again at the next showing. A bubble that has burst
// stays away for the rest of the visit.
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

    bool showsLit(int star) const;
    void SetBubble();
    void ShotEffectPutStar();
    void StarEffect();
    void ReturnTheColor(Object& star);
    void PayNewStar();
    void PayBubbleBonus(std::size_t wich);

    BubbleStars stars_;
    std::optional<BubbleStars::OnShow> onShow_;
    std::vector<Ref<Object>> fotTheEffect;  // the unlit stars
    int countEffects = 0;
    std::array<bool, BubbleStars::bubbles.size()> paidInThisVisit_{};
};

}  // namespace vellorin
