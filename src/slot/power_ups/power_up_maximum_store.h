// Shows, where a larger refill of the wild is on sale, its size now and after the purchase.
#pragma once

#include "platform/graphics.h"
#include "profile/user_data.h"

namespace vellorin {

class PowerUpMaximumStore : public Behaviour {
public:
    Ref<Label> before, after;

    void onEnable() override {
        const long long size = profile().PowerUp1Maximum();
        before->setNumber(size);
        after->setNumber(size + 1);
    }
};

}  // namespace vellorin
