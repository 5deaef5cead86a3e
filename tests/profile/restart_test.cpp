/*
 * Plays several short runs of the game over one store on disk and checks what a later run still
 * knows. A run builds its own store and engine and drops them at its end, so the folder and the
 * simulated phone are what connects one run with the next. Moving the phone's clock between runs
 * stands for time spent away.
 */
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/sqlite_store.h"
#include "playtest/temp_folder.h"
#include "profile/inventario.h"
#include "profile/watch.h"
#include "support/profile_test.h"

namespace vellorin {
namespace {

class RestartTest : public testing::Test {
protected:
    // One run of the game on the store on disk, which ends without warning a frame after `play`.
    void runGame(const Action& play) {
        SqliteStore store(folder_.path());
        StandIns standIns;
        Engine game({assets_, phone, phone, store, phone, standIns.services()}, 1);
        installServices(game);
        game.launch();
        game.runFrame(0.01);
        play();
        game.runFrame(0.01);
    }

    // The first call starts the countdown. Later runs call StartWatch again, which must pick up
    // the stored one: it still runs after 7 hours and is over after 9.
    static bool workIsUnderWay() {
        auto& watch = engine().scene().add<Watch>();
        watch.StartWatch("Percy");
        return watch.CheckIfCanAdvance();
    }

    SimulatedDevice phone;

private:
    TempFolder folder_;
    AssetFolder assets_;
};

TEST_F(RestartTest, TheProfileAndItsCountdownsSurviveOnDisk) {
    runGame([] {
        profile().AddMoney(2345);
        profile().SetMiniTurboCount(7);
        profile().SubirSession();
        profile().SetLenguage(Idioms::Spanish);
        profile().SaveNewLineInSlot(21, Slots::SugarBariloche);
        profile().NewCharacter(*profile().GetCardFromAllCharacters("Debora Mehora"));
        Inventario::myItems->SpendPowerUp(PowerUps::MoverColumna);
        workIsUnderWay();
    });
    phone.moveClock(7h);
    runGame([] {
        EXPECT_EQ(profile().currentSlot, Slots::None);
        // The 2345 added in the first run come on top of an opening balance of 10000.
        EXPECT_EQ(profile().Money(), 12345);
        EXPECT_EQ(profile().Diamond(), 50);
        EXPECT_EQ(profile().MiniTurboCount(), 7);
        EXPECT_EQ(profile().CurrentSession(), Session::Session2);
        EXPECT_EQ(profile().GetStatusGoal(dailyGoal::completeSpinChest), StatusDiaryGoal::forPay);
        EXPECT_EQ(profile().currentLenguage, Idioms::Spanish);
        EXPECT_TRUE(profile().GetMyLineLevel(27, Slots::SugarBariloche));
        EXPECT_TRUE(profile().IsMainCharacter("Debora Mehora"));
        EXPECT_EQ(Inventario::myItems->MoverColumna(), 2);
        EXPECT_TRUE(workIsUnderWay());
    });
    phone.moveClock(2h);
    // Had the second run started the countdown afresh, it would be just 2 hours old and still
    // running.
    runGame([] { EXPECT_FALSE(workIsUnderWay()); });
}

}  // namespace
}  // namespace vellorin
