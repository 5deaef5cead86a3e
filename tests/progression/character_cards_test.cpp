/*
 * Checks how character cards are won, kept, dealt and shown. Cards won through the profile are
 * stored as a level under the card's name and a place under name plus "_order", and relaunch()
 * makes the profile rebuild its list from those keys. Hands and single cards come from
 * CharactersManager by chance, so those tests repeat the deal and check what must hold for all of
 * them.
 */
#include <climits>

#include "progression/characters/character_card_award.h"
#include "progression/characters/characters_manager.h"
#include "scenes/roster.h"
#include "support/profile_test.h"

namespace vellorin {
namespace {

using enum QualityCardCharacter;
using testing::ElementsAre;
using CharacterCardsTest = ProfileTest;

// Keeps the order of the list, which the ElementsAre checks rely on.
std::vector<std::string> namesOf(const CardList& cards) {
    std::vector<std::string> names;
    for (const auto& card : cards) names.push_back(card->m_nameCard);
    return names;
}

TEST_F(CharacterCardsTest, WonCardsTheirLevelsAndTheMainOneOutlastTheRun) {
    // A repeated card raises its level and takes no new place: Trevor ends at level 3 with order
    // 0, and Leo still gets order 2.
    for (const char* name : {"Trevor", "Gina", "Trevor", "Leo", "Trevor"}) profile().NewCharacter(card(name));
    EXPECT_TRUE(profile().IsMainCharacter("Trevor"));
    profile().SetMainCharacter("Leo");
    // A name that is not among the cards held leaves Leo as the main character.
    profile().SetMainCharacter("Nobody");
    relaunch();

    EXPECT_EQ(store.values, (PreferenceMap{{"Trevor", 3},
                                           {"Trevor_order", 0},
                                           {"Gina", 1},
                                           {"Gina_order", 1},
                                           {"Leo", 1},
                                           {"Leo_order", 2},
                                           {"MainCharacter", "Leo"}}));
    EXPECT_TRUE(profile().IsMainCharacter("Leo"));
    EXPECT_TRUE(profile().FindCharacterOfSilver());
    EXPECT_EQ(profile().CheckIfIAlreadyHaveTheCaracterAndHisLevel(card("Trevor")), 3);
    EXPECT_EQ(profile().CheckIfIAlreadyHaveTheCaracterAndHisLevel(card("Kit")), 0);
    EXPECT_THAT(namesOf(profile().getCharactersThatIHave()), ElementsAre("Gina", "Leo", "Trevor"));
    // The list read back does not follow the stored places. After this call it agrees with the
    // _order keys 0, 1 and 2.
    profile().OrderListCharactersThatIHave();
    EXPECT_THAT(namesOf(profile().getCharactersThatIHave()), ElementsAre("Trevor", "Gina", "Leo"));
}

TEST_F(CharacterCardsTest, AFallbackMainCharacterIsNeverStored) {
    // Asking for the main character with no cards held puts a bronze one in the list, yet the
    // store must stay empty.
    EXPECT_EQ(profile().MainCurrentCharacter()->m_qualityCard, bronze);
    EXPECT_EQ(profile().getCharactersThatIHave().size(), 1u);
    EXPECT_TRUE(prefs().all().empty());

    prefs().setInt("Ralph", 2);
    // Carrie is named as main but not held, so Ralph stands in for her. The stored name must
    // survive that.
    prefs().setString("MainCharacter", "Carrie");
    relaunch();
    EXPECT_TRUE(profile().IsMainCharacter("Ralph"));
    EXPECT_EQ(prefs().getString("MainCharacter"), "Carrie");
}

TEST_F(CharacterCardsTest, TheGoldGiftsAreFourCardsOfTheRoster) {
    // Gifts 1 to 4 each give a card, in this order, while 0 and 5 give none.
    for (int gift = 0; gift <= 5; ++gift) profile().PayCharacterGold(GiftsForYou{gift});
    EXPECT_THAT(namesOf(profile().getCharactersThatIHave()), ElementsAre("Rebecca", "Lucanto", "Trevor", "Carrie"));
}

TEST_F(CharacterCardsTest, ACopyShowsItsCardAndWorksOutItsSalary) {
    auto& award = spawn<CharacterCardAward>([](CharacterCardAward& built) {
        built.object().add<Image>();
        built.imagenDelPersonaje = built.object().addChild().add<Image>();
    });
    // Salaries grow with quality and level, and a level of INT_MAX must stop at the limit of an
    // int and not wrap round.
    const struct {
        QualityCardCharacter quality;
        int level, coins, diamonds;
        const char* frame;
    } cases[] = {{bronze, 1, 250, 1, "cards/bronze"},
                 {silver, 3, 1000, 6, "cards/silver"},
                 {gold, 4, 2500, 12, "cards/gold"},
                 {diamont, 2, 4500, 8, "cards/diamond"},
                 {gold, INT_MAX, INT_MAX, INT_MAX, "cards/gold"}};
    // The same source and the same award serve all the cases, so each copy must replace the salary
    // and the frame left by the one before.
    CharacterCard& source = card("Dante Hugh");
    for (const auto& each : cases) {
        source.m_qualityCard = each.quality;
        source.m_levelOfCard = each.level;
        award.CopyCharacter(source);
        EXPECT_EQ(award.m_currentCoinsSalary, each.coins);
        EXPECT_EQ(award.m_currentDiamontSalary, each.diamonds);
        EXPECT_EQ(award.object().get<Image>()->picture, Picture(each.frame));
    }
    EXPECT_EQ(award.imagenDelPersonaje->picture, Picture("characters/dante_hugh_0"));
}

TEST_F(CharacterCardsTest, HandsAreFullDistinctAndOfOneQuality) {
    for (int deal = 0; deal < 20; ++deal) {
        for (const auto quality : {bronze, silver, gold}) {
            // The first three bronze hands come from the welcome pool and the rest from the
            // ordinary one.
            const CardList hand = CharactersManager::instance->GiveMeCards(quality, quality == bronze && deal < 3);
            const auto names = namesOf(hand);
            // A name dealt twice would shrink the set below 5 or 3.
            EXPECT_EQ(std::set(names.begin(), names.end()).size(), quality == bronze ? 5u : 3u);
            for (const auto& dealt : hand) EXPECT_EQ(dealt->m_qualityCard, quality);
        }
    }
}

TEST_F(CharacterCardsTest, ACardKeptOutOfTheWelcomePoolIsNotDealtThere) {
    card("Wanda").dontInitialCharacter = true;
    // Loads the characters again now that the flag is set. The hand of five must then be exactly
    // the five names below, in any order.
    CharactersManager::instance->LoadCharacters();
    EXPECT_THAT(namesOf(CharactersManager::instance->GiveMeCards(bronze, true)),
                testing::UnorderedElementsAre("Gina", "Calvin", "Kit", "Dante Hugh", "Bryanna"));
}

// One deal in 216 repeats after two redraws, where one in 36 would after a single one.
TEST_F(CharacterCardsTest, ASingleBronzeCardSeldomRepeats) {
    int repeats = 0;
    Ref<CharacterCard> last;
    for (int deal = 0; deal < 4000; ++deal) {
        const auto dealt = CharactersManager::instance->GiveBronzeCharacter();
        // The exchange stores the new card and hands back the one before it for comparison. The
        // first deal meets an empty Ref and counts as no repeat.
        repeats += std::exchange(last, dealt) == dealt;
    }
    // About 4000 / 216 = 19 repeats are expected. With a single redraw there would be about 4000 /
    // 36 = 111, well above the upper bound.
    EXPECT_THAT(repeats, testing::AllOf(testing::Gt(3), testing::Lt(50)));
}

TEST_F(CharacterCardsTest, EveryRivalIsADifferentCardOfTheRoster) {
    std::set<const PictureInfo*> cards, rivals;
    for (const auto& each : profile().getAllCharacters()) {
        // Compares pictures by the address of their info, so 18 entries mean that no two cards
        // share a picture.
        cards.insert(each->m_mainImage.info());
        EXPECT_EQ(std::ssize(each->m_myPowerUps), each->m_howManyPowerApps);
    }
    for (int rival = 1; rival <= Challenges::rivalCount; ++rival) rivals.insert(Picture(rivalPicture(rival)).info());
    EXPECT_EQ(cards.size(), 18u);
    EXPECT_EQ(rivals, cards);
}

}  // namespace
}  // namespace vellorin
