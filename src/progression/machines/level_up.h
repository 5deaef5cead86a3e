// One machine's tile in the lobby. It shows the machine locked with its price in coins, or its level with the price of
// the next one in stars. From it the player unlocks the machine, raises its level and enters it.
#pragma once

#include <optional>
#include <span>

#include "platform/graphics.h"
#include "presentation/informative_bar.h"
#include "profile/machines.h"

namespace vellorin {

class LevelUp : public Behaviour {
public:
    Slots mySlot = Slots::None;
    TheScene myScenePath = TheScene::SceneTheLobby;
    std::span<const int> costToLevelUp;  // stars; entry L - 1 leads from level L to the next
    int myCostForUnlocked = 0;           // coins

    Ref<Image> imageMain;  // the machine's picture; its object carries a SimpleZoomEffect
    Color mainColor, blackColor, heavyBlackColor;
    Ref<Object> containerBlockedLevel, containerLevelData;
    Ref<Object> buttonICan, buttonICant;  // the level-up button, and its look while the stars fall short
    Ref<Object> efectDontLevelFive;       // the flash of the latter
    Ref<Label> textLevelUp, textCostNextLevel, textCostUnlocked;
    Ref<Object> starImage, starImageMax;
    Ref<Object> effectUnlokedThisSlot, effectLevelUp;  // glows, each with an EffectImageSimple
    Ref<Object> particleEffectNewLevel, particleEffect;
    Ref<InformativeBar> coins, barStars;
    Ref<Object> eventSistem;
    EventList doSomethingAwasomeJustClick, doSomethingAwasome;  // when a level is bought, and when its show is over
    EventList unlocked;  // when the machine has been bought, not when the purchase is refused
    Event<bool> focusChanged;

    // The stars that lead on from this level; none for a locked machine or one at the top.
    std::optional<int> priceAt(int level) const;
    // Whether this is the carousel's focused tile.
    bool isMain() const { return main; }
    void setMain(bool focused);

    void Check();
    void BuyThisSlot();
    void NextLevel();
    void b_ShootICant();
    void ClickEnterInTheGame();
    void OnMainColor() { tint(mainColor); }
    void OnMBlackColor() { tint(blackColor); }
    void OnHeavyBlackColor() { tint(heavyBlackColor); }

    void onEnable() override { Check(); }
    void onDisable() override;

private:
    void tint(Color color);
    void celebrateLevel();
    void endLevelShow();

    bool main = false;
    bool showingLevel_ = false;
    Wait disableDontAgain;
};

}  // namespace vellorin
