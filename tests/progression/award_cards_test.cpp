/*
 * Plays card effects on the award screen by running time forward, then checks which objects are
 * left visible. Both tests depend on the durations passed to run(), so a change to an effect's
 * timing must be matched here.
 */
#include "progression/chests/award_cards.h"

#include "support/profile_test.h"

namespace vellorin {
namespace {

using AwardCards = ProfileTest;

TEST_F(AwardCards, AFlyingCardGivesWayToTheNextUnlessItOnlyRisesOrIsHidden) {
    Object& start = spawn([](Object&) {});
    Object& rest = spawn([](Object& pose) { pose.position = {0, 100}; });
    Object& next = spawn([](Object& card) { card.hide(); });
    Object& card = spawn<CardChestEffect>([&](CardChestEffect& flight) {
                       flight.poses = {start, rest, rest};
                       flight.nextCard = next;
                       // A card that only rises stays at its last pose, y = 100, and does not
                       // bring up nextCard.
                       flight.onlyUp = true;
                   }).object();
    run(3s);
    EXPECT_TRUE(card.activeSelf());
    EXPECT_FLOAT_EQ(card.position.y, 100);

    card.get<CardChestEffect>()->ActiveCard();
    run(0.4s);
    // Hiding the card in mid-flight stops the handover for good, however long the wait.
    card.hide();
    run(3s);
    EXPECT_FALSE(next.activeSelf());

    card.show();
    // The handover must fall between 1.7 and 1.9 seconds after the card is shown again.
    run(1.7s);
    EXPECT_FALSE(next.activeSelf());
    run(0.2s);
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(card.activeSelf());
}

TEST_F(AwardCards, AFrameThatWasNotPickedClosesWithoutRunningItsList) {
    for (const auto close : {&CardBonusDiario::b_CloseCard, &CardBonusDiario::RemoveEffect}) {
        int runs = 0;
        auto& frame = spawn<CardBonusDiario>();
        frame.turned.subscribe(frame, [&] { ++runs; });
        (frame.*close)();
        run(0.6s);
        EXPECT_FALSE(frame.object().activeSelf());
        // Both ways hide the frame, but b_CloseCard also raises turned, exactly once.
        EXPECT_EQ(runs, close == &CardBonusDiario::b_CloseCard ? 1 : 0);
    }
}

}  // namespace
}  // namespace vellorin
