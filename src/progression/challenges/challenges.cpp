/*
 * Keeps the player's place on the ladder and the one challenge under way, both in stored values
 * and, for the challenge, in memory. Goal, bar growth and machine are all worked out from the
 * stored rival and level. beginInPlay starts the record, keepInPlay changes and stores it, and
 * endInPlay drops it; takeUpStored rebuilds it at the game's start, but only if it still fits the
 * ladder. The spin points are noted on entry and given back apart from that record.
 */
#include "progression/challenges/challenges.h"

#include <algorithm>

#include "profile/keys.h"
#include "profile/session.h"

namespace vellorin {

namespace {

using enum Slots;

constexpr StoredInt storedRival{"charactersChallenges", 1};
constexpr StoredInt storedLevel{"currentlevel", 1};
constexpr StoredFlag storedPrizeDue{"wonIHaveToPay"};
// keys::absent means that nothing is to be given back. returnSpinPoints knows it by its being
// below zero, since 0 is a real count to return.
constexpr StoredInt storedPointsToReturn{"spinPointsAfterChallenge", keys::absent};
constexpr StoredText storedInPlay{"challengeInPlay", ""};

// For the first rival; the goal grows with the rival's number, and the bar's growth shrinks with it.
constexpr std::array<int, Challenges::levelCount> coinsToWinByLevel{10000, 15000, 20000, 25000, 30000,
                                                                    40000, 50000, 60000, 70000};
// A full goal grows the bar by nearly the same amount at every level, 54 to 62.5: 10000 * 0.006 =
// 60 at level 1, 70000 * 0.0008 = 56 at level 9. A goal changed above needs its growth changed
// here.
constexpr std::array<float, Challenges::levelCount> valuepointsToAcomodateMoneyBar{
    0.006f, 0.004f, 0.003f, 0.0025f, 0.0018f, 0.0014f, 0.0012f, 0.0009f, 0.0008f};

// A rival's place here is its stored number less one, and the portraits in the menu and the pop-up
// follow the same order. Moving a row gives players in the middle of the ladder another rival.
constexpr std::array<Rival, Challenges::rivalCount> rivals{{
    {"Wanda",
     {FruitSlot, EgiptianSlot, SugarBariloche},
     {.es = "Esta vez yo gano, ven a visitarme en el Café de los Ganadores",
      .pt = "Desta vez eu ganho, venha me visitar no Winners Cafe",
      .en = "This time I win, come visit me at the Winners Cafe"}},
    {"DanteHugh",
     {ThePirateSlot, ParisFranceSlot, EgiptianSlot},
     {.es = "Es que soy un tipo afortunado", .pt = "Eu sou apenas um cara de sorte", .en = "I'm just a lucky guy"}},
    {"Kit",
     {TheOcean, SugarBariloche, FruitSlot},
     {.es = "Soy una alumna de primer nivel, me encanta competir y ganar",
      .pt = "Sou um aluno de primeiro nível, adoro competir e vencer",
      .en = "I am a first level student, I love to compete and win"}},
    {"Leo",
     {ParisFranceSlot, SugarBariloche, ThePirateSlot},
     {.es = "Ganancias crujientes para mi ¡Groaaaar!",
      .pt = "Lucros crocantes para mim Groaaaar!!",
      .en = "Crunchy profit for me ¡Groaaaar!"}},
    {"Calvin",
     {EgiptianSlot, TheOcean, ParisFranceSlot},
     {.es = "¡ El oficial panda en acción !", .pt = "O oficial panda em ação!", .en = "The panda officer in action!"}},
    {"Gina",
     {ThePirateSlot, EgiptianSlot, TheOcean},
     {.es = "Necesitarás una calculadora para seguirme el ritmo",
      .pt = "Você vai precisar de uma calculadora para me acompanhar",
      .en = "You'll need a calculator to keep up with me"}},
    {"Bryanna",
     {ParisFranceSlot, SugarBariloche, EgiptianSlot},
     {.es = "Por supuesto, ganar lo es todo. ¡ Ha sido un placer !",
      .pt = "Claro que ganhar é tudo. Foi um prazer !",
      .en = "Of course, winning is everything. It has been a pleasure!"}},
    {"Ralph",
     {TheOcean, ThePirateSlot, FruitSlot},
     {.es = "Asi se construye una racha ganadora",
      .pt = "É assim que você constrói uma sequência de vitórias",
      .en = "This is how a winning streak is built"}},
    {"Percy",
     {SugarBariloche, FruitSlot, TheOcean},
     {.es = "Abróchate el cinturón y disfruta el viaje",
      .pt = "Aperte o cinto e aproveite o passeio",
      .en = "Buckle up and enjoy the fly"}},
    {"Gary",
     {ThePirateSlot, EgiptianSlot, ParisFranceSlot},
     {.es = "Mi entrenamiento es personalizado y no falla. Necesitas mas práctica",
      .pt = "Meu treinamento é personalizado e não falha. você precisa de mais prática",
      .en = "My training is personalized and does not fail. you need more practice"}},
    {"Bambi",
     {SugarBariloche, ThePirateSlot, FruitSlot},
     {.es = "Mi jardin florece", .pt = "meu jardim floresce", .en = "My garden blooms when I win"}},
    {"Debora Mehora",
     {ParisFranceSlot, TheOcean, SugarBariloche},
     {.es = "Es importante comer bien, hacer ejercicio y apostar bien ja",
      .pt = "É importante comer bem, fazer exercício e apostar bem ha",
      .en = "It is important to eat well, exercise and bet well ha"}},
    {"Carlotta",
     {ThePirateSlot, EgiptianSlot, SugarBariloche},
     {.es = "¡Bon appetit!", .pt = "¡Bon appetit!", .en = "¡Bon appetit!"}},
    {"Trevor",
     {FruitSlot, ParisFranceSlot, EgiptianSlot},
     {.es = "¡Grrr! Vota por Trevor", .pt = "¡Grrr! Vote em Trevor", .en = "¡Grrr! Vote for Trevor"}},
    {"Rebecca",
     {EgiptianSlot, SugarBariloche, FruitSlot},
     {.es = "Excelente noticia, yo gano.", .pt = "Excelente notícia, eu ganho.", .en = "Excellent news, I win."}},
    {"Lucanto",
     {ParisFranceSlot, SugarBariloche, EgiptianSlot},
     {.es = "¿ Quieres una foto ?", .pt = "Quer uma foto ?", .en = "¿Do you want a photo?"}},
    {"Roger",
     {FruitSlot, TheOcean, ParisFranceSlot},
     {.es = "Guau Guau ¿ Necesitas un guia ?",
      .pt = "Guau Guau Você precisa de um guia?",
      .en = "Woof woof ¿Do you need me to guide you?"}},
    {"Carrie Cat",
     {ThePirateSlot, EgiptianSlot, TheOcean},
     {.es = "Yo te haria un cambio de color de pelo, quiza te mejore la suerte",
      .pt = "Eu faria uma mudança na cor do seu cabelo, talvez sua sorte melhore",
      .en = "I would make you a hair color change, maybe your luck will improve"}},
}};

constexpr bool playsOnlyMachines(const Rival& rival) {
    return std::ranges::all_of(rival.machines, isMachine);
}

constexpr bool hasARival(const MachineRow& machine) {
    return std::ranges::any_of(rivals, [&machine](const Rival& rival) {
        return std::ranges::find(rival.machines, machine.slot) != rival.machines.end();
    });
}

// Checked when compiling, so a machine added to the machine table needs a place in some rival's
// row before the code builds.
static_assert(std::ranges::all_of(rivals, playsOnlyMachines) && std::ranges::all_of(machines, hasARival),
              "every machine is in the rota of a rival, and the rota names only machines");

}  // namespace

// Counts from 1. A number outside 1 to 18 throws, 0 too, as it wraps to a huge index.
const Rival& Challenges::rival(int number) {
    return rivals.at(static_cast<std::size_t>(number - 1));
}

// A stored number out of range falls back to the first rival, so 19 reads as 1 and not as 18.
int Challenges::CharactersChallenges() const {
    const int number = storedRival.get();
    return number >= 1 && number <= rivalCount ? number : 1;
}

void Challenges::SetCharactersChallenges(int number) {
    storedRival.set(number);
}

// Unlike the rival, a level out of range goes to the nearest end: 0 reads as 1 and 12 as 9. The
// table lookups by level less one depend on this.
int Challenges::Currentlevel() const {
    return std::clamp(storedLevel.get(), 1, levelCount);
}

void Challenges::SetCurrentlevel(int level) {
    storedLevel.set(level);
}

bool Challenges::WonIHaveToPay() const {
    return storedPrizeDue.get();
}

void Challenges::SetWonIHaveToPay(bool due) {
    storedPrizeDue.set(due);
}

// Notes what to give back and leaves the spin points themselves alone. A count short of
// spinsPerSession is noted as 0, so partial progress is not returned. A rematch does not call this
// again, or the challenge's own spins would replace the note.
void Challenges::borrowSpinPoints() {
    storedPointsToReturn.set(keys::spinPoints.get() >= spinsPerSession ? spinsPerSession : 0);
}

// Clearing the note makes a second call do nothing, so spin points earned after the return are not
// overwritten.
void Challenges::returnSpinPoints() {
    if (storedPointsToReturn.get() < 0) return;
    keys::spinPoints.set(std::min(storedPointsToReturn.get(), spinsPerSession));
    storedPointsToReturn.set(keys::absent);
}

// Sets both members as well as answering the goal. Level 4 of rival 3 asks for 25000 * 3 = 75000
// coins, and each grows the bar by 0.0025 / 3, so a full goal still comes to 62.5.
int Challenges::CalculateCurrentGoal() {
    const auto level = static_cast<std::size_t>(Currentlevel() - 1);
    currentChallengeMoneyGoal = coinsToWinByLevel[level] * CharactersChallenges();
    valuePointChallenge = valuepointsToAcomodateMoneyBar[level] / static_cast<float>(CharactersChallenges());
    return currentChallengeMoneyGoal;
}

// Whether the rival is beaten is read before the level changes, as the level no longer tells it
// afterwards. Level 3 goes to 4 with the same rival; level 9 of rival 4 goes to level 1 of rival
// 5.
void Challenges::RaiseCurrentLevel() {
    const bool rivalBeaten = Currentlevel() == levelCount;
    SetCurrentlevel(rivalBeaten ? 1 : Currentlevel() + 1);
    if (rivalBeaten) RiseCharacter();
}

void Challenges::RiseCharacter() {
    // 17 gives 18, and 18 % 18 + 1 gives 1.
    SetCharactersChallenges(CharactersChallenges() % rivalCount + 1);
}

namespace {

// A spin of a challenge before is not this one's.
void forgetTheChallengesSpin() {
    const std::string key = keys::spinInPlay(Slots::None, true);
    if (!prefs().getString(key).empty()) prefs().setString(key, "");
}

}  // namespace

// Replaces the whole record. Fields not named here take their defaults: no coins, no ticks, the
// introduction, no rematch and the reels' stop unknown. The old spin goes first, so that it cannot
// come back in the new challenge. Both callers take the fee just before.
void Challenges::beginInPlay() {
    forgetTheChallengesSpin();
    inPlay_ = ChallengeInPlay{.machine = currentMachine(),
                              .rival = CharactersChallenges(),
                              .level = Currentlevel(),
                              .goal = CalculateCurrentGoal()};
    storeInPlay();
}

void Challenges::storeInPlay() const {
    if (inPlay_) storedInPlay.set(inPlay_->text());
}

// Drops the record in memory, its stored text and its spin together, so that no part outlives the
// others. playingChallenge and the noted spin points are left as they are.
void Challenges::endInPlay() {
    forgetTheChallengesSpin();
    inPlay_.reset();
    storedInPlay.set("");
}

// The goal is compared last, and that call also sets the goal and the bar's growth. A challenge
// that is taken up has passed all four tests, so both members are set by then; dropping that test
// would leave them at their defaults.
bool Challenges::takeUpStored() {
    std::optional<ChallengeInPlay> played = ChallengeInPlay::read(storedInPlay.get(), totalTicks());
    // Only the challenge of the rival and level that stand now can be under way.
    if (played && (played->rival != CharactersChallenges() || played->level != Currentlevel() ||
                   played->machine != currentMachine() || played->goal != CalculateCurrentGoal())) {
        played.reset();
    }
    // What was refused is cleared from the store too, or the next start would read it again.
    if (!played) {
        endInPlay();
        return false;
    }
    // Repeats only part of the acceptance. The fee and the note of the spin points belong to the
    // entry and must not be done twice.
    inPlay_ = played;
    playingChallenge = true;
    playingThisScene = sceneOf(played->machine);
    return true;
}

// Whole division gives the block of three levels: levels 1 to 3 give 0, level 6 gives 5 / 3 = 1
// and level 9 gives 8 / 3 = 2.
Slots Challenges::currentMachine() const {
    return GetCurrentSlot()[static_cast<std::size_t>((Currentlevel() - 1) / levelsPerMachine)];
}

}  // namespace vellorin
