/*
 * Turns bought lines into pearls and full bars into chests that are owed, then pays those one at a
 * time. A full bar raises the stored debt, a lead-in follows, and the chest opens once the machine
 * is at rest. When the chest has paid, its callback lowers the debt and starts on the next one, if
 * there is one.
 */
#include "progression/lines/lines_bar.h"

#include <algorithm>

#include "presentation/effect_manager_2d.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"

namespace vellorin {
namespace {

constexpr int newPearlEffect = 1, fullBarEffect = 3;

// Never more than the bars that were completed, whatever is stored.
int chestsOwed() {
    const int stored = prefs().getInt(keys::lineChestsOwed(profile().currentSlot), 0);
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow.
    return std::clamp(stored, 0, std::max(profile().GetTotalRewardBarLineCount(), 0));
}

void setChestsOwed(Slots machine, int count) {
    prefs().setInt(keys::lineChestsOwed(machine), count);
}

bool machineIsBusy() {
    const GameData& data = *GameData::data;
    return !data.atRest() || data.countingUp() || GameManager::gameManager->leaving();
}

}  // namespace

void LinesBar::start() {
    if (profile().challenges->playingChallenge) return;
    Actualize();
    completeFullBar();
    PrepararCofreParaCobrar();
}

void LinesBar::Actualize() {
    const int countPerlas = profile().GetBarLineCount();
    for (std::size_t each = 0; each < perlas.size(); ++each) {
        perlas[each]->setActive(static_cast<int>(each) < countPerlas);
    }
    if (const int completed = profile().GetTotalRewardBarLineCount(); completed > 0) {
        // Before the first completed bar the picture is left as it is.
        chestLine->picture = rewards[completed == 1 ? 0 : 1];
    }
}

void LinesBar::PonerNuevaPerla() {
    // A line bought within the three seconds below could find the bar still full, so that bar is
    // turned into a chest before the new pearl is added.
    completeFullBar();
    profile().AddBarLine();
    const int count = std::clamp(profile().GetBarLineCount(), 1, static_cast<int>(perlas.size()));
    const Object& pearl = *perlas[static_cast<std::size_t>(count - 1)];
    EffectManager2D::instance->ActiveEfect(newPearlEffect, pearl.worldPosition(), 1.5s);
    after(3s, [this] {
        // Draws the full bar before completeFullBar empties it, so the fifth pearl is seen.
        // CobrarCofre draws it again later.
        Actualize();
        completeFullBar();
        PrepararCofreParaCobrar();
    });
}

void LinesBar::completeFullBar() {
    // Read before the bar is reset, so the cap in chestsOwed rests on the bars counted up to then.
    const int owed = chestsOwed();
    if (profile().CheckAndResetBarLine()) setChestsOwed(profile().currentSlot, saturatingAdd(owed, 1));
}

void LinesBar::PrepararCofreParaCobrar() {
    // The exchange sets the flag and returns its old value, so a second call during a payment does
    // nothing. A chest earned meanwhile is picked up when the current one settles.
    if (chestsOwed() == 0 || std::exchange(chestUnderWay_, true)) return;
    after(1s, [] { EffectManager2D::instance->ActiveEfect(fullBarEffect, 0s); });
    after(2s, [this] { CobrarCofre(); });
}

void LinesBar::CobrarCofre() {
    GameManager::gameManager->CancelAutoSpin();
    if (machineIsBusy()) {
        // Tries again until the machine is free. Automatic spins are cancelled on each try, as
        // they would keep it busy.
        after(0s, [this] { CobrarCofre(); });
        return;
    }
    // The machine is captured by value, because the player may be elsewhere when the chest has
    // paid. The debt is lowered even if this bar is gone by then.
    const auto settle = [bar = Ref(*this), machine = profile().currentSlot] {
        setChestsOwed(machine, std::max(prefs().getInt(keys::lineChestsOwed(machine), 0), 1) - 1);
        if (!bar) return;
        bar->chestUnderWay_ = false;
        bar->PrepararCofreParaCobrar();
    };
    playSound(GameSounds::openChest);
    // Chests are paid in order. With two bars completed and both owed this is 0, a line chest;
    // after that one settles it is 1, a silver chest.
    const int paidBefore = profile().GetTotalRewardBarLineCount() - chestsOwed();
    if (paidBefore == 0) {
        ManagerChest::instance->PayChest(Chests::LineChest, settle);
    } else {
        const Chests kind = paidBefore == 1 ? Chests::StoreCharacterSilverChest : Chests::StoreCharacterGoldChest;
        ManagerChest::instance->PayStoreChest(kind, true, settle);
    }
    Actualize();
}

}  // namespace vellorin
