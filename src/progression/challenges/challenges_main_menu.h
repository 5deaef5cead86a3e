// The lobby's challenge menu. It shows the current rival, its three machines, the nine levels and the goal, takes the
// entry fee, and pays the prize of a won challenge whenever it opens with one waiting.
#pragma once

#include <array>

#include "presentation/informative_bar.h"
#include "progression/challenges/challenges.h"

namespace vellorin {

class LobbyManager;

enum class StatusLevelChallenge { locked, unlocked, won };

// The icon of one level ("nivel"). Its child "Tilde" is the tick of a won level.
class NivelChallenge : public Behaviour {
public:
    void Set(StatusLevelChallenge status);
    void Win() { Set(StatusLevelChallenge::won); }
    void UnLock() { Set(StatusLevelChallenge::unlocked); }
};

class ChallengesMainMenu : public Behaviour {
public:
    Ref<LobbyManager> lobby;
    std::array<Ref<Object>, Challenges::rivalCount> characters;  // the rivals' portraits
    Ref<Label> moneyGoal;
    std::array<Ref<Image>, 3> currentesSlots;  // the rival's machines
    std::array<Picture, machineCount> slotsTextures;
    std::array<Ref<NivelChallenge>, Challenges::levelCount> nivelChallenges;
    Ref<Object> selector;  // marks the current level
    Ref<InformativeBar> InformativeMoneyBar;
    Ref<Object> needMoreMoney;
    EventList prizePaid;

    void onEnable() override;

    void SetChallengesMainMenu();
    void AceptTheChallenge();
    TheScene CurrentScene() const;

private:
    void payPrize();
};

}  // namespace vellorin
