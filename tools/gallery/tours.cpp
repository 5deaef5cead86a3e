/*
 * Holds the script of every tour: a name, the profile that the game starts with, and a walk that
 * taps its way along and names the shots. The first helpers build profiles in layers, the next
 * ones are stretches of walk that several tours share, and each function after them returns one
 * group of tours. allTours() joins the groups. Nothing is played here; a walk runs when it is
 * handed a Visitor, and it depends on its profile to put the wanted screen within reach.
 */
#include "gallery/tours.h"

#include <algorithm>

#include "profile/keys.h"
#include "profile/watch.h"
#include "scenes/machine/themes.h"

namespace vellorin {
namespace {

using Tours = std::vector<Tour>;
using enum Slots;

// ---- Profiles

// In the given session, counted from 1, with a single character.
PreferenceMap beginner(int session, PreferenceMap stored = {}) {
    // insert leaves a key that is already there as it is, so whatever the caller passes in wins
    // over these defaults. Sessions are stored from 0: session 1 is written as 0, and a profile
    // that brings its own CurrentSession of 8 keeps it.
    stored.insert({{"CurrentSession", session - 1}, {"Kit", 1}, {"MainCharacter", "Kit"}});
    return stored;
}

// Past all lessons, with every machine open and half of the characters.
PreferenceMap regular(PreferenceMap stored = {}) {
    // The caller's entries win here too: a tour that passes money of 1999999999 does not get
    // 1284500.
    stored.insert({{"money", 1284500}, {"diamond", 2360}, {"stars", 14}, {"spinPoints", 11}, {"GoToComment", 1}});
    stored.insert({{"Wanda", 4}, {"Gina", 2}, {"Calvin", 7}, {"Dante Hugh", 1}, {"Debora Mehora", 3}, {"Leo", 12}});
    stored.insert({{"Percy", 2}, {"Carlotta", 5}, {"Trevor", 1}, {"Lucanto", 2}, {"MainCharacter", "Carlotta"}});
    for (const MachineRow& machine : machines) stored.insert({std::string(machine.keys.level.key), 6});
    // Comes last, when MainCharacter is already set, so Kit joins the characters but Carlotta
    // stays the main one. Session 12 is stored as 11.
    return beginner(12, stored);
}

PreferenceMap withDailyGoals(int count, const char* status, PreferenceMap stored = {}) {
    // Goals count from 0, so a count of 2 writes diaryGoal0 and diaryGoal1. Unlike insert, this
    // assignment replaces a status that the caller passed.
    for (int goal = 0; goal < count; ++goal) stored["diaryGoal" + std::to_string(goal)] = status;
    return regular(stored);
}

PreferenceMap withFullBar(int maxStage, int maxSize, int saved, PreferenceMap stored = {}) {
    // Must go in before regular() runs: its own spinPoints of 11 then finds the key taken, and the
    // 25 stays.
    stored.insert({{"spinPoints", 25}, {"MaxChestDesbloqueado", maxStage}, {"MaxChestMaximum", maxSize}});
    stored.insert({"countChestSaved", saved});
    return regular(stored);
}

// ---- Grids

const auto loses = pays(0, 1), wins = pays(100, 250);

// ---- Walks that several tours share

constexpr std::string_view pick = "b_CargarElPremioEnElBonus";

void turnPages(Visitor& v, std::string_view arrow, int pages) {
    // Shoots first and turns afterwards, so the last tap leaves page 5 of 5 behind. The up-sell
    // tour relies on this for its exit shot.
    for (int page = 1; page <= pages; ++page) v.shot(std::to_string(page)).tap(arrow);
}

void openSteppedChest(Visitor& v, int currencies) {
    v.shot("closed", 1.5s);
    // Every card takes a tap of its own, and one more brings the character: with 3 currencies
    // StartPayChest is tapped four times in all.
    for (int card = 1; card <= currencies; ++card) v.tap("StartPayChest").shot("card" + std::to_string(card), 2.4s);
    v.tap("StartPayChest").waitFor("Next").shot("character").tap("Next").shot("summary", 1.5s).tap("Collect");
}

void showPrize(Visitor& v, std::string_view name) {
    v.waitFor("Collect").shot(name).tap("Collect").wait(1s);
}

void buy(Visitor& v, std::string_view product) {
    // The shot is named after the product without its first five letters: b_BuyCoin4 gives Coin4.
    // The product must therefore begin with b_Buy.
    showPrize(v.tap(product).tap("ConfirmPurchase"), product.substr(std::string_view("b_Buy").size()));
}

// clang-format off
Tours lessons() {
    return {
        {"welcome", {}, [](Visitor& v) {
            // The empty profile makes this a first launch, which is why the greeting and the
            // choice of a card come before the lobby.
            v.shot("greeting", 2s).tap("Next").waitFor("B_GetWinnerCard(1)").shot("hand").tap("B_GetWinnerCard(2)");
            showPrize(v, "picked");
            v.shot("lobby", 2s).tap("ClickEnterInTheGame").waitFor("B_buttonNext").shot("introduction");
            v.tap("B_buttonNext").shot("bets", 1.5s).follow("Hand at the bets").shot("spin"); }},
        {"lesson-hurry", beginner(1, {{"spinPoints", 2}}), [](Visitor& v) { v.enter(FruitSlot).tap("B_Spin").shot("reels"); }},
        {"lesson-wild", beginner(2, {{"spinPoints", 4}, {"ponerUnWild", 0}}), [](Visitor& v) {
            v.enter(FruitSlot).tap("B_Spin").waitForStop().shot("button", 2s).follow("Hand at the power-up").shot("refill", 1.5s);
            v.follow("Hand at the refill").shot("card", 1.5s).follow("Hand at the card/Hand").shot("win", 1.5s); }},
        {"lesson-chest", beginner(1, {{"spinPoints", 24}}), [](Visitor& v) {
            // The profile holds 24 points, one short of the 25 that withFullBar stores, so a
            // single spin is enough to bring up B_GoToCollect.
            v.enter(FruitSlot).tap("B_Spin").waitFor("B_GoToCollect").shot("machine", 4s).tap("B_GoToCollect");
            v.waitFor("PayChestSpin").shot("lobby", 2.5s); }},
        {"lesson-level", beginner(2, {{"stars", 2}}), [](Visitor& v) {
            v.shot("hand", 2.5s).tap("NextLevel").shot("star", 0.6s).shot("notice", 1.6s).waitFor("B_GoRight").shot("news", 2s);
            v.enter(FruitSlot).shot("lines", 1.5s).tap("OpenLines").shot("rows", 1.5s).tap("ActivePopUpBuy(0)").shot("purchase"); }},
        {"lesson-work", beginner(3, {{"Wanda", 1}}), [](Visitor& v) {
            v.shot("lobby", 2.5s).tap("OpenCharacters").shot("grid").tap("OpenFicha(0)").shot("sheet");
            v.tap("Work").tap("CloseCharacters").shot("sent", 2s); }},
        {"lesson-silver", beginner(4, {{"Leo", 1}}), [](Visitor& v) {
            v.wait(2s).tap("OpenCharacters").shot("grid").follow("Silver mark").shot("sheet");
            v.tap("Chose").tap("CloseCharacters").shot("chosen", 2s); }},
        {"lesson-goals", beginner(5, {{"diaryGoal3", "forPay"}}), [](Visitor& v) { v.shot("lobby", 2.5s); }},
    };
}

Tours lobby() {
    return {
        {"lobby", regular({{"VipPassport", 1}, {"VIPPasaporteTimeSaved", 3}}), [](Visitor& v) {
            // The first step back leaves the options, and the second, a second later, brings up
            // the question about leaving the game.
            v.tap("B_GoRight").shot("main", 2s).tap("B_SelectSlots", 2).shot("single").tap("b_OptionButton").shot("options");
            v.back().wait(1s).back().shot("exit"); }},
        {"lobby-locked", beginner(6), [](Visitor& v) { v.tap("B_GoRight", 2).shot("price").tap("B_GoRight", 3).shot("last"); }},
        {"lobby-rich", withDailyGoals(7, "desactivate", {{"money", 1999999999}, {"diamond", 1234567}, {"stars", 12345},
                                                         {"currentLevelFruitSlot", 21}, {"MainCharacter", "Debora Mehora"}}),
            [](Visitor& v) { v.shot("top", 3s).tap("OpenDailyGoals").shot("goals-done", 2s); }},
        {"lobby-rating", beginner(5, {{"CantidadDeCofresCobrados", 20}}), [](Visitor& v) { v.waitFor("b_GoToComment").shot("question"); }},
        {"notification", regular(), [](Visitor& v) { v.allowNotifications().shot("lobby", 5.5s).enter(FruitSlot).shot("machine", 0.3s); }},
        {"collection", regular({{"Gina_work", "true"}, {"Gina_Time", std::string(Watch::notStarted)}}), [](Visitor& v) {
            v.tap("OpenCharacters").tap("OpenFicha(2)").shot("sheet").tap("TouchButton", 3).shot("no-boosters").back().wait(1s);
            v.tap("Work").shot("grid", 2.5s).tap("OpenFicha(2)").shot("working").back();
            showPrize(v.tap("b_CobrarTiempoCumplido"), "salary"); }},
        {"goals", withDailyGoals(2, "forPay", {{"Spage0slotGoal0", "forPay"}, {"Spage0slotGoal1", "desactive"}}), [](Visitor& v) {
            v.tap("OpenDailyGoals").shot("daily").tap("B_Pay").shot("collected", 2s).back().tap("OpenMachineGoals").shot("machine"); }},
        {"debug", regular(), [](Visitor& v) { v.tap("b_TouchingDebugMode", 5).shot("panel"); }},
        {"gifts", regular(), [](Visitor& v) { v.tap("OpenGifts").shot("panel"); }},
    };
}

Tours store() {
    return {
        {"store", regular({{"AreThereGiftToCollect", "SimpleCoins"}}), [](Visitor& v) {
            // Drags from right to left, 1000 units along, to bring the further offers into view.
            v.tap("b_StoreOpen(0)").shot("offers").drag({500, -50}, {-500, -50}).shot("more-offers");
            v.tap("ActiveTagCharacters").shot("players").tap("ActiveTagDiamonds").shot("diamonds").tap("ActiveTagCoins").shot("coins");
            v.tap("b_BuyCoin2").shot("purchase").tap("CancelPurchase").tap("ShowVid").shot("video", 2s); }},
        {"up-sell", regular({{"CountTimesToInit", 6}}), [](Visitor& v) { turnPages(v, "b_buttonNext", 5); v.shot("exit"); }},
        {"videos", regular(), [](Visitor& v) { v.tap("OpenVideoOffers").shot("offers").tap("ButtonOnPress1").shot("taken", 9s); }},
    };
}

Tours chests() {
    return {
        {"chest-spin", regular({{"countChestSaved", 2}}), [](Visitor& v) { openSteppedChest(v.shot("lobby").tap("PayChestSpin"), 3); }},
        {"chest-offer", regular(), [](Visitor& v) { openSteppedChest(v.tap("b_StoreOpen(0)").tap("b_BuyGoldChest").tap("ConfirmPurchase"), 2); }},
        {"chest-player", regular(), [](Visitor& v) {
            v.tap("b_StoreOpen(0)").tap("ActiveTagCharacters").tap("B_PayCharacterGold").waitFor("B_GetWinnerCard(1)").shot("hand");
            showPrize(v.tap("B_GetWinnerCard(1)"), "picked"); }},
        {"chest-store", regular(), [](Visitor& v) {
            v.tap("b_StoreOpen(0)").wait(1s);
            // Each purchase ends with its prize collected and a pause, so the next can start from
            // the same page of the store.
            for (const char* product : {"b_BuySpecialStar", "b_BuyPowerUp1", "b_BuyVIPPasaporte"}) buy(v, product);
            buy(v.tap("ActiveTagCoins").wait(1s), "b_BuyCoin4");
            buy(v.tap("ActiveTagDiamonds").wait(1s), "b_BuyDiamond2"); }},
        {"max-first", withFullBar(0, 3, 0, {{"CurrentSession", 8}}), [](Visitor& v) { v.enter(FruitSlot).shot("invitation", 5s); }},
        {"max-third", withFullBar(3, 10, 4), [](Visitor& v) { v.enter(EgiptianSlot).shot("invitation", 3s); }},
        {"max-bubbles", withFullBar(4, 10, 9, {{"ValueBubbleBonus", 2}, {"resultWonsCount", 2}, {"resultsWons0", 0}, {"resultsWons1", 5}}),
            [](Visitor& v) { showPrize(v.enter(TheOcean).shot("full", 4s).tap("B_Collect"), "chest"); v.shot("star", 4s); }},
        {"chest-double", regular({{"dobleBonusFruitSlot", 2}}), [](Visitor& v) {
            // Taps on only until the perfect bonus is announced, not until FinishBonus as the
            // theme tours do, because the offer to double the prize comes between the two.
            v.enter(FruitSlot).land(brings<symbol::Bonus>).tap("StartBonusGame").tapUntil("Perfect bonus", pick).shot("perfect");
            v.waitFor("b_PayDobleBonus").shot("meter").tap("b_PayDobleBonus").shot("cards", 2s).tap("Continue(2)").shot("prize", 4.5s);
            v.waitFor("FinishBonus").shot("totals"); }},
    };
}

Tours play() {
    return {
        {"machine", beginner(6), [](Visitor& v) {
            v.enter(FruitSlot).tap("ChangeBit(5)").shot("locked-bet"); }},
        {"win", regular({{"Bet_", "10"}}), [](Visitor& v) {
            v.enter(EgiptianSlot).land(pays(250, 500)).shot("fantastic").land(pays(500, 100000)).wait(0.6s).tap("B_Spin").shot("big", 0.8s); }},
        {"free-games", regular(), [](Visitor& v) {
            v.enter(ThePirateSlot).land(brings<symbol::Free>).shot("scatters", 0.6s).waitFor("StartFreeGames").shot("start");
            // Nothing is tapped between StartFreeGames and FinishAll; the walk just waits for the
            // free games to run out.
            v.tap("StartFreeGames").shot("spin", 5s).waitFor("FinishAll").shot("result"); }},
        {"power-ups", regular({{"moverColumna", 0}, {"TurboCount", 2}}), [](Visitor& v) {
            v.enter(ParisFranceSlot).wait(3s).land(loses).wait(1.2s).tap("SpendThis(1)").shot("choice").back();
            v.tap("SpendThis(3)").shot("refill").back().tap("Turbo");
            while (!v.game().canTap("B_ExtraPower")) v.land(loses);
            // How many losing spins it takes to charge the extra power is left to the game, so the
            // loop above asks for the button instead of counting.
            v.shot("extra", 0.4s); }},
        {"lines", regular({{"linePointsFruitSlot", 5}, {"barLineFruitSlot", 3}}), [](Visitor& v) {
            v.enter(FruitSlot).tap("OpenLines").shot("panel").tap("ActivePopUpBuy(1)").shot("purchase").tap("B_TryToBuyTheLine").shot("bought", 4s);
            // The second line bought brings a chest as well, hence showPrize here and a plain shot
            // for the first.
            showPrize(v.tap("ActivePopUpBuy(2)").tap("B_TryToBuyTheLine"), "chest"); }},
        {"challenge-poor", beginner(6), [](Visitor& v) { v.tap("OpenChallenges").tap("AceptTheChallenge").shot("refusal"); }},
        {"challenge-lost", regular({{"charactersChallenges", 2}, {"currentlevel", 5}}), [](Visitor& v) {
            v.tap("OpenChallenges").shot("menu").tap("AceptTheChallenge").waitFor("StarChallenge").shot("introduction");
            // The count is short, so the walk watches for the object itself and shoots soon after
            // it appears. Waiting for a fixed time could miss it.
            v.tap("StarChallenge").waitUntil([] { return engine().find("Count") != nullptr; }).shot("count", 0.25s);
            v.land(wins).shot("play", 4s).shot("last-spin", 80s);
            // A last spin without a win leaves the challenge lost, which ends at B_ButtonRematch.
            // A won one ends at ButtonCollectWin, as in the next tour.
            v.land(pays(0, 1)).waitFor("B_ButtonRematch").shot("end"); }},
        {"challenge-won", regular(), [](Visitor& v) {
            // One large win at the raised bet decides the challenge, so no further spins are
            // needed.
            v.tap("OpenChallenges").tap("AceptTheChallenge").tap("StarChallenge").tap("ChangeBit(100)").land(pays(500, 100000));
            v.waitFor("ButtonCollectWin").shot("end", 4s); }},
    };
}
// clang-format on

// For each theme: its reels, its scenery at work, its paytable and its bonus game.
Tours themes() {
    Tours tours;
    // Goes by the table of machines, so a machine that is added there gets its tour without a
    // change here.
    for (const MachineRow& row : machines) {
        const Slots machine = row.slot;
        // Captures the machine by value, as the walk is called long after this loop has ended.
        const auto walk = [machine](Visitor& v) {
            v.enter(machine).shot("reels", 3s).tap("OpenPaytable").shot("paytable").back();
            // Mind the bar before adding spins: regular() starts at 11 points, and eleven losses,
            // a win and a bonus are thirteen spins. At one point a spin that makes 24, just short
            // of the 25 of a full bar.
            for (int spin = 0; spin < 11; ++spin) v.land(loses);
            v.shot("scenery").land(wins).shot("win", 0.8s).land(brings<symbol::Bonus>);
            v.waitFor("StartBonusGame").shot("bonus-start").tap("StartBonusGame").shot("bonus", 3s);
            // Four picks show the game under way, and the rest are tapped only until it is over,
            // as the number of picks differs with the theme and its luck.
            v.tap(pick, 4).shot("bonus-pick", 0.6s).tapUntil("FinishBonus", pick).shot("bonus-result");
        };
        // The theme's id becomes both the name that --tour filters by and the start of the
        // picture's file name.
        tours.push_back({std::string(themeOf(machine).id), regular(), walk});
    }
    return tours;
}

}  // namespace

// Names must differ across all groups, as tours of one album write to the same folder and a second
// picture of the same name would replace the first.
std::vector<Tour> allTours() {
    Tours all;
    // The order of the groups is the order of play, and so decides under which file a remark that
    // applies to several screens is listed.
    for (const Tours& group : {lessons(), lobby(), store(), chests(), play(), themes()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace vellorin
