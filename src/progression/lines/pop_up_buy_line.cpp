/*
 * Offers one line for sale and carries out the purchase. Opening it sets the price, the drawing
 * and the name for a row of the lines panel, and a video can halve the price. Buying checks the
 * conditions again, stores the result and then has the panel and the credit redrawn.
 */
#include "progression/lines/pop_up_buy_line.h"

#include "profile/manager_sounds.h"
#include "slot/game_manager.h"

namespace vellorin {

void PopUpBuyLine::onEnable() {
    HalfPricePopUp::onEnable();
    informativeBarCoins->UpdateGui();
}

// The argument is a row index: row 0 stands for payline 6. Prices and rows use the index, the
// drawing uses the payline.
void PopUpBuyLine::ActivePopUpBuy(int line) {
    handTutoPrev->hide();
    handTutoThis->setActive(profile().CurrentSession() == Session::Session2);
    currentLine = line;
    askFullPrice(allPrice.at(line));
    object().show();
    myDrawLine->ConfigureTheLine(payline(firstLineOnSale + line));
    // Name and colour are taken from the row's label, so the pop-up matches the list.
    const Label& name = *managerNewLines->rows.at(line).nameOfTheLine;
    lineName->text = name.text;
    lineName->color = name.color;
    playSound(GameSounds::turnThePage);
}

void PopUpBuyLine::B_ShowedVideo() {
    // The advert is reported only when the half price was really granted.
    if (grantHalfPrice(0.5s)) UserData::analytics.ShowAdLineas();
}

void PopUpBuyLine::B_TryToBuyTheLine() {
    handTutoThis->hide();
    if (returnNowThereIsAnEffect) return;
    UserData& player = profile();
    const int line = firstLineOnSale + currentLine;
    const bool onSale = player.GetMyLinePoints() > 0 && !player.GetMyLineLevel(line, Slots::None);
    // The price is checked only for a line still on sale, and a refusal leaves money and points
    // untouched.
    if (!onSale || !Check(currentPrice)) return playSound(GameSounds::itCanNot);

    player.SaveGoal(dailyGoal::buyLine);
    player.AddMoney(-currentPrice);
    player.SaveNewLineInSlot(currentLine, Slots::None);
    player.DescountLinePoints();
    GameManager::gameManager->NotificoAGameManagerQueCompreUnaLinea(line);
    object().hide();
    // Comes after the line and the spent point are stored, as the panel reads both again to redraw
    // its rows.
    managerNewLines->ActualizeGUI(currentLine);
    GameManager::gameManager->ActualiceTotalCredit();
    playSound(GameSounds::sePuede);
}

}  // namespace vellorin
