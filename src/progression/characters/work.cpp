/*
 * Keeps each card's work state in two stored strings, a work mark and a countdown start, so it
 * outlives the session.
 */
#include "progression/characters/work.h"

#include "profile/keys.h"
#include "profile/watch.h"

namespace vellorin::work {

State stateOf(std::string_view card) {
    if (prefs().getString(keys::cardWork(card)) != "true") return State::idle;
    // A card still marked as working whose countdown is back at notStarted has finished but is
    // unpaid; markPaid() then makes it idle.
    return prefs().getString(keys::countdownStart(card)) == Watch::notStarted ? State::finished : State::working;
}

void begin(std::string_view card) {
    prefs().setString(keys::cardWork(card), "true");
    prefs().setString(keys::countdownStart(card), formatTime(device().now()));
}

void markPaid(std::string_view card) {
    prefs().setString(keys::cardWork(card), "false");
}

}  // namespace vellorin::work
