/*
 * Chains two fades: the way back starts when the first completes.
 */
#include "presentation/flash.h"

#include "platform/tween.h"

namespace vellorin {

void flash(Object& overlay) {
    tween(overlay).fadeTo(1, flashFade).onComplete([&overlay] { tween(overlay).fadeTo(0, flashFade); });
}

}  // namespace vellorin
