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
    image(card, "ui/hud", {.at = {-14, -4}, .size = {152, 118}});
    sway(image(card, "goods/vip", {.at = {-14, 26}, .scale = 0.5f}).object(), 4, 3s);
    particles(card, fx::twinkles({120, 60}, 4), {-14, 30});

    auto& passport = holder.add<VipPassportCard>();
    passport.cardVipPassport = card;
    passport.daysText = label(card, "", text::number.sized(26), {.at = {-14, -30}, .size = {120, 32}});
    passport.VipPassportWatch = countdown(card, tuning::vipDayHours, {.at = {-14, -62}, .size = {156, 34}});
}

}  // namespace vellorin
