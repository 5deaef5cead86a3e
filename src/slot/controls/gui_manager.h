// The machine's status bar: the balance, the status line, the win text, the free-games counter and the bet buttons. It
// decides nothing; when the scene starts it presses the bet that the player last chose.
#pragma once

#include <array>
#include <string>

#include "platform/graphics.h"
#include "platform/touch.h"
#include "slot/bets.h"

namespace vellorin {

class ShowInfo;
class SimpleZoomEffect;

class GUIManager : public Behaviour {
public:
    std::array<Ref<Button>, bets.size()> butonsGui;  // the bet buttons, in the order of `bets`
    Ref<Label> Linea;                                // the status line
    Ref<Label> YouWon, TotalCredit, FreeGames, goodluck;
    Ref<SimpleZoomEffect> simplezoomEffectYouWon, simplezoomEffectTotalCredit;
    Ref<Object> countUpEffect;  // shown while a win is counted up
    Ref<ShowInfo> showInfo;

    void start() override;

    // Presses the button of this multiplier or, if it is locked, the highest open one below it. x100 is never restored.
    void SelectBitSaved(int value);
    void BlockAllButtons();
    void DesbloqAllButtons();

    void Reset();
    // Shows the balance; `add` punches it.
    void ActualizeTotalCredit(bool add);
    void PutGoodLuck();
    void ShowLine(std::string linea);
    void UpdateYouWon(std::string YouWonCount);
    void punchYouWon();
    void ActualizeFreeGames(int freeGames);

private:
    void GoodLuck();
    void GoodLuckOff() { goodluck->text.clear(); }
};

}  // namespace vellorin
