/*
 * Runs the steps shared by the chests opened by touch. deal fixes the card and awards, then each
 * touch shows the award at IndexSteps and DoSomething moves the index on, until the character
 * takes over from the button. Derived classes call payCurrencies when they collect.
 */
#include "progression/chests/stepped_chest.h"

#include "profile/manager_sounds.h"

namespace vellorin {
namespace {

constexpr Localized newLevel{.es = "Nuevo Nivel ", .pt = "Novo nível ", .en = "New Level "};

}  // namespace

void SteppedChest::deal(Ref<CharacterCard> card, std::vector<Award> awards) {
    cardCharacterThatIWillPay = card;
    // Read before anything is paid, so it is the level held without this card.
    m_levelOfCharacter = profile().CheckIfIAlreadyHaveTheCaracterAndHisLevel(*card);
    awards_ = std::move(awards);
    // results needs at least as many cards as there are awards.
    for (std::size_t i = 0; i < awards_.size(); ++i) {
        results[i]->SetMyIdentity(typeAwardOf(awards_[i].currency), awards_[i].amount);
    }
}

void SteppedChest::StartPayChest() {
    after(0.8s, [] { playSound(MenuSounds::showCardAward2); });
    ActualizeShowChest();
}

void SteppedChest::ActualizeShowChest() {
    if (IndexSteps >= awards_.size()) return;
    const auto [currency, amount] = awards_[IndexSteps];
    title->text = currencyName(currency).str();
    prize->set(currency, amount);
}

void SteppedChest::FinishAnimationPay() {
    after(1s, [this] { DoSomething(); });
}

// With three awards, the first two calls free the button for another touch, the third brings on
// lastChest, and a fourth returns the index to 0.
void SteppedChest::DoSomething() {
    ++IndexSteps;
    if (IndexSteps < awards_.size()) {
        chestButton->setInteractable(true);
    } else if (IndexSteps == awards_.size()) {
        lastChest->show();
        chestButton->object().hide();
    } else {
        IndexSteps = 0;
    }
}

void SteppedChest::b_SetCharacterAward() {
    cardCharacter->CopyCharacter(*cardCharacterThatIWillPay);
    cardCharacterFinalResult->CopyCharacter(*cardCharacterThatIWillPay);
}

// A level of 0 leaves just the title and the sound. At level 3 with two levels gained, the label
// reads 5.
bool SteppedChest::announceCharacter(const Localized& heading, int levelsGained) {
    title->text = heading.str();
    playSound(MenuSounds::theLastAward);
    if (m_levelOfCharacter == 0) return false;
    levelOFCharacterText->text = newLevel.str() + std::to_string(saturatingAdd(m_levelOfCharacter, levelsGained));
    after(0.7s, [this] { levelOFCharacterText->object().show(); });
    return true;
}

// Credits the whole list whatever step was reached, and does not empty it, so callers must first
// pass beginPayment.
void SteppedChest::payCurrencies() {
    for (const auto& [currency, amount] : awards_) profile().addBalance(currency, amount);
}

}  // namespace vellorin
