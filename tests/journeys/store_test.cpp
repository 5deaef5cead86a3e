/*
 * Drives the running game through its shop as a player would, by touching named controls, and
 * checks what the player ends up holding, which events were sent and what was stored. The Shopping
 * fixture takes a snapshot of the player's goods in arrive(), and gained() answers the difference
 * from it, so expectations are written as changes and not as balances. openStore(), collect() and
 * events() are the steps that the tests put together, with collect() emptying the chests through
 * which goods are handed over. Many tests restart the game in the middle or at the end, to see
 * that what was paid for arrives and does not arrive twice. The table of purchases runs one test
 * body for each real-money product.
 */
#include "profile/scene_controller.h"
#include "profile/user_data.h"
#include "progression/chests/manager_chest.h"
#include "support/journey.h"

namespace vellorin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The stored number counts from zero: with 10 stored, the debug panel shows "Session11". One less
// is too early for the up-sell pop-up.
constexpr int sessionEleven = 10;

// What a player holds, or the change in it.
struct Goods {
    // The order of the fields matters: operator- and held() fill them by position, and operator<<
    // prints them in the same order without names.
    int coins = 0, diamonds = 0, stars = 0, boosters = 0, vipDays = 0, wildRefill = 0;
    int bronze = 0, silver = 0, gold = 0;  // card levels

    // Compares all nine fields, so an expected Goods also states that nothing else was gained or
    // lost.
    friend bool operator==(const Goods&, const Goods&) = default;
    friend Goods operator-(const Goods& a, const Goods& b) {
        return {a.coins - b.coins,       a.diamonds - b.diamonds, a.stars - b.stars,
                a.boosters - b.boosters, a.vipDays - b.vipDays,   a.wildRefill - b.wildRefill,
                a.bronze - b.bronze,     a.silver - b.silver,     a.gold - b.gold};
    }
    friend std::ostream& operator<<(std::ostream& out, const Goods& g) {
        return out << testing::PrintToString(std::array{g.coins, g.diamonds, g.stars, g.boosters, g.vipDays,
                                                        g.wildRefill, g.bronze, g.silver, g.gold});
    }
};

class Shopping : public Journey {
protected:
    // The snapshot is taken before the second of waiting, so whatever the game pays during that
    // second, such as a purchase left over from an earlier run, counts as gained.
    void arrive(PreferenceMap stored = {}, SystemLanguage locale = SystemLanguage::english) {
        // insert() leaves keys that are already there alone, so a test that passes its own
        // CurrentSession keeps it.
        stored.insert({{"CurrentSession", sessionEleven}, {"Wanda", 1}, {"MainCharacter", "Wanda"}});
        launch({.prefs = stored, .locale = locale});
        before_ = held();
        wait(1s);
    }

    // Without a tab the store stays on the one it opens with.
    void openStore(std::string_view tab = {}) {
        tap("b_StoreOpen(0)");
        if (!tab.empty()) tap(tab);
        wait(0.6s);
    }

    // Static, so that it can be handed to waitUntil as a plain function.
    static bool chestShows() { return ManagerChest::instance->showingChest(); }

    // Touches whatever the chests offer until none is left.
    void collect() {
        waitUntil(chestShows, 1s);
        // At 0.2 seconds a touch, 300 touches are a minute of game time, after which a chest that
        // never closes fails the test instead of hanging it. The assertion leaves only this
        // method; the calling test goes on.
        for (int touches = 0; chestShows(); ++touches) {
            ASSERT_LT(touches, 300) << screen();
            // There can be moments with nothing to touch while a chest shows; the loop then just
            // waits.
            if (const auto controls = game().controls(); !controls.empty()) game().tap(controls.back());
            wait(0.2s);
        }
    }

    // Since the arrival.
    Goods gained() const { return held() - before_; }

