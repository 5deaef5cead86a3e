#include "slot/reels/card_movement.h"

#include "profile/manager_sounds.h"
#include "results/grid.h"

namespace vellorin {

void CardMovement::fallTo(float travelled) {
    const auto height = [&] { return restHeight_ - travelled + static_cast<float>(wraps_) * lapLength(); };
    while (height() <= refeDown) {
        ++wraps_;
        VuelveAEmpezar();
    }
    object().position.y = height();
}

void CardMovement::settleAt(float depth) {
    wraps_ = 0;
    object().position.y = restHeight_ - depth;
}

void CardMovement::land() {
    if (!sale) return;
    if (myCard->ID == symbol::Bonus) {
        ManagerSounds::instance->PlayBonus();
        tween().punchScale(Vec3::all(0.1f), 0.3s, 1, 1).ease(Ease::OutSine);
    }
    if (posicion == static_cast<int>(rowCount) - 1) ManagerSounds::instance->PlayRieles();
}

}  // namespace vellorin
