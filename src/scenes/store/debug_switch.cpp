// The faint switch in the lobby's top bar and the developers' panel that drops from it.
#include "build_settings.h"
#include "lobby/debug_mode.h"
#include "lobby/debug_panel.h"
#include "scenes/store/store_scene.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

// Takes the mode because the cross must call DesactiveDebug on it. The plate is returned hidden,
// for the caller to store in the mode.
Object& addPanel(LobbyScene& lobby, DebugMode& mode) {
    Object& plate = image(lobby.panel, "ui/hud", {.at = {200, 101}, .size = {580, 338}}).object();
    plate.hide();
    plate.add<Touchable>();
    springUp(plate);

    auto& panel = plate.add<DebugPanel>();
    float y = 159;
    // Moves y down 38 before it places a line, so the order of calls is the order on the plate:
    // the first four lines land at 121, 83, 45 and 7, and the advert status at -31.
    const auto nextLine = [&]() -> Label& {
        return label(plate, "", text::body.sized(22).aligned(Align::left), {.at = {-10, y -= 38}, .size = {500, 36}});
    };
    for (Ref<Label>* line : {&panel.countChestColected, &panel.currentSession, &panel.currentTanda, &panel.statusIAP}) {
        *line = nextLine();
    }
    // This object hangs from the lobby's root and not from the plate, so it is not part of what
    // hiding the plate hides; only its line of text is.
    auto& advertStatus = group(lobby.root, "Advert status").add<RewaredVideoAds>();
    advertStatus.gameId = build::videoGameId;
    advertStatus.textVideoReward = nextLine();
    Object& grant = blankButton(plate, "PayCoins", style::confirm, {.at = {0, -107}, .size = {500, 72}})
                        .onTap(panel, &DebugPanel::PayCoins)
                        .onTap(lobby.manager, &LobbyManager::UpdateAllBarsGui)
                        .object();
    Object& amounts = row(grant, {.at = {0, 5}});
    // These figures are plain text, so they must be changed by hand if PayCoins is made to grant
    // other amounts.
    amount(amounts, "icons/coin", "+100000", {.size = {170, 40}});
    amount(amounts, "icons/diamond", "+500", {.size = {120, 40}});
    amount(amounts, "icons/star", "+50", {.size = {104, 40}});
    crossButton(plate, "DesactiveDebug", {276, 141}).onTap(mode, &DebugMode::DesactiveDebug);
    return plate;
}

}  // namespace

void addDebugSwitch(LobbyScene& lobby) {
    Button& control = touchArea(lobby.panel, "b_TouchingDebugMode", {.at = lobbyPlace::debugSwitch, .size = {64, 64}});
    auto& mode = control.object().add<DebugMode>();
    control.onTap(mode, &DebugMode::b_TouchingDebugMode);
    mode.colorOff = palette::lilac.withAlpha(0.16f);
    mode.colorOnButton = palette::white;
    mode.colorNutOnButton = palette::gold;
    mode.buton = image(control.object(), style::plain.round, {.size = {56, 56}});
    mode.butonNut = image(control.object(), "icons/wrench", {.size = {34, 34}});
    // Needs the colours and both images set above, and gives the switch its faint look from the
    // start.
    mode.buton->color = mode.butonNut->color = mode.colorOff;
    mode.debugPanel = addPanel(lobby, mode);
}

}  // namespace vellorin
