// The fixture of journeys that open chests.
#pragma once

#include "progression/chests/manager_chest.h"
#include "support/machine_journey.h"

namespace vellorin {

class ChestJourney : public MachineJourney {
protected:
    // A player in the lobby who owns Wanda, by default late enough to save chests and too early for the up-sell.
    void arrive(PreferenceMap stored = {}) {
        stored.insert({{"CurrentSession", 9}, {"Wanda", 1}, {"MainCharacter", "Wanda"}, {"money", 10000}});
        launch({.prefs = stored});
        wait(0.5s);
    }

    void enterFruits() {
        tapWhenReady("ClickEnterInTheGame");
        waitUntil([&] { return game().scene() == 1; });
        wait(1s);
    }

    // Touches whatever moves the chest on show along, until only collecting is left.
    void openChest(Where where = Where::current()) {
        const auto advance = [&] {
            if (hasControl("Collect")) return true;
            for (const char* control : {"Next", "StartPayChest", "B_GetWinnerCard(1)"}) game().tap(control);
            return false;
        };
        waitUntil(advance, patience, where);
    }

    // With a hasty second touch in the same frame.
    void collectChest(Where where = Where::current()) {
        openChest(where);
        const Ref<Button> collect = engine().find("Collect")->get<Button>();
        collect->tapped.subscribe(*collect, [collect, again = true]() mutable {
            if (std::exchange(again, false)) collect->click();
        });
        tap("Collect", where);
    }

    static ManagerChest& chests() { return *ManagerChest::instance; }
};

}  // namespace vellorin
