/*
 * Follows a player's full spin bars as they are saved as chests, grow into a MAX chest, and pay
 * coins and stars that fill bubbles. Each scenario writes a state into the stored preferences,
 * enters the machine, collects there or in the lobby, and reads the preferences back. Those
 * preferences are what outlives a restart, so many tests kill the game midway and check that a
 * reward is neither lost nor paid twice. A table of stars crossed with a table of moments to kill
 * at covers the bubble show, and the last tests try damaged counts and a chest opened during a
 * spin.
 */
#include <climits>

#include "progression/characters/character_main_card.h"
#include "progression/chests/bar.h"
#include "progression/chests/bubble_stars.h"
#include "progression/chests/max_chest.h"
#include "slot/game_data.h"
#include "slot/game_manager.h"
#include "support/chest_journey.h"

namespace vellorin {
namespace {

class SavedChests : public ChestJourney {
protected:
    // Comes to the machine with a full bar and this many chests saved.
    void fillBar(int stage, int size, int saved, PreferenceMap stored = {}) {
        // Insert leaves a key that is already there, so a value given by the caller wins over
        // these defaults.
        stored.insert({{"spinPoints", 25},
                       {"OnlyGoToCollect", 0},
                       {"MaxChestDesbloqueado", stage},
                       {"MaxChestMaximum", size},
                       {"countChestSaved", saved}});
        arrive(stored);
        enterFruits();
    }

