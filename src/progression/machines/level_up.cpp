/*
 * Keeps one machine's tile in step with the profile's level for mySlot: 0 or less means locked,
 * and a level with an entry in costToLevelUp can still be raised. Check redraws labels and buttons
 * from that state; the purchases change the profile first and redraw afterwards. Raising a level
 * also starts a two-second show, during which eventSistem is hidden and showingLevel_ is set, and
 * endLevelShow undoes both.
 */
#include "progression/machines/level_up.h"

#include <utility>

#include "lobby/lobby_manager.h"
#include "presentation/color_effects.h"
#include "presentation/effect_manager_2d.h"
#include "presentation/enter_and_exit_effect.h"
#include "presentation/flash.h"
#include "presentation/movers.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {
namespace {

constexpr Localized levelWord{.es = "Nivel ", .pt = "Nível ", .en = "Level "};
constexpr Localized topLevel{.es = "Nivel Máximo", .pt = "Nível Máximo", .en = "Max Level"};
constexpr Localized gratis{.es = "GRATIS", .pt = "FREE", .en = "FREE"};

void setGlow(Object& glow, bool on) {
    glow.get<EffectImageSimple>()->setEnabled(on);
    glow.setActive(on);
}

void setEntry(const Object& object, bool on) {
    object.get<EnterAndExitEffect>()->setEnabled(on);
}

}  // namespace

std::optional<int> LevelUp::priceAt(int level) const {
    // std::cmp_greater compares the signed level with the unsigned size correctly. With four
    // prices, level 4 reads entry 3 and level 5 has none.
    if (level < 1 || std::cmp_greater(level, costToLevelUp.size())) return std::nullopt;
    return costToLevelUp[static_cast<std::size_t>(level - 1)];
}

void LevelUp::setMain(bool focused) {
    main = focused;
    focusChanged.raise(focused);
}

void LevelUp::Check() {
    const int level = profile().GetMyLevel(mySlot);
    const bool locked = level <= 0;
    const auto price = priceAt(level);
    containerBlockedLevel->setActive(locked);
    containerLevelData->setActive(!locked);
    textCostUnlocked->text = myCostForUnlocked == 0 ? gratis.str() : std::to_string(myCostForUnlocked);

    textLevelUp->text = price ? levelWord.str() + std::to_string(level) : topLevel.str();
    textCostNextLevel->text = price ? std::to_string(*price) : "";
    starImage->setActive(price.has_value());
    starImageMax->setActive(!price);
    // Without a price both buttons stay off. At a price of 10, 10 stars show buttonICan and 9 show
    // buttonICant.
    buttonICan->setActive(price && profile().Stars() >= *price);
    buttonICant->setActive(price && profile().Stars() < *price);
}

void LevelUp::BuyThisSlot() {
    // Only the focused tile sells, and a machine that already has a level is not charged for
    // again.
    if (!main || profile().GetMyLevel(mySlot) > 0) return;
    if (!profile().CanIRest(myCostForUnlocked)) {
        coins->ShootEffectBlendImages();
        return playSound(MenuSounds::itCanNot);
    }
    profile().AddMoney(-myCostForUnlocked);
    profile().LevelUpSlot(mySlot);
    coins->UpdateGui();
    playSound(MenuSounds::unlockedNewLevel);
    setEntry(*containerLevelData, true);
    particleEffectNewLevel->show();
    after(0s, [this] { setGlow(*effectUnlokedThisSlot, true); });
    after(3s, [this] { setGlow(*effectUnlokedThisSlot, false); });
    Check();
    unlocked.raise();
}

void LevelUp::NextLevel() {
    const auto price = priceAt(profile().GetMyLevel(mySlot));
    // The stars may have changed since Check last set the buttons, so they are compared again; a
    // refusal only redraws the tile.
    if (!price || profile().Stars() < *price) return Check();
    playSound(MenuSounds::sendStar);
    profile().currentSlot = mySlot;
    profile().LevelUpSlot(mySlot);
    profile().AddLinePoints(mySlot);
    // The price was read before LevelUpSlot; asking priceAt again here would look up the level
    // just reached.
    profile().AddStars(-*price);
    profile().SaveGoal(dailyGoal::raiseLevel);
    barStars->UpdateGui();
    barStars->ShootEffectBlendImages();

    showingLevel_ = true;
    eventSistem->hide();
    doSomethingAwasomeJustClick.raise();
    EffectManager2D::instance->ActiveEfect(0, 0s);
    // The tile's labels keep the old level for this second, until celebrateLevel calls Check.
    after(1s, [this] { celebrateLevel(); });
    after(2s, [this] {
        endLevelShow();
        doSomethingAwasome.raise();
    });
}

void LevelUp::celebrateLevel() {
    imageMain->object().get<SimpleZoomEffect>()->enable();
    setGlow(*effectLevelUp, true);
    particleEffect->show();
    Check();
    for (const auto& text : {textLevelUp, textCostNextLevel}) setEntry(text->object(), true);
    playSound(MenuSounds::levelUp);
}

void LevelUp::endLevelShow() {
    // Cleared here so that a later onDisable does not end the same show again.
    showingLevel_ = false;
    setGlow(*effectLevelUp, false);
    particleEffect->hide();
    for (const auto& text : {textLevelUp, textCostNextLevel}) setEntry(text->object(), false);
    eventSistem->show();
}

// Hidden in the middle of the show, it would leave all input paused.
void LevelUp::onDisable() {
    if (showingLevel_) endLevelShow();
}

void LevelUp::b_ShootICant() {
    // Clicks within 0.6 s of a flash are ignored, so it is not restarted halfway.
    if (disableDontAgain.pending()) return;
    efectDontLevelFive->alpha = 0;
    efectDontLevelFive->show();
    flash(*efectDontLevelFive);
    disableDontAgain = after(0.6s, [this] { efectDontLevelFive->hide(); });
}

void LevelUp::ClickEnterInTheGame() {
    if (!main) return;
    if (profile().GetMyLevel(mySlot) <= 0) return playSound(MenuSounds::itCanNot);
    imageMain->object().get<SimpleZoomEffect>()->enable();
    // Both are written before EnterInTheGame is called, so the profile already names the chosen
    // machine by then.
    profile().currentSlot = profile().prevSlot = mySlot;
    LobbyManager::find()->EnterInTheGame(myScenePath);
}

void LevelUp::tint(Color color) {
    if (imageMain) tween(imageMain->object()).colorTo(color, 0.3s);
}

}  // namespace vellorin
