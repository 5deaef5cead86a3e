// The payline shop: its button in the top bar, the panel with the lines bar and the rows, the pop-up that sells a line,
// and the "New" badges. The panel stands to the right, so that the main character can talk beside it.
#include <cmath>
#include <numbers>

#include "presentation/sequencers.h"
#include "progression/lines/pop_up_buy_line.h"
#include "scenes/machine/machine_scene.h"
#include "scenes/tuning.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"
#include "scenes/widgets/vip_button.h"

namespace vellorin {
namespace {

// Rows are 78 high, so this pitch leaves a gap of 6 between them.
constexpr float rowPitch = 84;
constexpr Vec2 rowSize{620, 78};
// The plus, the padlock and the tick stand at this x, and the tutorial's hand is placed from it,
// so they move together.
constexpr float addButtonX = 262;
// The rows after these are spare: they get a plate and buttons, but neither a sketch nor a price.
constexpr int linesOnSale = ManagerNewLines::rowsInList - ManagerNewLines::spareRows;

namespace say {
constexpr Localized lines{.es = "Líneas", .pt = "Linhas", .en = "Lines"};
constexpr Localized newLine{.es = "Nueva línea", .pt = "Nova linha", .en = "New line"};
constexpr Localized pearlRule{
    .es = "Cada línea te da una perla", .pt = "Cada linha dá uma pérola", .en = "Every line earns a pearl"};
}  // namespace say

// ---- Badges

// "New" in three pieces that wave, each in its own time.
Object& newsBadge(NewsManager& news, Object& parent, Vec2 at) {
    Object& badge = image(parent, "ui/bar_red", {.at = at, .size = {74, 28}}).object();
    // The outer pieces are aligned towards the middle one, so the word stays together whatever the
    // length of its parts. The left piece ends at -3 and the right one begins at 3.
    const auto letters = [&badge](float x, Align align, Seconds period) -> Label& {
        Label& piece = label(badge, "", text::number.sized(18).aligned(align), {.at = {x, 0}, .size = {36, 26}});
        bob(piece.object(), 1.5f, period);
        return piece;
    };
    // A badge adds one piece to each of the three lists, so the same index in them belongs to the
    // same badge. Adding to one list alone would break that.
    news.allLetersN.emplace_back(letters(-21, Align::right, 0.9s));
    news.allLetersE.emplace_back(letters(0, Align::centre, 1s));
    news.allLetersW.emplace_back(letters(21, Align::left, 1.1s));
    return badge;
}

NewsManager& addNews(MachineScene& scene, Button& openLines) {
    // The order follows the bets from the second on, because entry 0 goes with the button at step
    // 1 and entry 3 with the one at step 4. The first bet has no badge.
    constexpr std::array putAway{&NewsManager::DesactiveNewBit2, &NewsManager::DesactiveNewBit3,
                                 &NewsManager::DesactiveNewBit5, &NewsManager::DesactiveNewBit10};
    auto& news = scene.logic.add<NewsManager>();
    for (std::size_t entry = 0; entry < putAway.size(); ++entry) {
        // The bet and info buttons are made by addControls, which must have run by now. The
        // handler is added to those they already have, so a tap both picks the bet and calls the
        // method that puts its badge away.
        Button& bet = scene.guiManager.butonsGui[entry + 1]->onTap(news, putAway[entry]);
        news.betNews[entry] = newsBadge(news, bet.object(), {0, 44});
    }
    Button& info = scene.gameManager.buttonInfo->onTap(news, &NewsManager::DesactiveNewInfo);
    news.infoNews = {newsBadge(news, info.object(), {0, -38}), newsBadge(news, openLines.object(), {0, -38})};
    return news;
}

// ---- The panel

// Only the cells of the line itself, small, with a stroke from each to the next.
void lineSketch(Object& parent, const Payline& line, Vec2 at) {
    constexpr Vec2 pitch{19, 17};
    Object& sketch = image(parent, "ui/inset", {.at = at, .size = {108, 64}}).object();
    // The payline gives a row for each reel, with 0 at the top. The middle reel and the middle row
    // fall on the centre: reel 0 at row 2 stands at {-38, -17}.
    const auto pointOf = [&](std::size_t reel) {
        return Vec2{(static_cast<float>(reel) - 2) * pitch.x, (1 - static_cast<float>(line[reel])) * pitch.y};
    };
    for (std::size_t reel = 1; reel < reelCount; ++reel) {
        // A stroke is a thin bar laid at the midpoint of two cells, as long as their distance and
        // turned to its angle. From row 1 up to row 0 the step is {19, 17}, which gives a length
        // of about 25.5 and a turn of about 42 degrees. A level step gives 19 and no turn.
        const Vec2 step = pointOf(reel) - pointOf(reel - 1);
        Image& stroke = image(sketch, {}, {.at = pointOf(reel) - step * 0.5f, .size = {std::hypot(step.x, step.y), 4}});
        stroke.color = palette::gold;
        stroke.object().rotation.z = std::atan2(step.y, step.x) * 180 / std::numbers::pi_v<float>;
    }
    // The dots come in a second loop, so that they cover the ends of the strokes.
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        image(sketch, "ui/round_gold", {.at = pointOf(reel), .size = {14, 14}});
    }
}

void addRow(ManagerNewLines& panel, PopUpBuyLine& shop, Object& list, int index) {
    ManagerNewLines::Row& parts = panel.rows[static_cast<std::size_t>(index)];
    // The index counts rows from 0 and the line is the number in the game. Sketch and price go by
    // the line, while the shop and the panel's rows go by the index.
    const int line = firstLineOnSale + index;
    // Half a pitch brings the centre of the row into its slot: row 0 stands at -42 and row 1 at
    // -126.
    Object& plate =
        image(list, "ui/card", {.at = {0, -rowPitch * (static_cast<float>(index) + 0.5f)}, .size = rowSize}).object();
    parts.myLinea = plate;
    parts.nameOfTheLine =
        label(plate, "", text::number.sized(25).aligned(Align::left), {.at = {-60, 0}, .size = {244, 36}});

    // The price and the padlock are inside this group, so hiding it takes both away. The plus and
    // the tick hang on the plate itself and are switched on their own.
    Object& offer = group(plate, "Offer");
    parts.offer = offer;
    // Neither a payline nor a price is looked up for a spare row.
    if (index < linesOnSale) {
        lineSketch(plate, payline(line), {-246, 0});
        amount(offer, "icons/coin", std::to_string(tuning::linePrice(line)), {.at = {146, 0}, .size = {144, 36}},
               text::heading.sized(25).aligned(Align::left));
        // Prices are appended in the order of the rows, so allPrice at an index is the price of
        // the row that passes the same index to ActivePopUpBuy. Rows must therefore be added once
        // and in rising order.
        shop.allPrice.push_back(tuning::linePrice(line));
    }
    // The padlock, the plus and the tick share this spot and would cover one another if shown
    // together, the later ones on top.
    const Place control{.at = {addButtonX, 0}, .size = {68, 68}};
    Object& padlock = roundButton(offer, "ButtonEmpityNotification", style::plain, "icons/lock", control)
                          .onTap(panel, &ManagerNewLines::ButtonEmpityNotification)
                          .object();
    parts.padlock = padlock;
    parts.myButtonAdd = roundButton(plate, numbered("ActivePopUpBuy", index), style::confirm, "icons/plus", control)
                            .onTap(shop, &PopUpBuyLine::ActivePopUpBuy, index)
                            .object();
    parts.IAlreadyHaveTheLine = image(plate, "icons/tick", {.at = control.at, .size = {56, 56}}).object();
    springUp(*parts.IAlreadyHaveTheLine);
}

// The container counts its height in rows of 14, so it is enlarged, and what it holds shrunk back.
void addRows(ManagerNewLines& panel, PopUpBuyLine& shop, Object& body) {
    // With a pitch of 84 and rows counted as 14, the container is enlarged 6 times and the list
    // inside shrunk to a sixth. The two cancel out, so addRow can work in the ordinary units of
    // the screen.
    constexpr float enlargement = rowPitch / ManagerNewLines::rowHeight;
    // The window is 378 high, or four and a half rows, so a row cut in half hints that the list
    // goes on.
    Object& container = *scrollList(body, "Rows", {.at = {0, -102}, .size = {rowSize.x + 20, 378}}, 0).content;
    container.scale = Vec3::all(enlargement);
    panel.containerAllLineasRectTransform = container;
    Object& list = group(container, "List", {.scale = 1 / enlargement});
    for (int index = 0; index < ManagerNewLines::rowsInList; ++index) addRow(panel, shop, list, index);
    // The panel and the shop hold the same hand, so either can show or hide it. It is made after
    // the rows to lie over them, and being in the list it scrolls with them.
    panel.handTuto = shop.handTutoPrev = hand(list, "Hand at the line", {addButtonX - 10, 0}, -70);
}

LinesBar& addLinesBar(MachineScene& scene, Object& body) {
    auto& bar = scene.logic.add<LinesBar>();
    Object& plate = image(body, "ui/inset", {.at = {0, 200}, .size = {rowSize.x, 112}}).object();
    caption(plate, say::pearlRule, text::note, {.at = {-76, -34}, .size = {420, 28}});
    image(plate, "ui/bar_track", {.at = {-40, 14}, .size = {480, 18}});
    // The first socket stands at -248 and the next ones 86 further each, at -162 and -76. There
    // are as many sockets as the bar has pearls.
    float x = -248;
    for (auto& pearl : bar.perlas) {
        Object& socket = image(plate, "icons/pearl_empty", {.at = {x, 14}}).object();
        // The bar keeps the full pearl and not the socket, so hiding a pearl leaves the empty
        // socket in view.
        pearl = image(socket, "icons/pearl").object();
        springUp(*pearl);
        x += 86;
    }
    // The glow is made before the chest at the same x, so it shines from behind it.
    pulse(glow(plate, palette::gold.withAlpha(0.7f), {.at = {228, 4}, .size = {190, 150}}).object(), 0.12f);
    bar.chestLine = image(plate, "chests/line_closed", {.at = {228, 10}, .scale = 0.46f});
    bar.rewards = {"chests/silver_closed", "chests/gold_closed"};
    return bar;
}

// ---- The pop-up

DrawMatrixLine& addPreview(Object& body, Vec2 at) {
    constexpr Vec2 pitch{74, 58};
    // The tray is larger than the cells together by 24, which leaves a margin of 12 on either
    // side.
    Object& grid =
        image(body, "ui/inset", {.at = at, .size = {pitch.x * reelCount + 24, pitch.y * rowCount + 24}}).object();
    auto& preview = grid.add<DrawMatrixLine>();
    for (std::size_t reel = 0; reel < reelCount; ++reel) {
        for (std::size_t cell = 0; cell < rowCount; ++cell) {
            const Vec2 centre{(static_cast<float>(reel) - 2) * pitch.x, (1 - static_cast<float>(cell)) * pitch.y};
            Object& dark = image(grid, "ui/card", {.at = centre, .size = pitch - Vec2{4, 2}}).object();
            // The lit card lies over a dark one of the same size, and the preview receives just
            // the lit one. Hiding it uncovers the dark card, so the grid never has a hole.
            Object& lit = image(dark, style::premium.plate, {.size = dark.size}).object();
            image(lit, "icons/star", {.at = {0, 3}, .size = {38, 38}});
            // The time grows with the reel, from 0.14 s at reel 0 to 0.42 s at reel 4, so the line
            // comes up from left to right.
            springUp(lit, 0.07s * static_cast<float>(reel + 2));
            // The reel is the first index and the row the second, with row 0 at the top as in the
            // paylines.
            preview.cells[reel][cell] = lit;
        }
    }
    return preview;
}

PopUpBuyLine& addBuyPopup(MachineScene& scene) {
    const Popup panel = popup(scene.popups, "Buy a line", say::newLine, {.at = {0, -24}, .size = {720, 570}});
    Object& body = panel.body;
    auto& shop = panel.root.add<PopUpBuyLine>();
    // The character's balloon beside the lines panel would peek out from behind this pop-up.
    panel.root.add<ActiveEventOnEnabled>().eventToActive.subscribe(scene.gameManager, &GameManager::OffChatCharacter);
    closeButton(panel, "CloseBuyLine").onTap(scene.gameManager, &GameManager::b_PlaySoundMenu);
    // The purse hangs on the root and not on the body, so it is placed from the root, level with
    // the top bar.
    shop.informativeBarCoins =
        currencyBar(panel.root, Consumibles::money, {.at = {-410, machineLayout::topBarY}, .size = {260, 56}});

    shop.lineName = label(body, "", text::heading.sized(34), {.at = {0, 190}, .size = {560, 46}});
    shop.myDrawLine = addPreview(body, {0, 58});
    // The price is left empty here and filled in for the line chosen, since this one pop-up serves
    // the whole list.
    shop.myPriceText = amount(body, "icons/coin", "", {.at = {0, -92}, .size = {210, 60}}, text::prize.sized(52));
    shop.efect2D = hiddenBurst(body, fx::sparks(palette::gold), {30, -92}).object();

    const VipButton half =
        vipButton(body, "B_ShowedVideo", Zone::InGame, words::halfPrice, {.at = {-158, -192}, .size = {310, 84}});
    // The tap goes to the control, while the shop keeps the button's feedback part; the two are
    // separate fields of the VIP button.
    half.control.onTap(shop, &PopUpBuyLine::B_ShowedVideo);
    springUp(half.control.object());
    shop.buttonShowAd = half.feedback;
    button(body, "B_TryToBuyTheLine", style::confirm, words::buy, {.at = {168, -192}, .size = {290, 84}})
        .onTap(shop, &PopUpBuyLine::B_TryToBuyTheLine);
    // The purchase button reaches from 23 to 313 across, so the hand at 256 rests on its right
    // half.
    shop.handTutoThis = hand(body, "Hand at the purchase", {256, -188});
    return shop;
}

}  // namespace

