/*
 * Converts between stored names and languages through one table, so a name written for a listed
 * language reads back as the same one.
 */
#include "profile/lenguages.h"

#include <utility>

namespace vellorin {

namespace {

// Saved choices hold these names. Changing one would make an earlier choice unreadable, and the
// device's language would take over.
constexpr std::pair<Idioms, std::string_view> spoken[] = {
    {Idioms::Spanish, "Spanish"},
    {Idioms::English, "English"},
    {Idioms::Portuges, "Portuges"},
};

}  // namespace

Idioms Lenguages::GetMyLenguage() {
    const std::string stored = CurrentLenguage();
    for (const auto& [idiom, name] : spoken) {
        if (name == stored) return idiom;
    }
    // A new player's "none" matches no row and ends here.
    return Idioms::None;
}

Idioms Lenguages::GetMySistemLenguage() {
    switch (device().language()) {
        case SystemLanguage::spanish:
            return Idioms::Spanish;
        case SystemLanguage::portuguese:
            return Idioms::Portuges;
        default:
            return Idioms::English;
    }
}

Idioms Lenguages::startingLanguage() {
    const Idioms chosen = GetMyLenguage();
    return chosen != Idioms::None ? chosen : GetMySistemLenguage();
}

std::string_view Lenguages::ConvertEnumToString(Idioms lenguageToSet) {
    for (const auto& [idiom, name] : spoken) {
        if (idiom == lenguageToSet) return name;
    }
    // Reached for `None` and for languages without a row, such as `French`; the name returned
    // reads back as `None`.
    logLine("hay algo mal aca ojota, no deberia ejecutarse este debug");
    return keys::language.fallback;
}

}  // namespace vellorin
