/*
 * Confirmed purchases pass through a queue: ProcessPurchase answers Pending and appends the
 * product, update takes the front one once nothing blocks it, and deliver opens its chest and
 * finishes the purchase from the chest's callback. Prices and new purchases both look products up
 * through listed, which gives null until OnInitialized has stored the controller.
 */
#include "store/iap_manager.h"

#include "platform/engine.h"
#include "progression/chests/manager_chest.h"
#include "store/sell_up.h"
#include "store/store.h"

namespace vellorin {

void IAPManager::awake() {
    // A second instance destroys its object and returns before it registers, so the first stays
    // the service's listener.
    if (instance) return object().destroy();
    instance = this;
    InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized()) return;
    std::array<std::string_view, products.size()> ids;
    std::ranges::transform(products, ids.begin(), &Product::id);
    engine().host().services.purchasing.initialize(*this, ids);
}

void IAPManager::OnInitialized(StoreController& controller) {
    statusIAP = "IAP status: Iniciado OK!";
    m_StoreController = &controller;
}

void IAPManager::OnInitializeFailed(std::string_view reason) {
    statusIAP = "IAP status: Fallo el inicio : " + std::string(reason);
    logLine("OnInitializeFailed InitializationFailureReason:" + std::string(reason));
}

const ListedProduct* IAPManager::listed(std::string_view productId) const {
    return IsInitialized() ? m_StoreController->product(productId) : nullptr;
}

void IAPManager::BuyProductID(std::string_view productId) {
    const ListedProduct* product = listed(productId);
    if (product && product->availableToPurchase) m_StoreController->initiatePurchase(*product);
}

std::string IAPManager::priceOf(std::string_view productId) const {
    const ListedProduct* product = listed(productId);
    return product ? product->price : std::string();
}

PurchaseProcessingResult IAPManager::ProcessPurchase(std::string_view productId) {
    const Product* product = findProduct(productId);
    if (!product) {
        logLine("Purchase Failed");
        // An unknown identifier has no chest to pay, so it is completed at once instead of waiting
        // in the queue.
        return PurchaseProcessingResult::Complete;
    }
    unpaid_.push_back(product);
    return PurchaseProcessingResult::Pending;
}

void IAPManager::OnPurchaseFailed(std::string_view productId, std::string_view reason) {
    logLine("OnPurchaseFailed: FAIL. Product: '" + std::string(productId) +
            "', PurchaseFailureReason: " + std::string(reason));
}

void IAPManager::update() {
    if (!theStore || !sellUp || ManagerChest::instance->showingChest()) return;
    if (unpaid_.empty()) return theStore->reopenOwedChest();
    // The product stays in front until its chest pays; the showingChest test above keeps later
    // frames from delivering it again meanwhile.
    deliver(*unpaid_.front());
}

void IAPManager::deliver(const Product& product) {
    if (product.seller == Seller::upSell) sellUp->object().hide();
    // Capturing the product by reference is sound because findProduct points into constants that
    // live as long as the program. New confirmations join at the back, so the front is still this
    // product when the callback pops it.
    product.pay([this, &product] {
        m_StoreController->finishPurchase(product.id);
        unpaid_.pop_front();
    });
}

}  // namespace vellorin
