/*
 * Plays the game as a player with a purpose would, one short move at a time. A move takes a list
 * of the controls in reach, deals with whatever has popped up, and otherwise plays the lobby or
 * the machine on show. There is no plan kept between moves: each reads the screen afresh and is
 * steered by machine, wantsLobby and savesChests, which the caller may change at any time.
 * playUntil repeats moves towards a goal, and findWayOn strings such goals together into a proof
 * that the game is not stuck.
 */
#include "soak/player.h"

#include "profile/user_data.h"
#include "scenes/machine/themes.h"
#include "slot/game_data.h"

namespace vellorin::soak {
namespace {

// Each goal of findWayOn has this long to itself, in game time.
constexpr Seconds patience = 600s;

bool matches(std::string_view control, std::string_view name) {
    // A star at the end matches by beginning. Otherwise a name given without an argument fits any
    // argument, while "ChangeBit(1)" fits that one control only.
    if (name.ends_with('*')) return control.starts_with(name.substr(0, name.size() - 1));
    return control == name || withoutArgument(control) == name;
}

bool showsNumber(const Driver& game, int number) {
    return std::ranges::any_of(game.texts(), [number](std::string text) {
        // Takes out the marks between thousands, so "1,250" and "1.250" both show 1250. The whole
        // text must be the number: "1,250 coins" does not count.
        std::erase_if(text, [](char letter) { return letter == ',' || letter == '.'; });
        return text == std::to_string(number);
    });
}

bool onlyMusicLoops(Driver& game) {
    // Also true when nothing loops at all.
    return std::ranges::all_of(game.phone().looping,
                               [](const auto& loop) { return loop.second.starts_with("music/"); });
}

}  // namespace

void Player::move() {
    // tapFirst chooses from this list, so it must be fresh before any of the steps below.
    controls_ = sitting_.game().controls();
    if (!dealWithPopUps()) sitting_.game().scene() == 0 ? playLobby() : playMachine();
    // Gives the screen time to answer, so that the next move does not act on the old one.
    sitting_.game().run(0.25s);
}

void Player::playUntil(const std::string& goal, const std::function<bool()>& done, Seconds limit) {
    const double deadline = gameTime() + limit.count();
    // The goal is tested before the time, so one that is already met costs no move, and one met by
    // the last move still counts.
    while (!done()) {
        if (gameTime() > deadline || engine().quitting()) throw Fault("there is no way on to " + goal);
        move();
    }
}

void Player::findWayOn() {
    Driver& game = sitting_.game();
    // The monkey may have taken purchases down, and a player short of coins has no way on without
    // them.
    game.standIns().purchasing.up = true;
    // Free games or a bonus game that were won are played where they were won.
    const auto& owed = sitting_.books().owed;
    const auto owing = std::ranges::find_if(
        owed, [](const auto& each) { return each.second.freeGames > 0 || each.second.bonusGames > 0; });
    // None leaves the choice of machine open.
    machine = owing == owed.end() ? Slots::None : owing->first;
    wantsLobby = false;
    // The count so far, since the goal is one spin more than this and not a spin made earlier.
    const int spins = sitting_.books().paidSpins;
    playUntil(
        "a paid spin", [&] { return sitting_.books().paidSpins > spins; }, patience);
    // From here on the moves lead back to the lobby and stay there; the goals that follow are all
    // waited for in it.
    wantsLobby = true;
    playUntil(
        "the lobby", [&] { return game.scene() == 0 && game.canTap("b_OptionButton"); }, patience);
    playUntil(
        "what was bought", [&] { return sitting_.books().bought.empty(); }, patience);
    // The balance on show may lag behind the profile's and has to catch up with it.
    playUntil(
        "the right balance", [&] { return showsNumber(game, profile().Money()); }, patience);
    playUntil(
        "a quiet lobby", [&] { return onlyMusicLoops(game); }, patience);
    // Comes last, when everything has had its time to arrive, and applies only to books that are
    // audited.
    if (const Books& books = sitting_.books(); books.audited && (books.shown.diamonds > 0 || books.shown.stars > 0)) {
        throw Fault(std::to_string(books.shown.diamonds) + " diamonds and " + std::to_string(books.shown.stars) +
                    " stars that a bonus game showed as won never came");
    }
    // Otherwise later moves of the same player would keep to the lobby.
    wantsLobby = false;
    ++sitting_.coverage().waysOnFound;
}

bool Player::dealWithPopUps() {
    // A lost challenge is sometimes played again, when nothing calls the player away.
    if (!wantsLobby && random_.range(0, 3) == 0 && tapFirst({"B_ButtonRematch"})) return true;
    // The order is the rule here: purchases are answered first, then prizes and games are taken,
    // and plain closing comes last, so that a screen with both is not closed before its prize is
    // collected.
    return tapFirst({shortOfCoins() ? "ConfirmPurchase" : "CancelPurchase", "SkipVideo"}) ||
           // chests
           tapFirst({"Collect", "Next", "StartPayChest", "B_GetWinnerCard", "Continue"}) ||
           // free games, bonus games and challenges
           tapFirst({"StartFreeGames", "FinishAll", "StartBonusGame", "b_CargarElPremioEnElBonus", "b_PayDobleBonus",
                     "FinishBonus", "StarChallenge", "ButtonCollectWin", "B_ExitChallenge"}) ||
           tapFirst({"B_buttonNext", "Close*", "b_buttonNext", "DesactiveDebug", "B_Cancel"});
}

void Player::playMachine() {
    if (tapFirst({"B_Collect"}) || (savesChests && !wantsLobby && tapFirst({"B_SaveChest"}))) return;
    // A full chest waits for free games and a bonus game to end.
    if (!GameData::data->ThereAreBonusOrFreeGames() && tapFirst({"B_GoToCollect"})) return;
    const bool wrongMachine = machine != Slots::None && machine != profile().currentSlot;
    // If neither way out is in reach, the move goes on below and plays, which in time brings one
    // back.
    if ((wantsLobby || wrongMachine || shortOfCoins()) && tapFirst({"B_backScene", "B_GiveUp"})) return;
    // During free games the spin button costs nothing, and cuts short a count-up that could take many minutes.
    if (wantsLobby && !profile().challenges->playingChallenge && !GameData::data->ThereAreBonusOrFreeGames()) {
        // A lesson may stand in the way.
        tapFirst({"TocasteEstaCarta", "SpendThis"});
        return;
    }
    // Another bet is tried before spinning when the balance does not cover the stake of the
    // present one.
    if (profile().Money() < stakeOf(GameData::data->ActualApuesta()) && tapFirst({"ChangeBit(1)"})) return;
    tapFirst({"B_Spin", "AcelerateLaRosca"});
}

void Player::playLobby() {
    if (shortOfCoins() && buyCoins()) return;
    if (tapFirst({"b_StoreClose"})) return;
    // Saved chests are left to gather while this holds; otherwise they are paid out at once.
    const bool saving = savesChests && profile().CountChestSaved() > 0 && profile().OnlyGoToCollect() == 0;
    if (!saving && tapFirst({"PayChestSpin"})) return;
    // With neither of the lobby's own controls in reach, something must be lying over it, and the
    // back key is tried.
    if (!sitting_.game().canTap("OpenCharacters") && !sitting_.game().canTap("ClickEnterInTheGame")) {
        sitting_.note("back");
        return sitting_.game().back();
    }
    if (wantsLobby) return;

    const Slots focus = profile().currentSlot;
    if (machine != Slots::None && machine != focus) {
        // Goes one step towards the wanted machine; the next move compares again.
        tapFirst({machine < focus ? "B_GoLeft" : "B_GoRight", "B_SelectSlots"});
    } else if (profile().GetMyLevel(focus) <= 0) {
        // With no machine wanted, a locked one is not bought: the player walks left to FruitSlot
        // instead. A machine that is wanted is bought once it is in focus.
        machine == Slots::None&& focus != Slots::FruitSlot ? tapFirst({"B_GoLeft", "B_SelectSlots"})
                                                           : tapFirst({"BuyThisSlot"});
    } else if (random_.range(0, 4) == 0 || !tapFirst({"NextLevel"})) {
        tapFirst({"ClickEnterInTheGame"});
    }
}

bool Player::buyCoins() {
    // The steps stand in reverse order, the last one first. Over several moves the store is
    // opened, its coins are chosen and the purchase is made, because each move takes the furthest
    // step in reach.
    return tapFirst({"b_BuyCoin1", "ActiveTagCoins", "b_StoreOpen"});
}

bool Player::shortOfCoins() const {
    const bool locked = machine != Slots::None && profile().GetMyLevel(machine) <= 0;
    // The price of a wanted machine that is still locked comes on top of the first bet, so that a
    // spin can be paid after buying it. With a stake of 10 and a price of 500, 509 coins are too
    // few and 510 are enough.
    return profile().Money() < bets.front().stake + (locked ? themeOf(machine).price : 0);
}

bool Player::tapFirst(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        std::vector<const std::string*> found;
        for (const std::string& control : controls_) {
            if (matches(control, name)) found.push_back(&control);
        }
        if (found.empty()) continue;
        // Of several controls that fit the name, one is drawn at random. The answer is that of the
        // tap itself: if it fails, the later names are not tried.
        return sitting_.tap(*found[static_cast<std::size_t>(random_.range(0, static_cast<int>(found.size())))]);
    }
    return false;
}

}  // namespace vellorin::soak