    // The way from a full bar in the machine to the spin chest in the lobby. It ends with no saved
    // chests and an empty bar, so a caller that wants another full bar has to call fillBar again.
    void collectInTheLobby() {
        tapWhenReady("B_GoToCollect");
        tapWhenReady("PayChestSpin");
        collectChest();
        EXPECT_EQ(storedInt("countChestSaved"), 0);
        EXPECT_EQ(storedInt("OnlyGoToCollect"), 0);
        EXPECT_EQ(storedInt("spinPoints"), 0);
    }
};

TEST_F(SavedChests, ABarIsSavedFromTheNinthSessionOn) {
    // The stored session counts from 0, so 7 is the eighth session: it offers no saving and the
    // bar can only be collected in the lobby. With 8 stored the save button appears.
    fillBar(0, 3, 0, {{"CurrentSession", 7}});
    EXPECT_FALSE(hasControl("B_SaveChest"));
    EXPECT_FALSE(hasControl("B_Spin"));
    collectInTheLobby();
    EXPECT_EQ(storedInt("CurrentSession"), 8);

    fillBar(0, 3, 0, {{"CurrentSession", 8}});
    ASSERT_TRUE(shows("Hand at the save"));
    game().touch(engine().find("Hand at the save")->worldPosition().xy());
    EXPECT_FALSE(shows("Hand at the save"));
    // Saving closes the session just as collecting does: the session rises from 8 to 9, the stage
    // from 0 to 1, and the bar starts again at 0 of 25 without a trip to the lobby.
    EXPECT_EQ(storedInt("countChestSaved"), 1);
    EXPECT_EQ(storedInt("CurrentSession"), 9);
    EXPECT_EQ(storedInt("MaxChestDesbloqueado"), 1);
    EXPECT_TRUE(hasText("0 / 25"));
    tap("B_Spin");
    waitUntil([&] { return hasText("1 / 25"); });

    fillBar(1, 3, 1, {{"CurrentSession", 9}});
    EXPECT_TRUE(hasText("1/3"));
    // Saving is a choice. Collecting instead gives up the chest saved before, as the count returns
    // to 0.
    collectInTheLobby();
    EXPECT_EQ(storedInt("CurrentSession"), 10);
}

// What the main character says about the spin chest on entering, by how far the player has come.
TEST_F(SavedChests, TheCharacterSaysWhatToDoWithTheChest) {
    const struct {
        PreferenceMap stored;
        std::vector<std::string> lines;
        const char* hand;  // none: no hand
    } cases[]{
        {{{"CurrentSession", 2}, {"OnlyGoToCollect", 1}, {"spinPoints", 0}},
         {"¡Big win! ¡Reclaim your reward!"},
         "Hand at the chest"},
        {{{"CurrentSession", 11}, {"OnlyGoToCollect", 1}, {"spinPoints", 0}, {"MaxChestDesbloqueado", 2}},
         {"¡Now you can collect the Spin Chests accumulated!"},
         "Hand at the chest"},
        {{{"CurrentSession", 11}, {"OnlyGoToCollect", 1}, {"spinPoints", 0}, {"MaxChestDesbloqueado", 4}},
         {},
         "Hand at the chest"},
        {{{"CurrentSession", 8},
          {"OnlyGoToCollect", 0},
          {"spinPoints", 25},
          {"countChestSaved", 0},
          {"MaxChestDesbloqueado", 1}},
         {"¡Wow!", "Now you can save the chest !"},
         "Hand at the save"},
        {{{"CurrentSession", 11},
          {"OnlyGoToCollect", 0},
          {"spinPoints", 25},
          {"countChestSaved", 2},
          {"MaxChestDesbloqueado", 1}},
         {"Congratulations! you have got the MAX, collect it!!"},
         nullptr},
        {{{"CurrentSession", 11},
          {"OnlyGoToCollect", 0},
          {"spinPoints", 25},
          {"countChestSaved", 0},
          {"MaxChestDesbloqueado", 1}},
         {},
         nullptr},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.lines.empty() ? "no line" : each.lines.front());
        arrive(each.stored);
        tapWhenReady("ClickEnterInTheGame");
        // The speaker exists only once the machine has been built. Subscribing as soon as it does
        // leaves no time for a first line to go unheard.
        waitUntil([] { return GameManager::gameManager && GameManager::gameManager->characterMainCard; });
        std::vector<std::pair<std::string, double>> said;
        CharacterMainCard& speaker = *GameManager::gameManager->characterMainCard;
        // The text is copied at the moment of speaking, because the next line replaces it in the
        // same field. The time is kept for the gap between two lines.
        speaker.lineSaid.subscribe(speaker, [&] { said.emplace_back(speaker.textChat->text, gameTime()); });
        wait(4s);

        std::vector<std::string> lines;
        for (const auto& [line, at] : said) lines.push_back(line);
        EXPECT_EQ(lines, each.lines);
        if (said.size() == 2) {
            EXPECT_NEAR(said[1].second - said[0].second, 1.3, 0.02);
        }
        EXPECT_FALSE(hasControl("B_Spin"));
        for (const char* hand : {"Hand at the chest", "Hand at the save"}) {
            // Both hands are checked in each case: the one named must show and the other must not,
            // and with a null name neither may.
            EXPECT_EQ(shows(hand), each.hand && std::string_view(each.hand) == hand) << hand;
        }
    }
}

TEST_F(SavedChests, EveryMaxStagePaysOnceWhereverTheGameIsKilled) {
    struct Stage {
        int stage, size, pay, nextStage, nextSize, star;
    };
    // Stage 0: the chests were sent to the lobby and left there, so none was ever saved in the machine.
    for (const auto [stage, size, pay, nextStage, nextSize, star] :
         {Stage{0, 3, 25000, 2, 5, -1}, Stage{1, 3, 25000, 2, 5, -1}, Stage{2, 5, 50000, 3, 10, -1},
          Stage{3, 10, 100000, 4, 10, 0}, Stage{4, 10, 175000, 4, 10, 1}}) {
        SCOPED_TRACE(stage);
        // One chest fewer than the size is saved, and the full bar is the last one. At stage 1
        // that is 2 saved plus the bar, 3 of 3, so the machine offers to collect and not to save.
        fillBar(stage, size, size - 1, {{"MaxChestCount", 175000}, {"bubbleStatusA", 1}, {"bubbleStatusB", 1}});
        EXPECT_FALSE(hasControl("B_SaveChest"));
        tap("B_Collect");
        openChest();
        restart();
        enterFruits();
        // The first tap has already stored the last chest, so the count equals the size. Nothing
        // was collected before the restart, so the MAX chest is offered once more.
        EXPECT_EQ(storedInt("countChestSaved"), size);
        tap("B_Collect");
        collectChest();
        wait(5s);
        EXPECT_EQ(storedInt("money"), 10000 + pay);
        EXPECT_EQ(storedInt("MaxChestDesbloqueado"), nextStage);
        EXPECT_EQ(storedInt("MaxChestMaximum"), nextSize);
        // -1 is what the read gives when nothing is stored, so stages 0 to 2 must leave no star
        // place behind. Stage 3 stores the first place, 0.
        EXPECT_EQ(storedInt("ValueBubbleBonus", -1), star);
        EXPECT_TRUE(hasControl("B_GoToCollect"));

        restart();
        enterFruits();
        // After the payout and another restart the MAX chest must not be offered again, while the
        // bar that completed it can still be collected in the lobby.
        EXPECT_FALSE(hasControl("B_Collect"));
        collectInTheLobby();
    }
}

// The screen is the store's, and asks for the lobby's sounds by their numbers.
TEST_F(SavedChests, AMaxChestInAMachinePlaysTheMachinesSounds) {
    fillBar(1, 3, 2);
    // Sounds from before the chest are taken away, so that the four expected ones must come from
    // opening it here.
    game().takeEvents();
    tap("B_Collect");
    openChest();
    EXPECT_THAT(recorded().sounds, testing::IsSupersetOf({"openChest", "pirinpinpin", "marimba", "turnThePage"}));
}

TEST_F(SavedChests, TheLobbyPaysAMaxChestThatWasLeftFull) {
    fillBar(1, 3, 2);
    restart();
    tapWhenReady("PayChestSpin");
    // One press in the lobby leads through two chests. The first adds 25000 to the 10000 held and
    // the second brings the stars; after both there is nothing left to press.
    collectChest();
    EXPECT_EQ(storedInt("money"), 35000);
    collectChest();
    EXPECT_GE(storedInt("stars"), 9);
    EXPECT_EQ(storedInt("MaxChestDesbloqueado"), 2);
    EXPECT_FALSE(hasControl("PayChestSpin"));
}

TEST_F(SavedChests, AStarThatWasNotWaitedForStillFillsItsBubble) {
    // Stars 0, 1 and 5 are lit and the collect lights star 2, which completes the bubble of 0, 1
    // and 2. Those three are removed, 5 moves to entry 0, the place goes from 2 to 3, and the top
    // pay rises from 100000 to 125000.
    fillBar(4, 10, 9,
            {{"ValueBubbleBonus", 2},
             {"resultWonsCount", 3},
             {"resultsWons0", 0},
             {"resultsWons1", 1},
             {"resultsWons2", 5}});
    tap("B_Collect");
    collectChest();
    collectInTheLobby();
    const auto paid = [&] {
        EXPECT_EQ(storedInt("ValueBubbleBonus"), 3);
        EXPECT_EQ(storedInt("MaxChestCount"), 125000);
        EXPECT_EQ(storedInt("bubbleStatusA"), 1);
        EXPECT_EQ(storedInt("resultWonsCount"), 1);
        EXPECT_EQ(storedInt("resultsWons0"), 5);
    };
    // Checked before the machine has shown the star, and again after the show, so the show itself
    // must not store or pay anything more.
    paid();

    fillBar(4, 10, 0);
    EXPECT_TRUE(hasText("+ 100000"));
    waitUntil([&] { return hasText("+ 125000"); });
    wait(5s);
    paid();
}

// One star from the next bubble, or from none.
struct NextStar {
    const char* bubble;
    PreferenceMap stored;
    int topPay, star;  // the star that the collect lights
    std::vector<int> litAfter;
    const char* paidKey;  // of the bubble that the star fills, if any
    // raisedPay equals topPay when no bubble fills. The place is a position on the stars' path and
    // not a star's number: in bubble B's case, place 9 lights star 6.
    int raisedPay, place;
};

PreferenceMap litStars(PreferenceMap stored, std::initializer_list<int> lit) {
    // Writes the count and then one numbered entry per star in the order given. For 0, 1 and 5
    // that is a count of 3 and resultsWons0 to resultsWons2.
    stored.insert({"resultWonsCount", static_cast<int>(lit.size())});
    int entry = 0;
    for (const int star : lit) stored.insert({"resultsWons" + std::to_string(entry++), star});
    return stored;
}

// The rows have to agree with the path. In C's row place 18 means that 19 stars have been lit;
// bubble A used up 3 and B 5, which leaves the 11 listed. Star 15 then makes 12, and C takes 8 of
// them, which leaves 4. A new row must keep this balance.
const NextStar nextStars[]{
    {"None", {}, 100000, 0, {0}, nullptr, 100000, 0},
    {"A", litStars({{"ValueBubbleBonus", 2}}, {0, 1, 5}), 100000, 2, {5}, "bubbleStatusA", 125000, 3},
    {"B",
     litStars({{"ValueBubbleBonus", 8}, {"bubbleStatusA", 1}}, {5, 4, 3, 9, 7, 8}),
     125000,
     6,
     {8, 9},
     "bubbleStatusB",
     175000,
     9},
    {"C",
     litStars({{"ValueBubbleBonus", 18}, {"bubbleStatusA", 1}, {"bubbleStatusB", 1}},
              {0, 1, 5, 7, 8, 9, 10, 11, 12, 13, 14}),
     175000,
     15,
     {0, 1, 5, 7},
     "bubbleStatusC",
     275000,
     19},
};

void PrintTo(const NextStar& next, std::ostream* out) {
    *out << "bubble " << next.bubble;
}

// The sound that has been heard this often when the game is killed.
struct Kill {
    const char* when;
    const char* sound;
    long times;
    // Marks the moments that come only when a bubble fills; the row without one skips them.
    bool inTheBubble = false;
};

void PrintTo(const Kill& kill, std::ostream* out) {
    *out << kill.when;
}

// With no sound, the game is killed on the chest's last screen, and the lobby pays the chest after the restart.
const Kill kills[]{
    {"OnTheChestsLastScreen", nullptr, 0},
    {"InTheFlash", "bubbleBonusEffect", 3},
    {"InTheBubblesWait", "bubbleBonusPutStarEffect", 1, true},
    {"AsTheBubbleBursts", "bubbleBonusDone", 1, true},
};

class AKilledBubbleShow : public SavedChests, public testing::WithParamInterface<std::tuple<NextStar, Kill>> {
protected:
    const NextStar& next() const { return std::get<0>(GetParam()); }

