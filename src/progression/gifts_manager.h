// The lobby's showcase of gold cards. It offers one of a pair, with a count of what is left of the batch ("lote"). The
// count drops with every visit to the lobby, at once or tick by tick; when it runs out, the other pair takes over.
#pragma once

#include <array>

#include "platform/graphics.h"

namespace vellorin {

class GiftsManager : public Behaviour {
public:
    static constexpr int giftCount = 4;

    Ref<Label> textLote;
    std::array<Ref<Object>, giftCount> gifts, giftsForSelect;
    Event<int> giftShown;

    // Once for each visit to the lobby.
    void CalculateCurrentLote();
    void DescountInGame();
    void SelectGift(int wich);

    void onEnable() override;
    void start() override { CalculateCurrentLote(); }
    void update() override {
        if (descountNow) DescountInGame();
    }

private:
    void showGift(int shown) const;
    void showCount() const;

    bool oneTime = false;
    bool descountNow = false;            // ticking down
    int currentValue = 0;                // where the ticks stop
    float time = 0, currentMaximum = 0;  // seconds since the last tick, and between it and the next
};

}  // namespace vellorin
