/*
 * Plays the store's part in a purchase, from the listing to the delivery. Initialising matches the
 * requested ids to the listings, hands the listener its controller and then delivers again
 * whatever was left unfinished. A purchase opens a sheet; confirming it writes the id to the
 * preferences before the listener is asked to process it. The id stays there until processing
 * reports Complete or finishPurchase is called, so an interrupted delivery is repeated at the next
 * initialisation. Refusals and failures reach the listener through engine().post.
 */
#include "platform/desktop/stand_ins/purchasing_stand_in.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "platform/desktop/stand_ins/sheet.h"
#include "platform/engine.h"

namespace vellorin {
namespace {

using sheet::Wording;

struct Listing {
    std::string_view id;
    std::string_view upSellId;  // a second identifier of the same product, if it has one
    std::string_view price, picture;
    Wording title;
};

// clang-format off
constexpr auto listings = std::to_array<Listing>({
    {"specialoffer1", "goldenbronze", "$2.99", "chests/bronze_open", {"Oferta de bronce", "Oferta de bronze", "Bronze offer"}},
    {"specialoffer2", "goldensilver", "$4.99", "chests/silver_open", {"Oferta de plata", "Oferta de prata", "Silver offer"}},
    {"specialoffer3", "goldengold", "$9.99", "chests/gold_open", {"Oferta de oro", "Oferta de ouro", "Gold offer"}},
    {"specialstar", "goldenstar", "$3.99", "goods/special_star", {"Estrella especial", "Estrela especial", "Special star"}},
    {"powerup1", "goldenpowerup", "$1.99", "goods/power_up", {"Poder especial", "Poder especial", "Power-up"}},
    {"vipclasic", {}, "$14.99", "goods/vip", {"Pasaporte VIP", "Passaporte VIP", "VIP passport"}},
    {"coin1", {}, "$1.99", "goods/coins_jar", {"Frasco de monedas", "Pote de moedas", "Jar of coins"}},
    {"coin2", {}, "$4.99", "goods/coins_piggy", {"Alcancía de monedas", "Cofrinho de moedas", "Piggy bank of coins"}},
    {"coin3", {}, "$9.99", "goods/coins_chest", {"Súper cofre de monedas", "Super baú de moedas", "Super chest of coins"}},
    {"coin4", {}, "$19.99", "goods/coins_colossal", {"Tesoro colosal", "Tesouro colossal", "Colossal treasure"}},
    {"diamond1", {}, "$1.99", "goods/diamonds_bottle", {"Botella de diamantes", "Garrafa de diamantes", "Bottle of diamonds"}},
    {"diamond2", {}, "$7.99", "goods/diamonds_piggy", {"Alcancía de diamantes", "Cofrinho de diamantes", "Piggy bank of diamonds"}},
    {"diamond3", {}, "$19.99", "goods/diamonds_chest", {"Súper cofre de diamantes", "Super baú de diamantes", "Super chest of diamonds"}},
    {"diamond4", {}, "$49.99", "goods/diamonds_spectacular", {"Tesoro espectacular", "Tesouro espetacular", "Spectacular treasure"}},
});
// clang-format on

constexpr Wording heading{.es = "Compra de prueba", .pt = "Compra de teste", .en = "Test purchase"};
constexpr Wording noCharge{.es = "Esta es una compra de prueba. No se cobra dinero.",
                           .pt = "Esta é uma compra de teste. Nenhum dinheiro é cobrado.",
                           .en = "This is a test purchase. No money is charged."};
constexpr Wording confirmWord{.es = "Confirmar", .pt = "Confirmar", .en = "Confirm"};
constexpr Wording cancelWord{.es = "Cancelar", .pt = "Cancelar", .en = "Cancel"};

// Finds a listing by either of its ids. An empty id has to be refused explicitly, as listings
// without a second identifier hold an empty one and would match it.
const Listing* findListing(std::string_view id) {
    const auto found = std::ranges::find_if(
        listings, [id](const Listing& each) { return !id.empty() && (each.id == id || each.upSellId == id); });
    return found == listings.end() ? nullptr : &*found;
}

// Ids are split at white space, so an id must not contain any. The same id may occur several
// times, once for each unfinished purchase.
std::vector<std::string> unfinished() {
    std::istringstream ids(prefs().getString(PurchasingStandIn::unfinishedKey));
    return {std::istream_iterator<std::string>(ids), {}};
}

void keepUnfinished(const std::vector<std::string>& ids) {
    std::string text;
    // Two jars and a passport are stored as "coin1 coin1 vipclasic", without a space in front.
    for (const std::string& id : ids) text += text.empty() ? id : " " + id;
    prefs().setString(PurchasingStandIn::unfinishedKey, text);
}

void buildSheet(Object& root, const Listing& listing, const std::function<void(bool)>& answer) {
    using namespace sheet;
    cover(root, 0.66f);
    Object& card = plate(root, paper, {.at = {0, -60}, .size = {680, 440}});
    // The card is laid out 60 below the middle and glides up to it.
    tween(card).moveLocalTo({}, 0.2s);

    write(card, heading.str(), {28, ink, Font::heavy}, {{-100, 176}, {420, 40}});
    write(card, "Vellorin", {22, faint, Font::body, Align::right}, {{190, 176}, {140, 40}});
    picture(card, "app/icon", {{290, 176}, {44, 44}});
    picture(card, {}, {{0, 142}, {620, 2}}).color = mist;

    const Picture goods(listing.picture);
    Object& frame = plate(card, rgb(0x2a1660), {{-230, 50}, {160, 150}});
    // The picture is scaled to a width of 148 and keeps its proportions: one of 296 by 200 becomes
    // 148 by 100.
    picture(frame, goods, {.size = goods.size() * (148 / goods.size().x)});
    write(card, listing.title.str(), {32, ink, Font::heavy}, {{92, 82}, {432, 44}});
    write(card, std::string(listing.price), {46, accent, Font::heavy}, {{92, 22}, {432, 60}});

    Object& notice = plate(card, rgb(0xfff1c2), {{0, -70}, {620, 60}});
    write(notice, noCharge.str(), {22, rgb(0x5a3d05), Font::body, Align::centre}, {.size = {590, 52}});

    key(card, "CancelPurchase", cancelWord, mist, ink, {{-160, -156}, {300, 72}}).alsoOnBack().onTap([answer] {
        answer(false);
    });
    key(card, "ConfirmPurchase", confirmWord, accent, paper, {{160, -156}, {300, 72}}).onTap([answer] {
        answer(true);
    });
}

}  // namespace

void PurchasingStandIn::initialize(PurchasingListener& listener, std::span<const std::string_view> productIds) {
    listener_ = listener;
    // Initialising again replaces the products, so pointers from product() do not outlast it.
    products_.clear();
    for (const std::string_view id : productIds) {
        if (const Listing* listing = findListing(id)) {
            // The product keeps the id that was asked for, not the listing's first one:
            // "goldenbronze" is offered under that name at $2.99. Ids without a listing are left
            // out.
            products_.push_back({std::string(id), std::string(listing->price), true});
        }
    }
    engine().post(listener, [this] {
        // `up` is read when this runs, so a change made after initialize() returned still counts.
        if (!up) return listener_->OnInitializeFailed("PurchasingUnavailable");
        listener_->OnInitialized(*this);
        // The listener has its controller before old purchases arrive. unfinished() returns its
        // own list, so deliver() may rewrite the stored one during the loop.
        for (const std::string& id : unfinished()) deliver(id);
    });
}

const ListedProduct* PurchasingStandIn::product(std::string_view id) const {
    const auto found = std::ranges::find(products_, id, &ListedProduct::id);
    return found == products_.end() ? nullptr : &*found;
}

void PurchasingStandIn::initiatePurchase(const ListedProduct& product) {
    if (!up) return fail(product.id, "PurchasingUnavailable");
    // One sheet at a time: a second purchase fails while the first still awaits its answer.
    if (sheet_) return fail(product.id, "ExistingPurchasePending");
    sheet_ = engine().services().instantiate("Purchase sheet", [&](Object& root) {
        // Products are made only from ids that findListing knows, so it finds this one as long as
        // the caller passes a product from product(). The id is copied because the answer comes
        // after this call has returned.
        buildSheet(root, *findListing(product.id), [this, id = product.id](bool confirmed) { answer(id, confirmed); });
    });
}

void PurchasingStandIn::finishPurchase(std::string_view id) {
    auto ids = unfinished();
    // Removes a single entry, so of two purchases of "coin1" the other stays unfinished. An id
    // that is not in the list changes nothing.
    if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
    keepUnfinished(ids);
}

// A sheet gives one answer, however many touches reach it before it goes.
void PurchasingStandIn::answer(const std::string& id, bool confirmed) {
    if (!sheet_ || sheet_->doomed()) return;
    sheet_->destroy();
    if (!confirmed) return fail(id, "UserCancelled");
    // The service may have gone down while the sheet was open, so it is checked again before
    // anything is recorded.
    if (!up) return fail(id, "PurchasingUnavailable");
    auto ids = unfinished();
    ids.push_back(id);
    // Recording comes before delivery: if the posted delivery never runs, the purchase is still
    // found at the next initialisation.
    keepUnfinished(ids);
    engine().post(*this, [this, id] { deliver(id); });
}

void PurchasingStandIn::deliver(const std::string& id) {
    // Any result but Complete leaves the purchase recorded, and the listener's side then has to
    // call finishPurchase once the goods are granted.
    if (listener_ && listener_->ProcessPurchase(id) == PurchaseProcessingResult::Complete) finishPurchase(id);
}

void PurchasingStandIn::fail(const std::string& id, std::string_view reason) {
    // The id is copied but the reason is kept as a view, so it must be text that outlives the
    // post, like the literals passed in this file.
    engine().post(*this, [this, id, reason] {
        if (listener_) listener_->OnPurchaseFailed(id, reason);
    });
}

}  // namespace vellorin
