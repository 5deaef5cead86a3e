// The VIP passport at the lobby's edge, with the days it has left and the countdown of the current one.
#include "progression/vip/vip_passport_card.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/tuning.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"

namespace vellorin {

void addVipCard(LobbyScene& lobby) {
    Object& holder = group(lobby.panel, "VIP passport", {.at = lobbyPlace::vipCard});
    Object& card = group(holder, "Card");
    springUp(card);
    sway(image(card, "goods/vip", {.at = {0, 16}, .scale = 0.62f}).object(), 3, 3s);
    particles(card, fx::twinkles({100, 100}, 4), {0, 16});

    auto& passport = holder.add<VipPassportCard>();
    passport.cardVipPassport = card;
    passport.daysText = label(card, "", text::prize.sized(26), {.at = {0, -24}, .size = {110, 34}});
    passport.VipPassportWatch = countdown(card, tuning::vipDayHours, {.at = {-22, -56}, .size = {156, 34}});
}

}  // namespace vellorin
