// A machine's lines bar: one pearl ("perla") for each bought line, and a chest for every fifth. The first bar pays a
// line chest, the second a silver character chest and all later ones a gold one.
//
// A completed bar is stored as a chest owed until that chest has paid, so it survives leaving the machine and closing
// the game. The chest waits for the reels and all that they have won, because it hides them.
#pragma once

#include <array>

#include "platform/graphics.h"

namespace vellorin {

class LinesBar : public Behaviour {
public:
    std::array<Ref<Object>, 5> perlas;
    std::array<Picture, 2> rewards;  // the next chest after one completed bar, and after more
    Ref<Image> chestLine;

    // Also pays what an earlier visit has left.
    void start() override;

    void Actualize();
    // Adds a pearl.
    void PonerNuevaPerla();

private:
    void completeFullBar();
    void PrepararCofreParaCobrar();  // the lead-in to the chest that is owed, if one is
    void CobrarCofre();              // opens it

    bool chestUnderWay_ = false;
};

}  // namespace vellorin
