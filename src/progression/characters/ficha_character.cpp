/*
 * Fills the sheet from a grid card and carries out the player's choice for it. SetCard() must come
 * first, since it sets the card and the name that the other methods use. Choosing the card stores
 * it as main and refreshes the collection; sending it to work goes back through the grid card,
 * which starts its own countdown.
 */
#include "progression/characters/ficha_character.h"

#include "lobby/lobby_keys.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "progression/characters/select_characters.h"
#include "progression/characters/work.h"

namespace vellorin {

void FichaCharacter::SetCard(CharacterCardSelect& cardToSet) {
    mainCard->CopyCharacter(cardToSet);
    // Keeps the grid's card itself, not the copy on the sheet, so that Work() acts on the card the
    // player sees in the grid.
    currentCard = cardToSet;
    ConfigureCard();
}

void FichaCharacter::ConfigureCard() {
    const CharacterCard& card = *currentCard;
    myName = card.m_nameCard;
    UserData::analytics.SeeingFicha(myName);
    nameCharacter->text = myName;
    descriptionCharacter->text = card.m_description.str();
    levelCharacter->setNumber(card.m_levelOfCard);
    howMuchPayCoin->setNumber(card.m_currentCoinsSalary);
    howMuchPayDiamant->setNumber(card.m_currentDiamontSalary);
    // A gold card, with 3 slots, lights all three marks. Diamont has 4 slots but shows none.
    const int marks = card.m_qualityCard == QualityCardCharacter::diamont ? 0 : card.m_howManyPowerApps;
    for (int mark = 0; mark < std::ssize(powerUps); ++mark) powerUps[mark]->setActive(mark < marks);
    showChoices();
    // Work() leaves the blocker up, so it has to go before the sheet can be used again.
    fadeBlocker->hide();
    object().show();
}

void FichaCharacter::showChoices() const {
    const bool isMain = profile().IsMainCharacter(myName);
    // Exactly one of the three states holds: being the main character outranks any stored work.
    const bool atWork = !isMain && work::stateOf(myName) != work::State::idle;
    const bool isFree = !isMain && !atWork;
    botonEnUso->setActive(isMain);
    botonTrabajando->setActive(atWork);
    botonMandarATrabajar->setActive(isFree);
    botonEquiparPersonaje->setInteractable(isFree);
    if (!isMain && profile().CurrentSession() <= Session::Session5) showTutorialHands();
}

void FichaCharacter::showTutorialHands() const {
    for (const auto& [step, hand] :
         {std::pair{keys::sendToWorkStep, handTuto}, std::pair{keys::silverStep, handtutoSelectCharacter}}) {
        // Moving the step on from prompted makes each hand appear only once.
        if (step.get() != tutorialStep::prompted) continue;
        step.set(tutorialStep::handShown);
        hand->show();
    }
}

void FichaCharacter::Chose() {
    // Must be stored before EffectSelected(), which reads the main character back from the
    // profile.
    profile().SetMainCharacter(myName);
    object().hide();
    panelSelectCharacter->EffectSelected();
    playSound(MenuSounds::turnThePage);
    handtutoSelectCharacter->hide();
}

void FichaCharacter::Work() {
    fadeBlocker->show();
    object().get<EnterAndExitEffect>()->B_FadeOutAndOffGameObject();
    // The grid returns before the card starts work, because the card shows its countdown after a
    // wait of its own, and a hidden object's waits are dropped.
    panelSelectCharacter->screenAllCharacters->show();
    currentCard->GoToWork();
    profile().SaveGoal(dailyGoal::sendToWork);
    UserData::analytics.SendToWorkCharacter(myName);
    handTuto->hide();
}

void FichaCharacter::close() const {
    object().hide();
    panelSelectCharacter->screenAllCharacters->show();
}

}  // namespace vellorin
