#include "profile/localized.h"

#include "profile/user_data.h"

namespace vellorin {

std::string Localized::str() const {
    // The first scene is built before its bootstrap has created the profile.
    const Idioms language = UserData::userData ? profile().currentLenguage : Lenguages::startingLanguage();
    if (language == Idioms::Spanish) return std::string(es);
    if (language == Idioms::Portuges) return std::string(pt);
    return std::string(en);
}

}  // namespace vellorin
