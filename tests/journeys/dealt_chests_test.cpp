// A chest that the game is closed on, at any moment before its collect, comes back with what it showed, pays that
// once, and is never offered again. Each game here is killed by the system, as a phone does in the background.
#include <map>
#include <sstream>

#include "scenes/tuning.h"
#include "support/chest_journey.h"

namespace vellorin {
namespace {

using testing::StartsWith;

constexpr int wealth = 1000000, gems = 1000;

// Where a player stands in what a chest pays.
struct Holdings {
    int coins = 0, diamonds = 0, stars = 0;
    std::map<std::string, int> levels;

    friend bool operator==(const Holdings&, const Holdings&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        out << held.coins << " coins, " << held.diamonds << " diamonds, " << held.stars << " stars;";
        for (const auto& [card, level] : held.levels) out << " " << card << " " << level;
        return out;
    }
};

class ChestsDealtOnce : public ChestJourney {
protected:
    // Coins 1,000,000, diamonds 1,000, session 8, every machine at level 5.
    void arriveAsVeteran(PreferenceMap stored = {}) {
        stored.insert({{"money", wealth}, {"diamond", gems}, {"CurrentSession", 8}});
        for (const MachineRow& machine : machines) stored.insert({std::string(machine.keys.level.key), 5});
        arrive(stored);
    }

    Holdings held() {
        Holdings now{storedInt("money"), storedInt("diamond"), storedInt("stars"), {}};
        for (const auto& card : profile().getAllCharacters())
            now.levels[card->m_nameCard] = storedInt(card->m_nameCard);
        return now;
    }

    // The name of the first card of the roster on screen, if any.
    std::string cardOnShow() {
        for (const std::string& text : game().texts()) {
            if (profile().GetCardFromAllCharacters(text)) return text;
        }
        return {};
    }
    // All names of cards on screen, in their order.
    std::string handOnShow() {
        std::string hand;
        for (const std::string& text : game().texts()) {
            if (profile().GetCardFromAllCharacters(text)) hand += text + ";";
        }
        return hand;
    }
    std::string amountOnShow() {
        const auto texts = game().texts();
        const auto amount = std::ranges::find_if(texts, [](const std::string& text) { return text.starts_with('+'); });
        return amount == texts.end() ? std::string() : *amount;
    }

    // Touches a chest that opens touch by touch `touches` times: each of its `currencies`, its card, and then "Next"
    // to the summary. Answers what each touch showed.
    std::string revealChest(int touches, int currencies = 3) {
        std::string shown;
        for (int touch = 1; touch <= std::min(touches, currencies + 1); ++touch) {
            tapWhenReady("StartPayChest");
            if (touch <= currencies) {
                waitFor("StartPayChest");
                shown += amountOnShow() + " ";
            } else {
                waitFor("Next");
                shown += cardOnShow() + " ";
            }
        }
        if (touches > currencies + 1) {
            tap("Next");
            waitFor("Collect");
            shown += "| ";
            for (const std::string& text : game().texts()) shown += text + " ";
        }
        return shown;
    }

    // What the summary that `revealChest` reached lists for one chest: its stars, coins and diamonds.
    static Holdings summaryOf(const std::string& revealed) {
        std::istringstream summary(revealed.substr(revealed.find('|') + 2));
        std::string heading, rewards;
        Holdings listed;
        summary >> heading >> rewards >> listed.stars >> listed.coins >> listed.diamonds;
        return listed;
    }

    // What the collect just made has paid `expected`, and after a restart and `walkBack` no chest comes again and
    // nothing more is paid.
    void paidOnceThroughARestart(const Holdings& expected, const std::function<void()>& walkBack) {
        wait(1s);
        EXPECT_EQ(held(), expected);
        restart();
        walkBack();
        EXPECT_FALSE(chests().showingChest()) << screen();
        EXPECT_EQ(held(), expected);
    }

