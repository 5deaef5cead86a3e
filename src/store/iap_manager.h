// The game's only door to the purchasing service. It registers the products, starts purchases, and hands each confirmed
// one to the screen that sold it. A confirmation waits until the lobby is there and no other chest is open, and the
// purchase is finished only in the frame in which its chest pays: wherever the game is closed, it is paid exactly once.
#pragma once

#include <deque>
#include <string>

#include "platform/purchasing.h"
#include "store/products.h"

namespace vellorin {

class SellUp;
class Store;

class IAPManager : public PurchasingListener {
public:
    static inline Ref<IAPManager> instance;

    std::string statusIAP = "no iniciado";  // for the debug panel
    // Handed over by each lobby.
    Ref<Store> theStore;
    Ref<SellUp> sellUp;

    bool IsInitialized() const { return m_StoreController != nullptr; }
    void InitializePurchasing();
    // Does nothing unless the product can be bought now.
    void BuyProductID(std::string_view productId);
    // Empty until the service has said it.
    std::string priceOf(std::string_view productId) const;

    void OnInitializeFailed(std::string_view reason) override;
    PurchaseProcessingResult ProcessPurchase(std::string_view productId) override;
    void OnPurchaseFailed(std::string_view productId, std::string_view reason) override;
    void OnInitialized(StoreController& controller) override;

    void awake() override;
    void update() override;

private:
    const ListedProduct* listed(std::string_view productId) const;
    void deliver(const Product& product);

    StoreController* m_StoreController = nullptr;
    std::deque<const Product*> unpaid_;  // confirmed, oldest first
};

}  // namespace vellorin