    // Since the last call, without the event of every showing of the store.
    std::vector<std::string> events() {
        // Because each call starts afresh, tests also call it and drop the result, to clear what
        // their preparations sent before the step that they examine.
        std::vector<std::string> names;
        for (const AnalyticsEvent& event : game().takeEvents().analytics) {
            if (event.name != "SeeingShop") names.push_back(event.name);
        }
        return names;
    }

private:
    static Goods held() {
        const UserData& player = profile();
        Goods goods{player.Money(),           player.Diamond(),
                    player.Stars(),           player.CountBoosterLevelCharacter(),
                    player.VIPPassportDays(), player.PowerUp1Maximum()};
        // Adds up levels, not cards: two gold cards at levels 2 and 3 make gold 5. A new card at
        // level 1 and an owned card that rises by one level therefore both show as a gain of 1.
        // The quality is used as an index, 0 for bronze to 2 for gold, and at() throws on any
        // other value.
        for (const auto& card : player.getCharactersThatIHave()) {
            const std::array counts{&goods.bronze, &goods.silver, &goods.gold};
            *counts.at(static_cast<std::size_t>(card->m_qualityCard)) +=
                player.CheckIfIAlreadyHaveTheCaracterAndHisLevel(*card);
        }
        return goods;
    }

    // Set only by arrive(). A restart leaves it alone, so gained() still counts from the arrival
    // after the game has been closed and opened again.
    Goods before_;
};

// ---- Real money

struct Purchase {
    // Serves as the stored id of the unfinished purchase and as the name of the test, so it must
    // be unique and made of letters and digits.
    const char* id;
    const char* tab;  // of the store; null for a page of the up-sell pop-up
    // How many times Next is touched from the first page of the pop-up; 0 in the rows that use the
    // store.
    int page;
    const char* control;
    const char* promise;  // part of what the screen says that it holds
    Goods goods;
    // Compared in full and in order, so an empty list means that the purchase must send nothing.
    std::vector<std::string> events;
};

// The store and the up-sell pop-up sell the same bundles under different ids, such as
// specialoffer1 and goldenbronze, so both rows share one constant.
constexpr Goods bronzeOffer{.coins = 250000, .diamonds = 500, .boosters = 1, .vipDays = 3, .bronze = 1};
constexpr Goods silverOffer{.coins = 350000, .diamonds = 750, .boosters = 2, .vipDays = 3, .silver = 1};
constexpr Goods goldOffer{.coins = 1000000, .diamonds = 1500, .boosters = 3, .vipDays = 3, .gold = 1};
constexpr Goods specialStar{.coins = 10000, .diamonds = 250, .stars = 100, .boosters = 2, .vipDays = 3};
constexpr Goods powerUp{.boosters = 2, .vipDays = 3, .wildRefill = 1};
constexpr const char *offers = "", *coins = "ActiveTagCoins", *diamonds = "ActiveTagDiamonds";

