// Shows what a product costs. Prices belong to the app store's listing, so until the purchasing service has told them
// the label keeps the text that the scene gave it.
#pragma once

#include "platform/graphics.h"
#include "store/iap_manager.h"

namespace vellorin {

class PriceTag : public Behaviour {
public:
    std::string_view productId;
    Ref<Label> text;

    void update() override {
        if (!IAPManager::instance->IsInitialized()) return;
        if (std::string price = IAPManager::instance->priceOf(productId); !price.empty()) text->text = price;
        disable();
    }
};

}  // namespace vellorin
