/*
 * Moves each bubble through its stops and turns picture symbols in it wild. life is the stop, an
 * index into positions: Active sets it to lifeMaximum, each spin lowers it by one, and below 0 the
 * bubble hides at its waiting place. Since a waiting bubble has life -1, covers needs no check of
 * whether it is shown. The extra function ages the bubbles in SpinActive, and in Active may
 * release one before it looks at the grid.
 */
#include "slot/extra_functions/bubbles.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/engine.h"

namespace vellorin {
namespace {

// In the order of their scenery effects.
constexpr std::array pictures{symbol::Naranja, symbol::Uva, symbol::Guinda};

}  // namespace

void OceanBubble::Active() {
    // Records the waiting place before the first move; later the position may be that of a stop.
    if (!std::exchange(entered_, true)) myOriginalPosition = object().position;
    ResetLife();
    floatToStop();
}

void OceanBubble::RestLife() {
    if (--life >= 0) {
        logLine("funciona do jump ---- life ->" + std::to_string(life));
        return floatToStop();
    }
    // A move still running would carry the bubble away from the waiting place.
    tween().kill();
    object().position = myOriginalPosition;
    object().hide();
}

void OceanBubble::standAt(int stored) {
    if (!std::exchange(entered_, true)) myOriginalPosition = object().position;
    tween().kill();
    if (stored < 0) {
        life = -1;
        object().position = myOriginalPosition;
        object().hide();
        return;
    }
    life = stored;
    object().show();
    floatToStop();
}

bool OceanBubble::covers(std::size_t cell) const {
    // At life 2 it covers row 1, the second from the top. BubbleInGame is tested first, as life -
    // 1 would wrap for a life of 0.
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
    // randomRange leaves out its upper bound, so five of the ten values release a bubble.
    if (randomRange(0, 10) < 5) {
        logLine("no toco ---------------------");
    } else {
        logLine("si toco ---------------------");
        releaseBubble();
    }
    checkEach(pictures, matrixResults);
}

std::string ExtraFunctionOceanSlot::scenery() const {
    std::vector<int> stops;
    for (const auto& bubble : cardsEffects) stops.push_back(bubble->get<OceanBubble>()->stop());
    return sceneryOf(bubblesKind, stops);
}

bool ExtraFunctionOceanSlot::showScenery(std::string_view stored) {
    const auto stops = numbersOf(stored, bubblesKind);
    if (!stops) return false;
    for (std::size_t reel = 0; reel < cardsEffects.size(); ++reel) {
        cardsEffects[reel]->get<OceanBubble>()->standAt((*stops)[reel]);
    }
    return true;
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
    // The place in pictures is the effect number: Uva gives 1.
    turnWild(cell, static_cast<int>(std::ranges::find(pictures, carta) - pictures.begin()));
}

}  // namespace vellorin