// clang-format off
const Purchase purchases[] = {
    {"specialoffer1", offers, 0, "b_BuyBronzeChest", "250,000 coins", bronzeOffer, {"TouchButtonBuyBronzeChest", "BuyPayOfferSpecialBronze"}},
    {"specialoffer2", offers, 0, "b_BuySilverChest", "350,000 coins", silverOffer, {"BuySilverChest", "BuyPayOfferSpecialSilver"}},
    {"specialoffer3", offers, 0, "b_BuyGoldChest", "1,000,000 coins", goldOffer, {"BuyGoldChest", "BuyPayOfferSpecialGold"}},
    {"coin1", coins, 0, "b_BuyCoin1", "500,000", {.coins = 500000}, {"BuyCoin1", "BuyPayCoinsJar"}},
    {"coin2", coins, 0, "b_BuyCoin2", "1,500,000", {.coins = 1500000}, {"BuyCoin2", "BuyPayCoinsPiggyBank"}},
    {"coin3", coins, 0, "b_BuyCoin3", "3,500,000", {.coins = 3500000}, {"BuyCoin3", "BuyPayCoinsSuperChest"}},
    {"coin4", coins, 0, "b_BuyCoin4", "10,000,000", {.coins = 10000000}, {"BuyPayCoinsColosalChest"}},
    {"diamond1", diamonds, 0, "b_BuyDiamond1", "2,000", {.diamonds = 2000}, {"Buydiamond1", "BuyPayDiamondBottle"}},
    {"diamond2", diamonds, 0, "b_BuyDiamond2", "10,000", {.diamonds = 10000}, {"Buydiamond2", "BuyPayDiamondPiggyBank"}},
    {"diamond3", diamonds, 0, "b_BuyDiamond3", "30,000", {.diamonds = 30000}, {"Buydiamond3", "BuyPayDiamondSuperChest"}},
    {"diamond4", diamonds, 0, "b_BuyDiamond4", "100,000", {.diamonds = 100000}, {"Buydiamond4", "BuyPayDiamondSpectacularChest"}},
    {"goldenbronze", nullptr, 0, "b_BuyBronze", "500 diamonds", bronzeOffer, {"GoldenPathTouchBuyBronzeChest", "BuyPayOfferSpecialBronze"}},
    {"goldensilver", nullptr, 1, "b_BuySilver", "750 diamonds", silverOffer, {"GoldenPathTouchBuySilverChest", "BuyPayOfferSpecialSilver"}},
    {"goldengold", nullptr, 2, "b_BuyGold", "1,500 diamonds", goldOffer, {"GoldenPathTouchBuyGoldChest", "BuyPayOfferSpecialGold"}},
    {"goldenstar", nullptr, 3, "b_BuySpecialStar", "250 diamonds", specialStar, {"GoldenPathTouchBuyStar", "BuyPayOfferStarSpecial"}},
    {"goldenpowerup", nullptr, 4, "b_BuyPowerUp1", "1 Wild per refill", powerUp, {"GoldenPathTouchBuyGoldChest", "BuyPayOfferPowerUp1"}},
    {"specialstar", offers, 0, "b_BuySpecialStar", "100 stars", specialStar, {}},
    {"powerup1", offers, 0, "b_BuyPowerUp1", "1 Wild per refill", powerUp, {}},
    {"vipclasic", offers, 0, "b_BuyVIPPasaporte", "365 VIP days", {.vipDays = 365}, {"TouchButtonBuyVIPPasaporte"}},
};
// clang-format on

class EveryProduct : public Shopping, public testing::WithParamInterface<Purchase> {};

TEST_P(EveryProduct, PaysExactlyItsGoodsOnceAndSendsItsEvents) {
    const Purchase& purchase = GetParam();
    // A stored 6 makes this arrival the seventh, which brings the up-sell pop-up. A 0 keeps the
    // pop-up away from the rows that need the store.
    arrive({{"CountTimesToInit", purchase.tab ? 0 : 6}});
    if (purchase.tab) openStore(purchase.tab);
    for (int page = 0; page < purchase.page; ++page) tap("b_buttonNext");
    // Drops the events of getting here, so that the later check sees only those of the purchase.
    events();

    tap(purchase.control);
    EXPECT_TRUE(hasText(purchase.promise)) << screen();
    EXPECT_TRUE(hasText("No money is charged"));
    tapWhenReady("ConfirmPurchase");
    // The id is still stored after the confirmation, while the chest waits. A restart at this
    // point would pay from it.
    EXPECT_EQ(storedText(PurchasingStandIn::unfinishedKey), purchase.id);
    collect();
    EXPECT_EQ(gained(), purchase.goods);
    EXPECT_EQ(events(), purchase.events);
    // A purchase in the store leaves the store open; one in the pop-up leads back to the lobby,
    // where the store's button shows.
    EXPECT_TRUE(hasControl(purchase.tab ? "b_StoreClose" : "b_StoreOpen(0)")) << screen();

    // A purchase that was collected must not be paid again at the next start, and its goods must
    // have been saved.
    restart();
    wait(1s);
    EXPECT_FALSE(chestShows());
    EXPECT_EQ(gained(), purchase.goods);
}

