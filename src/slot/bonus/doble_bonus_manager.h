// The meter of three lamps beside a bonus game's result. Each game lights one more lamp of its machine; the third
// earns the special chest, whose prize is added to the game still on screen. The meter lives for one game, and checks
// itself each time it is shown: first with the result, and again after any chest has covered it.
#pragma once

#include <array>

#include "slot/bonus/bonus_manager.h"

namespace vellorin {

class DobleBonusManager : public Behaviour {
public:
    static constexpr int lampCount = 3;
    static inline Ref<DobleBonusManager> instance;

    Ref<BonusManager> bonusManager;
    std::array<Ref<Object>, lampCount> bonusOn, bonusOff;
    Ref<Object> cofreDoubleBonus;  // the picture of the chest
    Ref<Label> description;
    Ref<Object> butonCollect;             // the way on while there is no chest to open
    Ref<Object> buttonCollectDobleBonus;  // opens the chest
    Ref<Object> resultDobleBonus;         // shows what the chest added
    Ref<Label> diamantExtra, moneyExtra, starExtra;
    Seconds timeConfigurable = 0.3s;  // the nth lamp lights n times this after the one before
    Seconds resultRisesIn{};          // that the result takes to come into place; its collect waits for it

    void b_PayDobleBonus();
    // A card of the chest was picked: its prize joins the game's winnings, and the meter empties, in the same frame.
    void takePrize(int moneyDoble, int starsDoble, int diamantDoble);
    // The chest has closed; its prize is shown beside the result.
    void DobleBonusHasFinished(int moneyDoble, int starsDoble, int diamantDoble);
    // The result is put up again after a kill: its lamp was counted, and the chest, if a card of it was picked, has
    // added this prize already. To be told before the result shows.
    void countedBefore(int moneyDoble, int starsDoble, int diamantDoble);

    void start() override;
    void onEnable() override { B_CheckAndActive(); }

private:
    void b_CheckAndUpdateDescription();
    void B_CheckAndActive();
    void ActiveThis();
    void PrenderEfectoBonus();  // lights the next lamp
    void ActivarPagarPremio();  // offers the chest
    void AllOff();
    void setLamp(int lamp, bool lit);

    int currentDobleBonus = 0;  // the machine's points with this game's; 0 until it is counted
    int index = 0;              // lamps lit
    bool dontTurnOn = false;    // the chest has been paid
    bool prizeTaken_ = false;
};

}  // namespace vellorin