    void killWelcomeHand(bool pickFirst) {
        const std::string hand = killedAfter([&](std::string& note) {
            launch();
            tapWhenReady("Next");
            waitFor("B_GetWinnerCard(5)");
            note = handOnShow();
            if (!pickFirst) return;
            tap("B_GetWinnerCard(4)");
            waitFor("Collect");
            note += "|" + cardOnShow();
            wait(0.5s);
        });
        // The game that the phone starts next draws from a seed of its own, unlike the one that starts at once.
        launch({.seed = 7});
        const std::string dealt = hand.substr(0, hand.find('|'));
        tapWhenReady("Next");
        game().runUntil([&] { return handOnShow() == dealt || hasControl("Collect"); }, patience);
        EXPECT_EQ(handOnShow(), dealt);
        if (!pickFirst) tapWhenReady("B_GetWinnerCard(4)");
        waitFor("Collect");
        const std::string picked = cardOnShow();
        if (pickFirst) {
            EXPECT_EQ(picked, hand.substr(hand.find('|') + 1));
        }
        tap("Collect");
        wait(1s);
        EXPECT_EQ(storedInt(picked), 1);
        EXPECT_EQ(profile().getCharactersThatIHave().size(), 1u);
        restart();
        waitFor("ClickEnterInTheGame");
        EXPECT_FALSE(chests().showingChest()) << screen();
        EXPECT_EQ(profile().getCharactersThatIHave().size(), 1u);
    }
};

// The chest that a veteran meets every 25 spins: after a spin in Fruits, collect, go to the lobby and open it.
TEST_F(ChestsDealtOnce, ASpinChestKilledAtAnyTouchOpensAgainWithWhatItShowed) {
    struct Kill {
        int touches;     // of the chest; 5 is "Next" to the summary
        Seconds settle;  // after the last touch, before the kill
    };
    constexpr std::array<Kill, 7> kills{{{0, 0.5s}, {1, 0.5s}, {2, 0s}, {2, 0.5s}, {3, 0.5s}, {4, 0.5s}, {5, 0.5s}}};
    for (const auto& [touches, settle] : kills) {
        SCOPED_TRACE(testing::Message() << touches << " touches, killed " << settle.count() << " s later");
        std::string before;
        const std::string shown = killedAfter([&](std::string& note) {
            arriveAsVeteran({{"spinPoints", 24}});
            enterFruits();
            tapWhenReady("B_Spin");
            tapWhenReady("B_GoToCollect", 60s);
            tapWhenReady("PayChestSpin");
            note = revealChest(touches);
            wait(settle);
        });
        const Holdings unpaid = held();
        tapWhenReady("PayChestSpin");
        const std::string again = revealChest(5);
        EXPECT_THAT(again, StartsWith(shown));

        // The summary: stars, coins, diamonds and the card, for one chest.
        Holdings expected = unpaid;
        const Holdings listed = summaryOf(again);
        expected.stars += listed.stars;
        expected.coins += listed.coins;
        expected.diamonds += listed.diamonds;
        ++expected.levels.at(cardOnShow());
        tap("Collect");
        wait(1s);
        EXPECT_EQ(held(), expected);
        EXPECT_FALSE(hasControl("PayChestSpin"));
        restart();
        wait(1s);
        EXPECT_FALSE(hasControl("PayChestSpin")) << screen();
        EXPECT_FALSE(chests().showingChest());
        EXPECT_EQ(held(), expected);
    }
}

// A spin chest comes back as it was shown, multiplier and all. A chest saved after the kill is not among those it pays
// for: it waits on the bar and pays as the next chest, so that no draw once seen can be multiplied.
TEST_F(ChestsDealtOnce, AChestSavedAfterAKillOnASpinChestWaitsForTheNext) {
    const std::string shown = killedAfter([&](std::string& note) {
        arriveAsVeteran({{"countChestSaved", 1}});
        tapWhenReady("PayChestSpin");
        note = revealChest(1);
        wait(0.5s);
    });
    ASSERT_THAT(shown, StartsWith("+"));
    profile().SetSpinPoints(24);
    enterFruits();
    tapWhenReady("B_Spin");
    tapWhenReady("B_SaveChest", 60s);
    wait(1s);
    EXPECT_EQ(storedInt("countChestSaved"), 2);
    tapWhenReady("B_backScene");
    waitUntil([&] { return game().scene() == 0; });

    const Holdings unpaid = held();
    tapWhenReady("PayChestSpin");
    const std::string again = revealChest(5);
    EXPECT_THAT(again, StartsWith(shown));
    Holdings expected = unpaid;
    const Holdings listed = summaryOf(again);
    EXPECT_EQ("+" + std::to_string(listed.stars) + " ", shown);
    expected.stars += listed.stars;
    expected.coins += listed.coins;
    expected.diamonds += listed.diamonds;
    ++expected.levels.at(cardOnShow());
    tap("Collect");
    wait(1s);
    EXPECT_EQ(held(), expected);
    EXPECT_EQ(storedInt("countChestSaved"), 1);

    // The chest saved after the kill, for one chest.
    tapWhenReady("PayChestSpin");
    const std::string next = revealChest(5);
    EXPECT_THAT(summaryOf(next).stars, testing::AllOf(testing::Ge(3), testing::Le(5)));
    tap("Collect");
    wait(1s);
    EXPECT_EQ(storedInt("countChestSaved"), 0);
    EXPECT_FALSE(hasControl("PayChestSpin"));
}

// A veteran with one chest saved sends a full bar to the lobby, where the spin chest stands for two: the first touch
// shows twice the stars of one. Those two are spoken for from the frame that the chest is shown, so after a kill on it
// the next full bar counts toward the MAX chest of the first stage, which holds 3, from none, as it does played
// through: it offers Save or Collect, and no MAX chest pays its 25,000.
TEST_F(ChestsDealtOnce, TheChestsOfAShownSpinChestCountOnceTowardTheMax) {
    const auto showAChestOfTwo = [&](int touches) {
        arriveAsVeteran({{"spinPoints", 25}, {"countChestSaved", 1}, {"MaxChestDesbloqueado", 1}});
        enterFruits();
        tapWhenReady("B_GoToCollect");
        tapWhenReady("PayChestSpin");
        return revealChest(touches);
    };
    // The summary lists what the two chests pay together, each amount twice a draw for one, and the card twice.
    const auto collectTwo = [&](const Holdings& unpaid, const std::string& summary) {
        const Holdings listed = summaryOf(summary);
        EXPECT_THAT(summary, StartsWith("+" + std::to_string(listed.stars) + " "));
        const auto twiceADraw = [](int fewest, int most) {
            return testing::AllOf(testing::Ge(2 * fewest), testing::Le(2 * most),
                                  testing::ResultOf([](int amount) { return amount % 2; }, 0));
        };
        EXPECT_THAT(listed.stars, twiceADraw(3, 5));
        EXPECT_THAT(listed.coins, twiceADraw(250, 1000));
        EXPECT_THAT(listed.diamonds, twiceADraw(2, 7));
        Holdings expected = unpaid;
        expected.stars += listed.stars;
        expected.coins += listed.coins;
        expected.diamonds += listed.diamonds;
        expected.levels.at(cardOnShow()) += 2;
        tap("Collect");
        wait(1s);
        EXPECT_EQ(held(), expected);
    };
    // The next bar, filled by a spin, is saved; nothing is paid for it.
    const auto saveTheNextBar = [&](int savedBefore) {
        profile().SetSpinPoints(24);
        const int coins = storedInt("money");
        enterFruits();
        tapWhenReady("B_Spin");
        waitUntil([&] { return hasControl("B_SaveChest") || hasControl("B_Collect"); }, 60s);
        wait(1s);
        EXPECT_FALSE(hasControl("B_Collect")) << screen();
        EXPECT_TRUE(hasControl("B_GoToCollect"));
        EXPECT_TRUE(hasText("0/3"));
        EXPECT_EQ(storedInt("countChestSaved"), savedBefore);
        tapWhenReady("B_SaveChest");
        wait(1s);
        EXPECT_EQ(storedInt("countChestSaved"), savedBefore + 1);
        EXPECT_EQ(storedInt("MaxChestDesbloqueado"), 1);
        tapWhenReady("B_backScene");
        waitUntil([&] { return game().scene() == 0; });
        // The spin's stake and what it won, but no MAX chest.
        EXPECT_LT(std::abs(storedInt("money") - coins), 25000);
    };
    // Then the lobby's next chest is the one saved, for one chest.
    const auto collectTheOneSaved = [&] {
        const Holdings unpaid = held();
        tapWhenReady("PayChestSpin");
        const std::string next = revealChest(5);
        const Holdings listed = summaryOf(next);
        EXPECT_THAT(listed.stars, testing::AllOf(testing::Ge(3), testing::Le(5)));
        tap("Collect");
        wait(1s);
        EXPECT_EQ(held().coins, unpaid.coins + listed.coins);
        EXPECT_EQ(storedInt("countChestSaved"), 0);
        EXPECT_EQ(storedInt("MaxChestDesbloqueado"), 1);
        EXPECT_FALSE(hasControl("PayChestSpin"));
    };

    {
        SCOPED_TRACE("played through");
        showAChestOfTwo(0);
        const Holdings unpaid = held();
        collectTwo(unpaid, revealChest(5));
        EXPECT_EQ(storedInt("countChestSaved"), 0);
        saveTheNextBar(0);
        collectTheOneSaved();
    }
    {
        SCOPED_TRACE("killed at the chest's second touch");
        const std::string shown = killedAfter([&](std::string& note) {
            note = showAChestOfTwo(2);
            wait(0.5s);
        });
        EXPECT_EQ(storedInt("countChestSaved"), 2);
        saveTheNextBar(2);
        const Holdings unpaid = held();
        tapWhenReady("PayChestSpin");
        const std::string again = revealChest(5);
        EXPECT_THAT(again, StartsWith(shown));
        collectTwo(unpaid, again);
        EXPECT_EQ(storedInt("countChestSaved"), 1);
        collectTheOneSaved();
    }
}

// The MAX chest of the third stage, which holds 10, filled by chests saved after a kill on a spin chest of two, pays
// its 100,000 once. Its ten chests then wait in the lobby behind the chest shown, and are paid as the next spin chest,
// never as a MAX chest of the top stage, which also holds 10.
TEST_F(ChestsDealtOnce, AMaxChestFilledAfterAKillOnASpinChestPaysOnce) {
    const std::string shown = killedAfter([&](std::string& note) {
        arriveAsVeteran(
            {{"spinPoints", 25}, {"countChestSaved", 1}, {"MaxChestDesbloqueado", 3}, {"MaxChestMaximum", 10}});
        enterFruits();
        tapWhenReady("B_GoToCollect");
        tapWhenReady("PayChestSpin");
        note = revealChest(2);
        wait(0.5s);
    });
    // Nine saved since, as nine full bars would have; the tenth, filled by a spin, fills the MAX chest.
    profile().SetCountChestSaved(2 + 9);
    profile().SetSpinPoints(24);
    enterFruits();
    tapWhenReady("B_Spin");
    waitUntil([&] { return hasControl("B_Collect"); }, 60s);
    wait(3s);
    const int beforeMax = storedInt("money");
    tap("B_Collect");
    collectChest();
    wait(5s);
    EXPECT_EQ(storedInt("money"), beforeMax + 100000);
    EXPECT_EQ(storedInt("MaxChestDesbloqueado"), 4);
    EXPECT_EQ(storedInt("countChestSaved"), 12);
    restart();
    EXPECT_EQ(storedInt("countChestSaved"), 12);

    const Holdings unpaid = held();
    tapWhenReady("PayChestSpin");
    const std::string again = revealChest(5);
    EXPECT_THAT(again, StartsWith(shown));
    const Holdings two = summaryOf(again);
    tap("Collect");
    wait(1s);
    EXPECT_EQ(storedInt("money"), unpaid.coins + two.coins);
    EXPECT_EQ(storedInt("countChestSaved"), 10);

    tapWhenReady("PayChestSpin");
    const std::string ten = revealChest(5);
    const Holdings all = summaryOf(ten);
    // Ten chests: the stars of ten draws for one.
    EXPECT_THAT(all.stars, testing::AllOf(testing::Ge(30), testing::Le(50)));
    EXPECT_EQ(all.stars % 10, 0);
    tap("Collect");
    wait(1s);
    EXPECT_EQ(storedInt("money"), unpaid.coins + two.coins + all.coins);
    EXPECT_EQ(storedInt("countChestSaved"), 0);
    EXPECT_EQ(storedInt("MaxChestDesbloqueado"), 4);
    EXPECT_FALSE(hasControl("PayChestSpin")) << screen();
}

// The lines bar's first chest, in Fruits with four pearls and three lines to add: the line bought fills the bar.
TEST_F(ChestsDealtOnce, ALineChestKilledBeforeItsCollectPaysTheDiamondsItShowed) {
    for (const Seconds settle : {Seconds(0), Seconds(0.5), Seconds(3)}) {
        SCOPED_TRACE(settle.count());
        const std::string shown = killedAfter([&](std::string& note) {
            arriveAsVeteran({{"barLineFruitSlot", 4},
                             {"linePointsFruitSlot", 3},
                             {"linesUpdateRewardFruitSlot", 0},
                             {"yourLineasFruitSlot6", 0}});
            enterFruits();
            tap("OpenLines");
            tapWhenReady("ActivePopUpBuy(0)");
            tapWhenReady("B_TryToBuyTheLine");
            waitUntil([&] { return !amountOnShow().empty() && chests().showingChest(); });
            note = amountOnShow();
            wait(settle);
        });
        ASSERT_THAT(shown, StartsWith("+"));
        EXPECT_EQ(storedInt("diamond"), gems);
        enterFruits();
        waitUntil([&] { return chests().showingChest() && !amountOnShow().empty(); });
        EXPECT_EQ(amountOnShow(), shown);
        collectChest();
        EXPECT_EQ(storedInt("diamond"), gems + std::stoi(shown.substr(1)));
        restart();
        enterFruits();
        wait(6s);
        EXPECT_FALSE(chests().showingChest()) << screen();
        EXPECT_EQ(storedInt("diamond"), gems + std::stoi(shown.substr(1)));
        EXPECT_EQ(storedInt("lineChestsOwedFruitSlot"), 0);
    }
}

// A silver chest bought for 400 diamonds, killed while its hand lies face up, or after a pick.
TEST_F(ChestsDealtOnce, ABoughtHandKilledBeforeItsCollectIsDealtAgainWithItsPick) {
    for (const int pick : {0, 2, 3}) {
        SCOPED_TRACE(pick);
        std::string picked;
        const std::string hand = killedAfter([&](std::string& note) {
            arriveAsVeteran();
            tap("b_StoreOpen(0)");
            tapWhenReady("ActiveTagCharacters");
            tapWhenReady("B_PayCharacterSilver");
            waitFor("B_GetWinnerCard(3)");
            note = handOnShow();
            if (pick == 0) return;
            tap("B_GetWinnerCard(" + std::to_string(pick) + ")");
            waitFor("Collect");
            note += "|" + cardOnShow();
            wait(0.5s);
        });
        const Holdings unpaid = held();
        EXPECT_EQ(unpaid.diamonds, gems - 400);
        const std::string dealt = hand.substr(0, hand.find('|'));
        game().runUntil([&] { return handOnShow() == dealt || hasControl("Collect"); }, patience);
        EXPECT_EQ(handOnShow(), dealt);
        if (pick == 0) {
            tapWhenReady("B_GetWinnerCard(1)");
            picked = dealt.substr(0, dealt.find(';'));
        } else {
            picked = hand.substr(hand.find('|') + 1);
        }
        waitFor("Collect");
        EXPECT_EQ(cardOnShow(), picked);
        Holdings expected = unpaid;
        ++expected.levels.at(picked);
        tap("Collect");
        paidOnceThroughARestart(expected, [&] { wait(2s); });
    }
}

// The lines bar's second chest, a silver hand in the machine, killed after its pick.
TEST_F(ChestsDealtOnce, ALinesBarHandKilledAfterItsPickComesBackPicked) {
    const std::string hand = killedAfter([&](std::string& note) {
        arriveAsVeteran({{"barLineFruitSlot", 4},
                         {"linePointsFruitSlot", 3},
                         {"linesUpdateRewardFruitSlot", 1},
                         {"yourLineasFruitSlot6", 0}});
        enterFruits();
        tap("OpenLines");
        tapWhenReady("ActivePopUpBuy(0)");
        tapWhenReady("B_TryToBuyTheLine");
        waitFor("B_GetWinnerCard(3)", 60s);
        note = handOnShow() + "|";
        tap("B_GetWinnerCard(3)");
        waitFor("Collect");
        note += cardOnShow();
        wait(0.5s);
    });
    const Holdings unpaid = held();
    const std::string dealt = hand.substr(0, hand.find('|')), picked = hand.substr(hand.find('|') + 1);
    ASSERT_EQ(std::ranges::count(dealt, ';'), 3) << dealt;
    enterFruits();
    game().runUntil([&] { return handOnShow() == dealt || hasControl("Collect"); }, patience);
    EXPECT_EQ(handOnShow(), dealt);
    waitFor("Collect");
    EXPECT_EQ(cardOnShow(), picked);
    Holdings expected = unpaid;
    ++expected.levels.at(picked);
    tap("Collect");
    paidOnceThroughARestart(expected, [&] {
        EXPECT_EQ(storedInt("lineChestsOwedFruitSlot"), 0);
        enterFruits();
        wait(6s);
    });
}

// The store's silver hand and the lines bar's have a record each: a hand that the store dealt and the player picked
// from, left unpaid, neither opens in the lines bar's chest nor is spent by it.
TEST_F(ChestsDealtOnce, TheLinesBarDealsAHandOfItsOwnBesideTheStores) {
    arriveAsVeteran({{"barLineFruitSlot", 4},
                     {"linePointsFruitSlot", 3},
                     {"linesUpdateRewardFruitSlot", 1},
                     {"yourLineasFruitSlot6", 0},
                     {"silverHandDealt", "2|Ralph|Gary|Leo"}});
    enterFruits();
    tap("OpenLines");
    tapWhenReady("ActivePopUpBuy(0)");
    tapWhenReady("B_TryToBuyTheLine");
    waitFor("B_GetWinnerCard(3)", 60s);
    wait(1s);
    EXPECT_FALSE(hasControl("Collect")) << "the lines bar's hand opened already picked";
    tap("B_GetWinnerCard(1)");
    waitFor("Collect");
    tap("Collect");
    wait(1s);
    EXPECT_EQ(storedText("silverHandDealt"), "2|Ralph|Gary|Leo");
    EXPECT_EQ(storedText("linesBarSilverHandDealt"), "");
}

// A special offer bought with money and killed on its card: the store delivers it again, with the same card.
TEST_F(ChestsDealtOnce, ASpecialOfferDeliveredAgainShowsTheCardItShowed) {
    for (const int touches : {3, 4}) {
        SCOPED_TRACE(touches);
        const std::string shown = killedAfter([&](std::string& note) {
            arriveAsVeteran();
            tap("b_StoreOpen(0)");
            tapWhenReady("b_BuySilverChest");
            tapWhenReady("ConfirmPurchase");
            note = revealChest(touches, 2);
            wait(0.5s);
        });
        const Holdings unpaid = held();
        waitUntil([&] { return chests().showingChest(); });
        const std::string again = revealChest(3, 2);
        EXPECT_THAT(again, StartsWith(shown.substr(0, shown.find('|'))));
        Holdings expected = unpaid;
        expected.coins += 350000;
        expected.diamonds += 750;
        expected.stars += tuning::specialOfferStars;
        ++expected.levels.at(cardOnShow());
        collectChest();
        paidOnceThroughARestart(expected, [&] { wait(2s); });
    }
}

// The store's gifts, the VIP gift among them, killed while their chest shows: it opens again and pays once.
TEST_F(ChestsDealtOnce, AGiftKilledOnItsChestIsPaidOnceAfterTheRestart) {
    struct Gift {
        int giftsBefore, vip;
        const char* control;
        int coins;
    };
    for (const Gift& gift : {Gift{0, 0, "B_CollectSimpleCoinsGift", 500}, Gift{0, 1, "B_CollectVipCoinsGift", 5000},
                             Gift{4, 0, "B_CollectTheVipGift", 0}}) {
        SCOPED_TRACE(gift.control);
        killedAfter([&](std::string&) {
            arriveAsVeteran({{"CurrentSession", 10},
                             {"CantidadDeCofresCobrados", 13},
                             {"MaximumGift", 12},
                             {"AmountGiftsHasbeenpayed", gift.giftsBefore},
                             {"VipPassport", gift.vip},
                             {"VIPPasaporteTimeSaved", gift.vip},
                             {"vipPassportFree10Minutes", 0},
                             {"CountTimesToInit", 0}});
            restart();
            wait(1s);
            tap("b_StoreOpen(0)");
            tapWhenReady(gift.control);
            waitFor("Collect");
            wait(0.5s);
        });
        const Holdings unpaid = held();
        EXPECT_FALSE(profile().VipPassportFree10Minutes());
        waitUntil([&] { return chests().showingChest(); });
        collectChest();
        wait(1s);
        EXPECT_EQ(storedInt("money"), unpaid.coins + gift.coins);
        EXPECT_EQ(profile().VipPassportFree10Minutes(), gift.coins == 0);
        restart();
        wait(2s);
        EXPECT_FALSE(chests().showingChest()) << screen();
        EXPECT_EQ(storedInt("money"), unpaid.coins + gift.coins);
        tap("b_StoreOpen(0)");
        wait(0.6s);
        EXPECT_FALSE(hasControl(gift.control));
    }
}

// A record that its chest could not have dealt is dropped and the chest dealt afresh; one that it could is kept.
TEST_F(ChestsDealtOnce, ADamagedRecordIsDealtAfreshAndNeverRaised) {
    struct Record {
        const char* stored;
        const char* shows;  // empty: any fresh deal
    };
    constexpr std::array<Record, 10> spinChests{{
        {"4|597|4|Kit", "+4 +597 +4 Kit "},
        {"4|597|4|Kit|1", "+4 +597 +4 Kit "},
        {"4|597|4|Kit|3", ""},  // for three chests, where none is saved
        {"4|99999|4|Kit", ""},
        {"9|597|4|Kit", ""},
        {"4|597|-3|Kit", ""},
        {"4|597|4|Nobody", ""},
        {"4|597|4|Ralph", ""},  // a silver card, where a bronze one is due
        {"4|597|4", ""},
        {"\xff|%s|", ""},
    }};
    for (const auto& [stored, shows] : spinChests) {
        SCOPED_TRACE(stored);
        arriveAsVeteran({{"spinPoints", 25}, {"OnlyGoToCollect", 1}, {"spinChestDealt", stored}});
        const Holdings before = held();
        tapWhenReady("PayChestSpin");
        const std::string shown = revealChest(4);
        if (*shows) {
            EXPECT_EQ(shown, shows);
        } else {
            std::istringstream amounts(shown);
            char plus = 0;
            int stars = 0, coins = 0, diamonds = 0;
            amounts >> plus >> stars >> plus >> coins >> plus >> diamonds;
            EXPECT_THAT(stars, testing::AllOf(testing::Ge(3), testing::Le(5)));
            EXPECT_THAT(coins, testing::AllOf(testing::Ge(250), testing::Le(1000)));
            EXPECT_THAT(diamonds, testing::AllOf(testing::Ge(2), testing::Le(7)));
            EXPECT_EQ(profile().GetCardFromAllCharacters(cardOnShow())->m_qualityCard, QualityCardCharacter::bronze);
        }
        collectChest();
        EXPECT_LE(storedInt("money"), before.coins + 1000);
        EXPECT_EQ(storedText("spinChestDealt"), "");
    }

    constexpr std::array<Record, 5> silverHands{{
        {"0|Ralph|Gary|Leo", "Ralph;Gary;Leo;"},
        {"2|Ralph|Gary|Leo", "Gary;"},
        {"0|Wanda|Gary|Leo", ""},
        {"0|Ralph|Ralph|Leo", ""},
        {"4|Ralph|Gary|Leo", ""},
    }};
    for (const auto& [stored, shows] : silverHands) {
        SCOPED_TRACE(stored);
        arriveAsVeteran(
            {{"StoreChestOwed", static_cast<int>(Chests::StoreCharacterSilverChest)}, {"silverHandDealt", stored}});
        waitUntil([&] { return hasControl("B_GetWinnerCard(3)") || hasControl("Collect"); });
        wait(0.5s);
        const std::string hand = handOnShow();
        if (*shows) {
            EXPECT_THAT(hand, StartsWith(shows));
        } else {
            EXPECT_NE(hand, "");
            for (const auto& card : profile().getAllCharacters()) {
                if (hand.find(card->m_nameCard + ";") != hand.npos) {
                    EXPECT_EQ(card->m_qualityCard, QualityCardCharacter::silver) << card->m_nameCard;
                }
            }
        }
        collectChest();
        EXPECT_EQ(storedText("silverHandDealt"), "");
    }

    for (const int stored : {117, 99, 125, 5000, -7}) {
        SCOPED_TRACE(stored);
        arriveAsVeteran({{"barLineFruitSlot", 0},
                         {"linesUpdateRewardFruitSlot", 1},
                         {"lineChestsOwedFruitSlot", 1},
                         {"lineChestDealtFruitSlot", stored}});
        const int before = storedInt("diamond");
        enterFruits();
        collectChest();
        if (stored == 117) {
            EXPECT_EQ(storedInt("diamond") - before, 117);
        } else {
            EXPECT_THAT(storedInt("diamond") - before, testing::AllOf(testing::Ge(100), testing::Le(124)));
        }
    }
}

// The first launch's hand, killed after its greeting, or after its pick. Each needs a new player.
TEST_F(ChestsDealtOnce, TheWelcomeHandComesBackAsItWasDealt) {
    killWelcomeHand(false);
}

TEST_F(ChestsDealtOnce, TheWelcomeHandComesBackWithItsPickAndIsPaidOnce) {
    killWelcomeHand(true);
}

}  // namespace
}  // namespace vellorin
