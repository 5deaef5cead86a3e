/*
 * Publishes itself and finds its SpecificResult in awake, which must run before the symbol lookups
 * that go through it.
 */
#include "results/general_info.h"

#include "platform/engine.h"

namespace vellorin {

void GeneralInfo::awake() {
    infoCurrentGame = this;
    specificResult = object().get<SpecificResult>();
}

CardInfo& GeneralInfo::GetEspecificCard(int row, int reel) const {
    return specificResult->GetSpecificCard(row, reel);
}

CardInfo& GeneralInfo::GetWild() const {
    return specificResult->GetSpecificCard(symbol::Wild);
}

CardInfo& GeneralInfo::GetCard() const {
    const int index = randomRange(0, static_cast<int>(OriginalList.size()));
    // An index outside the list makes at() throw, so an empty OriginalList never yields a card.
    return *OriginalList.at(static_cast<std::size_t>(index));
}

}  // namespace vellorin
