// The panel of machine goals: a machine's poster between two arrows, and that machine's six goals.
#include "presentation/fade_in.h"
#include "profile/manager_sounds.h"
#include "progression/goals/slots_goals.h"
#include "scenes/lobby/lobby_scene.h"
#include "scenes/machine/themes.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

// The rows are laid 79 apart, so a height of 74 leaves a gap of 5 between them.
constexpr Vec2 rowSize{740, 74};

// Carries its own id because the rows are listed in display order, which need not be the numerical
// order of the goals.
struct GoalLook {
    int id;
    std::string_view picture;
    Localized words;
};

// From the top.
constexpr std::array<GoalLook, machineGoal::count> goalLooks{{
    {machineGoal::fantasticWin,
     "goods/coins_free",
     {.es = "Logra un FANTÁSTICO", .pt = "Consiga um FANTÁSTICO", .en = "Land a FANTASTIC win"}},
    {machineGoal::bigWin,
     "goods/coins_jar",
     {.es = "Logra un GRAN GANADOR", .pt = "Consiga um GRANDE VENCEDOR", .en = "Land a BIG WIN"}},
    {machineGoal::awesomeWin,
     "goods/coins_chest",
     {.es = "Logra un ASOMBROSO", .pt = "Consiga um INCRÍVEL", .en = "Land an AWESOME win"}},
    {machineGoal::hugeWin,
     "goods/coins_colossal",
     {.es = "Logra una VICTORIA ENORME", .pt = "Consiga uma GRANDE VITÓRIA", .en = "Land a HUGE WIN"}},
    {machineGoal::perfectBonus,
     "goods/special_star",
     {.es = "Juega un bonus perfecto", .pt = "Jogue um bônus perfeito", .en = "Play a perfect bonus"}},
    {machineGoal::completeAllOthers,
     "meta/trophy",
     {.es = "Completa los otros cinco objetivos",
      .pt = "Complete as outras cinco metas",
      .en = "Complete the other five goals"}},
}};

void addWords(Object& row, const GoalLook& look) {
    const Picture picture = look.picture;
    // Scales by height, so each picture is drawn 68 tall and fits the row of 74: one 136 tall gets
    // a scale of 0.5.
    image(row, picture, {.at = {-322, 1}, .scale = 68 / picture.size().y});
    caption(row, look.words, text::body.aligned(Align::left), {.at = {-112, 0}, .size = {324, 62}});
}

// Reads goal.id to decide whether the counter is visible, so the id must be set before this is
// called.
void addProgress(SlotGoal& goal) {
    Object& counter = group(goal.object(), "Progress", {.at = {124, 0}});
    // The goal of completing the others shows no counter, yet its labels and bar are still made,
    // so the SlotGoal's references are filled for every row.
    counter.setActive(goal.id != machineGoal::completeAllOthers);
    goal.progressFill = progressBar(counter, "ui/bar_green", {.size = {136, 36}});
    const TextLook digits = text::number.sized(22);
    // The two numbers grow away from the slash: this one is aligned right and ends at x = -7 (-29
    // + 22), the other is aligned left and starts at 7.
    goal.youhave = label(counter, "", digits.aligned(Align::right), {.at = {-29, 0}, .size = {44, 30}});
    label(counter, "/", digits, {.size = {20, 30}});
    goal.goalCount = label(counter, "", digits.aligned(Align::left), {.at = {29, 0}, .size = {44, 30}});
}

