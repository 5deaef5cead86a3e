// Keeps books on the player's behalf, frame by frame, from what a player sees and hears: the stakes, the symbols on the
// reels, the banners of large wins, the prizes that a bonus game and its chest reveal, the welcome chest and the
// purchases confirmed on the store's sheet. It reads the paylines and grades the wins with code of its own, so the game
// is never taken at its word for those. Free games and a bonus game that the reels have shown are owed until they
// begin, through any restart, and the extra power may put a wild only until its own evaluation. For other prizes, see
// ClaimAudit; for the bubble bonus, BubbleAudit; for the meters and the stocks, MeterAudit.
#pragma once

#include "playtest/driver.h"
#include "profile/slot.h"
#include "soak/bubbles.h"
#include "soak/challenges.h"
#include "soak/claims.h"
#include "soak/dealt.h"
#include "soak/meters.h"

namespace vellorin::soak {

class Ledger : private Tracked {
public:
    Ledger(Driver& game, Books& books)
        : game_(game), books_(books), claims_(books), dealt_(books), challenges_(books), bubbles_(books) {}

    // To be called after every frame. Throws Fault.
    void audit();

private:
    Heard listen();
    void fail(std::string what);
    void watchMachine();
    void watchDoubleBonusChest();
    void auditPerfectBonuses();
    void watchFreeGames();
    void watchBonusGame();
    void endBonusGame();
    void watchPurchaseSheet();
    void watchExtraPower();
    void watchIntroduction();
    void endSeries();
    void noteWilds();
    void noteReels();
    void bookSpin();
    void bookLineWins();
    void endSpin();
    void gradeBanner();
    void bookFeatures();
    void auditMachine(long long coinsGained);
    // `handDealt`: a chest of character cards showed in the frame before; `maxChestPaid`: a MAX chest that lights a
    // star was credited in this frame.
    void auditLobby(const Goods& gained, bool chestOpened, bool handDealt, bool maxChestPaid);
    void payShown(const Goods& gained);
    Features& owedHere();

    Driver& game_;
    Books& books_;
    ClaimAudit claims_;
    DealtChests dealt_;
    ChallengeAudit challenges_;
    BubbleAudit bubbles_;
    MeterAudit meters_;
    Ref<Tracked> machine_;
    Ref<Object> sheet_, doubleBonusChest_, extraPower_;
    bool started_ = false, chestShowed_ = false;
    bool betChosen_ = false;  // in this visit of the machine
    bool handShowed_ = false;
    bool handRead_ = false;       // of the double-bonus chest on show
    bool freeSpin_ = false;       // the spin under way
    bool spinTurns_ = false;      // it began in this visit and has not ended
    int spinPoints_ = -1;         // on the spin-chest bar at the end of the last frame audited
    bool countedAgain_ = false;   // the free spin under way, played again after a kill, counted again
    bool perfectShowed_ = false;  // the perfect-bonus banner, at the end of the frame before
    bool bannerShown_ = false;    // in this run, since the bonus game under way began
    bool startedHere_ = false;    // the bonus game on screen began from its start in this run
    bool countedHere_ = false;    // and its perfect bonus was counted
    std::map<std::size_t, std::pair<int, std::string>> goals_;  // the perfect bonus's, by page, after the frame before
    bool seriesEnded_ = false;  // the series of free games under way has been struck off
    bool bonusEnded_ = false;   // and the bonus game under way
    BoughtLines lines_{};
    int multiplier_ = 0;
    long long spinWon_ = 0;        // by the lines of the grid on show
    long long graded_ = 0;         // of that, by the banners
    long long coinsDue_ = 0;       // in this frame
    std::optional<int> banner_;    // the level of the last banner heard since the spin began
    long long bannersGraded_ = 0;  // heard in this frame before it was listened to
    long long frames_ = 0;
    std::optional<std::string> fault_;
    // Since the spin began: whether its grid has been evaluated, and the wilds that the extra power has put, the first
    // at `extraSince_`, and whether their own evaluation has run. The wilds on show at the end of the last frame.
    bool evaluated_ = false, extraEvaluated_ = false;
    int extraWilds_ = 0, wildsShown_ = 0;
    long long extraSince_ = 0;
    long long evaluatedAt_ = -2;  // the frames audited when the grid on show was last evaluated
    WildsDue wildsDue_;           // by the scenery that the spin under way started under
};

}  // namespace vellorin::soak
