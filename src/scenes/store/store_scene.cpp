#include "scenes/store/store_scene.h"

#include "build_settings.h"
#include "store/iap_manager.h"
#include "store/interstitial_ads_manager.h"
#include "store/notification_scheduler.h"

namespace vellorin {

namespace {

// Both advert services are started, though only the rewarded video is ever played. Gives its player.
InitializeAdsScript& addAdverts(Object& root) {
    Object& adverts = group(root, "Adverts");
    adverts.add<InterstitialAdsManager>();
    adverts.add<VideoAdsManager>().gameId = build::videoGameId;
    auto& player = adverts.add<InitializeAdsScript>();
    player.gameId = build::videoGameId;
    return player;
}

}  // namespace

void addCommerce(LobbyScene& lobby) {
    engine().persistent().instantiate("IAPManager", [](Object& owner) { owner.add<IAPManager>(); });
    lobby.manager.notification = lobby.manager.object().add<NotificationScheduler>();
    InitializeAdsScript& adverts = addAdverts(lobby.root);

    addStore(lobby, adverts);
    addVideoOffers(lobby, adverts);
    addUpSell(lobby);
}

}  // namespace vellorin
