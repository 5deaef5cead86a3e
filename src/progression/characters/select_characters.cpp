/*
 * Lays out the owned cards, opens their sheets and applies level boosters. The grid and the large
 * card hold copies of the owned cards' identities, so a change to an owned card shows only after
 * setUp() copies them again. The place and name noted by OpenFicha() tell a later booster which
 * card to raise and which sheet to reopen. Two tutorial marks are placed over the grid in their
 * own sessions.
 */
#include "progression/characters/select_characters.h"

#include "lobby/lobby_keys.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"

namespace vellorin {

namespace {

// By quality.
constexpr std::array<int, 4> levelsPerBooster{7, 5, 3, 0};

}  // namespace

// For cards with stored places 2, 2 and 0, the first takes 2, the second waits, the third takes 0,
// and the second then gets the free place 1.
CardList inGridOrder(const CardList& owned) {
    CardList places(owned.size()), homeless;
    for (const auto& card : owned) {
        const int place = prefs().getInt(keys::cardOrder(card->m_nameCard), keys::absent);
        if (place < 0) logLine("se guardo mal " + card->m_nameCard);
        if (place >= 0 && place < std::ssize(places) && !places[place]) {
            places[place] = card;
        } else {
            homeless.push_back(card);
        }
    }
    // There are as many places as cards, so a free one is always found for each card left over.
    for (const auto& card : homeless) *std::ranges::find(places, Ref<CharacterCard>()) = card;
    return places;
}

void SelectCharacters::setUp() {
    UserData::analytics.SeeingColection();
    const auto main = profile().MainCurrentCharacter();
    fillGrid();
    mainCard->CopyCharacter(*main);
    textNameOfCharacter->text = main->m_nameCard;
    levelOfCharacter->setNumber(main->m_levelOfCard);
    screenAllCharacters->show();
    pointAtSilverCard();
}

void SelectCharacters::fillGrid() const {
    const CardList cards = inGridOrder(profile().getCharactersThatIHave());
    // Walks the places, not the cards: owned cards beyond the last place are not shown.
    for (std::size_t index = 0; index < AllContainers.size(); ++index) {
        CharacterCardSelect& place = *AllContainers[index];
        if (index < cards.size()) {
            place.CopyCharacter(*cards[index]);
            place.ShowCard();
        } else {
            place.OffCard(engine().decorativeRandom().range(0, 2));
        }
    }
}

void SelectCharacters::pointAtSilverCard() const {
    const auto& [mark, hand, glow] = handtutoSelectedSilverCharacter;
    mark->hide();
    // The mark was hidden above whatever the step, so it does not linger from an earlier visit.
    if (profile().CurrentSession() != Session::Session4 || keys::silverStep.get() != tutorialStep::prompted) return;
    keys::silverStep.set(tutorialStep::handShown);
    for (const auto& place : AllContainers) {
        if (place->getOff() || place->m_qualityCard != QualityCardCharacter::silver) continue;
        const Vec3 where = place->object().worldPosition();
        mark->show();
        mark->setWorldPosition(where);
        hand->setWorldPosition(where + Vec3{50, -50});
        glow->setWorldPosition(where);
    }
}

// Points at the first face-up card that is not the main character, since the main one cannot be
// sent to work. The step is left at prompted, for the sheet to show its own hand and move it on.
void SelectCharacters::b_CheckTuto() const {
    if (profile().CurrentSession() != Session::Session3 || keys::sendToWorkStep.get() != tutorialStep::prompted) return;
    const auto worker = std::ranges::find_if(AllContainers, [](const auto& place) {
        return !place->getOff() && !profile().IsMainCharacter(place->m_nameCard);
    });
    if (worker == AllContainers.end()) return;
    handtuto->setWorldPosition((*worker)->object().worldPosition());
    handtuto->show();
}

void SelectCharacters::OpenFicha(int postionCharacter) {
    currentIndexPosition = postionCharacter;
    CharacterCardSelect& place = *AllContainers.at(postionCharacter);
    // A face-down place has no sheet, though its index is already noted.
    if (place.getOff()) return;
    nameOpenFicha = place.m_nameCard;
    fichaCharacter->SetCard(place);
    screenAllCharacters->hide();
    handtuto->hide();
    handtutoSelectedSilverCharacter[0]->hide();
}

void SelectCharacters::EffectSelected() {
    setUp();
    after(0.15s, [this] { tween(mainCard->object()).punchScale({0.25f, 0.25f, 0}, 0.3s, 10, 0.5f).ease(Ease::Flash); });
}

void SelectCharacters::LevelUpAtTheMoment() {
    for (const auto& effect : effectLevelUp) {
        // Hiding first makes an effect that is still shown start from a fresh enable.
        effect->hide();
        effect->show();
    }
    const auto card = findCard(profile().getCharactersThatIHave(), nameOpenFicha);
    if (!card) return;
    // A diamont card gains no levels.
    const int levels = levelsPerBooster.at(static_cast<std::size_t>(card->m_qualityCard));
    // Raises the owned card, not the grid's copy. A silver card at level 4 goes to 9, and its
    // coins from 1250 to 2500 once the copy is recalculated.
    card->m_levelOfCard = saturatingAdd(card->m_levelOfCard, levels);
    // The level is stored under the bare card name.
    prefs().setInt(card->m_nameCard, card->m_levelOfCard);
    // The grid must take the new level before the sheet is reopened from it. This also shows the
    // grid, which OpenFicha() hides again.
    setUp();
    OpenFicha(currentIndexPosition);
    playSound(MenuSounds::levelUp);
}

}  // namespace vellorin
