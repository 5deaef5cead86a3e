// The profile's session ladders and play counters.
#include "profile/user_data.h"

namespace vellorin {

namespace {

// SubirChallengeSession sets the count back to 0 when it reaches this number.
constexpr int challengeCycle = 3;

// Has no upper bound of its own, so callers rule out SessionX first.
Session following(Session session) {
    return static_cast<Session>(static_cast<int>(session) + 1);
}

}  // namespace

Session UserData::ParseInt(int session) {
    return static_cast<Session>(std::clamp(session, 0, static_cast<int>(Session::SessionX)));
}

void UserData::SumarUnTiro() {
    // Outside a challenge the count stops at spinsPerSession; during one it goes on rising.
    if (challenges->playingChallenge || SpinPoints() < spinsPerSession) keys::spinPoints.add(1);
}

void UserData::SubirSession() {
    SaveGoal(dailyGoal::completeSpinChest);
    keys::goalSpinChests.add(1);
    if (GoalfiftySpinChestCheck() >= dailyGoal::spinChestsNeeded) {
        SaveGoal(dailyGoal::completeTenSpinChests);
        SetGoalfiftySpinChestCheck(0);
    }
    SetSpinPoints(0);
    // SessionX is the top of the ladder: the session stays, and only the count of completed chests
    // grows.
    if (CurrentSession() == Session::SessionX) return keys::chestsCompleted.add(1);
    SetCurrentSession(following(CurrentSession()));
    // Read again after the step up, so the number stored is that of the new session.
    SetCantidadDeCofresCobrados(static_cast<int>(CurrentSession()));
}

void UserData::AdvanceGoToCollect() {
    // Once this is not zero, no further chest is saved and the session stays, until ResetMaxChest
    // clears it.
    if (OnlyGoToCollect() != 0) return;
    keys::chestsSaved.add(1);
    SubirSession();
}

void UserData::SubirChallengeSession() {
    keys::goalChallenges.add(1);
    if (GoalThreeChallenges() >= challengeCycle) SetGoalThreeChallenges(0);
    SetSpinPoints(0);
    if (ChallengeCurrentSession() != Session::SessionX)
        SetChallengeCurrentSession(following(ChallengeCurrentSession()));
}

bool UserData::ValidatedAdd() const {
    const Session session = CurrentSession();
    return session >= Session::Session12 && session != Session::Session13 && session != Session::Session20;
}

void UserData::ResetMaxChest() {
    SetCountChestSaved(0);
    SetOnlyGoToCollect(0);
}

// Three spins, and one more for every five levels up to level 20.
int UserData::TurboSpoins() const {
    // The division drops the remainder: level 14 gives 3 + 2 = 5, and level 35 is held at 20 and
    // gives 3 + 4 = 7.
    return 3 + std::clamp(GetMyLevel(currentSlot), 0, 20) / 5;
}

}  // namespace vellorin
