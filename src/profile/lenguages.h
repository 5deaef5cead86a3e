// Remembers the language chosen in the options, and knows which of the game's languages the device asks for.
#pragma once

#include "platform/behaviour.h"
#include "profile/keys.h"

namespace vellorin {

enum class Idioms { None, Spanish, English, Portuges, Chinese, French, Japanese };

class Lenguages : public Behaviour {
public:
    static std::string CurrentLenguage() { return keys::language.get(); }
    static void SetCurrentLenguage(std::string_view name) { keys::language.set(name); }

    // The stored choice, or `None`.
    static Idioms GetMyLenguage();
    static void SetMyLenguage(Idioms lenguageToSet) { SetCurrentLenguage(ConvertEnumToString(lenguageToSet)); }
    // The device's language if the game speaks it, otherwise English.
    static Idioms GetMySistemLenguage();
    // The stored choice, or without one the device's language, which is never stored.
    static Idioms startingLanguage();
    static std::string_view ConvertEnumToString(Idioms lenguageToSet);
};

}  // namespace vellorin
