// The extra functions that set reels on fire. The third stop in a row without a fire lights one, and while it burns,
// certain symbols that land in it turn wild. There is one piece of scenery for each reel, carrying a Fire.
#pragma once

#include "slot/extra_functions/extra_function.h"

namespace vellorin {

class FireFunction : public ExtraFunction {
public:
    void SpinActive() override;
    void Active(const Grid& matrixResults) override;
    // Lights the fires, unless some burn already.
    void OnFire();
    std::string scenery() const override;
    bool showScenery(std::string_view stored) override;

protected:
    // Each draw picks a reel, and two may pick the same.
    FireFunction(std::span<const std::string_view> fuel, int draws) : fuel_(fuel), draws_(draws) {}

private:
    static constexpr int stopsWithoutFire = 3;

    void landed(std::string_view carta, std::size_t cell) override;
    bool firePlaying() const;

    std::span<const std::string_view> fuel_;
    int draws_;
    int timeOffFire = stopsWithoutFire;  // the stops still to go
};

// Pirates: one or two reels burn, and their bombs turn wild.
class ExtraFunctionPirateSlot : public FireFunction {
public:
    ExtraFunctionPirateSlot() : FireFunction(grapes, 2) {}
};

// Sugar Bariloche: one reel burns, and its letters turn wild.
class ExtraFunctionSugarBarilocheSlot : public FireFunction {
public:
    ExtraFunctionSugarBarilocheSlot() : FireFunction(letters, 1) {}
};

}  // namespace vellorin
