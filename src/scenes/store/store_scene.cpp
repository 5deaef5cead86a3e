#include "scenes/store/store_scene.h"

#include "build_settings.h"
#include "store/iap_manager.h"
#include "store/notification_scheduler.h"

namespace vellorin {

void addCommerce(LobbyScene& lobby) {
    engine().persistent().instantiate("IAPManager", [](Object& owner) { owner.add<IAPManager>(); });
    lobby.manager.notification = lobby.manager.object().add<NotificationScheduler>();
    auto& adverts = group(lobby.root, "Adverts").add<InitializeAdsScript>();
    adverts.gameId = build::videoGameId;

    addStore(lobby, adverts);
    addVideoOffers(lobby, adverts);
    addUpSell(lobby);
}

}  // namespace vellorin
