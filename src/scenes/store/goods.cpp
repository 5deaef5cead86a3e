/*
 * Describes the bundles on sale as data and builds the widgets that present them. The figures in a
 * bundle come from the chest code and the tuning values, looked up by chest, so few amounts are
 * written here. showcase, contentList and refillGrowth draw the parts of a card under the parent
 * they are given, and buyButton ties a card to a product through its seller and chest.
 */
#include "scenes/store/goods.h"

#include "progression/chests/simple_chest.h"
#include "progression/chests/special_offers.h"
#include "scenes/tuning.h"
#include "scenes/widgets/effects.h"
#include "slot/power_ups/power_up_maximum_store.h"
#include "store/price_tag.h"

namespace vellorin {
namespace {

constexpr Content coinsOf(int amount) {
    return {"icons/coin", amount, goods::coins};
}

constexpr Content diamondsOf(int amount) {
    return {"icons/diamond", amount, goods::diamonds};
}

constexpr Content boosters(int amount) {
    constexpr Localized one{.es = "nivel rápido", .pt = "nível rápido", .en = "faster level card"};
    constexpr Localized many{.es = "niveles rápidos", .pt = "níveis rápidos", .en = "faster level cards"};
    return {"icons/booster", amount, amount == 1 ? one : many};
}

constexpr Content vipDays(int amount) {
    return {"menu/vip", amount, {.es = "días VIP", .pt = "dias VIP", .en = "VIP days"}};
}

// The player offers differ in chest, title, picture, light and player, while the amounts of coins,
// diamonds and faster level cards come from SpecialOffers by chest. All five places in contents
// are filled.
Bundle playerOffer(Chests chest, Localized title, std::string_view picture, Color light, Content player) {
    const auto [coins, diamonds, boosterCount] = SpecialOffers::amountsOf(chest);
    return {chest,
            title,
            picture,
            light,
            {coinsOf(coins), diamondsOf(diamonds), player, boosters(boosterCount), vipDays(3)}};
}

}  // namespace

// The largest coin pack and the largest diamond pack take their figures from tuning, and the other
// chests from SimpleChest.
int goods::amountIn(Chests chest) {
    if (chest == Chests::StoreCoinsColosalChest) return tuning::largestCoinPack;
    if (chest == Chests::StoreDiamondSpectacularChest) return tuning::largestDiamondPack;
    return SimpleChest::listedAmount(chest);
}

// playerOffer is not constexpr, so this array may be filled at start-up, and no static object in
// another file should read it while being initialised. Names such as amountIn, stars and
// bronzeLight need no goods:: here, because the initialiser of a goods member is looked up inside
// that namespace.
const std::array<Bundle, 5> goods::specialOffers{{
    playerOffer(
        Chests::StoreSpecialOfferBronzeChest,
        {.es = "Oferta de bronce", .pt = "Oferta de bronze", .en = "Bronze offer"}, "chests/bronze_open", bronzeLight,
        {"cards/badge_bronze", 1, {.es = "jugador de bronce", .pt = "jogador de bronze", .en = "bronze player"}}),
    playerOffer(Chests::StoreSpecialOfferSilverChest,
                {.es = "Oferta de plata", .pt = "Oferta de prata", .en = "Silver offer"}, "chests/silver_open",
                silverLight,
                {"cards/badge_silver", 1, {.es = "jugador de plata", .pt = "jogador de prata", .en = "silver player"}}),
    playerOffer(Chests::StoreSpecialOfferGoldChest, {.es = "Oferta de oro", .pt = "Oferta de ouro", .en = "Gold offer"},
                "chests/gold_open", palette::gold,
                {"cards/badge_gold", 1, {.es = "jugador de oro", .pt = "jogador de ouro", .en = "gold player"}}),
    {Chests::StorSpecialStar,
     {.es = "Estrella especial", .pt = "Estrela especial", .en = "Special star"},
     "goods/special_star",
     palette::pink,
     {Content{"icons/star", amountIn(Chests::StorSpecialStar), stars}, coinsOf(SimpleChest::specialStarCoins),
      diamondsOf(SimpleChest::specialStarDiamonds), boosters(SimpleChest::bundledBoosters), vipDays(3)}},
    {Chests::PowerUp1,
     {.es = "Poder especial", .pt = "Poder especial", .en = "Power-up"},
     "goods/power_up",
     palette::green,
     {Content{"icons/plus", 1, {.es = "Wild por carga", .pt = "Wild por carga", .en = "Wild per refill"}},
      Content{"power_ups/wild", 0, {.es = "Recarga completa", .pt = "Recarga completa", .en = "A full refill"}},
      boosters(SimpleChest::bundledBoosters), vipDays(3)}},
}};

// Only the days carry a number: the other rows have an amount of 0, which contentList shows as
// words alone. The fifth place is left out, so its icon stays empty and it gets no row.
const Bundle goods::vipPassport{
    Chests::StoreVIPPasaporteSevenDays,
    {.es = "Pasaporte VIP", .pt = "Passaporte VIP", .en = "VIP passport"},
    "goods/vip",
    palette::gold,
    {vipDays(SimpleChest::passportDays),
     Content{"icons/lines", 0, {.es = "Líneas a la mitad", .pt = "Linhas pela metade", .en = "Lines at half price"}},
     Content{
         "power_ups/wild", 0, {.es = "Cargas a la mitad", .pt = "Cargas pela metade", .en = "Refills at half price"}},
     Content{"menu/gifts", 0, {.es = "Regalos más grandes", .pt = "Presentes maiores", .en = "Bigger gifts"}}}};

std::string grouped(int number) {
    const std::string mark = Localized{.es = ".", .pt = ".", .en = ","}.str();
    std::string digits = std::to_string(number);
    // Works from the right, so an insertion never shifts the places still to come: 1234567 becomes
    // 1234,567 and then 1,234,567. The test end > 3 keeps a mark from landing before the first
    // digit, as in 100,000.
    for (std::size_t end = digits.size(); end > 3; end -= 3) digits.insert(end - 3, mark);
    return digits;
}

Object& showcase(Object& parent, Picture picture, Color light, Place place) {
    Object& stand = group(parent, "Showcase", place);
    glow(stand, light.withAlpha(0.6f), {.size = place.size * 1.1f});
    // The smaller ratio fits the whole picture without distortion: a picture of 400 by 200 in a
    // place of 220 by 164 gets min(0.55, 0.82) = 0.55 and is drawn at 220 by 110.
    const float fit = std::min(place.size.x / picture.size().x, place.size.y / picture.size().y);
    bob(image(stand, picture, {.size = picture.size() * fit}).object(), 5);
    particles(stand, fx::twinkles(place.size * 0.8f, 4));
    return stand;
}

void contentList(Object& parent, const Bundle& bundle, Place place, float rowHeight) {
    Object& well = image(parent, "ui/inset", place).object();
    const float width = place.size.x - 20, icon = rowHeight - 2;
    // Counts the contents that have an icon and then draws that many from the front, so the empty
    // places must all be at the end; a gap in the middle would cost the last row.
    const auto rows = std::ranges::count_if(bundle.contents, [](const Content& each) { return !each.icon.empty(); });
    // Centres the rows on the well: five rows of 33 start at 66 and end at -66.
    float y = rowHeight * static_cast<float>(rows - 1) / 2;
    for (const Content& content : std::span(bundle.contents).first(static_cast<std::size_t>(rows))) {
        const std::string text = (content.amount ? grouped(content.amount) + " " : "") + content.words.str();
        image(well, content.icon, {.at = {(icon - width) / 2, y}, .size = {icon, icon}});
        label(well, text, text::number.sized(rowHeight * 0.6f).aligned(Align::left).colored(palette::cream),
              {.at = {icon / 2 + 4, y}, .size = {width - icon - 8, rowHeight}});
        y -= rowHeight;
    }
}

void refillGrowth(Object& parent, const Bundle& bundle, Place place) {
    if (bundle.chest != Chests::PowerUp1) return;
    // Only the position and scale of place count here; the plate is 150 by 42 whatever place.size
    // says.
    Object& plate = image(parent, "ui/pill", {.at = place.at, .size = {150, 42}, .scale = place.scale}).object();
    auto& sizes = plate.add<PowerUpMaximumStore>();
    sizes.before = label(plate, "", text::number, {.at = {-40, 0}, .size = {44, 34}});
    image(plate, "icons/right", {.size = {26, 26}});
    sizes.after = label(plate, "", text::number.colored(palette::green), {.at = {40, 0}, .size = {44, 34}});
}

void videoFace(Object& plate) {
    image(plate, "icons/video", {.at = {-66, 6}, .size = {44, 44}});
    caption(plate, {.es = "Ver vídeo", .pt = "Ver vídeo", .en = "Watch"}, text::button,
            {.at = {22, 5}, .size = {126, 48}});
}

// The seller and chest passed here must have a product, because the result of findProduct is
// dereferenced at once.
Button& buyButton(Object& parent, Seller seller, Chests chest, Place place) {
    const Product& product = *findProduct(seller, chest);
    Button& added = blankButton(parent, std::string(product.button), style::confirm, place);
    auto& tag = added.object().add<PriceTag>();
    tag.productId = product.id;
    tag.text = label(added.object(), words::buy.str(), text::button.sized(place.size.y * 0.45f),
                     {.at = {0, 5}, .size = place.size - Vec2{32, 20}});
    // The lambda holds a reference to the product itself, so the product must live as long as the
    // button.
    return added.onTap([&product] { product.buy(); });
}

}  // namespace vellorin
