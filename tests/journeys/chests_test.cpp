/*
 * Pays reward chests through `chests()`, or by a tap on the spin chest's button, and compares what
 * the player owns before and after collecting. The tests begin with `arrive`, which starts a game
 * from the given stored values, and then drive the chest screen with `openChest` and
 * `collectChest`. Results are read back from the profile, from the stored preferences and from the
 * text on screen. Opening and collecting are separate steps, and a reward is owed until the second
 * one, even across a scene change or a restart.
 */
#include "profile/scene_controller.h"
#include "profile/user_data.h"
#include "support/chest_journey.h"

namespace vellorin {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

class ChestScreens : public ChestJourney {
protected:
    // The levels of all owned cards of a quality, added up.
    static int levelsOf(QualityCardCharacter quality) {
        // A card's level is stored in the preferences under the card's own name. Adding levels up
        // makes the result independent of which card a chest draws: one card won adds one to the
        // sum.
        int levels = 0;
        for (const auto& card : profile().getCharactersThatIHave()) {
            if (card->m_qualityCard == quality) levels += prefs().getInt(card->m_nameCard);
        }
        return levels;
    }
};

TEST_F(ChestScreens, EachStoreChestPaysItsGoodsOnceAndOnlyWhenCollected) {
    struct Goods {
        int coins = 0, diamonds = 0, stars = 0, boosters = 0, vipDays = 0, wilds = 0, bronze = 0, silver = 0, gold = 0;
        bool operator==(const Goods&) const = default;
    };
    // Goods left out of a row stay zero and are compared as well, so a chest that also paid
    // something its row doesn't name would fail.
    const std::vector<std::pair<Chests, Goods>> kinds{
        {Chests::StoreSpecialOfferBronzeChest,
         {.coins = 250000, .diamonds = 500, .boosters = 1, .vipDays = 3, .bronze = 1}},
        {Chests::StoreSpecialOfferSilverChest,
         {.coins = 350000, .diamonds = 750, .boosters = 2, .vipDays = 3, .silver = 1}},
        {Chests::StoreSpecialOfferGoldChest,
         {.coins = 1000000, .diamonds = 1500, .boosters = 3, .vipDays = 3, .gold = 1}},
        {Chests::StoreCharacterBronzeChest, {.bronze = 1}},
        {Chests::StoreCharacterSilverChest, {.silver = 1}},
        {Chests::StoreCharacterGoldChest, {.gold = 1}},
        {Chests::StoreDiamondBottle, {.diamonds = 2000}},
        {Chests::StoreDiamondPiggyBank, {.diamonds = 10000}},
        {Chests::StoreDiamondSuperChest, {.diamonds = 30000}},
        {Chests::StoreDiamondSpectacularChest, {.diamonds = 100000}},
        {Chests::StoreDiamondWithCoins, {.diamonds = 100}},
        {Chests::StoreCoinsJar, {.coins = 500000}},
        {Chests::StoreCoinsPiggyBank, {.coins = 1500000}},
        {Chests::StoreCoinsSuperChest, {.coins = 3500000}},
        {Chests::StoreCoinsColosalChest, {.coins = 10000000}},
        {Chests::StoreFreeCoins, {.coins = 500}},
        {Chests::StorSpecialStar, {.coins = 10000, .diamonds = 250, .stars = 100, .boosters = 2, .vipDays = 3}},
        {Chests::StoreFreeVIPCoins, {.coins = 5000}},
        {Chests::StoreFreeVIPPasaporteTeenMinits, {}},
        {Chests::StoreVIPPasaporteSevenDays, {.vipDays = 365}},
        {Chests::PowerUp1, {.boosters = 2, .vipDays = 3, .wilds = 1}},
        {Chests::StorSpecialStarWithCoins, {.stars = 100}},
    };
    // Without an argument this is a snapshot of the present holdings; with one it is the snapshot
    // that should follow once those goods are paid.
    const auto owned = [&](const Goods& more = {}) {
        const UserData& player = profile();
        return Goods{player.Money() + more.coins,
                     player.Diamond() + more.diamonds,
                     player.Stars() + more.stars,
                     player.CountBoosterLevelCharacter() + more.boosters,
                     player.VIPPassportDays() + more.vipDays,
                     storedInt("ponerUnWild", 3) + more.wilds,
                     levelsOf(QualityCardCharacter::bronze) + more.bronze,
                     levelsOf(QualityCardCharacter::silver) + more.silver,
                     levelsOf(QualityCardCharacter::gold) + more.gold};
    };
    // One game serves all the kinds, so holdings pile up from row to row and each row is measured
    // against its own `before`.
    arrive({{"CurrentSession", 5}});
    for (const auto& [kind, goods] : kinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // Both snapshots must be taken before the chest is paid, since `owned` reads live values.
        // With 10,000 coins at the start, the first row expects 260,000.
        const Goods before = owned(), expected = owned(goods);
        int settled = 0;
        chests().PayStoreChest(kind, false, [&] { ++settled; });
        openChest();
        // An opened chest has neither changed the holdings nor run the callback; both wait for the
        // collecting.
        EXPECT_EQ(owned(), before);
        EXPECT_EQ(settled, 0);
        collectChest();
        EXPECT_EQ(owned(), expected);
        EXPECT_EQ(settled, 1);
        // The free minutes must show after their own chest and be gone again after the next one,
        // whose pass is counted in days.
        EXPECT_EQ(profile().VipPassportFree10Minutes(), kind == Chests::StoreFreeVIPPasaporteTeenMinits);
        EXPECT_TRUE(hasText(std::to_string(expected.coins))) << screen();
    }
}

TEST_F(ChestScreens, ChestsWaitTheirTurnAndOutlastTheirScene) {
    arrive({{"CurrentSession", 5}, {"diamond", 0}});
    // These two kinds are handed to the method that doesn't deal in them, and no chest appears.
    chests().PayChest(Chests::SilverCharacterChest);
    chests().PayStoreChest(Chests::MaxChest1, false);
    EXPECT_FALSE(chests().showingChest());

    // Three chests are queued at once and come up in the order they were asked for: 10,000 + 500
    // coins, then 5,000 more, then the diamonds.
    chests().PayStoreChest(Chests::StoreFreeCoins, false);
    chests().PayStoreChest(Chests::StoreFreeVIPCoins, false);
    chests().PayChest(Chests::LineChest);
    collectChest();
    EXPECT_EQ(storedInt("money"), 10500);
    EXPECT_EQ(engine().find("Lobby background"), nullptr);

    // Two chests are still waiting here. They are shown before the machine is built, so its
    // background is missing until the last one is collected.
    SceneController::instance->ChangeScene(TheScene::SceneFruitSlot01);
    collectChest();
    EXPECT_EQ(storedInt("money"), 15500);
    EXPECT_EQ(engine().find("Machine background"), nullptr);
    collectChest();
    EXPECT_THAT(storedInt("diamond"), AllOf(Ge(100), Le(124)));
    waitFor("B_Spin");
    EXPECT_TRUE(hasText("15500")) << screen();
}

TEST_F(ChestScreens, AWorkChestPaysTheSalaryOfItsWorker) {
    arrive({{"CurrentSession", 5}, {"Percy", 3}, {"diamond", 0}});
    CharacterCard& percy = *profile().GetCardFromAllCharacters("Percy");
    // The salary has to be worked out before the chest is paid, because the check below reads the
    // amount from this same card.
    percy.CalculateCurrentsSalarys();
    chests().PayWorkChest(percy);
    collectChest();
    EXPECT_EQ(storedInt("money"), 10000 + percy.m_currentCoinsSalary);
    EXPECT_EQ(storedInt("diamond"), 6);
}

TEST_F(ChestScreens, AnOpenedSpinChestKeepsItsSilverCardUntilItIsPaid) {
    // A challenge has cleared the points of a chest that was earned.
    arrive({{"CurrentSession", 2}, {"CantidadDeCofresCobrados", 2}, {"OnlyGoToCollect", 1}, {"spinPoints", 0}});
    // The button is there despite zero points, because `OnlyGoToCollect` marks a chest as still
    // owed.
    tap("PayChestSpin");
    openChest();
    // Opened but not collected, the chest must be offered again after the restart, with its silver
    // card still to come.
    restart();
    tapWhenReady("PayChestSpin");
    collectChest();
    EXPECT_EQ(levelsOf(QualityCardCharacter::silver), 1);
    EXPECT_EQ(storedInt("silverCharacterHowLong"), 27);
    EXPECT_EQ(storedInt("stars"), 3);
    EXPECT_EQ(storedInt("CurrentSession"), 3);
    EXPECT_EQ(storedInt("OnlyGoToCollect"), 0);
    EXPECT_FALSE(hasControl("PayChestSpin"));
}

TEST_F(ChestScreens, SavedChestsMultiplyEverythingAndLeaveTheBarsOwnPoints) {
    for (const int points : {10, 25}) {
        SCOPED_TRACE(points);
        arrive({{"countChestSaved", 3}, {"spinPoints", points}, {"stars", 0}, {"diamond", 0}});
        const int levels = levelsOf(QualityCardCharacter::bronze);
        tap("PayChestSpin");
        collectChest();
        // One draw of 3, 4 or 5 stars is multiplied by the three chests. Three separate draws
        // could add up to 10, which isn't accepted.
        EXPECT_THAT(storedInt("stars"), testing::AnyOf(9, 12, 15));
        EXPECT_THAT(storedInt("money"), AllOf(Ge(10750), Le(13000)));
        EXPECT_THAT(storedInt("diamond"), AllOf(Ge(6), Le(21)));
        EXPECT_EQ(levelsOf(QualityCardCharacter::bronze), levels + 3);
        EXPECT_EQ(storedInt("countChestSaved"), 0);
        EXPECT_EQ(storedInt("CurrentSession"), 9);
        EXPECT_EQ(storedInt("spinPoints"), points);
        // The saved chests are paid without touching the bar, so 25 points still offer a chest of
        // their own afterwards, while 10 do not.
        EXPECT_EQ(hasControl("PayChestSpin"), points == 25);
    }
}

}  // namespace
}  // namespace vellorin
