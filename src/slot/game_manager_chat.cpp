// What the main character says in a machine, outside the tutorials.
#include "slot/game_manager.h"

#include <algorithm>
#include <array>

#include "platform/engine.h"
#include "presentation/effect_manager_2d.h"
#include "profile/manager_sounds.h"
#include "profile/user_data.h"
#include "progression/characters/character_main_card.h"
#include "slot/game_data.h"

namespace vellorin {
namespace {

// The order counts: MotivarUsuario draws an index into this table, and the entries at the front,
// as many as `quickEnglishEncouragements` says, have their own timing in English. A line inserted
// or moved here can change how soon it is said.
constexpr std::array<Localized, 8> encouragements{{
    {.es = "¡Buena jugada!", .pt = "Bem feito!", .en = "Well done!"},
    {.es = "¡Que buena apuesta!", .pt = "Excepcional!", .en = "Outstanding!"},
    {.es = "¡Bien jugado!", .pt = "Incrível!", .en = "Amazing!"},
    {.es = "¡Asi se hace!", .pt = "Ótimo, continue jogando!", .en = "Great, keep playing!"},
    {.es = "¡Excelente!", .pt = "Inacreditável!", .en = "Unbelievable!"},
    {.es = "¡Felicitaciones!", .pt = "Sortudo!", .en = "Lucky you!"},
    {.es = "¡Bien por ti!", .pt = "Caminho a percorrer!!", .en = "Way to go!"},
    {.es = "¡Enhorabuena!", .pt = "que boa aposta!", .en = "¡Iuhu!"},
}};
constexpr int quickEnglishEncouragements = 4;  // the first so many come sooner in English

// A praise for a payline just bought. NotificoAGameManagerQueCompreUnaLinea draws one and may put
// the line's number at its end.
struct LinePraise {
    Localized line;
    // True where the Spanish text ends open, with a space for the number to follow. The Portuguese
    // and English texts of such an entry are complete as they stand.
    bool spanishNamesTheLine = false;
};
constexpr std::array<LinePraise, 8> linePraises{{
    {{.es = "Buena elección me gusta la línea ", .pt = "Eu amo isso! ", .en = "I love it! "}, true},
    {{.es = "Esta línea nos traerá suerte",
      .pt = "esta linha nos trará sorte",
      .en = "this line will bring us luck! "}},
    {{.es = "Ganaremos más con esta línea ",
      .pt = "Venceremos mais com esta linha!",
      .en = "We´ll winner more with this line! "}},
    {{.es = "Es una de mis preferidas", .pt = "É um dos meus favoritos!", .en = "It is one of my favourites!"}},
    {{.es = "Me gusta la línea ", .pt = "Eu amo essa linha! ", .en = "I love this line! "}, true},
    {{.es = "¡Que buena elección! ", .pt = "Bem feito! ", .en = "Well done! "}},
    {{.es = "¡Ahora ganaremos más! ", .pt = "Esse é o espírito! ", .en = "That's the spirit!"}},
    {{.es = "¡Esta línea es grandiosa! ", .pt = "Muito bom!", .en = "Very good! "}},
}};

constexpr int pearlsForChest = 5;
constexpr int linesChestEffect = 3;
// Used both as the delay of a bonus line and in working out `pickLineDue_`, so that the two agree.
constexpr Seconds bonusLineDelay = 0.5s;

}  // namespace

void GameManager::say(const Localized& line, Seconds delay) {
    characterMainCard->DoChat(line.str(), delay);
}

// Both requests are made at once. The callers here keep `hiddenAfter` well above `delay`, as with
// 0.25 s and 8 s, so that the line has time to be read.
void GameManager::sayFor(const std::string& line, Seconds delay, Seconds hiddenAfter) {
    characterMainCard->DoChat(line, delay);
    characterMainCard->OffChat(hiddenAfter);
}

void GameManager::OffChatCharacter() {
    characterMainCard->OffChat(0s);
}

// The character, touched, says nothing over the introduction: its line would take the lesson's place in the balloon.
void GameManager::MotivarUsuario() {
    // Only an introduction under way silences the character; before it and after it the touch is
    // answered.
    if (introduction_ == Introduction::underWay) return;
    // The draw has to stay below the table's size, 0 to 7 for eight entries, since `at` throws
    // beyond it.
    const int drawn = randomRange(0, static_cast<int>(encouragements.size()));
    const Localized& line = encouragements.at(static_cast<std::size_t>(drawn));
    // The language is told by comparing the chosen text with the English one. This works because
    // none of the quick entries has the same text in two languages.
    const bool quick = drawn < quickEnglishEncouragements && line.str() == line.en;
    // In English, draw 3 is said after 0.25 s and draw 4 after 1 s; in Spanish both wait 1 s.
    sayFor(line.str(), quick ? 0.25s : 1.0s, 8s);
}

void GameManager::MessagePayNow() {
    say({.es = "¡Haz ganado varios cofre Spin! ¡Cobralo ahora!",
         .pt = "Você ganhou muitos Baús Giratórios! Agora, você pode coletá-lo!",
         .en = "You have won a lot of Spin Chests! Now, you can collect it! "},
        0.3s);
}

void GameManager::NotificoAGameManagerQueCompreUnaLinea(int theLine) {
    // The purchase that brings the count to exactly this number gets the chest effect in place of
    // a praise, and input stays off twice as long.
    if (profile().GetBarLineCount() == pearlsForChest) {
        StopEventSistem(5s);
        EffectManager2D::instance->ActiveEfect(linesChestEffect, 0.5s);
        return;
    }
    // Input is back after 2.5 s, half a second before the praise is due at 3 s. The call also
    // replaces a release still pending from an earlier purchase.
    StopEventSistem(2.5s);
    const int drawn = randomRange(0, static_cast<int>(linePraises.size()));
    const LinePraise& praise = linePraises.at(static_cast<std::size_t>(drawn));
    const bool numbered = praise.spanishNamesTheLine && profile().currentLenguage == Idioms::Spanish;
    sayFor(praise.line.str() + (numbered ? std::to_string(theLine) : ""), 3s, 10s);
}

// ---- Refusals

void GameManager::refuse(const Localized& line) {
    // The sound answers the touch at once, while the text follows a quarter of a second later.
    playSound(GameSounds::itCanNot);
    sayFor(line.str(), 0.25s, 8s);
}

void GameManager::CuandoTocasElbotonDeLaApuestaYNoPodes() {
    refuse({.es = "Sube de nivel el tragamonedas para poder usar esa apuesta",
            .pt = "Aumente o nível do slot para que você possa usar esta aposta",
            .en = "Level up the slot so you can use this bet"});
}

void GameManager::CuandoTocasElbotonDeLaApuestaYNoPodes100() {
    // The level is written into all three texts, so a change to the level required has to be made
    // here too.
    refuse({.es = "Necesitas nivel 5", .pt = "Precisa de nível 5", .en = "Need level 5"});
}

void GameManager::CuandoTocasElbotonDeLaLineaYNoPodes() {
    refuse({.es = "Necesitas subir de nivel el tragamonedas",
            .pt = "você precisa subir de nível no slot",
            .en = "you need level up the slot"});
}

// The blocker over the top bar is hidden only 0.2 s after FinishSpin, so this can still be said
// just after a spin has ended.
void GameManager::CuandoTocasElbloqueadorDeLaBarraSuperior() {
    refuse({.es = "Debe finalizar el tiro primero", .pt = "Deve terminar o giro", .en = "It must to finish the spin"});
}

// The two forms take turns.
void GameManager::NoSePuedeUsarPowerUp() {
    constexpr Localized first{.es = "Cuando hagas un tiro y no hayas ganado podrás usar el poder especial",
                              .pt = "Se você não ganhar, poderá usar o power up",
                              .en = "If you wont winner you will be able to use the power up"};
    // Only the Spanish differs from the first form; players in the other two languages read the
    // same text every time.
    constexpr Localized second{
        .es = "Solo cuando no ganes podrás usar el poder especial", .pt = first.pt, .en = first.en};
    playSound(GameSounds::itCanNot);
    sayFor((chatNosePuedeUsarPowerUp == 0 ? first : second).str(), 0.5s, 10s);
    // Flips between 0 and 1, so the refusals go first, second, first and so on.
    chatNosePuedeUsarPowerUp = 1 - chatNosePuedeUsarPowerUp;
}

void GameManager::WaitUntilExtraGameEnds() {
    if (GameData::data->salioBonus) {
        say({.es = "Debes esperar a que finalize el bonus",
             .pt = "você tem que esperar até que o bônus termine",
             .en = "you have to wait until the Bonus ends"});
    }
    // Not an alternative to the check above: when a bonus game and free games are both on, both
    // lines are said, the second queued behind the first. With neither on, nothing is said.
    if (GameData::data->salioTirosGratis) {
        say({.es = "Debes esperar a que finalize los tiros gratis",
             .pt = "você tem que esperar até que os Jogos Grátis terminem",
             .en = "you have to wait until the Free Games ends"});
    }
}

// ---- The bonus games

void GameManager::BonusFruitSlotExplication(int count) {
    constexpr Localized verb{.es = "Rompe ", .pt = "Parar ", .en = "Break "};
    constexpr Localized rest{.es = " diamantes", .pt = " diamantes", .en = " diamonds"};
    // Notes when this line will be said, for FelicitarUsuario, which may be called before then.
    pickLineDue_ = gameTime() + bonusLineDelay.count();
    // The sentence is put together around the number, so it goes to DoChat as a finished string
    // instead of through `say`: a count of 3 gives "Break 3 diamonds".
    characterMainCard->DoChat(verb.str() + std::to_string(count) + rest.str(), bonusLineDelay);
}

void GameManager::BonusParisSlotExplication(int count) {
    constexpr Localized verb{.es = "Frena ", .pt = "Freio ", .en = "Brake "};
    constexpr Localized rest{.es = " molinos de viento y une las estrellas",
                             .pt = " moinhos de vento e fundir as estrelas",
                             .en = " windmills and merge the stars"};
    // Kept for FelicitarUsuario, as in the fruit bonus, because this line counts picks too.
    pickLineDue_ = gameTime() + bonusLineDelay.count();
    characterMainCard->DoChat(verb.str() + std::to_string(count) + rest.str(), bonusLineDelay);
}

// This line and the three explanations after it carry no count, so they leave `pickLineDue_`
// alone.
void GameManager::BonusEgyptExplication() {
    say({.es = "¡ Toca rapido ! Rompe jarrones antes de que se acabe el tiempo",
         .pt = "Se apresse! Quebre os vasos até o tempo terminar",
         .en = "Hurry up! Break vases until the time finished"},
        bonusLineDelay);
}

void GameManager::BonusThePirateExplication() {
    say({.es = "Rompe todos los barriles que puedas, antes de que se acabe el tiempo",
         .pt = "Quebre todos os barris que puder até o tempo terminar",
         .en = "Break all barrels that you can until the time finished"},
        bonusLineDelay);
}

void GameManager::BonusTheOceanSlotExplication() {
    say({.es = "Desinfla todos los peces globo que puedas",
         .pt = "Esvazie todos os baiacus que você puder",
         .en = "Deflate all blowfishes that you can"},
        bonusLineDelay);
}

void GameManager::BonusSugarBarilocheSlotExplication() {
    say({.es = "Atrapa todos los osos de chocolate que puedas",
         .pt = "Pegue todos os ursos de chocolate que puder",
         .en = "Catch all chocolate bears that you can"},
        bonusLineDelay);
}

void GameManager::BonusEgyptExplicationTimeOut() {
    say({.es = "Se acabo el tiempo", .pt = "tempo esgotado", .en = "Time out"}, bonusLineDelay);
}

void GameManager::BonusThePirateExplicationTimeOut() {
    say({.es = "El barco ha zarpado", .pt = "O navio navegou", .en = "The ship has sailed"}, bonusLineDelay);
}

// No sooner than the count of picks left that the pick before it asked for, which would otherwise outlast it.
void GameManager::FelicitarUsuario() {
    // With a count due at 10.5 s, a call at 10.1 s waits the remaining 0.4 s, and one at 10.4 s
    // waits the minimum of 0.25 s. A due time already past, or never set, gives a negative
    // difference and so the minimum as well. The subtraction is done in double and only its small
    // result narrowed to float, which keeps it exact enough late in a long run.
    const Seconds delay = std::max(Seconds(0.25f), Seconds(static_cast<float>(pickLineDue_ - gameTime())));
    say({.es = "Bonus terminado", .pt = "bônus completos", .en = "Bonus complete"}, delay);
}

}  // namespace vellorin
