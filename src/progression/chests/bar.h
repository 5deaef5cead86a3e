// The spin-points bar. Every spin earns a point and twenty-five earn a spin chest. In a machine a full bar offers to
// collect the chest in the lobby or, from the ninth session on, to save it toward the MAX chest and play on. In the
// lobby it opens the chest. The profile keeps the points; the bar only follows them.
#pragma once

#include <array>

#include "platform/graphics.h"
#include "presentation/movers.h"
#include "profile/session.h"
#include "progression/zone.h"

namespace vellorin {

class MaxChest;

class Bar : public Behaviour {
public:
    static constexpr float valueToAdd = 8.2f;  // the length of the fill for each point
    static constexpr int currentLimit = spinsPerSession;

    Zone myBarType = Zone::InGame;
    Ref<Object> comunBar;               // the bar while it fills
    Ref<Image> bar;                     // its fill, as long as the limit's points
    std::array<Picture, 3> barsImages;  // of the fill: at first, from 16 points, and from 21
    Ref<Label> textMesh;
    Ref<Object> BarFull;                       // the panel of a full bar, with the collect control
    Ref<SimpleZoomEffect> counterChestsSaved;  // the badge with the number of saved chests
    Ref<Label> countChestsSavedText;

    // Only in a machine.
    Ref<Object> buttonSaved;
    Ref<MaxChest> maxChest;
    bool autoActiveMaxChest = false;  // the next enabling shows the MAX chest again

    // A spin has ended.
    void B_AddToBar();
    void OnBarFull(bool onlyGoToCollect = false);
    void B_SaveChest();
    void B_GoToCollect();
    // Clears the points of a chest that has been saved or paid.
    void B_CollectAward();
    void ResetBar();
    void UpdateBarColor();

    void onEnable() override;
    void start() override;

private:
    void showProgress();
    void showSavedBadge();
    void addSavedChest();

    int countSavedChestInCurrentSession = 0;
};

}  // namespace vellorin
