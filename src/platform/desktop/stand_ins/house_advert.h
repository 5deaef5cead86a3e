// What the advert stand-ins show: a full-screen advert for one of the game's own machines.
#pragma once

#include <array>

#include "platform/desktop/stand_ins/sheet.h"
#include "platform/object.h"

namespace vellorin {

inline constexpr Seconds houseVideoLength = 5s;

struct HouseCampaign {
    std::string_view theme;  // the folder of its pictures
    sheet::Wording slogan;
};

// One for each of the game's machines, in their order; the game checks that none is missing.
// clang-format off
inline constexpr auto houseCampaigns = std::to_array<HouseCampaign>({
    {"fruits", {"¡Enciende las luces y cosecha premios!", "Acenda as luzes e colha prêmios!", "Light the lights and pick the prizes!"}},
    {"egypt", {"¡Despierta el tesoro del faraón!", "Desperte o tesouro do faraó!", "Wake the pharaoh's treasure!"}},
    {"pirates", {"¡Zarpa en busca del botín!", "Zarpe em busca do tesouro!", "Set sail for the loot!"}},
    {"paris", {"¡La suerte te espera en el bulevar!", "A sorte espera por você no bulevar!", "Luck is waiting on the boulevard!"}},
    {"ocean", {"¡Sumérgete en un mar de premios!", "Mergulhe em um mar de prêmios!", "Dive into a sea of prizes!"}},
    {"sugar", {"¡Ganar nunca fue tan dulce!", "Ganhar nunca foi tão doce!", "Winning never tasted so sweet!"}},
});
// clang-format on

enum class AdvertKind { video, still };

// Covers the screen until it is skipped or, for a video, has run to its end; `ended` is then told which.
Object& showHouseAdvert(AdvertKind kind, std::function<void(bool watchedToTheEnd)> ended);

}  // namespace vellorin
