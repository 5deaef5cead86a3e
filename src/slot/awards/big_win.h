// The banner of a large win: a title of one of four levels, an explosion, lightning and applause. Each banner also
// counts the machine goal of its level. It lives apart from the banner's object, so that the banner still leaves in
// time when a chest or the bonus game has hidden it meanwhile.
#pragma once

#include <string>

#include "platform/graphics.h"

namespace vellorin {

class EffectParticle;
class TransitionManager;

enum class AwardToShow { fanstastic, bigwin, awasome, hugeWin };

class BigWin : public Behaviour {
public:
    Ref<EffectParticle> effectParticle;
    Ref<TransitionManager> transitionManager;  // on the banner
    Ref<Label> TextsPro;                       // the title
    Ref<Object> explo1;                        // the explosion; it hides itself
    Seconds howLong = 3s;

    void ActiveBigWin(AwardToShow awardCurrent);
    void DesactiveBigWin();
    std::string CurrentAwardText() const;

private:
    AwardToShow award = AwardToShow::fanstastic;
    Wait exit_;
};

}  // namespace vellorin
