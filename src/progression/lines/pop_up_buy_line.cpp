#include "progression/lines/pop_up_buy_line.h"

#include "profile/manager_sounds.h"
#include "slot/game_manager.h"

namespace vellorin {

void PopUpBuyLine::onEnable() {
    informativeBarCoins->UpdateGui();
    buttonShowAd->object().hide();
    after(0.5s, [this] { buttonShowAd->object().setActive(currentPrice == allPrice.at(currentLine)); });
}

// A halving that is cut short must not fall on the next line.
void PopUpBuyLine::onDisable() {
    tween(myPriceText->object()).kill();
    returnNowThereIsAnEffect = false;
}

void PopUpBuyLine::ActivePopUpBuy(int line) {
    handTutoPrev->hide();
    handTutoThis->setActive(profile().CurrentSession() == Session::Session2);
    currentLine = line;
    currentPrice = allPrice.at(line);
    object().show();
    myDrawLine->ConfigureTheLine(payline(firstLineOnSale + line));
    const Label& name = *managerNewLines->rows.at(line).nameOfTheLine;
    lineName->text = name.text;
    lineName->color = name.color;
    UpdateGUIPrice();
    playSound(GameSounds::turnThePage);
}

void PopUpBuyLine::B_ShowedVideo() {
    if (!profile().VIPPasaporte()) return buttonShowAd->ShootEffectITCanT();
    buttonShowAd->ShootEffectYes();
    buttonShowAd->object().hide();
    returnNowThereIsAnEffect = true;
    UserData::analytics.ShowAdLineas();
    after(0.5s, [this] {
        tween(myPriceText->object()).punchScale(Vec3::all(0.2f), 0.8s, 5, 11).onComplete([this] { FinishEffect(); });
    });
}

void PopUpBuyLine::FinishEffect() {
    efect2D->show();
    currentPrice /= 2;
    UpdateGUIPrice();
    returnNowThereIsAnEffect = false;
}

void PopUpBuyLine::B_TryToBuyTheLine() {
    handTutoThis->hide();
    if (returnNowThereIsAnEffect) return;
    UserData& player = profile();
    const int line = firstLineOnSale + currentLine;
    if (player.GetMyLinePoints() < 1 || player.GetMyLineLevel(line, Slots::None)) {
        return playSound(GameSounds::itCanNot);
    }
    if (!Check(currentPrice)) {
        informativeBarCoins->ShootEffectBlendImages();
        return playSound(GameSounds::itCanNot);
    }

    player.SaveGoal(dailyGoal::buyLine);
    player.AddMoney(-currentPrice);
    player.SaveNewLineInSlot(currentLine, Slots::None);
    player.DescountLinePoints();
    GameManager::gameManager->NotificoAGameManagerQueCompreUnaLinea(line);
    object().hide();
    managerNewLines->ActualizeGUI(currentLine);
    GameManager::gameManager->ActualiceTotalCredit();
    playSound(GameSounds::sePuede);
}

}  // namespace vellorin
