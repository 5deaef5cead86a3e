// The up-sell pop-up: one special offer to a page, between two arrows.
#include "scenes/store/goods.h"
#include "scenes/store/store_scene.h"
#include "scenes/widgets/effects.h"
#include "store/sell_up.h"

namespace vellorin {
namespace {

// Each page carries its own row of stars, one to an offer, with the star at `current` filled. The
// row is fixed when the page is built, so turning pages needs no update here.
void addPageDots(Object& page, std::size_t current) {
    Object& dots = row(page, {.at = {-215, -222}, .gap = 8});
    for (std::size_t i = 0; i < goods::specialOffers.size(); ++i) {
        image(dots, i == current ? "icons/star" : "icons/star_empty", {.size = {32, 32}});
    }
}

Object& addPage(Object& body, std::size_t number) {
    // `number` must be a valid index into goods::specialOffers, because it is used unchecked both
    // here and for the filled star.
    const Bundle& offer = goods::specialOffers[number];
    Object& page = hiddenGroup(body, "Offer");
    rays(page, offer.light.withAlpha(0.6f), {.at = {-215, 0}, .size = {470, 470}});
    // springUp reads the scale of the finished showcase, so it has to wrap the call that builds
    // it.
    springUp(showcase(page, offer.picture, offer.light, {.at = {-215, 10}, .size = {370, 345}}));
    refillGrowth(page, offer, {.at = {-215, -140}, .scale = 1.4f});
    addPageDots(page, number);

    caption(page, offer.title, text::title.sized(50).colored(offer.light), {.at = {205, 178}, .size = {400, 68}});
    contentList(page, offer, {.at = {205, 4}, .size = {400, 270}}, 50);
    pulse(buyButton(page, Seller::upSell, offer.chest, {.at = {205, -192}, .size = {310, 88}}).object(), 0.04f);
    return page;
}

}  // namespace

void addUpSell(LobbyScene& lobby) {
    constexpr Localized title{.es = "¡Ofertas especiales!", .pt = "Ofertas especiais!", .en = "Special offers!"};
    const Popup panel = popup(lobby.screens, "Up-sell", title, {.at = {0, -14}, .size = {940, 580}});
    auto& sellUp = panel.root.add<SellUp>();
    lobby.manager.popUpSellUp = sellUp;
    // The pages go in by the order of goods::specialOffers. Page i therefore shows offer i with
    // star i filled, and popUpSell has to keep that order for the stars to tell the truth.
    for (std::size_t i = 0; i < goods::specialOffers.size(); ++i) sellUp.popUpSell.emplace_back(addPage(panel.body, i));

    // The lambda captures `panel` and `sellUp` by reference. That holds because it is called only
    // inside this function.
    const auto arrow = [&](const char* name, void (SellUp::*handler)(), Picture icon, float x) -> Object& {
        const Place place{.at = {x, 0}, .size = {96, 96}};
        return roundButton(panel.body, name, style::info, icon, place).onTap(sellUp, handler).object();
    };
    sellUp.back = arrow("b_buttonBack", &SellUp::b_buttonBack, "icons/left", -490);
    pulse(arrow("b_buttonNext", &SellUp::b_buttonNext, "icons/right", 490), 0.08f);
    // `exit` must be assigned before springUp below dereferences it.
    sellUp.exit = closeButton(panel, "CloseSellUp").onTap(lobby.manager, &LobbyManager::b_PlaySoundCloseMenu).object();
    springUp(*sellUp.exit);
}

}  // namespace vellorin