void addLinesShop(MachineScene& scene) {
    GameManager& manager = scene.gameManager;
    const Popup screen = popup(scene.lines, "Lines", say::lines, {.at = {244, -20}, .size = {700, 650}});
    closeButton(screen, "CloseLines")
        .onTap(manager, &GameManager::b_PlaySoundMenu)
        .onTap(manager, &GameManager::b_CheckHandTutoLines);
    // The button is made before the panel's component because addNews hangs a badge on it. The
    // handlers that call the manager are attached ahead of the one that shows the panel.
    Button& open =
        roundButton(scene.topBar, "OpenLines", style::premium, "icons/lines", {.at = machineLayout::linesButtonAt})
            .onTap(manager, &GameManager::b_PlaySoundTurnThePage)
            .onTap(manager, &GameManager::CancelAutoSpin)
            .onTap(manager, &GameManager::putHintsAway)
            .onTap(screen.root, &Object::show);
    manager.buttonLines = open;

    auto& panel = screen.root.add<ManagerNewLines>();
    panel.managerNew = addNews(scene, open);
    panel.linesBar = addLinesBar(scene, screen.body);
    panel.textLinePoints = label(screen.body, "", text::heading.sized(27), {.at = {0, 116}, .size = {rowSize.x, 38}});
    panel.fontsColors = {palette::green, palette::blue, palette::gold, palette::pink};
    // The shop has to exist before the rows, since addRow appends its prices and binds the plus
    // buttons to it. Panel and shop end up linked both ways: the rows open the shop, and the shop
    // reaches the panel through managerNewLines.
    PopUpBuyLine& shop = addBuyPopup(scene);
    shop.managerNewLines = panel;
    addRows(panel, shop, screen.body);
}

}  // namespace vellorin
