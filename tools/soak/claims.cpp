#include "soak/claims.h"

#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "slot/game_data.h"
#include "store/rewared_ad_offer.h"

namespace vellorin::soak {
namespace {

constexpr Goods debugGrant{.coins = 100000, .diamonds = 500, .stars = 50};

bool isBalance(std::string_view key) {
    return key == keys::money.key || key == keys::diamond.key || key == keys::stars.key || key == keys::coinsOwed.key;
}

bool settlesAClaim(std::string_view key, const Preference& before, const Preference& after) {
    if (before == Preference("forPay")) return true;
    if (key.ends_with("_work")) return before == Preference("true");
    if (key.starts_with("ButtonAd")) return after == Preference(1);
    return (key == "wonIHaveToPay" || key.starts_with("lineChestsOwed")) && after < before;
}

// A video whose offer was renewed while it ran is paid and leaves the new offer open.
bool isRenewedVideo(const Goods& gained) {
    return videoOffers.front().taken.get() == 0 && std::ranges::any_of(videoOffers, [&](const VideoOffer& offer) {
               return gained.coins + gained.diamonds == offer.amount;
           });
}

// What a profile that the ledger has not watched holds as due: the chests that wait in the lobby (one, in the
// sessions that cannot save, with none saved), and one more for a full bar still in its machine, unless that bar's
// chest is the one that filled the MAX chest and is saved already. A challenge cut short by a kill has left its own
// count in the points, and the bar's own waits beside it.
long long chestsStoredAsDue() {
    const int saved = std::max(keys::chestsSaved.get(), 0);
    const int borrowed = prefs().getInt("spinPointsAfterChallenge", keys::absent);
    const int points = borrowed >= 0 ? borrowed : keys::spinPoints.get();
    if (keys::onlyGoToCollect.get() != 0) return std::max(saved, 1);
    const bool maxChestFull = keys::maxChestStage.get() > 0 && saved >= keys::maxChestMaximum.get();
    return saved + (points >= spinsPerSession && !maxChestFull ? 1 : 0);
}

}  // namespace

ClaimAudit::ClaimAudit(Books& books) : books_(books), stored_(prefs().all()), spinPoints_(keys::spinPoints.get()) {
    if (!books_.held) books_.spinChestsDue = chestsStoredAsDue();
}

void ClaimAudit::audit(const Goods& gained) {
    if (stored_ != prefs().all()) auditClaims(gained);
    auditSpinChests(gained);
    bonusWasDue_ = GameData::data && GameData::data->salioBonus;
}

void ClaimAudit::auditClaims(const Goods& gained) {
    const bool spent = gained.coins < 0 || gained.diamonds < 0 || gained.stars < 0;
    // Coins won in a machine are the ledger's own business.
    const bool paid = gained.diamonds > 0 || gained.stars > 0 || (gained.coins > 0 && !GameData::data);
    bool marked = false;
    for (const auto& [key, value] : prefs().all()) {
        const auto before = stored_.find(key);
        if (isBalance(key) || (before != stored_.end() && before->second == value)) continue;
        marked = true;
        if (gained == Goods{} && settlesAClaim(key, before == stored_.end() ? 0 : before->second, value)) {
            throw Fault("the claim " + key + " was settled and nothing was paid");
        }
    }
    stored_ = prefs().all();
    if (paid && !spent && !marked && !bonusWasDue_ && gained != debugGrant && !isRenewedVideo(gained)) {
        throw Fault("a prize was paid and no claim was settled");
    }
}

// A spin chest pays one card level for each chest that it stands for.
void ClaimAudit::auditSpinChests(const Goods& gained) {
    const int points = profile().SpinPoints();
    const bool filled = std::exchange(spinPoints_, points) < spinsPerSession && points >= spinsPerSession;
    if (filled && GameData::data && !profile().challenges->playingChallenge) ++books_.spinChestsDue;

    const Object* screen = ManagerChest::instance->fatherGo->child(chestScreen::spin);
    if (std::exchange(spinChestShowed_, screen != nullptr)) books_.spinChestsDue -= gained.cardLevels;
    if (books_.spinChestsDue < 0) throw Fault("a spin chest was paid that had not been earned");

    const bool anyStored = profile().CountChestSaved() > 0 || points >= spinsPerSession ||
                           profile().OnlyGoToCollect() != 0 || prefs().getInt("spinPointsAfterChallenge") > 0;
    if (books_.spinChestsDue > 0 && !anyStored) throw Fault("a spin chest was earned and is gone");
}

}  // namespace vellorin::soak
