// The one place that knows the names of the analytics events. Each operation hands one event to the analytics service
// and does nothing else. Reached as `UserData::analytics`.
#pragma once

#include <string>
#include <string_view>

namespace vellorin {

// Holds no state: each method builds an event name, at times with one parameter and its value, and
// passes them to the private `send`, directly or through a helper that first reads the profile. A
// figure joined to the name makes a separate event for each value, while a parameter varies within
// one event. Method names and event names can differ, so the string decides what is recorded.
class Analytics {
public:
    // ---- In a machine

    void SlotPlaying() const;
    void CharacterUsing() const;
    // The number of completed chests is part of the name: after twelve, "Chest12".
    void ChestPlaying() const;
    // A bet of 50 is sent as "Apuesta50", an event apart from that of any other bet.
    void SelectBET(int bet) const { send("Apuesta" + std::to_string(bet)); }
    void SeePays() const { send("SeePays"); }
    void AutoSpin() const { send("AutoSpin"); }
    void Turbo() const { send("TURBOACTIVATED"); }
    void PutAPowerUpWildInAllHilera() const { send("UsePowerUpColumnWild"); }
    void UsePowerUpWild() const { send("UsePowerUpWild"); }
    void UsePowerUpVortice() const { send("UsePowerUpVortice"); }
    void ReloadPowerUp() const { send("ReloadPowerUp"); }
    void ShowAdPowerUp() const { sendWithVip("ShowAdPowerUp"); }
    void ShowAdLineas() const;
    void AddedLine(int theLine) const;

    // ---- In the lobby

    void PlayingChallenge() const { send("PlayingChallenge"); }
    void SeeingColection() const { send("SeeingColection"); }
    void SeeingFicha(std::string_view characterSeeing) const { send("SeeingFicha", "Character", characterSeeing); }
    // Shares its event name with `SeeingFicha`; the parameter tells them apart, "SendWork" here
    // against "Character" there.
    void SendToWorkCharacter(std::string_view characterSeeing) const {
        send("SeeingFicha", "SendWork", characterSeeing);
    }
    void BuySlot(std::string_view slot) const { send("BuySlot" + std::string(slot)); }
    // The slot is the parameter's name, not its value: "FruitSlot" and "3" send a parameter
    // "FruitSlot" with the value "Level3".
    void LevelUp(std::string_view slot, std::string_view level) const {
        send("LevelUp", slot, "Level" + std::string(level));
    }
    void DailyGolasCobrado(std::string_view wich) const { send("DailyGolasCobrado", "Goal", "G " + std::string(wich)); }
    // Goal 4 on page 2 gives "SlotGoal4page2".
    void SlotGolasCobrado(int wich, int page) const {
        send("SlotGoal" + std::to_string(wich) + "page" + std::to_string(page));
    }
    void ShowAdDailyGolas() const;

    // ---- In the store

    void SeeingShop() const { send("SeeingShop"); }
    // This and the next four carry the number of completed chests as a value, so a purchase can be
    // set against the player's progress.
    void BuyGoldCharacter() const { sendWithChests("BuyGoldCharacter"); }
    void BuySilverCharacter() const { sendWithChests("BuySilverCharacter"); }
    void BuyBronzeCharacter() const { sendWithChests("BuyBronzeCharacter"); }
    void BuySpecialStar() const { sendWithChests("BuySpecialStar"); }
    void BuyDiamondsWithCoins() const { sendWithChests("BuyDiamondsWithCoins"); }
    void TouchButtonBuyBronzeChest() const { send("TouchButtonBuyBronzeChest"); }
    void TouchButtonBuySilverChest() const { send("BuySilverChest"); }
    void TouchButtonBuyGoldChest() const { send("BuyGoldChest"); }
    void TouchButtonBuyCoin1() const { send("BuyCoin1"); }
    void TouchButtonBuyCoin2() const { send("BuyCoin2"); }
    void TouchButtonBuyCoin3() const { send("BuyCoin3"); }
    void TouchButtonBuydiamond1() const { send("Buydiamond1"); }
    void TouchButtonBuydiamond2() const { send("Buydiamond2"); }
    void TouchButtonBuydiamond3() const { send("Buydiamond3"); }
    void TouchButtonBuydiamond4() const { send("Buydiamond4"); }
    void TouchButtonBuyVIPPasaporte() const { send("TouchButtonBuyVIPPasaporte"); }
    void TouchButtonQuickOfferDiamonds(int howOffer) const { send("QuickOfferDiamonds" + std::to_string(howOffer)); }
    void TouchButtonQuickOfferCoins(int howOffer) const { send("QuickOfferCoins" + std::to_string(howOffer)); }
    // The caller supplies the rest of the name, so its wording decides which event is counted.
    void ConfirmBuy(std::string_view theBuy) const { send("Buy" + std::string(theBuy)); }

    // ---- In the up-sell carousel. The power-up has no event of its own.

    void GoldenPathTouchBuyBronzeChest() const { send("GoldenPathTouchBuyBronzeChest"); }
    void GoldenPathTouchBuySilverChest() const { send("GoldenPathTouchBuySilverChest"); }
    void GoldenPathTouchBuyGoldChest() const { send("GoldenPathTouchBuyGoldChest"); }
    void GoldenPathTouchBuyStar() const { send("GoldenPathTouchBuyStar"); }
    void GoldenPathTouchBuyPowerUp() const { send("GoldenPathTouchBuyGoldChest"); }

private:
    // An event without a parameter leaves both views empty. The views are copied into strings
    // before the event is handed over, so they need to last only for the call.
    static void send(std::string name, std::string_view parameter = {}, std::string_view value = {});
    // Twelve completed chests go out as "InChest" with the value "C12".
    static void sendWithChests(std::string name);
    static void sendWithVip(const std::string& name);
};

}  // namespace vellorin