INSTANTIATE_TEST_SUITE_P(Store, EveryProduct, testing::ValuesIn(purchases),
                         [](const auto& each) { return std::string(each.param.id); });

TEST_F(Shopping, AnOfferedPlayerWhoIsOwnedRisesALevelInstead) {
    PreferenceMap golds{{"CountTimesToInit", 0}};
    // With all of these stored at 2, the player in the gold chest is one already owned, so the
    // card must rise to level 3.
    for (const char* name : {"Carlotta", "Rebecca", "Trevor", "Carrie", "Roger", "Lucanto"}) golds[name] = 2;
    arrive(golds, SystemLanguage::portuguese);
    const std::size_t cards = profile().getCharactersThatIHave().size();
    openStore();
    tap("b_BuyGoldChest");
    tapWhenReady("ConfirmPurchase");
    waitUntil(chestShows);
    bool announced = false;
    waitUntil([&] {
        // Only one of the two may be on screen at a time, so both are tried and the answer is
        // ignored.
        for (const char* control : {"StartPayChest", "Next"}) game().tap(control);
        // Remembered once seen, because the line may be gone by the time Collect appears.
        announced = announced || hasText("Novo nível 3");
        return hasControl("Collect");
    });
    EXPECT_TRUE(announced);
    EXPECT_TRUE(hasText("+ 3 cartão de nível rápido")) << screen();
    collect();
    EXPECT_EQ(gained(), (Goods{.coins = 1000000, .diamonds = 1500, .boosters = 3, .vipDays = 3, .gold = 1}));
    // The gold gain of 1 came from a higher level, not from another card.
    EXPECT_EQ(profile().getCharactersThatIHave().size(), cards);
}

TEST_F(Shopping, ACancelledOrFailedPurchaseChangesNothing) {
    arrive();
    openStore(coins);
    tap("b_BuyCoin1");
    tapWhenReady("CancelPurchase");
    wait(0.2s);
    EXPECT_THAT(recorded().log,
                Contains("OnPurchaseFailed: FAIL. Product: 'coin1', PurchaseFailureReason: UserCancelled"));

    tap("b_BuyCoin1");
    // The service goes down while the sheet is open, so the confirmation itself fails, and the
    // next touch opens no sheet at all.
    game().standIns().purchasing.up = false;
    tapWhenReady("ConfirmPurchase");
    wait(0.2s);
    tap("b_BuyCoin1");
    EXPECT_FALSE(hasControl("ConfirmPurchase"));

    restart();
    wait(1s);
    EXPECT_FALSE(chestShows());
    EXPECT_EQ(gained(), Goods{});
}

TEST_F(Shopping, AfterAFailedStartNothingCanBeBoughtButTheTouchIsReported) {
    const auto whileDown = [](Engine& engine) {
        dynamic_cast<PurchasingStandIn&>(engine.host().services.purchasing).up = false;
        installGame(engine);
    };
    launch({.prefs = {{"CurrentSession", sessionEleven}}, .install = whileDown});
    // The service is back, but the start is not tried again: the touch still opens no sheet. Only
    // its own event is sent, without the one that follows a payment.
    game().standIns().purchasing.up = true;
    wait(1s);
    openStore(coins);
    events();
    tap("b_BuyCoin2");
    wait(0.5s);
    EXPECT_FALSE(hasControl("ConfirmPurchase"));
    EXPECT_THAT(events(), ElementsAre("BuyCoin2"));
}

