// The showcase of gold cards: the one on offer, the pair to choose from and what is left of the batch.
#include "presentation/sequencers.h"
#include "progression/gifts_manager.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/roster.h"
#include "scenes/widgets/characters.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

// The large card, its rays, the twinkles and the confetti all centre on this point and must move
// together.
constexpr Vec2 stageAt{-250, -20};

namespace say {
constexpr Localized goldEdition{.es = "Edición de oro", .pt = "Edição de ouro", .en = "Gold edition"};
constexpr Localized pick{.es = "Elige tu favorito", .pt = "Escolha o seu favorito", .en = "Pick your favourite"};
constexpr Localized left{.es = "Quedan en este lote", .pt = "Restam neste lote", .en = "Left in this batch"};
}  // namespace say

// Starts from an ordinary character card and replaces its picture, portrait and name, so it relies
// on cardParts putting an Image on the card.
Object& goldCard(Object& parent, std::string_view name, int pose, Place place) {
    const CardParts parts = cardParts(parent, place);
    parts.card.get<Image>()->picture = "cards/gold";
    parts.portrait.showAtNativeSize(characterPicture(name, pose));
    parts.name.text = name;
    return parts.card;
}

// Makes two cards for one gift, a large one for the stage and a small one to tap, and files both
// under the same index. All the large cards stand on the same spot, so only one should be visible
// at a time.
void addGift(GiftsManager& gifts, Object& body, int index) {
    const std::string_view name = giftCards[index];
    // Even indices go left and odd ones right: 0 stands at x = 110, 1 at 310, and an index of 2
    // would be back at 110. Cards that share a side must therefore not be visible together.
    const Vec2 selectorAt{index % 2 == 0 ? 110.f : 310.f, 0};
    Object& shown = goldCard(body, name, 2, {.at = stageAt, .scale = 1.7f});
    sway(shown, 1.5f, 4s);
    gifts.gifts[index] = shown;

    Object& selector = goldCard(body, name, 0, {.at = selectorAt, .scale = 0.9f});
    selector.name = numbered("SelectGift", index);
    // The index is bound now, so each selector passes its own number to SelectGift.
    selector.add<Button>().onTap(gifts, &GiftsManager::SelectGift, index);
    gifts.giftsForSelect[index] = selector;

    // A child of the body, not of the selector, so it has to be hidden and shown separately.
    Object& chosen = image(body, "ui/highlight", {.at = selectorAt, .size = {196, 250}}).object();
    chosen.hide();
    // Each highlight compares the announced gift with its own index, so at most one is lit:
    // announcing 1 lights highlight 1 and puts out the rest. The index is captured by value
    // because the caller's loop variable will be gone by then.
    gifts.giftShown.subscribe(chosen, [&chosen, index](int gift) { chosen.setActive(gift == index); });
}

}  // namespace

void addGifts(LobbyScene& lobby) {
    const Popup panel = popup(lobby.screens, "Gifts", menu::gifts.name, {.at = {0, -24}, .size = {1000, 590}});
    Object& body = panel.body;
    auto& gifts = panel.root.add<GiftsManager>();
    // Added before the cards, with the twinkles after them, so that the cards stand between the
    // two.
    rays(body, palette::gold.withAlpha(0.4f), {.at = stageAt, .size = {520, 520}});
    for (int index = 0; index < GiftsManager::giftCount; ++index) addGift(gifts, body, index);
    particles(body, fx::twinkles({340, 420}), stageAt);
    // Only the first look of a visit is greeted.
    body.add<ActiveInAwake>().objectsToActive = {hiddenBurst(body, fx::confetti(), stageAt).object()};

    caption(body, say::goldEdition, text::prize.sized(46), {.at = {210, 192}, .size = {440, 60}});
    caption(body, say::pick, text::body, {.at = {210, 142}, .size = {440, 34}});
    Object& batch = image(body, "ui/inset", {.at = {210, -190}, .size = {400, 104}}).object();
    image(batch, "goods/gift", {.at = {-136, 4}, .scale = 0.58f});
    caption(batch, say::left, text::note.sized(22), {.at = {50, 28}, .size = {260, 30}});
    gifts.textLote = label(batch, "", text::prize.sized(48), {.at = {50, -16}, .size = {260, 58}});

    // The batch shrinks with each visit to the lobby, whether or not the panel is opened.
    group(lobby.screens, "Batch count")
        .add<ActiveEventsAtTheTime>()
        .at(0s)
        .subscribe(gifts, &GiftsManager::CalculateCurrentLote);
    connectToMenu(lobby, panel, "Gifts", menu::gifts);
}

}  // namespace vellorin
