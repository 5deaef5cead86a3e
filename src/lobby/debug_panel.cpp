/*
 * Copies the profile and the purchasing status into labels once, in start, and grants currencies
 * to the same profile.
 */
#include "lobby/debug_panel.h"

#include <array>
#include <utility>

#include "profile/user_data.h"
#include "store/iap_manager.h"

namespace vellorin {
namespace {

// A group outside 0 to 3 gives an empty name and never indexes past the table: 2 gives "veryhard",
// 4 gives "".
std::string nameOfGroup(int group) {
    constexpr std::array names{"hard", "normal", "veryhard", "facil"};
    return group >= 0 && std::cmp_less(group, names.size()) ? names[static_cast<std::size_t>(group)] : "";
}

}  // namespace

void DebugPanel::start() {
    const UserData& data = profile();
    countChestColected->text = "-Cantidad de cofres cobrados: " + std::to_string(data.CantidadDeCofresCobrados());
    currentSession->text = "-Session actual: " + nameOf(data.CurrentSession());
    // One is added so that the first is shown as 1; 1LL does the sum in long long, beyond the
    // reach of int overflow.
    currentTanda->text =
        "Current tanda: " + std::to_string(data.PlayingSessions() + 1LL) + " " + nameOfGroup(data.ResultsGroups());
    statusIAP->text = IAPManager::instance->statusIAP;
}

void DebugPanel::PayCoins() {
    profile().AddMoney(100000);
    profile().AddDiamond(500);
    profile().AddStars(50);
}

void KeyNudgeTest::start() {
    logLine("hola mundo");
}

void KeyNudgeTest::update() {
    logLine("hola de nuevo");
    if (engine().input().keyWentDown('0')) object().setWorldPosition(object().worldPosition() + Vec3{worldUnit, 0});
}

}  // namespace vellorin
