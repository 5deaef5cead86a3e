/*
 * Builds the pop-up that sells refills and ties power-ups to it. addRefillPopup makes the frame,
 * showcase, diamond bar and offer, and hands the parts that change to PopUpBuy. sellRefill comes
 * afterwards with one power-up at a time, adds its picture to the shared showcase and links the
 * two in both directions.
 */
#include "scenes/machine/refill_popup.h"

#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"
#include "scenes/widgets/vip_button.h"

namespace vellorin {
namespace {

constexpr Localized title{.es = "Recarga tu poder", .pt = "Recarregue seu poder", .en = "Refill your power-up"};

// Positions are centres: the showcase, 240 wide, spans x from -320 to -80, and the description,
// 360 wide, from -50 to 310, so the columns stay 30 apart.
constexpr Vec2 showcaseAt{-200, 30};
constexpr float offerX = 130;

void addOffer(MachineScene& scene, Object& body, PopUpBuy& refill) {
    // Blank here, like the price below; PopUpBuy keeps both labels so that their text can follow
    // the product.
    refill.descriptionOfProduct = label(body, "", text::body.sized(28), {.at = {offerX, 88}, .size = {360, 110}});

    Object& buy = blankButton(body, "B_TryToBuyPowerUp", style::confirm, {.at = {offerX, -26}, .size = {340, 92}})
                      .onTap(refill, &PopUpBuy::B_TryToBuyPowerUp)
                      .object();
    caption(buy, words::buy, text::button.sized(32), {.at = {-68, 5}, .size = {150, 46}});
    refill.myPriceText = amount(buy, "icons/diamond", "", {.at = {84, 5}, .size = {124, 52}}, text::number.sized(38));
    refill.efect2D = hiddenBurst(buy, fx::sparks(palette::gold, 160), {104, 5}).object();

    const VipButton half =
        vipButton(body, "B_ShowedVideo", Zone::InGame, words::halfPrice, {.at = {offerX, -130}, .size = {340, 76}});
    half.control.onTap(refill, &PopUpBuy::B_ShowedVideo);
    springUp(half.control.object());
    refill.buttonShowAd = half.feedback;

    // Level with the buy button and near its right end, which lies at x = 300; move the two
    // together.
    scene.gameManager.handTuto4 = hand(body, "Hand at the refill", {offerX + 138, -26}, 50);
}

}  // namespace

PopUpBuy& addRefillPopup(MachineScene& scene) {
    const Popup panel = popup(scene.popups, "Power-up refill", title, {.size = {740, 440}});
    auto& refill = panel.root.add<PopUpBuy>();
    refill.buttonExit =
        closeButton(panel, "ClosePowerUpRefill").onTap(scene.gameManager, &GameManager::B_ReturnAStepTutorialPowerUp2);

    Object& showcase = image(panel.body, "ui/inset", {.at = showcaseAt, .size = {240, 220}}).object();
    // sellRefill finds the showcase by this name.
    showcase.name = "Showcase";
    rays(showcase, palette::gold.withAlpha(0.6f), {.size = {220, 220}});
    refill.informativeBar =
        currencyBar(panel.body, Consumibles::diamond, {.at = {showcaseAt.x + 8, -128}, .size = {220, 56}});
    addOffer(scene, panel.body, refill);
    return refill;
}

// Needs a pop-up from addRefillPopup: the showcase is looked up beside the exit button and
// dereferenced at once. The power-up must already have its thisPowerUp, the key under which its
// picture is filed.
void sellRefill(MachineScene& scene, PopUpBuy& refill, PowerUp& powerUp, Picture picture) {
    Object& showcase = *refill.buttonExit->object().parent()->child("Showcase");
    Object& product = image(showcase, picture, {.size = {180, 180}}).object();
    sway(product);
    refill.products[powerUp.thisPowerUp] = product;
    powerUp.popUpBuy = refill;
    // The hand is for those who can pay.
    powerUp.feedBackReloadPowerUps.subscribe(scene.gameManager, [&manager = scene.gameManager, &refill] {
        // Asked each time the event fires, not when subscribing, so it follows the player's
        // balance.
        if (refill.affordable()) manager.B_ReturnAStepTutorialPowerUp();
    });
}

}  // namespace vellorin
