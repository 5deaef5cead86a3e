// The player's main character, in the lobby and in a machine. It changes pose when touched, celebrates big wins, and is
// the game's voice: hints, refusals and praise all come through its chat balloon.
#pragma once

#include <string>
#include <vector>

#include "presentation/fade_in.h"
#include "presentation/movers.h"
#include "progression/characters/character_card.h"

namespace vellorin {

class PowerUp;

class CharacterMainCard : public CharacterCard {
public:
    Ref<Image> imagenDelPersonaje;   // the portrait
    Ref<Image> qualityImage;         // the medal
    Ref<Image> backgroundCharacter;  // the podium; only the lobby has one
    Ref<Label> textName;
    std::vector<Picture> qualityImages;  // three medals, then three podiums
    bool imInTheGame = false;            // in a machine, not in the lobby
    std::vector<Ref<PowerUp>> powerUps;  // their buttons, in a machine

    Ref<Object> imageChat;  // the balloon; it carries a FadeIn that fades out, and a SimpleZoomEffect
    Ref<Label> textChat;
    Ref<Object> puntaChat;  // the balloon's tail
    Ref<Object> buttonInChat, buttonInChat2;
    EventList lineSaid;
    std::vector<Ref<Object>> positionsBallon;
    Seconds TimeOfRead = 1.3s;

    void SetMyIdentity(const CardIdentity& identity) override;
    void CopyCharacter(const CharacterCard& characterToCopy) { SetMyIdentity(characterToCopy.identity()); }

    // Says a line after the time given. With none it joins the queue, whose lines come `TimeOfRead` apart.
    void DoChat(std::string chat, Seconds especificTime = 0s);
    void DoChat(const Localized& chat, Seconds especificTime = 0s) { DoChat(chat.str(), especificTime); }
    // Says a line now, for a caller that keeps the time itself: also while a chest hides the character, whose own wait
    // would be dropped; the line is there when the chest has gone. Such a caller drops a close asked for before with
    // keepChat() when it asks for its line, as DoChat does, so that a close asked for since still stands.
    void SayNow(const std::string& chat);
    void keepChat() { timeOffChat.cancel(); }
    // Empties the queue and closes the balloon, now or later. A new line calls off a later closing.
    void OffChat(Seconds waitToOff = 0s);
    void ActiveButtonInChat();
    void B_ChangePositionChat(int position);

    void ChangeCharacterPose(bool mute);
    void ChangeCharacterToPoseCelebrating();

    // Reveals the buttons of the power-ups that this character carries, one a second.
    void ShowPowerUps();
    void EnablePowerUp();
    void DisablePowerUp();

    void start() override { holdPose(2s); }

private:
    void say(const std::string& chat);
    void strikePose(std::size_t pose);
    void holdPose(Seconds time);

    int howManyChats = 0;
    std::size_t currentPose = 0;
    Wait timeOffChat, blockChangeCharacter, backToStanding_;
};

}  // namespace vellorin
