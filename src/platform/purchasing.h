// The app store's purchasing service. Every product is a consumable. The service answers through its listener, always
// on a later frame, and keeps a confirmed purchase until the game has finished it: one that is left unfinished is
// delivered again at the next start.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/behaviour.h"

namespace vellorin {

struct ListedProduct {
    std::string id;
    std::string price;  // as the player should read it
    bool availableToPurchase = false;
};

// What the game may do once purchasing is initialised.
class StoreController {
public:
    virtual ~StoreController() = default;
    // Null for a product that was not registered or is not listed.
    virtual const ListedProduct* product(std::string_view id) const = 0;
    virtual void initiatePurchase(const ListedProduct& product) = 0;
    // Ends one purchase of this product that was answered `Pending`.
    virtual void finishPurchase(std::string_view id) = 0;
};

enum class PurchaseProcessingResult { Complete, Pending };

class PurchasingListener : public Behaviour {
public:
    virtual void OnInitializeFailed(std::string_view reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(std::string_view productId) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, std::string_view reason) = 0;
    virtual void OnInitialized(StoreController& controller) = 0;
};

class PurchasingService {
public:
    virtual ~PurchasingService() = default;
    virtual void initialize(PurchasingListener& listener, std::span<const std::string_view> productIds) = 0;
};

}  // namespace vellorin
