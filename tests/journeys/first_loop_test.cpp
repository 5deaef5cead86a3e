/*
 * Plays the opening of the game through its own controls and checks the stored figures against
 * books that the tests keep. Signals of the running machine feed a tally from which stakes are
 * taken and to which wins and bonus coins are added, so a balance has to equal the starting purse
 * plus the tally. The books are opened after the machine is entered, since they subscribe to that
 * machine. The other tests restart the game around the welcome chest, or stage a feature on the
 * last spin of a bar.
 */
#include "slot/bonus/bonus.h"
#include "slot/game_manager.h"
#include "support/chest_journey.h"

namespace vellorin {
namespace {

class FirstLoop : public ChestJourney {
protected:
    // Keeps the books apart from the game: stakes by the spins bought, wins by what stands on the reels.
    void keepBooks() {
        // This tally by itself holds wins and no stakes; the subscription below takes the stakes
        // off it.
        keepTally();
        machine().spinStarted.subscribe(machine(), [this] {
            // A free spin costs nothing, so the stake leaves the books only while this flag is
            // down.
            if (!GameData::data->salioTirosGratis) tally -= stake;
        });
        GameData::data->bonus->BonusFinished.subscribe(machine(), [this](int coins) { tally += coins; });
    }

    // Spins, follows the lessons and plays out every feature, until the player is sent to the lobby.
    void playUntilTheBarIsCollected() {
        // Each call takes at most one step and returns false, so the loop below polls every
        // quarter of a second. True means that the lobby, scene 0, has been reached.
        const auto play = [&] {
            wait(0.25s);
            if (game().scene() == 0) return true;
            // These come before the spin button, so a feature or a panel that is waiting gets its
            // step first.
            for (const char* control : {"B_buttonNext", "StartFreeGames", "FinishAll", "StartBonusGame", "FinishBonus",
                                        "b_CargarElPremioEnElBonus", "B_GoToCollect"}) {
                if (game().tap(control)) return false;
            }
            // The lessons below are reached only when the reels stand still and the spin button
            // cannot be tapped.
            if (profile().Spining() || game().tap("B_Spin")) return false;
            if (const Object* hand = engine().find("Hand at the card/Hand")) {
                game().touch(hand->worldPosition().xy());
                wait(3s);
            } else if (shows("Hand at the power-up")) {
                game().tap("SpendThis(2)");
                wait(2s);
            }
            return false;
        };
        // A failed ASSERT returns from this helper alone, so the calling test still goes on to its
        // own checks.
        const double deadline = gameTime() + 900;
        while (!play()) ASSERT_LT(gameTime(), deadline) << screen();
    }

    // The coins of the spin chest, read from its second card.
    int revealCoins() {
        // The same control leads from card to card, and the text "2/4" proves that the second one
        // is up before it is read.
        tapWhenReady("StartPayChest");
        tapWhenReady("StartPayChest");
        waitUntil([&] { return hasText("2/4"); });
        const auto texts = game().texts();
        // std::stoi accepts the leading plus sign, so "+350" is read as 350.
        return std::stoi(*std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with('+'); }));
    }
};

TEST_F(FirstLoop, ANewPlayerPicksACharacterPlaysCollectsLevelsUpAndFindsItAllAgain) {
    launch();
    collectChest();
    const std::string character = storedText("MainCharacter");
    EXPECT_EQ(storedInt(character), 1);
    enterFruits();
    keepBooks();
    playUntilTheBarIsCollected();
    EXPECT_EQ(storedInt("spinPoints"), 25);
    EXPECT_EQ(money(), purse + tally);

    const int stars = storedInt("stars");
    tapWhenReady("PayChestSpin");
    // The sum is fixed from the revealed card before the chest is collected, and is compared only
    // after the restart.
    const int balance = purse + tally + revealCoins();
    collectChest();
    EXPECT_EQ(storedInt("stars"), stars + 2);
    EXPECT_TRUE(hasText("0 / 25"));
    tapWhenReady("NextLevel");

    restart();
    waitFor("ClickEnterInTheGame");
    EXPECT_EQ(money(), balance);
    // The chest gave two stars and the level took two, so the count is back where it was before
    // the chest.
    EXPECT_EQ(storedInt("stars"), stars);
    EXPECT_EQ(storedInt("CurrentSession"), 1);
    EXPECT_TRUE(hasText(std::to_string(balance)) && hasText("Level 2") && hasText(character)) << screen();
    EXPECT_FALSE(hasControl("PayChestSpin"));
}

