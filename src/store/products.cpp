/*
 * Starts a product's purchase and, once it is confirmed, has ManagerChest open its chest, handing
 * on the callback.
 */
#include "store/products.h"

#include <utility>

#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "store/iap_manager.h"

namespace vellorin {

void Product::buy() const {
    IAPManager::instance->BuyProductID(id);
    // Some products, such as coin4, have no touch event, and a null member pointer must not be
    // called.
    if (touchEvent) (UserData::analytics.*touchEvent)();
}

void Product::pay(std::function<void()> paid) const {
    ManagerChest::instance->PayStoreChest(chest, false, std::move(paid));
    if (!purchaseName.empty()) UserData::analytics.ConfirmBuy(purchaseName);
}

}  // namespace vellorin