TEST_F(Shopping, ASheetAnswersOnceHoweverFastItIsTouched) {
    arrive();
    openStore(coins);
    tap("b_BuyCoin1");
    waitFor("ConfirmPurchase");
    const Ref<Button> confirm = engine().find("ConfirmPurchase")->get<Button>();
    const Ref<Button> cancel = engine().find("CancelPurchase")->get<Button>();
    // Answers the sheet twice more from inside the first answer. The touch runs this handler,
    // which clicks confirm again and then cancel. The nested click runs the handler once more, and
    // the flag makes that run return at once, which ends the recursion.
    confirm->tapped.subscribe(*confirm, [confirm, cancel, again = true]() mutable {
        if (!std::exchange(again, false)) return;
        confirm->click();
        cancel->click();
    });
    tap("ConfirmPurchase");
    collect();
    // Two confirmations and a cancellation must come to one payment and no failure.
    EXPECT_EQ(gained(), Goods{.coins = 500000});
    EXPECT_THAT(recorded().log, Not(Contains(HasSubstr("OnPurchaseFailed"))));
}

TEST_F(Shopping, APurchaseIsPaidExactlyOnceWhereverTheGameIsKilled) {
    arrive();
    int bought = 0;
    // The kills fall from the very frame of the confirmation to long after it.
    for (const int frames : {0, 1, 2, 30, 400}) {
        openStore(coins);
        tap("b_BuyCoin1");
        tapWhenReady("ConfirmPurchase");
        game().step(frames);
        restart();
        // A second, short run is killed as well before anything is collected, so the purchase has
        // to survive two restarts. The third kill follows right on the touch of Collect.
        wait(0.5s);
        restart();
        tapWhenReady("Collect");
        restart();
        wait(1s);
        ASSERT_FALSE(chestShows());
        // The snapshot stays that of the first arrival, so the expected sum grows by 500,000 a
        // round, to 2,500,000 after the fifth.
        EXPECT_EQ(gained(), Goods{.coins = 500000 * ++bought}) << "killed after " << frames << " frames";
        // Starts of the game raise this count, and without the reset the up-sell pop-up would come
        // up in a later round and stand before the store.
        prefs().setInt("CountTimesToInit", 0);
    }
}

TEST_F(Shopping, AConfirmationInAMachineWaitsForTheLobby) {
    arrive();
    openStore(coins);
    tap("b_BuyCoin1");
    // The sheet was opened in the lobby and is answered in a machine's scene, where the chest must
    // not open.
    SceneController::instance->ChangeScene(TheScene{1});
    tapWhenReady("ConfirmPurchase");
    wait(2s);
    ASSERT_EQ(game().scene(), 1);
    EXPECT_FALSE(chestShows());

    SceneController::instance->ChangeScene(TheScene::SceneTheLobby);
    collect();
    EXPECT_EQ(gained(), Goods{.coins = 500000});
}

TEST_F(Shopping, PurchasesLeftOverArePaidInTurnAndUnknownOnesAreDropped) {
    const std::string key(PurchasingStandIn::unfinishedKey);
    // The ids are separated by spaces and told apart by case: Coin1 is the unknown one, and it
    // must not keep those after it from being paid.
    arrive({{key, "goldenstar Coin1 coin1 vippassaportdescoint coin1"}});
    collect();
    // The star bundle's 10,000 coins and two times 500,000 make 1,010,000 coins; its 3 VIP days
    // and 365 more make 368.
    Goods expected = specialStar;
    expected.coins += 1000000;
    expected.vipDays += 365;
    EXPECT_EQ(gained(), expected);
    EXPECT_THAT(recorded().log, Contains("Purchase Failed"));
    EXPECT_EQ(storedText(key), "");
}

// ---- Coins, diamonds and gifts

