// Shows one of the player's balances, counts it up when a prize is paid and flashes when a price cannot be. It only
// reads the profile. To pay a prize: set the currency, call `SetHowMuchIHaveToPay`, and only then credit the profile,
// before or after `B_ShootEffectAdd`. The count runs from the balance of that moment up to the new one, never past it.
#pragma once

#include <optional>

#include "platform/graphics.h"
#include "presentation/salable_object.h"
#include "profile/user_data.h"

namespace vellorin {

class InformativeBar : public Behaviour, public ISalableObject<int> {
public:
    Consumibles myConsumible = Consumibles::money;
    Ref<Label> countThis;          // punched by 2 at the end of a count: give its object a small `punchGain`
    Ref<Object> imageEffectNoHay;  // the "not enough" overlay; may be empty
    Ref<Object> imageEffect;       // the glow of a count; may be empty
    int howMuchIHaveToPay = 0;
    bool dontShow = false;  // hide the bar instead of counting

    void StartSet() override;
    void UpdateGui();
    void SetType(Consumibles typeConsumible) { myConsumible = typeConsumible; }
    // Announces the prize that the next count adds. A count still under way is dropped.
    void SetHowMuchIHaveToPay(int add);
    // Shows the bar and, 0.3 s later, counts up.
    void B_ShootEffectAdd();
    // From `B_ShootEffectAdd` until the count has ended.
    bool counting() const { return state_ != State::idle; }
    // Ends the count at once, on its final number.
    void FinishEffect();
    void ShootEffectBlendImages();

    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;

private:
    enum class State { idle, waiting, counting };

    void ShootEffectAdd();
    void stop();
    void show(int number);
    void fadeGlowTo(float alpha);
    int finalNumber() const;

    State state_ = State::idle;
    std::optional<int> balanceBeforePrize_;
    int initialNumber = 0;  // on show
    int finishNumber = 0;
    float acumulativeTime = 0;
};

}  // namespace vellorin
