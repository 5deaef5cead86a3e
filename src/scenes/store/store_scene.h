// The store's share of the lobby. Each function adds a screen, the controls that open it and the services behind it.
#pragma once

#include "scenes/lobby/lobby_scene.h"
#include "store/video_ads.h"

namespace vellorin {

// The store, the up-sell pop-up and the video offers, with purchasing, adverts and the notification.
void addCommerce(LobbyScene& lobby);
// The spanner that opens the developers' panel, in the builds that hold it.
void addDebugSwitch(LobbyScene& lobby);

void addStore(LobbyScene& lobby, InitializeAdsScript& adverts);
void addUpSell(LobbyScene& lobby);
void addVideoOffers(LobbyScene& lobby, InitializeAdsScript& adverts);

}  // namespace vellorin
