// The pick game that three or more "Bonus" symbols award. It swaps the machine for the theme's playfield, hides a prize
// in every pick, runs the theme's timers and keeps the tally. Every prize is stored as owed the moment it is shown.
// Stars and diamonds are paid when the result is collected; the coins are handed to the play state, which credits them
// with the rest of the spin.
//
// Its object is never hidden, so that a chest opening over the game cannot drop the timers.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "slot/bonus/bonus_in_play.h"
#include "slot/bonus/bonus_manager.h"
#include "slot/bonus/diamante.h"
#include "slot/bonus/perfect_bonus.h"
#include "slot/bonus/the_pirate_spawner.h"
#include "slot/bonus/watch_sand_controller.h"

namespace vellorin {

class Bonus : public Behaviour {
public:
    static constexpr std::string_view resource = "Bonus";

    Event<int> BonusFinished;          // the result was collected, with these coins
    EventList started, spawningEnded;  // for the scenery

    PocketsGames thisGame = PocketsGames::Fruit;
    Ref<Object> SlotGeneral, backgroundGeneral;  // the machine, hidden during the game
    Ref<Object> theGame, backgroundBonusGame;    // the playfield
    Ref<Object> container;                       // takes the pop-ups
    std::vector<Ref<Diamante>> diamantesGO;      // the picks
    Ref<WatchSandController> watchEgypt;         // Egypt and Pirates
    Ref<ThePirateSpawner> spawner;               // Pirates and The Ocean
    Ref<PerfectBonus> perfectBonus;

    // The picks left, or in a timed game the picks granted until the time is out. At 0 no touch counts.
    int m_CantidadDeToques = 0;

    // Awards a game for this many "Bonus" symbols.
    void ActivarBonus(int count);
    // Offers again a game that a closed game left in the middle, with the prizes it had drawn.
    void takeUpBonus(const BonusInPlay& played);
    // Of the timed game that is being played.
    Seconds playTime() const;
    // Of the timed game under way, until its clock runs out.
    Seconds timeLeft() const;
    // A pick was won; a windmill stopped out of line reports three zeros.
    void CargoPremios(int money, int stars, int diamonds);
    void AddExtraAwardDobleBonus(int moneyExtra, int diamantExtra, int starExtra);

    void start() override;

private:
    void LoadAndSpawn(std::string_view currentPath);
    void EmpezarBonus();                     // starts the game
    void ConfiguroLosPremiosQueVanAPagar();  // hides the prizes
    void startTheme();
    void sayPicksLeft() const;
    void startSpawning(Seconds lastTime);
    void stopSpawning();
    BonusInPlay::Spawning spawning(Seconds ahead) const;
    void timeOut();
    void endPlay();
    void comeBackAsResult(const BonusInPlay& played);
    void TheGameFinished();
    bool WasAPerfectBonus();
    void FinalScreen(Seconds waitTime);
    void FinishBonus();
    void PagoLosPremios() const;  // pays the stars and diamonds
    void OffSlot() const;
    void OnSlot() const;
    void addToTally(const Prize& prize);
    // Stores the game as it stands, a timed one with the time that it will have left `ahead` from now.
    void keepInPlay(Seconds ahead = {}) const;
    void keepTimeLeft();
    void configurePicks();

    Ref<BonusManager> bonusManager;
    Prize tally_;
    Prize chest_;                 // what the double-bonus chest over the result added, in the tally
    bool resultCounted_ = false;  // the result is put up again, its lamp of the meter counted
    int countPerfectBonus = 0, countMaximumPerfectBonus = 0;
    bool perfect_ = false;  // the verdict, once the play is over
    BonusInPlay::Phase phase_ = BonusInPlay::Phase::playing;
    std::optional<BonusInPlay> takenUp_;  // the game left in the middle that this one takes up
    Seconds length_{};                    // that a timed game lasts from its start
    Wait clockKept_;                      // the next store of a timed game's time left
    double startedAt_ = 0;
};

}  // namespace vellorin
