// The store: the balances and the waiting gift on top, four tabs, and under each a shelf of cards that scrolls
// sideways.
#include <utility>

#include "presentation/sequencers.h"
#include "scenes/store/goods.h"
#include "scenes/store/store_scene.h"
#include "scenes/tuning.h"
#include "scenes/widgets/characters.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"
#include "scenes/widgets/flourishes.h"
#include "store/ads_module.h"
#include "store/store.h"

namespace vellorin {
namespace {

constexpr Place shelfPlace{.at = {0, -86}, .size = {1232, 508}};
constexpr float cardHeight = 488, cardGap = 10;
// Five packs take 5 x (234 + 10) = 1220 and three players' cards 3 x (397 + 10) = 1221, which
// stays inside the shelf's 1232. The offers, six bundles and one pack, take 6 x 282 + 244 = 1936
// and run past it.
constexpr float packWidth = 234, bundleWidth = 272, playersWidth = 397;

constexpr Localized popular{.es = "Popular", .pt = "Popular", .en = "Popular"};
constexpr Localized bestValue{.es = "La mejor oferta", .pt = "Melhor oferta", .en = "Best value"};
constexpr Localized freeWord{.es = "¡Gratis!", .pt = "Grátis!", .en = "Free!"};

struct Tab {
    std::string_view handler, icon;
    Localized name;
};

// Indexed by the storeTab constants, so the order here must follow their values. The handler text
// only names the tab's button; a tap calls Store::SetTag with the number.
constexpr std::array<Tab, storeTab::count> tabs{{
    {"ActiveTagSpecialOffers", "goods/special_star", {.es = "Ofertas", .pt = "Ofertas", .en = "Offers"}},
    {"ActiveTagCharacters", "menu/characters", {.es = "Jugadores", .pt = "Jogadores", .en = "Players"}},
    {"ActiveTagDiamonds", "icons/diamond", {.es = "Diamantes", .pt = "Diamantes", .en = "Diamonds"}},
    {"ActiveTagCoins", "icons/coin", {.es = "Monedas", .pt = "Moedas", .en = "Coins"}},
}};

// The amount comes from goods::amountIn and the product from buyButton, both by chest, so neither
// is written in a pack. The currency is what the pack holds, not what it costs: the stars, for
// instance, are paid for in coins.
struct Pack {
    Chests chest;
    Localized title;
    std::string_view picture;
    Consumibles currency;
    Localized boast;  // may be empty
};

// clang-format off
constexpr Pack freeCoins{Chests::StoreFreeCoins, {"Monedas gratis", "Moedas grátis", "Free coins"}, "goods/coins_free", Consumibles::money, freeWord};
constexpr std::array<Pack, 4> coinPacks{{
    {Chests::StoreCoinsJar, {"Frasco", "Pote", "Jar"}, "goods/coins_jar", Consumibles::money},
    {Chests::StoreCoinsPiggyBank, {"Alcancía", "Cofrinho", "Piggy bank"}, "goods/coins_piggy", Consumibles::money, popular},
    {Chests::StoreCoinsSuperChest, {"Súper cofre", "Super baú", "Super chest"}, "goods/coins_chest", Consumibles::money},
    {Chests::StoreCoinsColosalChest, {"Colosal", "Colossal", "Colossal"}, "goods/coins_colossal", Consumibles::money, bestValue},
}};
// Kept out of the array below because it is paid for in coins through saleButton, while addPacks
// gives each pack of an array a buyButton.
constexpr Pack fewDiamonds{Chests::StoreDiamondWithCoins, {"Puñado", "Punhado", "Handful"}, "goods/diamonds_few", Consumibles::diamond};
constexpr std::array<Pack, 4> diamondPacks{{
    {Chests::StoreDiamondBottle, {"Botella", "Garrafa", "Bottle"}, "goods/diamonds_bottle", Consumibles::diamond},
    {Chests::StoreDiamondPiggyBank, {"Alcancía", "Cofrinho", "Piggy bank"}, "goods/diamonds_piggy", Consumibles::diamond, popular},
    {Chests::StoreDiamondSuperChest, {"Súper cofre", "Super baú", "Super chest"}, "goods/diamonds_chest", Consumibles::diamond},
    {Chests::StoreDiamondSpectacularChest, {"Espectacular", "Espetacular", "Spectacular"}, "goods/diamonds_spectacular", Consumibles::diamond, bestValue},
}};
constexpr Pack someStars{Chests::StorSpecialStarWithCoins, {"Estrellas", "Estrelas", "Stars"}, "goods/stars", Consumibles::star};
// clang-format on

// What a control that is paid for in coins or diamonds is wired to.
struct Sale {
    const char* name;
    void (Store::*handler)();
    // Points to a member of Store and not into an object, so a constexpr table can name the item
    // before a store exists. saleButton fills it in through store.*sale.item.
    Store::PricedItem Store::*item;
    Consumibles currency;
    int price;
};

struct PlayersChest {
    // Part of the file names: "bronze" leads to cards/bronze and chests/bronze_closed.
    std::string_view quality;
    Localized title, promise;
    Color light;
    // In the order left, right, centre, and in lower case as in the picture names.
    std::array<std::string_view, 3> faces;
    Sale sale;
};

// Entry n carries the first n + 1 power-ups.
constexpr std::array<PlayersChest, 3> playersChests{{
    {"bronze",
     {.es = "Jugador de bronce", .pt = "Jogador de bronze", .en = "Bronze player"},
     {.es = "Elige 1 de 5 cartas", .pt = "Escolha 1 de 5 cartas", .en = "Pick 1 of 5 cards"},
     goods::bronzeLight,
     {"wanda", "calvin", "kit"},
     {"B_PayCharacterBronze", &Store::B_PayCharacterBronze, &Store::bronzeCharacter, Consumibles::diamond,
      tuning::bronzeCardPrice}},
    {"silver",
     {.es = "Jugador de plata", .pt = "Jogador de prata", .en = "Silver player"},
     {.es = "Elige 1 de 3 cartas", .pt = "Escolha 1 de 3 cartas", .en = "Pick 1 of 3 cards"},
     goods::silverLight,
     {"percy", "ralph", "leo"},
     {"B_PayCharacterSilver", &Store::B_PayCharacterSilver, &Store::silverCharacter, Consumibles::diamond,
      tuning::silverCardPrice}},
    {"gold",
     {.es = "Jugador de oro", .pt = "Jogador de ouro", .en = "Gold player"},
     {.es = "Elige 1 de 3 cartas", .pt = "Escolha 1 de 3 cartas", .en = "Pick 1 of 3 cards"},
     palette::gold,
     {"carlotta", "lucanto", "trevor"},
     {"B_PayCharacterGold", &Store::B_PayCharacterGold, &Store::goldCharacter, Consumibles::diamond,
      tuning::goldCardPrice}},
}};

// ---- Cards

// Adds a card at the right end of the shelf.
Object& card(ScrollList& shelf, const Localized& title, Color light, float width) {
    Object& content = *shelf.content;
    // The content's width is also the place where the next card begins. From a width of 10, a pack
    // is centred at 10 + 117 = 127 and the content grows to 254, one gap past the pack's edge at
    // 244.
    const float left = content.size.x;
    content.size.x += width + cardGap;
    Object& face = image(content, "ui/card", {.at = {left + width / 2, 0}, .size = {width, cardHeight}}).object();
    // The new card is already among the children, hence the - 1: the first card gets 0 s and each
    // further one 0.04 s more, so they spring up one after another.
    springUp(face, 0.04s * static_cast<float>(content.children().size() - 1));
    image(face, "goods/title_plate", {.at = {0, 206}, .size = {width - 22, 54}}).color = light;
    caption(face, title, text::number.sized(27), {.at = {0, 208}, .size = {width - 40, 44}});
    return face;
}

// Puts the button at the same height on each card, with 32 of the width left free and a limit of
// 280: a pack's button is 202 wide, a bundle's 240, and a players' card's 280 rather than 365.
Place footOf(const Object& face) {
    return {.at = {0, -196}, .size = {std::min(face.size.x - 32, 280.f), 72}};
}

// The label and the item given to the store use the same sale.price, so the two cannot differ.
// Each item serves one button: a second call with the same item would replace the price and effect
// of the first.
void saleButton(Object& face, Store& store, const Sale& sale) {
    const Place place = footOf(face);
    Object& plate = blankButton(face, sale.name, style::info, place).onTap(store, sale.handler).object();
    const std::string price = grouped(sale.price);
    // Leaves room for the icon and 17 for each character, marks included: "1,000" has five and
    // gives 58 + 85 = 143.
    const float width = 58 + 17 * static_cast<float>(price.size());
    amount(plate, iconOf(sale.currency), price, {.at = {0, 5}, .size = {width, 42}}, text::button.sized(30));

    // A red sheet over the button that starts unseen, at alpha 0. EffectButtonCant gets hold of
    // it, and the store receives that effect along with the price.
    Image& shortage = image(plate, "ui/flash", {.at = {0, 2}, .size = place.size - Vec2{6, 8}});
    shortage.color = palette::red.withAlpha(0.85f);
    shortage.object().alpha = 0;
    auto& cant = plate.add<EffectButtonCant>();
    cant.imageEffectNoHay = shortage.object();
    store.*sale.item = {sale.price, cant};
}

// Leaves the foot of the card empty. The caller adds the button, since packs are paid for in
// different ways.
Object& packCard(ScrollList& shelf, const Pack& pack) {
    // Indexed by the value of Consumibles, so this order relies on money, diamond and star being
    // 0, 1 and 2.
    constexpr std::array names{goods::coins, goods::diamonds, goods::stars};
    const Color light = pack.currency == Consumibles::diamond ? palette::blue : palette::gold;
    Object& face = card(shelf, pack.title, light, packWidth);
    rays(face, light.withAlpha(0.45f), {.at = {0, 50}, .size = {226, 226}});
    showcase(face, pack.picture, light, {.at = {0, 48}, .size = {216, 196}});
    Object& well = image(face, "ui/inset", {.at = {0, -104}, .size = {packWidth - 28, 96}}).object();
    label(well, grouped(goods::amountIn(pack.chest)), text::prize.sized(42),
          {.at = {0, 15}, .size = {packWidth - 44, 52}});
    caption(well, names[static_cast<std::size_t>(pack.currency)], text::body.colored(light),
            {.at = {0, -25}, .size = {180, 30}});
    // The English text alone decides, so a boast must have one to appear in any language.
    if (!pack.boast.en.empty()) {
        Object& tag = image(face, "ui/bar_red", {.at = {0, 156}, .size = {176, 34}}).object();
        shimmer(label(tag, pack.boast.str(), text::number.sized(20), {.size = {160, 30}}), palette::gold);
        sway(tag, 2.5f);
    }
    return face;
}

void addPacks(ScrollList& shelf, std::span<const Pack> packs) {
    for (const Pack& pack : packs) {
        Object& face = packCard(shelf, pack);
        buyButton(face, Seller::store, pack.chest, footOf(face));
    }
}

void addBundle(ScrollList& shelf, const Bundle& bundle) {
    Object& face = card(shelf, bundle.title, bundle.light, bundleWidth);
    rays(face, bundle.light.withAlpha(0.45f), {.at = {0, 100}, .size = {250, 250}});
    showcase(face, bundle.picture, bundle.light, {.at = {0, 99}, .size = {220, 164}});
    refillGrowth(face, bundle, {.at = {0, 40}});
    contentList(face, bundle, {.at = {0, -66}, .size = {bundleWidth - 24, 176}}, 33);
    buyButton(face, Seller::store, bundle.chest, footOf(face));
}

// rank is the index in playersChests, 0 to 2, and also sets how many power-ups are drawn: 1 for
// bronze, 2 for silver and 3 for gold, which has to stay in step with powerUpsOf in roster.cpp.
void addPlayersChest(ScrollList& shelf, Store& store, std::size_t rank) {
    const PlayersChest& offer = playersChests[rank];
    const std::string quality(offer.quality);
    Object& face = card(shelf, offer.title, offer.light, playersWidth);
    glow(face, offer.light.withAlpha(0.6f), {.at = {0, 60}, .size = {380, 300}});
    // Left, right, then centre, to match the order of faces. The centre card is larger and higher,
    // and is added last, as things that lie on top of others are in these cards.
    constexpr std::array<float, 3> sides{-1, 1, 0};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const float side = sides[i];
        const Place place{.at = {side * 108, side == 0 ? 84.f : 70.f}, .scale = side == 0 ? 0.74f : 0.68f};
        Object& playing = image(face, "cards/" + quality, place).object();
        // Fans the cards out: the left one turns by 12, the right one by -12, and the centre one
        // stays upright.
        playing.rotation.z = side * -12;
        image(playing, "characters/" + std::string(offer.faces[i]) + "_2", {.at = {0, 8}, .size = {166, 204}});
        bob(playing, 4, 2.4s + 0.3s * side);
    }
    image(face, "chests/" + quality + "_closed", {.at = {0, 18}, .scale = 0.6f});
    particles(face, fx::twinkles({320, 200}, 6), {0, 70});

