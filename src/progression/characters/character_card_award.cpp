/*
 * Dresses a scene object as a given character, after the base class has stored the identity that
 * the pictures and the name are read from.
 */
#include "progression/characters/character_card_award.h"

namespace vellorin {

void CharacterCardAward::SetMyIdentity(const CardIdentity& identity) {
    CharacterCard::SetMyIdentity(identity);
    if (m_mainImage) imagenDelPersonaje->showAtNativeSize(m_mainImage);
    if (m_positionMainImage != Vec3{}) imagenDelPersonaje->object().position = m_positionMainImage;
    object().name = m_nameCard;
    if (nameLabel) nameLabel->text = m_nameCard;
    const auto quality = static_cast<std::size_t>(m_qualityCard);
    auto* frame = object().get<Image>();
    if (frame && quality < m_CardQualityImages.size()) frame->picture = m_CardQualityImages[quality];
    // The level and quality have just changed, so the salary copied from nowhere else must be
    // renewed here.
    CalculateCurrentsSalarys();
}

}  // namespace vellorin
