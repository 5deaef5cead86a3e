/*
 * Drives a grid card through its work cycle: face down, idle, counting down, ready to collect. The
 * state is read from the stored work records through showWork(), which runs again after each
 * change and whenever the card is enabled.
 */
#include "progression/characters/character_card_select.h"

#include "profile/manager_sounds.h"
#include "progression/characters/work.h"
#include "progression/chests/manager_chest.h"

namespace vellorin {

void CharacterCardSelect::onEnable() {
    if (!off) showWork();
}

void CharacterCardSelect::OffCard(int wich) {
    off = true;
    cartaMask->hide();
    object().get<Image>()->picture = cardOff.at(wich);
}

void CharacterCardSelect::ShowCard() {
    off = false;
    cartaMask->show();
    object().get<Image>()->color = Color{};
    level->setNumber(m_levelOfCard);
    nameLabel->text = m_nameCard.substr(0, m_nameCard.find(' '));  // a grid card has no room for a surname
    workOrStudy->disable();
    showWork();
}

void CharacterCardSelect::GoToWork() {
    work::begin(m_nameCard);
    workOrStudy->enable();
    playSound(MenuSounds::watchSound);
    showWork();
}

void CharacterCardSelect::b_CobrarTiempoCumplido() {
    showCollect(false);
    workOrStudy->object().hide();
    // The name is copied because this place may hold another card by the time the chest is paid.
    ManagerChest::instance->PayWorkChest(*this, [name = m_nameCard] { work::markPaid(name); });
}

void CharacterCardSelect::showWork() {
    // Drops a countdown start still pending from an earlier call, which could otherwise show a
    // countdown for a card that has since been replaced.
    cancelWaits();
    workOrStudy->object().hide();
    const work::State state = work::stateOf(m_nameCard);
    showCollect(state == work::State::finished);
    if (state == work::State::working) after(0.3s, [this] { startCountdown(); });
}

void CharacterCardSelect::startCountdown() {
    myWatch->StartWatch(m_nameCard);
    // This runs again for the same watch, so the old subscription goes first and the card is told
    // once.
    myWatch->TimeHasFinished.leave(*this);
    myWatch->TimeHasFinished.subscribe(*this, &CharacterCardSelect::showCollect, true);
    workOrStudy->object().show();
}

void CharacterCardSelect::showCollect(bool shown) const {
    botonCobrarWork->setActive(shown);
    botonCobrar->setActive(shown);
}

}  // namespace vellorin