    Object& well = image(face, "ui/inset", {.at = {0, -106}, .size = {playersWidth - 36, 96}}).object();
    caption(well, offer.promise, text::number.sized(24).colored(palette::cream), {.at = {0, 26}, .size = {330, 32}});
    Object& powers = row(well, {.at = {0, -17}, .gap = 8});
    caption(powers, {.es = "Poderes:", .pt = "Poderes:", .en = "Powers:"}, text::body.colored(offer.light),
            {.size = {104, 32}});
    for (const char* icon : std::span(powerUpPictures).first(rank + 1)) image(powers, icon, {.size = {50, 50}});
    saleButton(face, store, offer.sale);
}

void addFreeCoins(ScrollList& shelf, Store& store, InitializeAdsScript& adverts) {
    Object& face = packCard(shelf, freeCoins);
    const Place foot = footOf(face);
    // The button below takes the same place and starts hidden, so this caption is what shows until
    // the button appears.
    caption(face, {.es = "Buscando un vídeo...", .pt = "Procurando um vídeo...", .en = "Looking for a video..."},
            text::note, {.at = foot.at, .size = foot.size - Vec2{30, 16}});
    auto& module = face.add<AdsModule>();
    // A tap calls ShowVid and does not pay by itself: the coins go through the module's
    // payVidEvent, to which the store's B_PayCoinsFree is subscribed below.
    Object& plate = blankButton(face, "ShowVid", style::premium, foot).onTap(module, &AdsModule::ShowVid).object();
    videoFace(plate);
    plate.hide();
    module.ad = adverts;
    module.buttonShowVid = plate;
    module.payVidEvent.subscribe(store, &Store::B_PayCoinsFree);
    face.add<BotonPlayVideo>().theButton = plate;
}

// ---- The frame around the shelves

void tabFace(Object& plate, const Tab& tab) {
    const Picture icon(tab.icon);
    // Makes each icon 58 high and keeps its proportions: one of 100 by 116 becomes 50 by 58.
    image(plate, icon, {.at = {-92, 7}, .size = icon.size() * (58 / icon.size().y)});
    caption(plate, tab.name, text::button.sized(30), {.at = {34, 5}, .size = {180, 48}});
}

// Draws a tab twice in the same place: an open face inside the page, which shows and hides with
// it, and a closed one that is a button on the store itself. The store keeps the page and the
// button under the same index, and SetTag receives that number, so the three must agree.
ScrollList& addTab(Store& store, int number) {
    const auto index = static_cast<std::size_t>(number);
    // Four tabs centred on 0 and 304 apart, at -456, -152, 152 and 456, which leaves 8 between
    // plates 296 wide.
    const Place place{.at = {(static_cast<float>(number) - 1.5f) * 304, 226}, .size = {296, 76}};
    Object& page = hiddenGroup(store.object(), "Page");
    tabFace(image(page, style::premium.plate, place).object(), tabs[index]);
    Button& closed = blankButton(store.object(), std::string(tabs[index].handler), style::plain, place);
    tabFace(closed.onTap(store, &Store::SetTag, number).object(), tabs[index]);
    store.tags[index] = page;
    store.buttonsOff[index] = closed.object();
    return scrollList(page, "Shelf", shelfPlace, cardGap, true);
}

Object& giftButton(Store& store, const char* name, void (Store::*handler)(), const std::string& holds) {
    // The gift buttons all share this place, so no more than one can be visible at a time without
    // overlap. The store keeps a reference to each.
    const Place place{.at = {372, 316}, .size = {320, 76}};
    Object& plate = blankButton(store.object(), name, style::confirm, place).onTap(store, handler).object();
    sway(image(plate, "goods/gift", {.at = {-116, 6}, .scale = 0.46f}).object(), 8, 0.9s);
    caption(plate, {.es = "¡Un regalo para ti!", .pt = "Um presente para você!", .en = "A gift for you!"},
            text::number.sized(20), {.at = {34, 18}, .size = {220, 26}});
    shimmer(label(plate, holds, text::heading.sized(24), {.at = {34, -8}, .size = {220, 30}}), palette::white);
    pulse(plate, 0.03f);
    return plate;
}

void addGifts(Store& store) {
    const auto coins = [](Chests chest) { return grouped(goods::amountIn(chest)) + " " + goods::coins.str(); };
    constexpr Localized trial{.es = "Prueba VIP", .pt = "Teste VIP", .en = "VIP trial"};
    store.freeCoinsGiftOffer =
        giftButton(store, "B_CollectSimpleCoinsGift", &Store::B_CollectSimpleCoinsGift, coins(Chests::StoreFreeCoins));
    store.freeCoinsGiftVipOffer =
        giftButton(store, "B_CollectVipCoinsGift", &Store::B_CollectVipCoinsGift, coins(Chests::StoreFreeVIPCoins));
    store.freeVipPasaportGiftOffer = giftButton(store, "B_CollectTheVipGift", &Store::B_CollectTheVipGift, trial.str());
}

void addHeader(LobbyScene& lobby, Store& store) {
    constexpr float y = 318;
    Object& screen = store.object();
    image(screen, menu::store.picture, {.at = {-590, y}, .scale = 0.8f});
    caption(screen, menu::store.name, text::title.sized(46), {.at = {-485, y}, .size = {130, 64}});
    // A reference, so that the three bars join the manager's own list and not a copy of it.
    auto& bars = lobby.manager.informativesBar;
    bars.emplace_back(currencyBar(screen, Consumibles::money, {.at = {-285, y}, .size = {230, 52}}));
    bars.emplace_back(currencyBar(screen, Consumibles::diamond, {.at = {-60, y}, .size = {180, 52}}));
    bars.emplace_back(currencyBar(screen, Consumibles::star, {.at = {122, y}, .size = {144, 52}}));
    addGifts(store);
    crossButton(screen, "b_StoreClose", {592, y}).onTap(lobby.manager, &LobbyManager::b_StoreClose);
}

// The menu's button, which shows when a gift waits, and a plus on two of the lobby's balances.
void addEntrances(LobbyScene& lobby) {
    const auto opens = [&lobby](Button& control, int tab) -> Object& {
        return control.onTap(lobby.manager, &LobbyManager::b_StoreOpen, tab).object();
    };
    Object& entry = opens(menuButton(lobby, numbered("b_StoreOpen", storeTab::specialOffers), menu::store),
                          storeTab::specialOffers);
    Object& gift = image(entry, "menu/gifts", {.at = {44, 44}, .scale = 0.5f}).object();
    sway(gift, 10, 0.9s);
    // Looks for gifts anew whenever the event fires. The component sits on the button and not on
    // the icon, because the icon is what the handler switches off and it must be able to come
    // back.
    entry.add<ActiveEventOnEnabled>().eventToActive.subscribe(
        gift, [&gift] { gift.setActive(profile().AreThereGiftToCollect() != Gifts::None); });

    for (const auto& [bar, tab] : {std::pair{lobby.coins, storeTab::coins}, {lobby.diamonds, storeTab::diamonds}}) {
        // Lies 20 in from the bar's right end, at 95 for a bar 230 wide. The touch area of 72 is
        // larger than the disc of 56 drawn in it, which makes the plus easier to hit.
        const Vec2 at{bar->object().size.x / 2 - 20, 0};
        Button& plus = touchArea(bar->object(), numbered("b_StoreOpen", tab), {.at = at, .size = {72, 72}});
        plus.pressDepth = 0.1f;
        image(image(plus.object(), style::confirm.round, {.size = {56, 56}}).object(), "icons/plus",
              {.size = {34, 34}});
        lobby.manager.buttonStore.emplace_back(opens(plus, tab));
    }
}

}  // namespace