    std::vector<int> litStored() {
        std::vector<int> stars;
        for (int i = 0; i < storedInt("resultWonsCount"); ++i) {
            stars.push_back(storedInt("resultsWons" + std::to_string(i)));
        }
        // Stars are stored in the order they were lit, while litAfter is in rising order, so both
        // sides are compared sorted.
        std::ranges::sort(stars);
        return stars;
    }

    // This check is called from four places in one test. The default argument is taken at each
    // call, so a failure tells which of them it was.
    void owedAsCollected(Where where = Where::current()) {
        SCOPED_TRACE(testing::Message() << "checked at line " << where.line());
        EXPECT_EQ(storedInt("ValueBubbleBonus", -1), next().place);
        EXPECT_EQ(litStored(), next().litAfter);
        EXPECT_EQ(storedInt("MaxChestCount"), next().raisedPay);
        for (const char* paid : {"bubbleStatusA", "bubbleStatusB", "bubbleStatusC"}) {
            const auto before = next().stored.find(paid);
            // A missing entry counts as a bubble that was never paid. The one that this star fills
            // must be exactly one higher, and the other two unchanged.
            const int times = before == next().stored.end() ? 0 : std::get<int>(before->second);
            const bool fills = next().paidKey && std::string_view(paid) == next().paidKey;
            EXPECT_EQ(storedInt(paid), times + (fills ? 1 : 0)) << paid;
        }
    }
};

// What a MAX chest of the top stage brings is stored in the frame of its collect: the star, and the raise of the
// bubble that it fills. A game closed during the flash, before the bubble bursts or as it bursts has them after the
// restart, and the panel shows them at its next showing without paying again.
TEST_P(AKilledBubbleShow, KeepsTheStarAndTheRaiseFromTheCollect) {
    const Kill& kill = std::get<1>(GetParam());
    if (!next().paidKey && kill.inTheBubble) GTEST_SKIP() << "no bubble fills";
    killedAfter([&](std::string&) {
        PreferenceMap stored = next().stored;
        stored.insert({"MaxChestCount", next().topPay});
        fillBar(4, 10, 9, stored);
        tap("B_Collect");
        // Without a sound to wait for, the chest is opened but not collected, and its reward is
        // still due at the kill.
        if (!kill.sound) return openChest();
        collectChest();
        waitUntil([&] { return std::ranges::count(recorded().sounds, kill.sound) >= kill.times; });
    });
    // In that case the lobby has to pay the chest first. In the others the collect came before the
    // kill, and the same state must already be stored.
    if (!kill.sound) {
        tapWhenReady("PayChestSpin");
        collectChest();
    }
    EXPECT_EQ(storedInt("money"), 10000 + next().topPay);
    owedAsCollected();
    if (!kill.sound) collectChest();
    enterFruits();
    // 800 frames at 60 a second, a little over 13 seconds, in which anything still pending in the
    // machine could run. The stored state must stay as it was.
    wait(800 / 60.0 * 1s);
    owedAsCollected();

    // A new full bar brings the panel back, and the star from before the kill is lit on it now.
    fillBar(4, 10, 0);
    const Object& star =
        *GameData::data->spinBar->maxChest->bubbleBonusManager->onStar[static_cast<std::size_t>(next().star)];
    waitUntil([&] { return star.activeInHierarchy(); });
    if (next().paidKey) {
        const std::string raised = "+ " + std::to_string(next().raisedPay);
        // The panel first shows the old pay, though the raise is already stored, and changes to
        // the new one in the course of the show.
        EXPECT_FALSE(hasText(raised));
        waitUntil([&] { return hasText(raised); });
    }
    wait(3s);
    owedAsCollected();
    restart();
    enterFruits();
    wait(5s);
    // The show is over for good: after one more restart the panel plays no flashes for a star that
    // has been shown.
    EXPECT_EQ(std::ranges::count(recorded().sounds, "bubbleBonusEffect"), 0);
    owedAsCollected();
}

// Four stars by four kills make sixteen cases, of which two are skipped. GoogleTest allows only
// letters, digits and underscores in a case's name, which is why the names are joined words.
INSTANTIATE_TEST_SUITE_P(, AKilledBubbleShow, testing::Combine(testing::ValuesIn(nextStars), testing::ValuesIn(kills)),
                         [](const auto& each) {
                             return std::string(std::get<0>(each.param).bubble) + std::get<1>(each.param).when;
                         });

// A bubble that has paid is gone until the machine is entered again, though its panel comes back in the same visit.
TEST_F(SavedChests, APaidBubbleStaysAwayForTheRestOfTheVisit) {
    fillBar(4, 10, 0,
            {{"bubbleStarsOwed", 1},
             {"ValueBubbleBonus", 2},
             {"resultWonsCount", 3},
             {"resultsWons0", 0},
             {"resultsWons1", 1},
             {"resultsWons2", 5}});
    const auto shown = [] {
        const auto& bubbles = GameData::data->spinBar->maxChest->bubbleBonusManager->bubble;
        return std::array{bubbles[0]->object().activeInHierarchy(), bubbles[1]->object().activeInHierarchy()};
    };
    // A star owed by an older version of the game is lit, and its bubble paid, as the panel first shows.
    waitUntil([&] { return storedInt("bubbleStatusA") == 1; });
    EXPECT_EQ(storedInt("MaxChestCount"), 125000);
    EXPECT_EQ(storedInt("bubbleStarsOwed"), 0);
    waitUntil([&] { return !shown()[0]; });
    EXPECT_EQ(shown(), (std::array{false, true}));

    // The bar is saved and filled again.
    tapWhenReady("B_SaveChest");
    // The session is read before the cue and written back after it, so that the cue leaves the
    // count of sessions as the save made it.
    const int session = keys::session.get();
    cue(plain);
    keys::session.set(session);
    auto& script = const_cast<GridList&>(SpecificResult::instance->sessionList());
    // Spins follow the script by number, so the cued grid lies one past the spins made so far. It
    // is copied to entry 25, and with the points set to 24 the next spin plays it and fills the
    // bar.
    script[25] = script[static_cast<std::size_t>(profile().SpinPoints()) + 1];
    profile().SetSpinPoints(24);
    spin();
    waitUntil([&] { return shown()[1]; });
    wait(1s);
    // The second look, a second after the panel appears, catches a paid bubble that would come
    // back late.
    EXPECT_EQ(shown(), (std::array{false, true}));

    restart();
    enterFruits();
    waitUntil([&] { return shown()[1]; });
    EXPECT_EQ(shown(), (std::array{true, true}));
}

// Before a star is lit, ten flashes run over the unlit stars, each sooner than the last few.
TEST_F(SavedChests, AStarIsLitAfterTenFlashesThatQuicken) {
    arrive({{"spinPoints", 25},
            {"OnlyGoToCollect", 0},
            {"MaxChestDesbloqueado", 4},
            {"MaxChestMaximum", 10},
            {"countChestSaved", 0},
            {"bubbleStarsOwed", 1}});
    // The count is taken before entering, so that only sounds from the machine are searched.
    const std::size_t before = recorded().sounds.size();
    tapWhenReady("ClickEnterInTheGame");
    std::vector<int> flashes;
    int lit = -1;
    for (int frame = 0; frame < 10 * 60 && lit < 0; ++frame) {
        const std::size_t heard = recorded().sounds.size();
        // Time moves one frame at a round, so the frame noted for a sound is exact to within one.
        // The loop gives up after ten seconds.
        wait(1s / 60.0);
        for (std::size_t each = std::max(heard, before); each < recorded().sounds.size(); ++each) {
            if (recorded().sounds[each] == "bubbleBonusEffect") flashes.push_back(frame);
            if (recorded().sounds[each] == "bubbleBonusPutStarEffect") lit = frame;
        }
    }
    ASSERT_EQ(flashes.size(), 10u);
    ASSERT_GE(lit, 0);
    flashes.push_back(lit);
    // Ten flashes and the lighting make eleven moments and so ten gaps: three of 0.6 s, three of
    // 0.3 s and four of 0.15 s. They add up to 198 frames, or 3.3 seconds; the last gap runs from
    // the tenth flash to the star.
    const std::array<int, 10> frames{36, 36, 36, 18, 18, 18, 9, 9, 9, 9};
    for (std::size_t gap = 0; gap < frames.size(); ++gap) {
        EXPECT_NEAR(flashes[gap + 1] - flashes[gap], frames[gap], 1) << gap;
    }
    EXPECT_EQ(storedInt("ValueBubbleBonus", -1), 0);
    EXPECT_EQ(storedInt("resultsWons0", -1), 0);
}

TEST_F(SavedChests, TheBubblePathPaysEachBubbleThirteenTimesAndStartsAgain) {
    arrive();
    BubbleStars stars;
    // 208 stars are 13 rounds of 16, and a round fills the bubbles of 3, 5 and 8 stars once each.
    // Their raises of 25000, 50000 and 100000 make the 175000 in the total. No star is left over,
    // so the next one is star 0 again.
    for (int i = 0; i < 208; ++i) {
        stars.LoadValue();
        stars.lightNext();
        if (const auto full = stars.CompletedBubble()) stars.pay(*full);
    }
    EXPECT_EQ(storedInt("MaxChestCount"), 100000 + 13 * 175000);
    EXPECT_EQ(storedInt("resultWonsCount"), 0);
    EXPECT_EQ(stars.lightNext(), 0);
}

TEST_F(SavedChests, AbsurdCountsLeaveAWayOn) {
    // The extremes of int and -1 stand in each count at once. Adding 1 to INT_MAX would overflow,
    // so the counts must be brought into range before they are used. The test asks for no
    // particular pay, only that both chests can still be collected.
    for (const int absurd : {INT_MIN, -1, INT_MAX}) {
        SCOPED_TRACE(absurd);
        fillBar(absurd, absurd, absurd,
                {{"ValueBubbleBonus", absurd}, {"resultWonsCount", absurd}, {"resultsWons0", absurd}});
        tap("B_Collect");
        collectChest();
        wait(5s);
        collectInTheLobby();
    }
}

// More chests saved than the MAX chest holds show it full beside a bar that still fills, so that it can be touched
// while the reels turn, here on a spin that brings a bonus game. A size that cannot be read is the first one, 3.
TEST_F(SavedChests, AMaxChestTouchedWhileTheReelsTurnLeavesTheSpinPlayable) {
    const struct {
        const char* what;
        PreferenceMap stored;
    } cases[]{
        {"11 saved, size 10, the most that the store keeps at wake",
         {{"MaxChestMaximum", 10}, {"countChestSaved", 11}}},
        {"8 saved, a size that is text", {{"MaxChestMaximum", "\xff\xfe%s%n"}, {"countChestSaved", 8}}},
    };
    for (const auto& [what, stored] : cases) {
        SCOPED_TRACE(what);
        PreferenceMap chests = stored;
        // The bar starts empty here, unlike in fillBar, because a full one would take away the
        // spin that the chest has to interrupt.
        chests.insert({{"MaxChestDesbloqueado", 4}, {"OnlyGoToCollect", 0}, {"spinPoints", 0}});
        arrive(chests);
        enterFruits();
        cue([](const Grid& grid) { return has(symbol::Bonus, grid) && !has(symbol::Free, grid); });
        tapWhenReady("B_Spin");
        wait(0.2s);
        ASSERT_TRUE(profile().Spining());
        tap("B_Collect");
        // The player goes on with whatever is offered.
        const auto goOn = [&] {
            // Controls of the chest and of the bonus game are tried together on each poll, as
            // either may be in front. The wait ends when the bonus can be finished.
            for (const char* control :
                 {"Next", "StartPayChest", "Collect", "StartBonusGame", "b_CargarElPremioEnElBonus"})
                game().tap(control);
            return hasControl("FinishBonus");
        };
        waitUntil(goOn, 90s);
        tap("FinishBonus");
        // The bonus must hand back a working machine: the MAX chest can be collected, the stage
        // stays at 4, and after the lobby a new spin can be pressed.
        tapWhenReady("B_Collect");
        collectChest();
        EXPECT_EQ(storedInt("MaxChestDesbloqueado"), 4);
        tapWhenReady("B_GoToCollect");
        tapWhenReady("PayChestSpin");
        collectChest();
        EXPECT_EQ(storedInt("countChestSaved"), 0);
        enterFruits();
        tapWhenReady("B_Spin");
    }
}

}  // namespace
}  // namespace vellorin
