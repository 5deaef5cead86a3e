// What a challenge adds to a machine: the introduction, the money bar and the clock in the top bar, and the two ends.
#include "progression/challenges/challenge_game.h"
#include "scenes/challenges/challenge_widgets.h"
#include "scenes/machine/layout.h"
#include "scenes/tuning.h"
#include "scenes/widgets/effects.h"

namespace vellorin {
namespace {

using machineLayout::topBarY;

// With their widths the pieces of the top bar stand 12 apart: the money bar from -270 to 250, the
// clock from 262 to 482 and the give-up button from 494 to 634. A change to one size or place has
// to be carried over to the others.
constexpr Vec2 moneyBarAt{-10, topBarY}, clockAt{372, topBarY};

namespace say {
constexpr Localized challenge{.es = "Desafío", .pt = "Desafio", .en = "Challenge"};
constexpr Localized goal{.es = "Gana estas monedas", .pt = "Ganhe estas moedas", .en = "Win these coins"};
constexpr Localized time{.es = "en este tiempo", .pt = "neste tempo", .en = "within this time"};
constexpr Localized rule{.es = "Cuando se acabe el tiempo, sigues jugando mientras cada tiro gane.",
                         .pt = "Quando o tempo acabar, você continua enquanto cada giro ganhar.",
                         .en = "When the time is up, you play on for as long as every spin wins."};
constexpr Localized lastSpin{.es = "¡ÚLTIMO TIRO!", .pt = "ÚLTIMO GIRO!", .en = "LAST SPIN!"};
constexpr Localized giveUp{.es = "Rendirse", .pt = "Desistir", .en = "Give up"};
constexpr Localized won{.es = "¡Desafío superado!", .pt = "Desafio vencido!", .en = "Challenge won!"};
constexpr Localized lost{.es = "Desafío perdido", .pt = "Desafio perdido", .en = "Challenge lost"};
constexpr Localized rematch{.es = "Revancha", .pt = "Revanche", .en = "Rematch"};
constexpr Localized leave{.es = "Salir", .pt = "Sair", .en = "Leave"};
constexpr Localized getReady{.es = "¡Prepárate!", .pt = "Prepare-se!", .en = "Get ready!"};
}  // namespace say

// Starts hidden, so that the spring set on it belongs to the moment when the plate is shown. The
// picture takes its size from `place`, which must therefore have one.
Object& barPlate(Object& parent, std::string name, Place place) {
    Object& plate = hiddenGroup(parent, std::move(name), place);
    image(plate, "ui/hud", {.size = place.size});
    springUp(plate);
    return plate;
}

// Needs `game.bars`, and must run before `addMoneyBar`, which takes over the `barTime` set at the
// end.
void addClock(ChallengeGame& game) {
    Object& plate = barPlate(*game.bars, "Clock", {.at = clockAt, .size = {220, 74}});
    auto& clock = plate.add<ChallengeTimeBar>();
    // Built at rest, so that no time runs off before the challenge has begun.
    clock.disable();
    // A frame that is a little early still counts as a tick; otherwise the clock would wait a whole frame more.
    clock.limitRealTime = 0.75f / tuning::challengeTicksPerSecond;
    image(plate, "meta/stopwatch", {.at = {-78, 2}, .scale = 0.5f});
    const TextLook digits = text::number.sized(34);
    // Minutes are aligned right and seconds left, each towards the colon, so the digits stay next
    // to it whatever their width.
    clock.minits = label(plate, "", digits.aligned(Align::right), {.at = {-24, 8}, .size = {30, 42}});
    label(plate, ":", digits, {.at = {-3, 10}, .size = {20, 42}});
    clock.seg = label(plate, "", digits.aligned(Align::left), {.at = {30, 8}, .size = {54, 42}});
    clock.miliseg =
        label(plate, "00", text::number.sized(20).colored(palette::lilac), {.at = {74, 4}, .size = {36, 28}});
    clock.bar = progressBar(plate, "ui/bar_red", {.at = {26, -19}, .size = {136, 18}});
    game.barTime = clock;
}

void addMoneyBar(ChallengeGame& game) {
    Object& plate = barPlate(*game.bars, "Money bar", {.at = moneyBarAt, .size = {520, 74}});
    auto& money = plate.add<ChallengeMoneyBar>();
    // Copied from the game, so the clock has to be there already.
    money.time = game.barTime;
    money.redbackbar = progressBar(plate, "ui/bar_red", {.size = {400, 46}});
    // The green bar becomes a sibling of the red bar's fill with the same size. Added later, it is
    // drawn over the red, and both share the same frame.
    Object& fill = money.redbackbar->object();
    money.bar = image(*fill.parent(), "ui/bar_green", {.size = fill.size});
    // The box ends at -12, where the slash begins, and that of the goal starts at 12, where it
    // ends. The alignment keeps both sums close to the slash, however many digits they have.
    money.moneyWon =
        label(plate, "", text::number.sized(30).aligned(Align::right), {.at = {-92, 0}, .size = {160, 38}});
    label(plate, "/", text::number.sized(30), {.size = {24, 38}});
    money.moneyGoal = label(plate, "", text::heading.aligned(Align::left), {.at = {92, 0}, .size = {160, 38}});
    image(plate, "icons/coin", {.at = {-222, 0}, .size = {60, 60}});
    image(plate, "meta/trophy", {.at = {222, 2}, .scale = 0.36f});
    game.barMoney = money;
}

// The sign takes the clock's place, and giving up that of the paytable's button.
void addLastSpin(ChallengeGame& game) {
    // At 226 x 78 the sign is a little larger than the clock's plate of 220 x 74, so it covers the
    // plate fully when shown in its place.
    Object& sign = hiddenGroup(*game.bars, "Last spin", {.at = clockAt});
    Object& plate = image(sign, style::cancel.plate, {.size = {226, 78}}).object();
    caption(plate, say::lastSpin, text::prize.sized(30), {.at = {0, 4}, .size = {196, 46}});
    pulse(plate, 0.05f, 0.6s);
    game.lastSpin = sign;

    game.buttonGiveUp =
        button(*game.bars, "B_GiveUp", style::plain, say::giveUp, {.at = {564, topBarY}, .size = {140, 66}})
            .onTap(game, &ChallengeGame::B_GiveUp);
    // Hidden through its object after it is built, since `button` gives a visible one.
    game.buttonGiveUp->object().hide();
}

// The panel with its captions and button hangs under `body`, which has the enter and exit effect.
// The sum and the time hang on the root instead, so they don't move with the panel and can be
// handled one by one.
void addIntroduction(ChallengeGame& game, Object& root) {
    Object& body = image(root, "ui/panel", {.at = {0, -16}, .size = {820, 540}}).object();
    game.back2 = body.add<EnterAndExitEffect>();
    game.back2->toAnimationPosition = {0, -120, 0};
    ribbon(body, say::challenge, {.at = {0, 256}});
    rays(body, palette::gold.withAlpha(0.45f), {.at = {-220, 60}, .size = {330, 330}});
    bob(image(body, "meta/trophy", {.at = {-220, 60}, .scale = 1.15f}).object());
    caption(body, say::goal, text::body.sized(28), {.at = {140, 172}, .size = {420, 38}});
    caption(body, say::time, text::body.sized(28), {.at = {140, 42}, .size = {420, 38}});
    caption(body, say::rule, text::note.sized(22), {.at = {0, -100}, .size = {720, 32}});
    Button& start = button(body, "StarChallenge", style::confirm, words::start, {.at = {0, -184}, .size = {300, 88}});
    pulse(start.onTap(game, &ChallengeGame::StarChallenge).object(), 0.04f);
    game.buttonCollect = start.object();

    // Root coordinates: y = 98 is 114 within the panel, whose center is at -16, and so lies below
    // the caption at 172. If the panel is moved, this amount and the time must be moved by hand.
    game.goalText = amount(root, "icons/coin", "", {.at = {140, 98}, .size = {320, 72}}, text::prize);
    // The parent holds both the icon and the label, so the game can move or hide the amount as one
    // piece, while `goalText` serves to write the number.
    game.goal3 = game.goalText->object().parent();
    const Label& time =
        amount(root, "meta/stopwatch", challengeTimeText(), {.at = {140, -32}, .size = {220, 72}}, text::prize);
    game.time = time.object().parent();
}

// `numbers[0]` shows "1" and `numbers[2]` shows "3", so a countdown goes through the array from
// its end. All lie on the same spot and start hidden; one is meant to be seen at a time.
void addCount(ChallengeGame& game, Object& root) {
    for (std::size_t index = 0; index < game.numbers.size(); ++index) {
        Object& number = hiddenGroup(root, "Count");
        glow(number, palette::gold.withAlpha(0.6f), {.size = {320, 320}});
        label(number, std::to_string(index + 1), text::prize.sized(190), {.size = {260, 260}});
        game.numbers[index] = number;
    }
}

Object& winPopup(PopUpFinishChallenge& finish) {
    const Popup panel = popup(finish.object(), "You win", say::won, {.at = {0, -16}, .size = {700, 560}});
    rays(panel.body, palette::gold.withAlpha(0.6f), {.at = {0, 80}, .size = {420, 420}});
    bob(image(panel.body, "meta/trophy", {.at = {0, 86}, .scale = 1.25f}).object());
    particles(panel.body, fx::twinkles({420, 260}), {0, 80});
    amount(panel.body, "icons/coin", std::to_string(Challenges::prize), {.at = {0, -88}, .size = {300, 72}},
           text::prize);
    // One tap does both: it collects the prize and then leaves the challenge, registered in that
    // order. The back key does the same, so a player can't leave this way without collecting.
    button(panel.body, "ButtonCollectWin", style::confirm, words::collect, {.at = {0, -190}, .size = {300, 88}})
        .onTap(finish, &PopUpFinishChallenge::ButtonCollectWin)
        .onTap(finish, &PopUpFinishChallenge::B_ExitChallenge)
        .alsoOnBack();
    // On the root and after the body, so the confetti falls in front of the panel.
    particles(panel.root, fx::confetti());
    return panel.root;
}

Object& losePopup(PopUpFinishChallenge& finish) {
    const Popup panel = popup(finish.object(), "You lose", say::lost, {.at = {0, -16}, .size = {980, 540}});
    glow(panel.body, palette::pink.withAlpha(0.5f), {.at = {-305, 20}, .size = {380, 420}});
    // Hidden portraits in pose 2, one for each rival and all in the same place, so the one of the
    // current rival can be shown. The balloon's tail, turned by -90 degrees at its left edge,
    // points to it.
    finish.theCharacter = rivalPortraits(panel.body, 2, {.at = {-305, 16}});

    Object& balloon = image(panel.body, "ui/balloon", {.at = {145, 112}, .size = {570, 150}}).object();
    image(balloon, "ui/balloon_tail", {.at = {-294, -8}}).object().rotation.z = -90;
    finish.descriptionYouLose = label(balloon, "", text::speech.sized(30), {.size = {510, 112}});
    challengeTerms(panel.body, {.at = {145, -40}, .size = {570, 100}});

    // The answers are grouped so that a single call hides them both. They take x from -280 to 280
    // around the group's center, within the 570 of the plate above.
    Object& answers = group(panel.body, "Answers", {.at = {145, -170}});
    button(answers, "B_ExitChallenge", style::plain, say::leave, {.at = {-165, 0}, .size = {230, 84}})
        .onTap(finish, &PopUpFinishChallenge::B_ExitChallenge)
        .alsoOnBack();
    button(answers, "B_ButtonRematch", style::confirm, say::rematch, {.at = {125, 0}, .size = {310, 84}})
        .onTap(finish, &PopUpFinishChallenge::B_ButtonRematch);

    // Stands where the answers are and starts hidden. When `rematchAccepted` fires, the two change
    // places, so the buttons can't be tapped a second time while the rematch is being prepared.
    Object& waiting = caption(panel.body, say::getReady, text::prize.sized(56), {.at = {145, -170}, .size = {520, 76}});
    pulse(waiting, 0.08f, 0.5s);
    waiting.hide();
    finish.rematchAccepted.subscribe(answers, &Object::hide);
    finish.rematchAccepted.subscribe(waiting, &Object::show);
    return panel.root;
}

// The order of the children is the order in which they cover each other: the blocker over the
// machine, the two ends over the blocker, and the pop-up about missing coins, which a rematch may
// call for, on top.
void addEnds(ChallengeGame& game, Object& root) {
    auto& finish = group(root, "Finish").add<PopUpFinishChallenge>();
    finish.touchBlocker = blocker(finish.object(), "Blocker");
    finish.touchBlocker->hide();
    finish.youWinPopUp = winPopup(finish);
    finish.youLosePopUp = losePopup(finish);
    finish.needMoreMoney = needMoreMoneyPopup(finish.object());
    game.popFinishChallenge = finish;
}

}  // namespace

// `bars` must be set before the three calls that build into it, and the clock must come before the
// money bar. The backdrop comes first so that everything else is drawn over it, and the ends come
// last to cover the rest.
void buildChallengePanel(Object& root) {
    auto& game = root.add<ChallengeGame>();
    game.back = shade(root, "Backdrop");
    game.bars = group(root, "Bars");
    addClock(game);
    addMoneyBar(game);
    addLastSpin(game);
    addIntroduction(game, root);
    addCount(game, root);
    addEnds(game, root);
}

}  // namespace vellorin
