#include "slot/extra_functions/bubbles.h"

#include <algorithm>
#include <iterator>

#include "platform/engine.h"

namespace vellorin {
namespace {

// In the order of their scenery effects.
constexpr std::array pictures{symbol::Naranja, symbol::Uva, symbol::Guinda};

}  // namespace

void OceanBubble::Active() {
    myOriginalPosition = object().position;
    ResetLife();
    floatToStop();
}

void OceanBubble::RestLife() {
    if (--life >= 0) {
        logLine("funciona do jump ---- life ->" + std::to_string(life));
        return floatToStop();
    }
    tween().kill();
    object().position = myOriginalPosition;
    object().hide();
}

bool OceanBubble::covers(std::size_t cell) const {
    return BubbleInGame() && cell == cellIndex(static_cast<std::size_t>(life - 1), positionX);
}

void OceanBubble::floatToStop() {
    tween().kill();
    tween().moveTo(positions.at(static_cast<std::size_t>(life))->worldPosition(), 1s);
}

void ExtraFunctionOceanSlot::SpinActive() {
    for (const auto& bubble : cardsEffects) {
        if (!bubble->activeSelf()) continue;
        bubble->get<OceanBubble>()->RestLife();
        logLine("------------------llama a rest life");
    }
}

void ExtraFunctionOceanSlot::Active(const Grid& matrixResults) {
    if (randomRange(0, 10) < 5) {
        logLine("no toco ---------------------");
    } else {
        logLine("si toco ---------------------");
        releaseBubble();
    }
    checkEach(pictures, matrixResults);
}

void ExtraFunctionOceanSlot::releaseBubble() {
    std::vector<Ref<Object>> waiting;
    std::ranges::copy_if(cardsEffects, std::back_inserter(waiting),
                         [](const auto& each) { return !each->activeSelf(); });
    if (waiting.empty()) return;
    Object& bubble = *waiting[static_cast<std::size_t>(randomRange(0, static_cast<int>(waiting.size())))];
    bubble.show();
    bubble.get<OceanBubble>()->Active();
}

void ExtraFunctionOceanSlot::landed(std::string_view carta, std::size_t cell) {
    const auto coversCell = [cell](const Ref<Object>& bubble) { return bubble->get<OceanBubble>()->covers(cell); };
    if (std::ranges::none_of(cardsEffects, coversCell)) return;
    turnWild(cell, static_cast<int>(std::ranges::find(pictures, carta) - pictures.begin()));
}

}  // namespace vellorin
