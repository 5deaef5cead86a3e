// A collectable character. The roster holds one card for each; everything that shows a character is a card of a derived
// class that has been handed a roster card's identity. A card's quality and level fix its salary.
#pragma once

#include <string>
#include <vector>

#include "platform/graphics.h"
#include "profile/inventario.h"
#include "profile/localized.h"

namespace vellorin {

enum class QualityCardCharacter { bronze, silver, gold, diamont };

// All that one card hands to another.
struct CardIdentity {
    std::string name;
    Localized description;
    Picture mainImage;
    std::vector<Picture> allCharacterImages;
    Vec3 positionMainImage, positionMainImage2;
    QualityCardCharacter quality = QualityCardCharacter::bronze;
    std::vector<Picture> qualityImages;
    std::vector<PowerUps> myPowerUps;
    int currentLevel = 1;
};

class CharacterCard : public Behaviour {
public:
    bool dontInitialCharacter = false;  // keeps a bronze card out of the welcome chest
    std::string m_nameCard;             // also the stem of the card's keys
    int m_levelOfCard = 1;
    QualityCardCharacter m_qualityCard = QualityCardCharacter::bronze;
    std::vector<Picture> m_CardQualityImages;  // the frames, by quality
    std::vector<Picture> m_ImagesCharacter;    // two standing poses and the celebrating one
    Picture m_mainImage;
    // Of the portrait in an award card, and in the main card; all zero leaves it where the scene put it.
    Vec3 m_positionMainImage, m_positionMainImage2;
    Localized m_description;
    std::vector<PowerUps> m_myPowerUps;

    // As of the last `CalculateCurrentsSalarys`.
    int m_howManyPowerApps = 0;  // power-up slots
    int m_startingSalary = 0;
    int m_currentCoinsSalary = 0;
    int m_currentDiamontSalary = 0;

    CardIdentity identity() const;
    virtual void SetMyIdentity(const CardIdentity& identity);
    void CalculateCurrentsSalarys();
    // One level more. Storing it is up to the caller.
    void UpdateLevel() { m_levelOfCard = saturatingAdd(m_levelOfCard, 1); }

    void start() override { CalculateCurrentsSalarys(); }
};

using CardList = std::vector<Ref<CharacterCard>>;

// The first card of this name, if any.
Ref<CharacterCard> findCard(const CardList& cards, std::string_view name);
void logUnknownCard(std::string_view name);

}  // namespace vellorin
