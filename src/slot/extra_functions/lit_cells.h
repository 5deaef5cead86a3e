// The extra functions that light cells of the grid. Each has one piece of scenery for every cell.
#pragma once

#include "slot/extra_functions/extra_function.h"

namespace vellorin {

// A lit cell makes one wild, or goes out when its life is over. Every piece carries a CardEffectSimple.
class LitCellFunction : public ExtraFunction {
public:
    void SpinActive() override;
    std::string scenery() const override;
    bool showScenery(std::string_view stored) override;

protected:
    // Turns the cell wild if it is lit, and answers whether it was.
    bool spendLight(std::size_t cell);
};

// Fruits: four stops in ten light a random cell, and a letter that lands on it turns wild.
class ExtraFunctionFruitSlot : public LitCellFunction {
public:
    void Active(const Grid& matrixResults) override;

private:
    void landed(std::string_view /*carta*/, std::size_t cell) override { spendLight(cell); }
};

// Egypt: a scarab lights the cell it lands on, and one that lands on a lit cell turns wild.
class ExtraFunctionEgyptSlot : public LitCellFunction {
public:
    Color colorFull, colorMiddle;  // of a cell's Image on the stop that lit it, and afterwards

    void SpinActive() override;
    void Active(const Grid& matrixResults) override;
    bool showScenery(std::string_view stored) override;

private:
    void landed(std::string_view carta, std::size_t cell) override;

    bool thereAreOn = false;  // a cell has been lit in this spin
};

// Paris: after nine dark spins a stage light shines on two neighbouring reels for five, and all letters under it turn
// wild.
class ExtraFunctionParisSlot : public ExtraFunction {
public:
    std::array<Ref<Object>, reelCount - 1> lights;  // light n is over reels n and n + 1

    void SpinActive() override;
    void Active(const Grid& matrixResults) override;
    std::string scenery() const override;
    bool showScenery(std::string_view stored) override;

private:
    static constexpr int offMoodMaximum = 10, onActiveMaximum = 5;

    void landed(std::string_view carta, std::size_t cell) override;
    void switchLight(bool on);

    bool onActive = false;  // a light is on
    bool offMood = true;    // the dark phase runs
    int offMoodTimes = offMoodMaximum, onActiveTimes = onActiveMaximum;
    std::size_t wichLight = 0;
};

}  // namespace vellorin
