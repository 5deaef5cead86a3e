// The Ocean's extra function: every other stop or so a bubble comes up under a reel, and climbs one row a spin. A
// picture symbol that lands in a bubble turns wild.
#pragma once

#include "slot/extra_functions/extra_function.h"

namespace vellorin {

class OceanBubble : public Behaviour {
public:
    std::vector<Ref<Object>> positions;  // its stops: 1 to 3 cover the rows from the top, the others lie outside
    int lifeMaximum = 0;                 // the stop at which it enters
    std::size_t positionX = 0;           // its reel

    // Enters.
    void Active();
    // Climbs one stop, or from the last goes back to wait.
    void RestLife();
    void ResetLife() { life = lifeMaximum; }
    bool BubbleInGame() const { return life >= 1 && life <= static_cast<int>(rowCount); }
    // By the stop that it is bound for, wherever its picture is.
    bool covers(std::size_t cell) const;
    // Its stop, or -1 while it waits.
    int stop() const { return object().activeSelf() ? life : -1; }
    // Floats to the stop that a stored scenery had it at, or waits for a negative one.
    void standAt(int stored);

private:
    void floatToStop();

    Vec3 myOriginalPosition;
    bool entered_ = false;  // myOriginalPosition holds where it waits
    int life = -1;          // its stop
};

// Every piece of scenery carries an OceanBubble.
class ExtraFunctionOceanSlot : public ExtraFunction {
public:
    void SpinActive() override;
    void Active(const Grid& matrixResults) override;
    std::string scenery() const override;
    bool showScenery(std::string_view stored) override;

private:
    void landed(std::string_view carta, std::size_t cell) override;
    void releaseBubble();
};

}  // namespace vellorin