// Lays two versions of the goal on the same spot: a faded one marked as collected, and over it the
// live card with its progress and button. Hiding the card is enough to uncover the other.
void addRow(SlotsGoals& goals, Object& body, const GoalLook& look, Vec2 at) {
    // What stays when the goal has been collected.
    Object& slot = image(body, "ui/inset", {.at = at, .size = rowSize - Vec2{6, 6}}).object();
    Object& faded = group(slot, "Collected");
    // Set on the group, so the words and the mark of collection fade together while the inset
    // behind them keeps its full strength.
    faded.alpha = 0.65f;
    addWords(faded, look);
    caption(faded, words::collected, text::heading.sized(26).colored(palette::green),
            {.at = {280, 0}, .size = {150, 40}});

    Object& row = image(body, "ui/card", {.at = at, .size = rowSize}).object();
    auto& goal = row.add<SlotGoal>();
    goal.id = look.id;
    // Filled in display order, so a position in this list is not a goal's id; match on goal.id
    // instead.
    goals.slotGoals.emplace_back(goal);
    addWords(row, look);
    addProgress(goal);
    goal.tilde = image(row, "icons/tick", {.at = {-294, -14}, .size = {40, 40}}).object();

    constexpr Vec2 rewardAt{284, 0}, rewardSize{116, 42};
    goal.goalCountDiamonds = amount(row, "icons/diamond", "", {.at = rewardAt, .size = rewardSize});
    // Stands on the same point as the plain amount and is larger (160 by 68 over 116 by 42), so it
    // covers that amount whenever it is visible. That is why the button has an amount of its own.
    Button& collect = blankButton(row, "B_CollectPay", style::confirm, {.at = rewardAt, .size = {160, 68}});
    pulse(collect.object(), 0.04f);
    goal.buttonCountDiamonds = amount(collect.object(), "icons/diamond", "", {.at = {0, 4}, .size = rewardSize});
    goal.buttonCollect = collect.object();
    // The burst belongs to the body, so it outlasts the row if that is hidden. Its position is
    // worked out in the body's coordinates and captured by value: for the top row, {165, 182} plus
    // {284, 0} gives {449, 182}.
    collect.onTap(goal, &SlotGoal::B_CollectPay).onTap([&body, from = at + rewardAt] {
        body.instantiate("Reward", burstTemplate(fx::fountain("icons/diamond"))).position = from;
    });
}

void addPager(SlotsGoals& goals, Object& body) {
    constexpr float x = -385;
    glow(body, palette::gold.withAlpha(0.35f), {.at = {x, 34}, .size = {440, 520}});
    // Made without a picture; the posters in slotsTextures are what it is meant to display.
    goals.currentSlot = image(body, {}, {.at = {x, 34}, .size = {300, 380}});
    goals.slotsTextures = machinePosters();
    auto& fade = goals.currentSlot->object().add<FadeInSprite>();
    // Switching the fade off first makes it start afresh on each page; enabling one that is
    // already enabled would change nothing.
    goals.pageShown.subscribe(fade, [&fade](int) {
        fade.disable();
        fade.enable();
    });

    Button& left = roundButton(body, "B_GoLeft", style::info, "icons/left", {.at = {x - 114, -208}})
                       .onTap(goals, &SlotsGoals::B_GoLeft);
    Button& right = roundButton(body, "B_GoRight", style::info, "icons/right", {.at = {x + 114, -208}})
                        .onTap(goals, &SlotsGoals::B_GoRight);
    for (Button* arrow : {&left, &right}) arrow->onTap([] { playSound(MenuSounds::turnThePage); });
    Label& number = label(body, "", text::number, {.at = {x, -208}, .size = {120, 44}});
    // Pages count from 0 but are written from 1, so page 0 reads "1 / " and the number of
    // machines. The left arrow is dead on the first page and the right one on the last, which
    // keeps taps from leaving the range; with a single machine both would be dead.
    goals.pageShown.subscribe(number, [&left, &right, &number](int page) {
        left.setInteractable(page > 0);
        right.setInteractable(page < machineCount - 1);
        number.text = std::to_string(page + 1) + " / " + std::to_string(machineCount);
    });
}

}  // namespace

void addMachineGoals(LobbyScene& lobby) {
    const Popup panel =
        popup(lobby.screens, "Machine goals", menu::machineGoals.name, {.at = {0, -54}, .size = {1180, 590}});
    auto& goals = panel.root.add<SlotsGoals>();
    goals.lobby = lobby.manager;
    addPager(goals, panel.body);
    // Six steps of 79 from 182 give rows at 182, 103, 24, -55, -134 and -213. A seventh goal would
    // need a taller panel or a smaller step.
    float y = 182;
    for (const GoalLook& look : goalLooks) {
        addRow(goals, panel.body, look, {165, y});
        y -= 79;
    }
    connectToMenu(lobby, panel, "MachineGoals", menu::machineGoals);
    repeatBalances(lobby, panel.root);
    // Gives the carousel its link to these goals, so the carousel has to be built before this
    // panel.
    lobby.carousel->slotGoals = goals;
}

}  // namespace vellorin
