// The panel of daily goals: seven columns, and the countdown that stands in their place once all are collected.
#include "progression/goals/objetivos_diarios.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/tuning.h"
#include "scenes/widgets/counters.h"
#include "scenes/widgets/effects.h"
#include "scenes/widgets/vip_button.h"

namespace vellorin {
namespace {

// The slots, the highlight and the spacing of the columns are all measured against this size.
constexpr Vec2 columnSize{160, 400};

// Indexed by goal number, so the order here has to follow the numbering of the goals.
constexpr std::array<std::string_view, dailyGoal::count> goalPictures{
    "goods/stars",    "chests/spin_closed", "chests/work_closed", "chests/line_closed",
    "goods/power_up", "chests/spin_open",   "meta/trophy"};

namespace say {
constexpr Localized allDone{.es = "¡Todo cumplido!", .pt = "Tudo cumprido!", .en = "All done!"};
constexpr Localized newGoalsIn{.es = "Nuevos objetivos en", .pt = "Novas metas em", .en = "New goals in"};
constexpr Localized skipWait{.es = "Saltar la espera", .pt = "Pular a espera", .en = "Skip the wait"};
}  // namespace say

// Centres the row on x = 0 by whole-number division: with seven places, 7 / 2 is 3, so place 0
// stands at -498, place 3 at 0 and place 6 at 498. The step of 166 is the column's width of 160
// plus a gap of 6.
Vec2 slotAt(int place) {
    return {166 * static_cast<float>(place - dailyGoal::count / 2), -16};
}

// Both labels take the same place, so they overlap unless one of them is hidden.
ColumnGoal::Reward rewardLabels(Object& parent, Vec2 at) {
    const Place place{.at = at, .size = {116, 40}};
    return {amount(parent, "icons/coin", "", place), amount(parent, "icons/diamond", "", place)};
}

// Builds one card and hands its parts to the ColumnGoal on it. The card is given no position here;
// the places are what addSlots records in goals.positions.
void addColumn(ObjetivosDiarios& goals, Object& body, Object& bursts, int goal) {
    Object& card = image(body, "ui/card", {.size = columnSize}).object();
    // Staggers the cards: goal 0 gets no delay, goal 6 gets 0.24 s.
    springUp(card, 0.04s * goal);
    auto& column = card.add<ColumnGoal>();
    column.ID = goal;
    column.objetivosDiarios = goals;
    column.mover = card.add<SimpleMove>();
    // Starts switched off, so that the card stays put until something enables its mover.
    column.mover->disable();
    goals.columnsBkup[goal] = column;

    const Picture picture = goalPictures[goal];
    glow(card, palette::gold.withAlpha(0.45f), {.at = {0, 116}, .size = {170, 170}});
    // Scales by width, so each picture is drawn 142 wide whatever its own size: one 284 wide gets
    // a scale of 0.5.
    image(card, picture, {.at = {0, 116}, .scale = 142 / picture.size().x});
    column.expicationGoal = label(card, "", text::body.sized(21), {.at = {0, -18}, .size = {140, 130}});
    column.open = rewardLabels(image(card, "ui/inset", {.at = {0, -144}, .size = {140, 64}}).object(), {});

    // One group for the highlight and the tick, so that a single reference turns both on or off.
    Object& done = group(card, "Done");
    blink(image(done, "ui/highlight", {.size = columnSize + Vec2{26, 26}}).object(), 0.5f);
    image(done, "icons/tick", {.at = {50, 166}, .size = {56, 56}});
    column.simbolOk = done;

    // Covers the inset beneath it, which is why the reward is written twice: `open` on the inset
    // and `reclaim` on the button.
    Button& collect = blankButton(card, "B_Pay", style::confirm, {.at = {0, -140}, .size = {148, 100}});
    caption(collect.object(), words::collect, text::button.sized(24), {.at = {0, 25}, .size = {120, 30}});
    column.reclaim = rewardLabels(collect.object(), {0, -12});
    column.button = collect.object();
    // Chosen once, while building, so typeAwardGoal must be filled in by then; a later change
    // would not alter the burst. Whatever is not CoinMoney throws diamonds.
    const char* thrown = goals.typeAwardGoal[goal] == TypeAward::CoinMoney ? "icons/coin" : "icons/diamond";
    // The burst is made outside the card, so it does not move or vanish with it. Their parents
    // differ, hence the world position.
    collect.onTap(column, &ColumnGoal::B_Pay).onTap([&bursts, &collect, thrown] {
        bursts.instantiate("Reward", burstTemplate(fx::fountain(thrown)))
            .setWorldPosition(collect.object().worldPosition());
    });
}

// What shows once a column has moved out of its place.
void addSlots(ObjetivosDiarios& goals, Object& body) {
    for (int place = 0; place < dailyGoal::count; ++place) {
        // Six units smaller than a card each way, so no rim shows around a card that is in its
        // place.
        Object& slot = image(body, "ui/inset", {.at = slotAt(place), .size = columnSize - Vec2{6, 6}}).object();
        image(slot, "icons/tick", {.size = {80, 80}}).color.a = 0.3f;
        goals.positions[place] = slot;
    }
}

void addWait(ObjetivosDiarios& goals, Object& body) {
    Watch& watch = countdown(body, tuning::dailyGoalsHours, {.at = {220, -24}, .size = {340, 76}});
    watch.object().hide();
    goals.diaryBonusWatch = watch;
    // The countdown's plate hides and shows all of this with it.
    Object& around = group(watch.object(), "All collected", {.at = {-220, 24}});
    // The group's offset of {-220, 24} cancels the plate's {220, -24}, so the positions here read
    // as positions on the panel's body.
    rays(around, palette::gold.withAlpha(0.4f), {.at = {-260, -16}, .size = {480, 480}});
    bob(image(around, "meta/trophy", {.at = {-260, -20}, .scale = 1.5f}).object());
    particles(around, fx::twinkles({340, 320}), {-260, -16});
    caption(around, say::allDone, text::prize, {.at = {220, 122}, .size = {560, 84}});
    caption(around, say::newGoalsIn, text::body.sized(28), {.at = {220, 46}, .size = {500, 40}});

    // Hangs from the body and not from the plate, so hiding the countdown does not hide this
    // button; it needs its own reference in goals.
    const VipButton skip =
        vipButton(body, "Advance12Hours", Zone::lobby, say::skipWait, {.at = {220, -140}, .size = {380, 84}});
    skip.control.onTap(goals, &ObjetivosDiarios::Advance12Hours);
    springUp(skip.control.object());
    goals.buttonAdvanceTime = skip.feedback;
    goals.effectGetChipper = hiddenBurst(body, fx::confetti(), {220, -60}).object();
}

}  // namespace

void addDailyGoals(LobbyScene& lobby) {
    const Popup panel =
        popup(lobby.screens, "Daily goals", menu::dailyGoals.name, {.at = {0, -50}, .size = {1240, 540}});
    auto& goals = panel.root.add<ObjetivosDiarios>();
    Object& board = group(panel.body, "Goals");
    goals.board = board;
    // The slots precede the cards among the board's children, so that they lie behind them.
    addSlots(goals, board);
    addWait(goals, panel.body);
    Object& bursts = group(panel.root, "Bursts");
    for (int goal = 0; goal < dailyGoal::count; ++goal) addColumn(goals, board, bursts, goal);
    connectToMenu(lobby, panel, "DailyGoals", menu::dailyGoals);
    repeatBalances(lobby, panel.root);
}

}  // namespace vellorin