// A game closed before the first spin deals the welcome hand again only while none of its cards has been collected.
TEST_F(FirstLoop, TheWelcomeChestIsPaidOnceWhereverTheGameIsKilledBeforeTheFirstSpin) {
    launch();
    openChest();
    restart();
    EXPECT_EQ(profile().getCharactersThatIHave().size(), 0u);
    collectChest();
    const std::string character = storedText("MainCharacter");
    for (int launches = 0; launches < 2; ++launches) {
        restart();
        waitFor("ClickEnterInTheGame");
        EXPECT_FALSE(chests().showingChest()) << screen();
        EXPECT_EQ(storedInt(character), 1);
        EXPECT_EQ(profile().getCharactersThatIHave().size(), 1u);
    }
}

// The chest must wait for the feature, and be offered once when it is over.
TEST_F(FirstLoop, AFeatureOnTheLastSpinIsPlayedBeforeTheChestIsCollected) {
    // A chest that can only be collected, one that could be saved, and one that fills the MAX chest.
    const struct {
        // With room for three, the second bar goes from one saved to two, and the third from two
        // to three, which is full.
        int session, savedBefore, savedAfter;
        bool fillsMax;
    } bars[]{{4, 0, 0, false}, {9, 1, 2, false}, {9, 2, 3, true}};
    for (const auto& bar : bars) {
        for (const std::string_view scatter : {symbol::Free, symbol::Bonus}) {
            SCOPED_TRACE(testing::Message() << scatter << " with " << bar.savedBefore << " saved");
            enter({{"spinPoints", 0},
                   {"OnlyGoToCollect", 0},
                   {"countChestSaved", bar.savedBefore},
                   {"MaxChestDesbloqueado", 1},
                   {"MaxChestMaximum", 3},
                   {"dobleBonusFruitSlot", 0}});
            cue([&](const Grid& grid) { return has(scatter, grid); });
            auto& script = const_cast<GridList&>(SpecificResult::instance->sessionList());
            // A spin plays the grid one place beyond the spin points. The cued grid is copied to
            // place 25 and the points are set to 24, so the next spin both lands it and fills the
            // bar.
            script[25] = script[static_cast<std::size_t>(profile().SpinPoints()) + 1];
            profile().SetSpinPoints(24);
            keys::session.set(bar.session);
            // Six rounds share one fixture, so the sum of the round before must not carry over.
            tally = 0;
            keepBooks();
            spin();
            ASSERT_TRUE(GameData::data->ThereAreBonusOrFreeGames());
            EXPECT_EQ(hasControl("B_GoToCollect"), scatter == symbol::Bonus && !bar.fillsMax);
            while (GameData::data->ThereAreBonusOrFreeGames()) {
                ASSERT_LT(gameTime(), 900) << screen();
                // The collecting controls are tried first in each pass, so the loop keeps trying
                // to leave early while the feature has to run to its end.
                for (const char* control : {"B_GoToCollect", "B_Collect", "StartFreeGames", "FinishAll",
                                            "StartBonusGame", "b_CargarElPremioEnElBonus", "FinishBonus"}) {
                    game().tap(control);
                }
                wait(0.25s);
            }
            wait(2s);
            EXPECT_EQ(money(), purse + tally);
            EXPECT_FALSE(hasControl("B_Spin"));
            if (bar.fillsMax) {
                tap("B_Collect");
                collectChest();
            }
            tapWhenReady("B_GoToCollect");
            waitFor("PayChestSpin");
            EXPECT_EQ(storedInt("countChestSaved"), bar.savedAfter);
        }
    }
}

}  // namespace
}  // namespace vellorin
