// The panel of the three rewards for watching a video, with the countdown to the next three.
#include "scenes/store/goods.h"
#include "scenes/store/store_scene.h"
#include "scenes/tuning.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"
#include "store/rewared_ad_offer.h"

namespace vellorin {
namespace {

// The array takes its length from videoOffers and is read with the same index. If a fourth offer
// were added, its picture would silently be an empty name, while fewer than three offers would
// stop the build.
constexpr std::array<std::string_view, videoOffers.size()> pictures{"goods/coins_free", "goods/coins_jar",
                                                                    "goods/diamonds_bottle"};
constexpr Vec2 cardSize{236, 340};
// The button and the "Taken" group both use this place, so the group appears exactly where the
// button lies.
constexpr Place foot{.at = {0, -122}, .size = {204, 72}};

// A burst of the reward, and a tick that stays on the picture until the offers are renewed.
void addCheer(Object& face, RewaredAdOffer::OfferView& view, Watch& period, Consumibles currency) {
    // `paid` shows both the tick and the burst, but they end differently. The burst hides itself
    // when it is over, while the tick waits for the Watch's TimeHasFinished. Since springUp plays
    // at every showing, the tick springs up afresh for each reward.
    Object& tick = image(face, "icons/tick", {.at = {0, 70}, .size = {120, 120}}).object();
    tick.hide();
    springUp(tick);
    view.paid.subscribe(tick, &Object::show);
    view.paid.subscribe(hiddenBurst(face, fx::fountain(iconOf(currency))).object(), &Object::show);
    period.TimeHasFinished.subscribe(tick, &Object::hide);
}

void addOffer(Object& body, RewaredAdOffer& panel, Watch& period, std::size_t index) {
    const VideoOffer& offer = videoOffers[index];
    const bool coins = offer.currency == Consumibles::money;
    const int number = static_cast<int>(index) + 1;
    // The view is a reference into panel.offers, so what is built below is stored straight in the
    // panel's entry for this offer.
    RewaredAdOffer::OfferView& view = panel.offers[index];

    // Cards stand 276 apart about the middle one: numbers 1, 2 and 3 give x = -276, 0 and 276.
    // With cards 236 wide, that leaves gaps of 40.
    Object& face =
        image(body, "ui/card", {.at = {static_cast<float>(number - 2) * 276, -6}, .size = cardSize}).object();
    // The highlight is 30 larger than the card both ways, so a rim of 15 shows on each side.
    view.selector = image(face, "ui/highlight", {.size = cardSize + Vec2{30, 30}}).object();
    view.selector->hide();
    blink(*view.selector, 0.55f, 1.4s);
    showcase(face, pictures[index], coins ? palette::gold : palette::blue, {.at = {0, 74}, .size = {190, 170}});
    view.texts = {
        label(face, grouped(offer.amount), text::prize.sized(44), {.at = {0, -28}, .size = {200, 52}}),
        label(face, (coins ? goods::coins : goods::diamonds).str(), text::body, {.at = {0, -64}, .size = {200, 30}})};
    // Half of 276 to the left of this card is the middle of the gap, which the arrow's width of 40
    // just fills. The first card has no neighbour on its left and so gets none.
    if (index > 0) image(body, "icons/right", {.at = face.position.xy() - Vec2{138, 0}, .size = {40, 40}});

    // The object's name counts from 1, but the handler is given the index from 0.
    Object& plate = blankButton(face, "ButtonOnPress" + std::to_string(number), style::confirm, foot)
                        .onTap(panel, &RewaredAdOffer::ButtonOnPress, index)
                        .object();
    videoFace(plate);
    view.button = plate.get<Image>();

    view.pickup = hiddenGroup(face, "Taken", foot);
    image(*view.pickup, "icons/tick", {.at = {-72, 0}, .size = {48, 48}});
    caption(*view.pickup, words::collected, text::heading.sized(26).colored(palette::green),
            {.at = {26, 0}, .size = {140, 40}});
    addCheer(face, view, period, offer.currency);
}

}  // namespace

void addVideoOffers(LobbyScene& lobby, InitializeAdsScript& adverts) {
    constexpr Localized title{.es = "Premios por vídeo", .pt = "Prêmios por vídeo", .en = "Video rewards"};
    const Popup panel = popup(lobby.screens, "Video offers", title, {.at = {0, -14}, .size = {920, 580}});
    caption(panel.body,
            {.es = "Mira un vídeo hasta el final para cobrar cada premio, uno tras otro.",
             .pt = "Veja um vídeo até o fim para ganhar cada prêmio, um após o outro.",
             .en = "Watch a video to its end for each reward, one after the other."},
            text::body, {.at = {0, 204}, .size = {800, 34}});
    caption(panel.body, {.es = "Nuevos premios en", .pt = "Novos prêmios em", .en = "New rewards in"},
            text::body.aligned(Align::right), {.at = {-150, -226}, .size = {280, 34}});
    // The countdown has to be built first, because the RewaredAdOffer is added to the same object
    // as its Watch, and every card subscribes to that Watch.
    Watch& period = countdown(panel.body, tuning::videoOffersHours, {.at = {110, -226}, .size = {210, 48}});

    auto& offers = period.object().add<RewaredAdOffer>();
    offers.lobby = lobby.manager;
    offers.ad = adverts;
    offers.active = palette::white;
    offers.desactive = rgb(0x8f86ad);
    // Each index must have an entry in panel.offers and in `pictures`, as addOffer looks up both
    // without a check.
    for (std::size_t i = 0; i < videoOffers.size(); ++i) addOffer(panel.body, offers, period, i);

    connectToMenu(lobby, panel, "VideoOffers", menu::videoOffers);
}

}  // namespace vellorin
