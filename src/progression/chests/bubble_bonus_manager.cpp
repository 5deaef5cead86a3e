/*
 * Plays the show that BubbleStars has noted, without paying anything itself. On enabling it brings
 * the stored state up to date, draws the stars as they were before the show, then runs ten flashes
 * over the unlit stars, lights the new one and bursts a bubble that it filled. Each step starts
 * the next through a timer, and onShow_ must stay set until the last, which also clears the stored
 * note.
 */
#include "progression/chests/bubble_bonus_manager.h"

#include "platform/engine.h"
#include "profile/manager_sounds.h"
#include "progression/chests/max_chest.h"
#include "slot/game_manager.h"

namespace vellorin {

void BubbleBonusManager::onEnable() {
    // Must come before LoadValue: catchUp changes the store through an object of its own, and
    // stars_ is a copy read from there. Likewise onShow_ is read before SetBubble, since showsLit
    // depends on it.
    BubbleStars::catchUp();
    stars_.LoadValue();
    onShow_ = BubbleStars::onShow();
    SetBubble();
    if (!onShow_) return;
    if (onShow_->star >= 0) {
        ShotEffectPutStar();
    } else {
        PayBubbleBonus(*onShow_->bubble);
    }
}

// Until the show reaches them, the star last lit is out and the bubble that it filled still holds its stars.
bool BubbleBonusManager::showsLit(int star) const {
    if (!onShow_) return stars_.lit(star);
    if (star == onShow_->star) return false;
    if (onShow_->bubble) {
        // Paying has already put these stars out in the store. If star 2 filled the first bubble,
        // stars 0 and 1 are still drawn lit and star 2 dark.
        const BubbleStars::Bubble& paid = BubbleStars::bubbles[*onShow_->bubble];
        if (star >= paid.firstStar && star < paid.firstStar + paid.stars) return true;
    }
    return stars_.lit(star);
}

void BubbleBonusManager::SetBubble() {
    for (std::size_t each = 0; each < bubble.size(); ++each) {
        bubble[each]->object().setActive(!paidInThisVisit_[each]);
        if (!paidInThisVisit_[each]) bubble[each]->rewind();
    }
    for (std::size_t star = 0; star < onStar.size(); ++star) {
        const bool lit = showsLit(static_cast<int>(star));
        onStar[star]->setActive(lit);
        onGlowStar[star]->setActive(lit);
    }
}

void BubbleBonusManager::ShotEffectPutStar() {
    fotTheEffect.clear();
    for (const auto& star : onStar) {
        // The new star is still dark here, so the list holds at least that one and the random pick
        // has something to choose from.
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
    // Three flashes of 0.6 s, three of 0.3 s and four of 0.15 s make a run of 3.3 s that quickens
    // toward its end.
    const Seconds flash = countEffects < 3 ? 0.6s : countEffects < 6 ? 0.3s : 0.15s;
    after(flash, [this, star] {
        star->hide();
        ++countEffects < MAXIMUMEFFECTS ? StarEffect() : PayNewStar();
    });
}

void BubbleBonusManager::ReturnTheColor(Object& star) {
    tween(star).colorTo({}, 0.1s);
}

// The star was lit when its chest was credited.
void BubbleBonusManager::PayNewStar() {
    playSound(GameSounds::bubbleBonusPutStarEffect);
    const auto star = static_cast<std::size_t>(onShow_->star);
    onStar[star]->show();
    onGlowStar[star]->show();
    tween(*onStar[star]).punchScale(Vec3::all(2), 0.5s, 1, 1);
    if (const auto full = onShow_->bubble) {
        after(0.5s, [this, full] { PayBubbleBonus(*full); });
    } else {
        // The note is cleared only once the star is shown; a game closed during the flashes finds
        // it again.
        BubbleStars::shown();
        onShow_.reset();
        GameManager::gameManager->MessagePayNow();
    }
}

// The bubble paid when its last star was lit; this shows it bursting and the pay that it raised.
void BubbleBonusManager::PayBubbleBonus(std::size_t wich) {
    bubble[wich]->play();
    playSound(GameSounds::bubbleBonusDone);
    after(2s, [this, wich] {
        playSound(GameSounds::bubbleBonusPay);
        paidInThisVisit_[wich] = true;
        bubble[wich]->object().hide();
        // topPayShown holds the raise back until this call, so the price is updated after it.
        BubbleStars::shown();
        onShow_.reset();
        maxChest->UpdatePriceToPay();
    });
}

}  // namespace vellorin
