/*
 * Turns the figures in `Challenges` into widgets, so that the sums, the time and the number of
 * rivals are shown everywhere as they are set there. The functions keep no state: each call builds
 * new objects under the given parent. Portraits and the pop-up start hidden, and the caller keeps
 * the references it gets to show them later.
 */
#include "scenes/challenges/challenge_widgets.h"

#include "scenes/roster.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

struct Term {
    Localized name;
    int coins;
    Color color;
};
constexpr std::array<Term, 3> terms{{
    {{.es = "Debes tener", .pt = "Você precisa ter", .en = "You must have"}, Challenges::coinsNeeded, palette::white},
    {{.es = "Cuesta", .pt = "Custa", .en = "It costs"}, Challenges::fee, palette::red},
    {{.es = "Premio", .pt = "Prêmio", .en = "Prize"}, Challenges::prize, palette::green},
}};

namespace say {
constexpr Localized tooFew{.es = "Te faltan monedas", .pt = "Faltam moedas", .en = "Not enough coins"};
constexpr Localized youNeed{.es = "Para entrar en un desafío debes tener",
                            .pt = "Para entrar num desafio você precisa ter",
                            .en = "To enter a challenge you must have"};
}  // namespace say

}  // namespace

// Rivals count from 1 and the array from 0, so rival 3 is found at index 2. All portraits share
// one place, so the caller should show one at a time.
std::array<Ref<Object>, Challenges::rivalCount> rivalPortraits(Object& parent, int pose, Place place) {
    std::array<Ref<Object>, Challenges::rivalCount> portraits;
    for (int rival = 1; rival <= Challenges::rivalCount; ++rival) {
        Object& portrait = hiddenGroup(parent, "Rival", place);
        bob(image(portrait, rivalPicture(rival, pose)).object(), 4);
        Object& plate = image(portrait, "ui/pill", {.at = {0, -172}, .size = {250, 48}}).object();
        label(plate, std::string(rivalCardName(rival)), text::heading.sized(28), {.size = {216, 38}});
        portraits[static_cast<std::size_t>(rival - 1)] = portrait;
    }
    return portraits;
}

void challengeTerms(Object& parent, Place place) {
    Object& plate = image(parent, "ui/inset", place).object();
    // A plate of 640 gives columns of about 206.7, centered at -206.7, 0 and 206.7. Starting at
    // minus one column centers exactly three terms; a fourth would need another start. The amounts
    // are 140 wide, so the plate should be at least 440.
    const float column = (place.size.x - 20) / terms.size();
    float x = -column;
    for (const Term& term : terms) {
        caption(plate, term.name, text::note, {.at = {x, 22}, .size = {column - 6, 28}});
        amount(plate, "icons/coin", std::to_string(term.coins), {.at = {x, -16}, .size = {140, 38}},
               text::number.colored(term.color));
        x += column;
    }
}

Object& needMoreMoneyPopup(Object& parent) {
    const Popup panel = popup(parent, "Need more money", say::tooFew, {.size = {620, 420}});
    sway(image(panel.body, "goods/coins_piggy", {.at = {0, 56}, .scale = 0.9f}).object());
    caption(panel.body, say::youNeed, text::body, {.at = {0, -62}, .size = {540, 36}});
    amount(panel.body, "icons/coin", std::to_string(Challenges::coinsNeeded), {.at = {0, -124}, .size = {250, 64}},
           text::prize.sized(52));
    closeButton(panel, "CloseNeedMoreMoney");
    return panel.root;
}

std::string challengeTimeText() {
    // The minute is fixed and the seconds are not padded, so they must have two digits: 20 gives
    // "1:20", while 5 would read "1:5" and 75 "1:75". The assertion stops the build for such
    // values.
    static_assert(Challenges::firstPhaseSeconds >= 10 && Challenges::firstPhaseSeconds < 60);
    return "1:" + std::to_string(Challenges::firstPhaseSeconds);
}

}  // namespace vellorin
