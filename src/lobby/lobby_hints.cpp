// What the main character says, and where the hand points, when the lobby panel comes up.
#include <algorithm>
#include <ranges>
#include <utility>

#include "lobby/lobby_keys.h"
#include "lobby/lobby_manager.h"
#include "profile/manager_sounds.h"
#include "progression/characters/work.h"
#include "progression/machines/level_up.h"
#include "store/sell_up.h"

namespace vellorin {
namespace {

namespace line {
constexpr Localized welcome{.es = "¡Bienvenido!", .pt = "¡Benvenido!", .en = "Welcome!"};
constexpr Localized chooseMachine{
    .es = "Selecciona un tragamonedas", .pt = "Seleção de tragamonedas", .en = "Select the best Slot for you!"};
constexpr Localized goodLuck{.es = "¡Buena suerte!", .pt = "Boa sorte!"};
constexpr Localized haveStars{
    .es = "¡Grandioso tienes estrellas!", .pt = "Incrível você tem estrelas!", .en = "Amazing you have stars!"};
constexpr Localized levelUp{
    .es = "¡Toca para subir de nivel !", .pt = "Entre no slot para jogar", .en = "Enter in the slot to play"};
constexpr Localized workReward{.es = "¡Excelente! podrás cobrar la recompensa en 4 horas",
                               .pt = "Inacreditável! Você poderá coletar a recompensa em 4 horas!",
                               .en = "Unbelievable! You will be able collect the reward in 4 hours!"};
constexpr Localized severalPlayers{.es = "¡Así se hace! tienes varios jugadores",
                                   .pt = "Isso pode melhorar! Você tem alguns jogadores!",
                                   .en = "Can this get better! You have some players!"};
constexpr Localized strongTeam{.es = "¡Asombroso! Ahora tu equipo es realmente poderoso!!",
                               .pt = "Incrível! Agora sua equipe está realmente poderosa!!",
                               .en = "Amazing! Now your team is realy powerfull!!"};
constexpr Localized silverPlayer{.es = "¡Enhorabuena!  tienes un jugador de plata!!",
                                 .pt = "Caminho a percorrer! Você tem um jogador Prata!!",
                                 .en = "Way to go! You have a Silver player!!"};
constexpr Localized rate{.es = "¿ La estas pasando bien  ? Comenta con 5 estrellas",
                         .pt = "Você está se divertindo ? Comente com 5 estrelas",
                         .en = "Are you having fun? Comment with 5 stars"};
constexpr Localized dailyGoals{.es = "¡Genial! ¡tienes objetivos diarios para cobrar!",
                               .pt = "Excelente! Você tem metas diárias para coletar!",
                               .en = "¡Great! You have daily goals to collect!"};
constexpr Localized idlePlayers{.es = "¡Tus jugadores estan muy relajados! ¡Mandalos a trabajar!",
                                .pt = "¡Seus jogadores estão muito relaxados! Envie - os para o trabalho!",
                                .en = "Your players are very relaxed! Send them to work!"};
constexpr Localized reclaim{.es = "¡Reclama tu recompensa!", .pt = "Recupere-o!", .en = "Reclaim it!"};
constexpr Localized enterMachine{
    .es = "Entra al tragamonedas para jugar", .pt = "Entre no slot para jogar", .en = "Enter in the slot to play"};
constexpr Localized anotherChest{.es = "¡Vamos, ganemos otro cofre Spin!",
                                 .pt = "Vamos lá, vamos ganhar mais um baú Spin!",
                                 .en = "Come on, let's win another Spin chest!"};
}  // namespace line

// Shared by the rota's lines and by passTurnIfSeen, whose check must fall due together with the
// line it looks for.
constexpr Seconds reminderDelay = 0.6s;

// Whether enough chests are completed for a reminder. The turn is used up by `passTurn`.
bool turnHasCome(const StoredInt& due) {
    return profile().CantidadDeCofresCobrados() >= due.get();
}

// Moves the mark on from its old value, not from the present count of chests: a mark of 3 passed
// at 4 chests becomes 8.
void passTurn(const StoredInt& due) {
    constexpr int chestsBetweenReminders = 5;
    due.add(chestsBetweenReminders);
}

bool CheckDailyGoals() {
    return std::ranges::any_of(std::views::iota(0, dailyGoal::count),
                               [](int goal) { return profile().GetStatusGoal(goal) == StatusDiaryGoal::forPay; });
}

// The newest card is not looked at.
bool CheckIdleFriends() {
    const CardList& owned = profile().getCharactersThatIHave();
    // This test must come first, since end() - 1 is not valid on an empty list.
    if (owned.empty()) return false;
    // With cards A, B and C only A and B are tested; with a single card the range is empty and the
    // answer is false. The main character does not count as idle.
    return std::any_of(owned.begin(), owned.end() - 1, [](const Ref<CharacterCard>& card) {
        return work::stateOf(card->m_nameCard) == work::State::idle && !profile().IsMainCharacter(card->m_nameCard);
    });
}

// Stays true through the prompted and handShown steps, so teachSilver goes on until it has written
// done itself.
bool CheckTutoSilverFriends() {
    return keys::silverStep.get() != tutorialStep::done;
}

}  // namespace

// Chooses the hint from the session and spin that ActualizeData last copied, so that must run
// first. The tests go from the most general to the particular: the rota from Session5 on, then a
// chest to collect, then a session under way, and last the tutorial of a session without spins. In
// Session2, for instance, one spin made leads to the machine, while no spins and enough stars lead
// to the level-up hint.
void LobbyManager::SetLobby() {
    // The flag is cleared as it is read, so the menu takes the place of the hint once, and the
    // next call goes on to the hints. The sell-up check below is skipped too.
    if (std::exchange(profile().challenges->playingChallenge, false)) return challengeMenu->show();
    after(0.3s, [this] { popUpSellUp->CheckInit(); });

    if (mySessionActual >= Session::Session5) return ActiveLaRosca();
    // OnlyGoToCollect at 1 counts as a full session whatever the spin, so it must be tested before
    // the line that sends the player to the machine.
    if (myTirosActual == spinsPerSession || profile().OnlyGoToCollect() == 1) return ActiveTutoSpinChest();
    if (myTirosActual != 0) return ActiveTutoEnterInTheSlot();
    if (mySessionActual == Session::Session1) welcome();
    if (mySessionActual == Session::Session2 && CheckRememberLevelUp()) remindLevelUp(false);
    if (mySessionActual == Session::Session3) teachWork();
    if (mySessionActual == Session::Session4) teachSilver();
}

// A turn that has come is used up even when there is nothing to say, but not by a line that a panel kept unseen.
void LobbyManager::ActiveLaRosca() {
    // Nothing in this class sets the flag back to false, so it holds for as long as this lobby
    // object lives, however often the panel comes up.
    if (oneRoscaActivated) return;
    if (turnHasCome(keys::ratePromptDue)) {
        oneRoscaActivated = true;
        // Only a player who has not rated is asked, and the rota ends there. For one who has, the
        // turn is passed at once and the reminders below still get their chance in this same call.
        if (keys::rated.get() == 0) {
            characterMainCard->ActiveButtonInChat();
            characterMainCard->DoChat(line::rate, reminderDelay);
            return passTurnIfSeen(keys::ratePromptDue, line::rate);
        }
        passTurn(keys::ratePromptDue);
    }
    // At most one of these is given, in this order: an affordable level, goals to collect, then
    // idle characters. The idle turn is not even looked at while an earlier one applies, and so
    // stays due.
    if (CheckRememberLevelUp()) {
        remindLevelUp(true);
    } else if (CheckDailyGoals()) {
        remind(line::dailyGoals, *handTutoDailyGoals);
    } else if (turnHasCome(keys::idleReminderDue)) {
        // With nobody idle the turn moves on but oneRoscaActivated is left as it was, so a later
        // call in this visit can still give another reminder.
        if (!CheckIdleFriends()) return passTurn(keys::idleReminderDue);
        remind(line::idlePlayers, *handTutoCharacters);
        passTurnIfSeen(keys::idleReminderDue, line::idlePlayers);
    }
}

// Closes the rota for this visit. The hand shows at once, while the words wait for reminderDelay.
void LobbyManager::remind(const Localized& words, Object& hand) {
    oneRoscaActivated = true;
    characterMainCard->DoChat(words, reminderDelay);
    hand.show();
}

// Looks in the frame in which the line is said, just after it.
void LobbyManager::passTurnIfSeen(const StoredInt& due, const Localized& words) {
    // The words are taken now and compared with the chat's text when the wait ends. If the chat is
    // hidden or says something else by then, the mark is not moved and the reminder stays due. The
    // mark is captured by reference, so it must outlive the wait, as the constants in keys do.
    after(reminderDelay, [this, &due, said = words.str()] {
        if (characterMainCard->imageChat->activeInHierarchy() && characterMainCard->textChat->text == said) {
            passTurn(due);
        }
    });
}

void LobbyManager::welcome() {
    WaitAndActive(2s, *handTutoVerMas);
    for (const Localized& words : {line::welcome, line::chooseMachine, line::goodLuck}) {
        // A line without words in the current language is left out instead of being said as a
        // blank; goodLuck has none in English.
        if (!words.str().empty()) characterMainCard->DoChat(words);
    }
}

// Looks at the machine in focus, so the carousel must have set currentSlot before. No price for
// the level means no reminder; stars equal to the price are enough.
bool LobbyManager::CheckRememberLevelUp() const {
    const auto price = nivelSlotContainer->priceAt(profile().GetMyLevel(profile().currentSlot));
    return price && profile().Stars() >= *price;
}

void LobbyManager::remindLevelUp(bool inTheRota) {
    const Idioms language = profile().currentLenguage;
    // Spanish holds the second line back to 2 seconds in both places, Portuguese only in the rota.
    // Portuguese in Session2 therefore gets 0.6 seconds, as does English everywhere.
    const bool secondLineWaits = language == Idioms::Spanish || (language == Idioms::Portuges && inTheRota);
    characterMainCard->DoChat(line::haveStars, 0.6s);
    characterMainCard->DoChat(line::levelUp, secondLineWaits ? 2.0s : 0.6s);
    characterMainCard->OffChat(10s);
    // The wait is kept so that ResetTheLobby can cancel it. IhaveRaisenTheLevel goes that way, so
    // the hand does not come up for a level already raised.
    currentCorrutine = WaitAndActive(2s, *handTutoLevelUp);
}

// Works through a saved step, so it carries on after the game is closed. The lobby moves
// notStarted to prompted and handShown to done; the step between is taken in the collection. While
// the step is prompted nothing is said here.
void LobbyManager::teachWork() {
    if (profile().getCharactersThatIHave().size() < 2) return;
    if (keys::sendToWorkStep.get() == tutorialStep::handShown) {
        keys::sendToWorkStep.set(tutorialStep::done);
        oneRoscaActivated = true;
        handTutoSlot->show();
        characterMainCard->DoChat(line::workReward, 0.5s);
    } else if (keys::sendToWorkStep.get() == tutorialStep::notStarted) {
        keys::sendToWorkStep.set(tutorialStep::prompted);
        handTutoCharacters->show();
        characterMainCard->DoChat(line::severalPlayers, 0.5s);
    }
}

// Unlike teachWork, this prompts again at each call while the step is notStarted or prompted,
// until the collection has moved it to handShown. Without a silver character nothing is said and
// the step is kept.
void LobbyManager::teachSilver() {
    if (!CheckTutoSilverFriends() || !profile().FindCharacterOfSilver()) return;
    if (keys::silverStep.get() == tutorialStep::handShown) {
        keys::silverStep.set(tutorialStep::done);
        remind(line::strongTeam, *handTutoSlot);
    } else {
        keys::silverStep.set(tutorialStep::prompted);
        handTutoCharacters->show();
        characterMainCard->DoChat(line::silverPlayer, 0.6s);
    }
}

void LobbyManager::ActiveTutoSpinChest() {
    characterMainCard->DoChat(line::reclaim);
    currentCorrutine = WaitAndActive(1s, *handTutoChestSpin);
}

void LobbyManager::ActiveTutoEnterInTheSlot() {
    characterMainCard->DoChat(line::enterMachine);
    // B_CheckBuySlot can call this when the chest's hand is already up, and two hands would point
    // to different places.
    handTutoChestSpin->hide();
    WaitAndActive(2s, *handTutoSlot);
}

void LobbyManager::B_CheckBuySlot(std::string_view slot) {
    UserData::analytics.BuySlot(slot);
    keys::machinePurchases.add(1);
    // The count is saved and tested for exactly 2, so the hint comes with the second purchase
    // alone: the first leaves 1, the third makes 3.
    if (keys::machinePurchases.get() == 2) ActiveTutoEnterInTheSlot();
}

void LobbyManager::NotificationPanelHasFinished() {
    playSound(MenuSounds::buttonOk);
    // The session may have changed since the last copy, and the test below reads the copies.
    ActualizeData();
    if (mySessionActual != Session::Session2 || myTirosActual != 0) return;
    characterMainCard->DoChat(line::anotherChest, 0.25s);
    handTutoSlot->show();
}

// The hand is captured by reference and must outlive the wait. Only a caller that keeps the result
// in currentCorrutine lets B_EraseCurrentCorrutine call the hand off.
Wait LobbyManager::WaitAndActive(Seconds waitTime, Object& GoToActive) {
    return after(waitTime, [&GoToActive] { GoToActive.show(); });
}

}  // namespace vellorin