TEST_F(Shopping, AnItemIsRefusedOneShortAndSoldAtItsExactPrice) {
    struct Item {
        const char *tab, *control, *balance;
        int price;
        Goods goods;
        const char* event;
    };
    constexpr const char* players = "ActiveTagCharacters";
    for (const Item& item : {
             Item{offers, "B_PayStars", "money", 250000, {.stars = 100}, "BuySpecialStar"},
             Item{diamonds, "B_PayDiamonds", "money", 50000, {.diamonds = 100}, "BuyDiamondsWithCoins"},
             Item{players, "B_PayCharacterBronze", "diamond", 100, {.bronze = 1}, "BuyBronzeCharacter"},
             Item{players, "B_PayCharacterSilver", "diamond", 400, {.silver = 1}, "BuySilverCharacter"},
             Item{players, "B_PayCharacterGold", "diamond", 1200, {.gold = 1}, "BuyGoldCharacter"},
         }) {
        SCOPED_TRACE(item.control);
        // The snapshot is taken with a balance of 0. The exact price is put in later and wholly
        // spent, so the balance is 0 again at the end and gained() shows only the goods. The
        // pop-up's count is reset because preferences carry over from one item to the next.
        arrive({{item.balance, 0}, {"CountTimesToInit", 0}});
        openStore(item.tab);
        // One short of the price, such as 249,999 for 250,000: the touch must sound the refusal,
        // take nothing and send no event.
        prefs().setInt(item.balance, item.price - 1);
        tap(item.control);
        EXPECT_THAT(recorded().sounds, Contains("itCanNot"));
        EXPECT_EQ(storedInt(item.balance), item.price - 1);
        EXPECT_THAT(events(), IsEmpty());

        prefs().setInt(item.balance, item.price);
        tap(item.control);
        EXPECT_THAT(events(), ElementsAre(item.event));
        // What has been paid for survives a kill at its chest.
        restart();
        collect();
        EXPECT_EQ(gained(), item.goods);
    }
}

TEST_F(Shopping, AGiftIsOfferedWhenEarnedAndCollectedOnce) {
    struct Gift {
        int giftsBefore, vip;
        const char *control, *event;
        int coins;
    };
    // After four gifts the next is the VIP one, which holds no coins; before that, the stored VIP
    // values choose between 500 and 5,000 coins.
    for (const Gift& gift : {Gift{0, 0, "B_CollectSimpleCoinsGift", "Buyregalosimplecoins", 500},
                             Gift{0, 1, "B_CollectVipCoinsGift", "Buyregalovipcoins", 5000},
                             Gift{4, 0, "B_CollectTheVipGift", "Buyregalothevip", 0}}) {
        SCOPED_TRACE(gift.control);
        arrive({{"CantidadDeCofresCobrados", 13},
                {"MaximumGift", 12},
                {"AmountGiftsHasbeenpayed", gift.giftsBefore},
                {"VipPassport", gift.vip},
                {"VIPPasaporteTimeSaved", gift.vip},
                {"CountTimesToInit", 0}});
        restart();  // a gift that waits is kept
        wait(1s);
        openStore();
        // Exactly one gift may be on offer, whichever kind it is.
        EXPECT_THAT(game().controls(), Contains(HasSubstr("B_Collect")).Times(1));
        events();
        tap(gift.control);
        collect();
        EXPECT_EQ(gained(), Goods{.coins = gift.coins});
        // The row without coins is the gift of free VIP time. Goods does not cover that, so it is
        // checked here, and the two coin gifts must not grant it.
        EXPECT_EQ(profile().VipPassportFree10Minutes(), gift.coins == 0);
        EXPECT_THAT(events(), ElementsAre(gift.event));
        EXPECT_THAT(game().controls(), Not(Contains(HasSubstr("B_Collect"))));
    }
}

// ---- The up-sell pop-up

