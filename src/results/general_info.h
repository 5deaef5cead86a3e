// Hands each reel symbol the symbol that it must show. A machine scene has one, on the same object as its
// SpecificResult, and the reels reach it through `infoCurrentGame`.
#pragma once

#include <vector>

#include "results/card_info.h"
#include "results/specific_result.h"

namespace vellorin {

class GeneralInfo : public Behaviour {
public:
    static inline Ref<GeneralInfo> infoCurrentGame;

    std::vector<Ref<CardInfo>> OriginalList;  // the theme's symbols, for GetCard

    void awake() override;

    // The symbol on which a cell stops in the current spin.
    CardInfo& GetEspecificCard(int row, int reel) const;
    CardInfo& GetWild() const;
    // Any symbol of OriginalList, at random.
    CardInfo& GetCard() const;

private:
    Ref<SpecificResult> specificResult;
};

}  // namespace vellorin
