/*
 * Plays through the character collection by touch: sending a card to work, raising it with
 * boosters, choosing the main character and following the lessons of early sessions. Tests call
 * `start` for a known set of cards, then move from the lobby to the list of cards and on to a
 * card's sheet. Outcomes are checked both on screen and in the stored preferences, with restarts
 * and clock changes in between.
 */
#include "support/journey.h"

namespace vellorin {
namespace {

class Collection : public Journey {
protected:
    // Kit, the main character, then bronze Wanda and silver Leo.
    void start(PreferenceMap stored = {}) {
        // `insert` leaves a key that is already there alone, so the values a test passes in win
        // over these defaults.
        stored.insert({{"CurrentSession", 6}, {"money", 0}, {"diamond", 0}, {"MainCharacter", "Kit"}});
        stored.insert({{"Kit", 1}, {"Wanda", 1}, {"Leo", 3}, {"Kit_order", 0}, {"Wanda_order", 1}, {"Leo_order", 2}});
        launch({.prefs = stored});
        wait(1s);
    }

    void open(std::string_view control) {
        tapWhenReady(control);
        // Gives the screen that was opened time to fade in before the next touch.
        wait(0.5s);
    }

    static bool shows(std::string_view object) { return engine().find(object) != nullptr; }
};

TEST_F(Collection, ASalaryOutlastsRestartsAndIsPaidOnce) {
    start();
    open("OpenCharacters");
    open("OpenFicha(2)");
    open("Work");
    EXPECT_EQ(storedText("diaryGoal2"), "forPay");

    restart(3h);
    open("OpenCharacters");
    wait(2s);
    // The job lasts 4 hours and whole hours are shown. A little over 3 hours have gone, so the
    // remainder, just under one hour, reads 0.
    EXPECT_TRUE(hasText("0 hs")) << screen();
    open("OpenFicha(2)");
    EXPECT_FALSE(hasControl("Work"));
    EXPECT_FALSE(hasControl("Chose"));
    back();
    // The job runs out while the list is open, so the notice has to appear without a restart.
    moveClock(1h);
    waitFor("b_CobrarTiempoCumplido", 2s);

    restart();  // finished and not collected
    open("OpenCharacters");
    tap("b_CobrarTiempoCumplido");
    waitFor("Collect");
    restart();  // with its chest open
    EXPECT_EQ(storedInt("money"), 0);
    open("OpenCharacters");
    tap("b_CobrarTiempoCumplido");
    tapWhenReady("Collect");
    waitFor("CloseCharacters");
    EXPECT_FALSE(hasControl("b_CobrarTiempoCumplido"));

    // Read after one more restart, the balance shows that the pay was saved, and that the chest
    // opened earlier but not collected added nothing.
    restart();
    EXPECT_EQ(storedInt("money"), 1000);
    EXPECT_EQ(storedInt("diamond"), 6);
    open("OpenCharacters");
    open("OpenFicha(2)");
    open("Work");
    wait(2s);
    EXPECT_TRUE(hasText("3 hs"));
    EXPECT_FALSE(hasControl("b_CobrarTiempoCumplido"));
}

TEST_F(Collection, BoostersRaiseACardByItsQualityUntilNoneIsLeft) {
    start();
    open("OpenCharacters");
    open("OpenFicha(1)");
    tap("TouchButton");
    EXPECT_EQ(storedInt("Wanda"), 8);
    EXPECT_TRUE(hasText("1125"));
    back();
    open("OpenFicha(2)");
    tap("TouchButton");
    // The first touch spent the last booster and took Leo from 3 to 8. This one finds none left
    // and brings up the boosters panel.
    open("TouchButton");
    EXPECT_EQ(storedInt("Leo"), 8);
    EXPECT_EQ(storedInt("countBosterLevelCharacter", 2), 0);

    // Going back closes one layer at a time, topmost first, and ends in the lobby.
    for (const char* wayOut : {"CloseBoosters", "CloseSheet", "CloseCharacters"}) {
        EXPECT_TRUE(hasControl(wayOut)) << screen();
        back();
    }
    EXPECT_TRUE(hasControl("OpenCharacters"));
}

TEST_F(Collection, ASheetThatIsFadingAwayTakesNoMoreTouches) {
    start();
    open("OpenCharacters");
    open("OpenFicha(1)");
    // The points are noted while the sheet is fully shown, so that the raw touches below land
    // where its buttons were. `tap` is used instead of `open` because waiting would let the fade
    // finish.
    const Vec2 choose = *game().pointOf("Chose"), booster = *game().pointOf("TouchButton");
    tap("Work");
    game().touch(choose);
    game().touch(booster);
    wait(1s);
    EXPECT_EQ(storedText("MainCharacter"), "Kit");
    EXPECT_TRUE(hasControl("CloseCharacters")) << screen();
}

TEST_F(Collection, CardsWithoutAUsablePlaceTakeTheFreeOnes) {
    // Kit's place is out of range, Wanda and Leo claim the same one, and Gina has none. The four
    // must still fill places 0 to 3, with Wanda keeping place 1.
    start({{"Kit_order", 99}, {"Wanda_order", 1}, {"Leo_order", 1}, {"Gina", 1}});
    open("OpenCharacters");
    for (const char* place : {"OpenFicha(0)", "OpenFicha(1)", "OpenFicha(2)", "OpenFicha(3)"}) {
        open(place);
        tap("CloseSheet");
    }
    for (const char* card : {"Kit", "Wanda", "Leo", "Gina"}) EXPECT_TRUE(hasText(card)) << card;
    EXPECT_TRUE(shows("OpenFicha(1)/Wanda"));
    open("OpenFicha(4)");
    EXPECT_FALSE(hasControl("CloseSheet"));
}

TEST_F(Collection, TheThirdSessionTeachesSendingToWork) {
    // Sessions count from zero, so a stored 2 is the third.
    start({{"CurrentSession", 2}});
    EXPECT_TRUE(shows("handTutoCharacters"));
    open("OpenCharacters");
    EXPECT_TRUE(shows("All characters/Work hand"));
    open("OpenFicha(1)");
    EXPECT_TRUE(shows("Work/Work hand"));
    open("Work");
    EXPECT_FALSE(shows("Work hand"));
    open("CloseCharacters");
    wait(1s);
    EXPECT_TRUE(hasText("collect the reward in 4 hours")) << screen();
    EXPECT_EQ(storedInt("SendToWorkACharacter"), 3);
}

TEST_F(Collection, TheFourthSessionTeachesChoosingASilverCard) {
    start({{"CurrentSession", 3}});
    open("OpenCharacters");
    // Must stop the test on failure, since the next line dereferences the mark. Touching the mark
    // itself has to open Leo's sheet.
    ASSERT_TRUE(shows("Silver mark"));
    game().touch(engine().find("Silver mark")->worldPosition().xy());
    open("Chose");
    EXPECT_EQ(storedText("MainCharacter"), "Leo");
    EXPECT_FALSE(shows("Silver mark"));
    open("OpenFicha(2)");
    EXPECT_TRUE(hasText("In use"));
    EXPECT_FALSE(hasControl("Work"));
    back();
    open("CloseCharacters");
    wait(1s);
    EXPECT_TRUE(hasText("realy powerfull")) << screen();
    EXPECT_TRUE(hasText("Leo"));
    EXPECT_EQ(storedInt("SilverACharacter"), 3);
}

}  // namespace
}  // namespace vellorin