TEST_F(Shopping, TheUpSellComesEverySeventhTimeAndIsLeftOnlyPastItsLastPage) {
    // A session too early, the arrival neither shows the pop-up nor counts: the 6 stays a 6.
    arrive({{"CurrentSession", sessionEleven - 1}, {"CountTimesToInit", 6}});
    EXPECT_FALSE(hasControl("b_buttonNext"));
    EXPECT_EQ(storedInt("CountTimesToInit"), 6);

    // The 6 is still stored from the arrival above, so this one is the seventh: it shows the
    // pop-up and sets the count back to 0.
    arrive();
    for (int showing = 0; showing < 2; ++showing) {
        EXPECT_EQ(storedInt("CountTimesToInit"), 0);
        // Going back does not close the pop-up; its first page still stands, with no way out but
        // Next.
        back();
        EXPECT_THAT(game().controls(), ElementsAre("b_BuyBronze", "b_buttonNext"));
        for (int page = 0; page < 4; ++page) tap("b_buttonNext");
        EXPECT_THAT(game().controls(), ElementsAre("b_BuyPowerUp1", "b_buttonBack", "b_buttonNext"));
        tap("b_buttonNext");
        tap("b_buttonBack");
        tapWhenReady("CloseSellUp");
        // Each closing of the store sets the lobby up again and counts once. From 0, six leave the
        // count at 6, and the seventh brings the pop-up for the second round of the outer loop.
        for (int setUp = 0; setUp < 7; ++setUp) {
            openStore();
            back();
            wait(1s);
        }
    }
}

// ---- Videos

TEST_F(Shopping, FreeCoinsNeedAVideoWatchedToItsEnd) {
    arrive({{"money", 0}});
    tap("b_StoreOpen(3)");
    tapWhenReady("ShowVid");
    // Long enough for the video to be playing but not to end, so that skipping it must earn
    // nothing.
    wait(4s);
    tap("SkipVideo");

    tapWhenReady("ShowVid", 1s);
    game().standIns().setAdvertsUp(false);  // fails while it plays
    tapWhenReady("ShowVid", 7s);            // not ready
    EXPECT_THAT(recorded().log, Contains(HasSubstr("Rewarded video is not ready")));
    EXPECT_EQ(gained(), Goods{});

    game().standIns().setAdvertsUp(true);
    tapWhenReady("ShowVid", 1s);
    waitUntil(chestShows, 6s);
    collect();
    EXPECT_EQ(gained(), Goods{.coins = 500});
    EXPECT_TRUE(hasControl("ShowVid"));
}

TEST_F(Shopping, VideoOffersAreTakenInOrderAndComeBackAfterTheirPeriod) {
    // Six seconds let a video play to its end and its reward be paid. If the offer is not open,
    // the touch does nothing and the time just passes.
    const auto watch = [this](const char* offer) {
        tapWhenReady(offer);
        wait(6s);
    };
    arrive();
    tap("OpenVideoOffers");
    // The second offer is not open before the first has been taken, and a skipped video does not
    // take the first.
    watch("ButtonOnPress2");
    tap("ButtonOnPress1");
    tapWhenReady("SkipVideo");
    wait(6s);
    EXPECT_EQ(gained(), Goods{});

    watch("ButtonOnPress1");
    // Each offer pays once in a period, so its second touch adds nothing: 5,000 coins from the
    // first, 10,000 from the second and 200 diamonds from the third.
    watch("ButtonOnPress1");
    EXPECT_EQ(gained(), Goods{.coins = 5000});
    watch("ButtonOnPress2");
    watch("ButtonOnPress3");
    watch("ButtonOnPress3");
    EXPECT_EQ(gained(), (Goods{.coins = 15000, .diamonds = 200}));

    // The period is eight hours. After seven no offer is back; the hour added below completes it.
    restart(7h);
    tapWhenReady("OpenVideoOffers");
    wait(2s);
    EXPECT_THAT(game().controls(), ElementsAre("CloseVideoOffers"));
    moveClock(1h);
    watch("ButtonOnPress1");
    EXPECT_EQ(gained().coins, 20000);
    EXPECT_TRUE(hasText("7 hs")) << screen();

    // A period that ends during a video costs neither its reward nor the next period's offers.
    tap("ButtonOnPress2");
    moveClock(9h);
    wait(6s);
    watch("ButtonOnPress1");
    // The 20,000 coins so far, 10,000 for the video that ran over the end of the period and 5,000
    // for the first offer of the new one make 35,000.
    EXPECT_EQ(gained().coins, 35000);
}

