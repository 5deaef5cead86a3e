#include "progression/chests/bubble_bonus_manager.h"

#include "platform/engine.h"
#include "profile/manager_sounds.h"
#include "progression/chests/max_chest.h"
#include "slot/game_manager.h"

namespace vellorin {

void BubbleBonusManager::onEnable() {
    stars_.LoadValue();
    SetBubble();
    if (const auto full = stars_.CompletedBubble()) {
        PayBubbleBonus(*full);
    } else if (BubbleStars::owed()) {
        ShotEffectPutStar();
    }
}

void BubbleBonusManager::SetBubble() {
    for (std::size_t each = 0; each < bubble.size(); ++each) {
        bubble[each]->object().setActive(!paidInThisVisit_[each]);
        if (!paidInThisVisit_[each]) bubble[each]->rewind();
    }
    for (std::size_t star = 0; star < onStar.size(); ++star) {
        const bool lit = stars_.lit(static_cast<int>(star));
        onStar[star]->setActive(lit);
        onGlowStar[star]->setActive(lit);
    }
}

void BubbleBonusManager::ShotEffectPutStar() {
    fotTheEffect.clear();
    for (const auto& star : onStar) {
        if (!star->activeSelf()) fotTheEffect.push_back(star);
    }
    countEffects = 0;
    StarEffect();
}

void BubbleBonusManager::StarEffect() {
    const int pick = randomRange(0, static_cast<int>(fotTheEffect.size()));
    const Ref<Object> star = fotTheEffect[static_cast<std::size_t>(pick)];
    star->show();
    tween(*star).colorTo({1, 0, 0}, 0.2s).onComplete([this, star] { ReturnTheColor(*star); });
    playSound(GameSounds::bubbleBonusEffect);
    const Seconds flash = countEffects < 3 ? 0.6s : countEffects < 6 ? 0.3s : 0.15s;
    after(flash, [this, star] {
        star->hide();
        ++countEffects < MAXIMUMEFFECTS ? StarEffect() : PayNewStar();
    });
}

void BubbleBonusManager::ReturnTheColor(Object& star) {
    tween(star).colorTo({}, 0.1s);
}

void BubbleBonusManager::PayNewStar() {
    playSound(GameSounds::bubbleBonusPutStarEffect);
    const auto star = static_cast<std::size_t>(stars_.lightNext());
    onStar[star]->show();
    onGlowStar[star]->show();
    tween(*onStar[star]).punchScale(Vec3::all(2), 0.5s, 1, 1);
    if (const auto full = stars_.CompletedBubble()) {
        after(0.5s, [this, full] { PayBubbleBonus(*full); });
    } else {
        GameManager::gameManager->MessagePayNow();
    }
}

void BubbleBonusManager::PayBubbleBonus(std::size_t wich) {
    stars_.pay(wich);
    paidInThisVisit_[wich] = true;
    bubble[wich]->play();
    playSound(GameSounds::bubbleBonusDone);
    after(2s, [this, wich] {
        playSound(GameSounds::bubbleBonusPay);
        bubble[wich]->object().hide();
        maxChest->UpdatePriceToPay();
    });
}

}  // namespace vellorin
