// Stands in for the app store: it has the products' listing and asks for each purchase on a sheet. No money is charged.
// Unfinished purchases are kept in the preferences, so finishing one is committed together with the goods it bought.
#pragma once

#include <vector>

#include "platform/purchasing.h"

namespace vellorin {

class PurchasingStandIn : public PurchasingService, private StoreController, private Tracked {
public:
    static constexpr std::string_view unfinishedKey = "UnfinishedTestPurchases";

    bool up = true;  // while it is down, initialising and buying fail

    void initialize(PurchasingListener& listener, std::span<const std::string_view> productIds) override;

private:
    const ListedProduct* product(std::string_view id) const override;
    void initiatePurchase(const ListedProduct& product) override;
    void finishPurchase(std::string_view id) override;

    void answer(const std::string& id, bool confirmed);
    void deliver(const std::string& id);
    void fail(const std::string& id, std::string_view reason);

    Ref<PurchasingListener> listener_;
    std::vector<ListedProduct> products_;
    Ref<Object> sheet_;
};

}  // namespace vellorin