// ---- The notification and the debug panel

TEST_F(Shopping, OneNotificationIsScheduledInARunAndItsBannerBlocksNothing) {
    launch({.prefs = {{"CurrentSession", 5}}, .locale = SystemLanguage::spanish});
    wait(4.5s);
    EXPECT_FALSE(hasText("Tus jugadores te esperan"));
    // Taken before the banner shows, to compare with the controls beneath it once it does.
    const auto controls = game().controls();
    wait(1.5s);
    EXPECT_TRUE(hasText("¡Tus jugadores te esperan, collecionalos a todos!"));
    EXPECT_EQ(game().controls(), controls);

    tap("b_OptionButton");
    tapWhenReady("b_ActiveEnglish");  // loads the lobby again
    wait(6s);
    // Setting up the lobby a second time in the same run must not schedule another.
    EXPECT_EQ(game().standIns().notifications.scheduled.size(), 1u);
    EXPECT_FALSE(hasText("Vellorin"));
}

TEST_F(Shopping, OnlyASpanishPlayerIsInvitedBackInSpanish) {
    // A language other than Spanish gets the English text, even Portuguese, which the game has for
    // its other screens.
    launch({.prefs = {{"CurrentSession", 5}}, .locale = SystemLanguage::portuguese});
    wait(6s);
    EXPECT_TRUE(hasText("Your players are waiting for you, collect them all !")) << screen();
}

TEST_F(Shopping, FiveTouchesOpenTheDebugPanel) {
    arrive({{"CantidadDeCofresCobrados", 2}, {"PlayingSessions", 3}, {"resultsGroups", 2}});
    for (int opening = 0; opening < 2; ++opening) {
        for (int touch = 0; touch < 5; ++touch) {
            // Checked before each touch, so that the panel can open only at the fifth.
            EXPECT_FALSE(hasControl("PayCoins"));
            tap("b_TouchingDebugMode");
        }
        tapWhenReady("PayCoins");
        EXPECT_THAT(game().texts(),
                    testing::IsSupersetOf({"-Cantidad de cofres cobrados: 2", "-Session actual: Session11",
                                           "Current tanda: 4 veryhard", "IAP status: Iniciado OK!"}));
        // One more touch closes the panel and the count begins anew, so the second round needs
        // five touches again.
        tap("b_TouchingDebugMode");
    }
    // The panel was used twice, so each use pays 100,000 coins, 500 diamonds and 50 stars. With
    // the 10,000 coins held at the start, the lobby shows 210000.
    EXPECT_EQ(gained(), (Goods{.coins = 200000, .diamonds = 1000, .stars = 100}));
    EXPECT_TRUE(hasText("210000"));
}

// The program `vellorin`, built as `./play` builds it and `cmake --install` installs it, has none.
TEST_F(Shopping, ThePlayersGameHasNoDebugPanel) {
    arrive();
    // The place is read from the game that has the control, because in the players' game there is
    // no name to touch and only the bare point can be.
    const Vec2 spanner = game().pointOf("b_TouchingDebugMode").value();
    launch({.prefs = {{"CurrentSession", sessionEleven}, {"Wanda", 1}, {"MainCharacter", "Wanda"}},
            .install = installGameForPlayers});
    wait(1s);
    for (int touch = 0; touch < 5; ++touch) {
        game().touch(spanner);
        wait(0.2s);
    }
    wait(1s);
    EXPECT_FALSE(hasControl("b_TouchingDebugMode"));
    EXPECT_FALSE(hasControl("PayCoins"));
    EXPECT_EQ(gained(), Goods{});
}

}  // namespace
}  // namespace vellorin