// card appends at the right end, so the order of the calls below is the order on the shelf. Each
// addTab must come before its cards, which need the list it returns. The whole screen starts
// hidden, and the manager keeps the store for opening it later.
void addStore(LobbyScene& lobby, InitializeAdsScript& adverts) {
    auto& store = hiddenGroup(lobby.screens, "Store").add<Store>();
    lobby.manager.theStore = store;
    addEntrances(lobby);
    addHeader(lobby, store);
    image(store.object(), "ui/hud", {.at = shelfPlace.at, .size = shelfPlace.size + Vec2{30, 36}});

    ScrollList& offers = addTab(store, storeTab::specialOffers);
    for (const Bundle& bundle : goods::specialOffers) addBundle(offers, bundle);
    addBundle(offers, goods::vipPassport);
    saleButton(packCard(offers, someStars), store,
               {"B_PayStars", &Store::B_PayStars, &Store::stars, Consumibles::money, tuning::hundredStarsPrice});

    ScrollList& players = addTab(store, storeTab::characters);
    for (std::size_t rank = 0; rank < playersChests.size(); ++rank) addPlayersChest(players, store, rank);

    ScrollList& diamonds = addTab(store, storeTab::diamonds);
    saleButton(
        packCard(diamonds, fewDiamonds), store,
        {"B_PayDiamonds", &Store::B_PayDiamonds, &Store::diamonds, Consumibles::money, tuning::hundredDiamondsPrice});
    addPacks(diamonds, diamondPacks);

    ScrollList& coins = addTab(store, storeTab::coins);
    addFreeCoins(coins, store, adverts);
    addPacks(coins, coinPacks);
}

}  // namespace vellorin
