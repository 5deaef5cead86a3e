/*
 * Paints the ladder from the profile's Challenges each time the menu is enabled. A prize that is
 * due is paid before that, because paying it raises the level that is then shown. Accepting a
 * challenge charges the fee, sets up and stores the challenge, and hands its scene to the lobby.
 */
#include "progression/challenges/challenges_main_menu.h"

#include "lobby/lobby_manager.h"
#include "profile/manager_sounds.h"

namespace vellorin {

void NivelChallenge::Set(StatusLevelChallenge status) {
    object().grey = status == StatusLevelChallenge::locked;
    object().child("Tilde")->setActive(status == StatusLevelChallenge::won);
}

void ChallengesMainMenu::onEnable() {
    if (profile().challenges->WonIHaveToPay()) payPrize();
    SetChallengesMainMenu();
}

void ChallengesMainMenu::payPrize() {
    InformativeMoneyBar->SetHowMuchIHaveToPay(Challenges::prize);
    InformativeMoneyBar->B_ShootEffectAdd();
    profile().AddMoney(Challenges::prize);
    profile().challenges->RaiseCurrentLevel();
    // Without this the next opening would pay again and raise the level once more.
    profile().challenges->SetWonIHaveToPay(false);
    prizePaid.raise();
}

void ChallengesMainMenu::SetChallengesMainMenu() {
    Challenges& challenges = *profile().challenges;
    moneyGoal->setNumber(challenges.CalculateCurrentGoal());

    const auto rival = static_cast<std::size_t>(challenges.CharactersChallenges() - 1);
    for (std::size_t each = 0; each < characters.size(); ++each) characters[each]->setActive(each == rival);
    for (std::size_t block = 0; block < currentesSlots.size(); ++block) {
        currentesSlots[block]->picture = slotsTextures[machineIndex(challenges.GetCurrentSlot()[block])];
    }

    const auto level = static_cast<std::size_t>(challenges.Currentlevel() - 1);
    // Locking all nine first clears the ticks of a rival already beaten. At level 4, icons 0 to 2
    // are then won, 3 is open and 4 to 8 stay locked.
    for (const auto& icon : nivelChallenges) icon->Set(StatusLevelChallenge::locked);
    for (std::size_t won = 0; won < level; ++won) nivelChallenges[won]->Win();
    nivelChallenges[level]->UnLock();
    selector->position.x = nivelChallenges[level]->object().position.x;
}

TheScene ChallengesMainMenu::CurrentScene() const {
    return sceneOf(profile().challenges->currentMachine());
}

void ChallengesMainMenu::AceptTheChallenge() {
    Challenges& challenges = *profile().challenges;
    // A second touch before the scene changes would otherwise take the fee again.
    if (challenges.playingChallenge) return;
    // The test is for 50000 coins though the fee is 25000, so at least 25000 are left to spin
    // with.
    if (!profile().CanIRest(Challenges::coinsNeeded)) {
        playSound(MenuSounds::itCanNot);
        needMoreMoney->show();
        return;
    }
    profile().AddMoney(-Challenges::fee);
    InformativeMoneyBar->UpdateGui();
    playSound(MenuSounds::iceChallenge);

    challenges.playingChallenge = true;
    challenges.playingThisScene = CurrentScene();
    challenges.borrowSpinPoints();
    challenges.beginInPlay();
    profile().currentSlot = profile().prevSlot = challenges.currentMachine();
    UserData::analytics.PlayingChallenge();
    lobby->EnterInTheGame(challenges.playingThisScene);
}

}  // namespace vellorin
