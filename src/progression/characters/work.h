// How far a card's work has come. It lives only in the saved game: a flag from sending until the salary is paid, and
// the start of a countdown named after the card, which the countdown clears when it runs out.
#pragma once

#include <string_view>

namespace vellorin::work {

enum class State { idle, working, finished };

State stateOf(std::string_view card);
void begin(std::string_view card);
// For the frame in which the salary is credited, so that closing the game can neither lose it nor pay it twice.
void markPaid(std::string_view card);

}  // namespace vellorin::work
