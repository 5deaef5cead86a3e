/*
 * Checks how a session, a difficulty step and a character turn into lists of grids, and how thirty
 * grids are then drawn from such a list. Lists hold pointers into the catalogue, so most tests
 * translate them to names and compare those, order included. Expected lists are built from plain
 * numbered names and then edited for the character at hand. The draw test stays with the pointers
 * and replays each cut on a copy of the pool.
 */
#include "results/result_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "results/catalogue.h"
#include "results/grid_names.h"

namespace vellorin {
namespace {

using Names = std::vector<std::string>;

const Names wildGroup = {"Calvin", "Kit", "Bambi", "Gary", "Trevor", "Carrie"};
const Names bonusGroup = {"Wanda", "Gina", "Debora Mehora", "Ralph", "Carlotta", "Rebecca"};
const Names freeGroup = {"Dante Hugh", "Bryanna", "Percy", "Leo", "Roger", "Lucanto"};
// Matching is exact: "kit" differs from "Kit" by case alone and so earns nothing.
const Names strangers = {"kit", ""};

// Looks grids up by address, not content, so a list must point at the catalogue's own grids; at()
// throws for a pointer to a copy.
Names namesOf(const GridList& list) {
    std::map<const Grid*, std::string> nameOf;
    for (const auto& [name, grid] : catalogue().grids()) nameOf[&grid] = name;
    Names names;
    for (const Grid* grid : list) names.push_back(nameOf.at(grid));
    return names;
}

// Family by family, thirty names each: spin 8 of family 2 lands at position 30 + 8 = 38, counted
// from 1.
Names plainSpins(int firstFamily, int lastFamily) {
    Names names;
    for (int family = firstFamily; family <= lastFamily; ++family) {
        for (int spin = 1; spin <= 30; ++spin) names.push_back(sessionGridName(family, spin));
    }
    return names;
}

TEST(ResultLists, EachSessionPlaysItsOwnFamilyButTheFifthAndSixthTradeTheirs) {
    int session = 0;
    // Index 4 must give family 6 and index 5 family 5; the other indexes give index + 1.
    for (int family : {1, 2, 3, 4, 6, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}) {
        EXPECT_EQ(namesOf(sessionBlock(session++)), plainSpins(family, family));
    }
}

TEST(ResultLists, DifficultyAndStepChooseTheTanda) {
    // For each step: facil, normal, hard, veryhard.
    const std::string_view tandas[] = {
        "3335", "2224", "5235", "1115", "5235", "1114", "2253", "3154", "4444", "5533",
        "1115", "1135", "5555", "4533", "5115", "1115", "1144", "5555", "4444", "5115",
    };
    // Pairs a stored group with its column above. Stored 0 reads column 2, so step 0 ("3335")
    // gives tanda 3; 4 and -1 fall back to column 0, as 3 does.
    const std::pair<int, std::size_t> columnOfStored[] = {{0, 2}, {1, 1}, {2, 3}, {3, 0}, {4, 0}, {-1, 0}};
    for (const auto& [stored, column] : columnOfStored) {
        const Results difficulty = difficultyOf(stored);
        int step = -1;
        for (std::string_view row : tandas) {
            step = nextStep(step);
            EXPECT_EQ(tandaOf(difficulty, step), row[column] - '0') << "group " << stored << ", step " << step;
        }
        EXPECT_EQ(nextStep(step), 20);
        EXPECT_FALSE(tandaOf(difficulty, 20));
        EXPECT_FALSE(tandaOf(difficulty, -3));
    }
    // Step 20 has no tanda but is still a stop on the way; the wrap to 0 comes after it, and
    // INT_MAX must wrap without overflowing.
    EXPECT_EQ(nextStep(20), 0);
    EXPECT_EQ(nextStep(INT_MAX), 0);
}

TEST(ResultLists, ATandaTakesTheBVariantUnlessTheCharacterEarnsThePlainGrid) {
    struct Place {
        std::size_t tanda, position;  // both counted from 1
    };
    // clang-format off
    const std::pair<Names, std::vector<Place>> plainFor[] = {
        {wildGroup,
         {{1, 15}, {1, 17}, {1, 39}, {1, 94}, {1, 112}, {1, 118}, {1, 119}, {2, 28}, {2, 61}, {3, 16}, {3, 20},
          {3, 97}, {3, 105}, {4, 1}, {4, 5}, {4, 6}, {4, 9}, {4, 17}, {4, 18}, {4, 19}, {4, 28}}},
        {bonusGroup,
         {{1, 18}, {1, 46}, {1, 104}, {2, 85}, {3, 13}, {3, 24}, {3, 129}, {3, 140}}},
        {{"Debora Mehora", "Ralph", "Carlotta", "Rebecca"},
         {{1, 28}, {1, 49}, {1, 105}, {3, 116}}},
        {{"Carlotta", "Rebecca"},
         {{1, 55}}},
        {freeGroup,
         {{1, 92}, {2, 34}, {3, 8}, {3, 133}, {3, 134}, {3, 135}, {3, 138}, {3, 139}}},
        {{"Bambi", "Gary", "Trevor", "Carrie"},
         {{1, 95}, {2, 62}}},
        {{"Percy", "Leo", "Roger", "Lucanto"},
         {{2, 54}}},
    };
    // clang-format on
    for (const Names& group : {wildGroup, bonusGroup, freeGroup, strangers}) {
        for (const std::string& character : group) {
            std::array expected = {plainSpins(1, 5), plainSpins(6, 10), plainSpins(11, 15), plainSpins(16, 20)};
            // One spin stands twice in a row here: position 38 already holds it, and the copy
            // takes 39. The copies go in before any suffix is added, because the positions in
            // plainFor count them.
            expected[0].insert(expected[0].begin() + 38, "resultSession2Spin8");
            expected[2].insert(expected[2].begin() + 116, "resultSession14Spin26");
            for (const auto& [earners, places] : plainFor) {
                // A character may be in several earner lists, and each list is judged alone: Ralph
                // keeps the plain grid at {1, 28} but gets the B at {1, 55}.
                if (std::ranges::count(earners, character) > 0) continue;
                for (const auto& [tanda, position] : places) expected[tanda - 1][position - 1] += 'B';
            }
            int tanda = 0;
            for (const Names& names : expected) EXPECT_EQ(namesOf(tandaGrids(++tanda, character)), names) << character;
        }
    }
}

TEST(ResultLists, TheFleecingTandaTeasesEachCharacterWithItsOwnLuck) {
    const std::tuple<Names, std::string, std::size_t> groups[] = {
        {wildGroup, "Wild", 120}, {bonusGroup, "Bonus", 120}, {freeGroup, "Free", 119}, {strangers, "", 109}};
    for (const auto& [characters, kind, size] : groups) {
        // Keys are the numbers after which the extras follow. Eleven extras on 109 grids make 120;
        // the free group lacks the "10" and has 119.
        std::map<int, Names> extras = {
            {6, {"3", "7", "6"}}, {32, {"2", "8", "5"}}, {60, {"1", "9", "4"}}, {93, {"", "10"}}};
        if (kind == "Free") extras[93].pop_back();
        if (kind.empty()) extras.clear();

        Names expected;
        for (int number = 1; number <= 109; ++number) {
            expected.push_back("resultDesplume" + std::to_string(number));
            for (const std::string& extra : extras[number]) expected.push_back("resultDesplume" + kind + extra);
        }
        ASSERT_EQ(expected.size(), size);
        for (const std::string& character : characters) EXPECT_EQ(namesOf(tandaGrids(5, character)), expected);
    }
}

TEST(ResultLists, ADrawCutsSixBlocksOfNeighboursOutOfThePool) {
    for (std::size_t poolSize : {30u, 31u, 150u}) {
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            GridList before = tandaGrids(4, "Kit");  // no grid stands in it twice
            before.resize(poolSize);
            GridList pool = before;
            Random random(seed);
            const GridList drawn = drawSession(pool, random);

            // The loop below moves in fives, so a length that is no multiple of five would run
            // past the end.
            ASSERT_EQ(drawn.size(), 30u);
            for (auto block = drawn.begin(); block != drawn.end(); block += 5) {
                // The search runs on what is left after earlier cuts, so grids on both sides of a
                // gap count as neighbours.
                const auto found = std::search(before.begin(), before.end(), block, block + 5);
                ASSERT_NE(found, before.end());
                // The tail may be drawn just when nothing else remains: a pool of 30 shrinks to 5
                // before the sixth cut, a pool of 31 to 6.
                EXPECT_TRUE(found + 5 != before.end() || before.size() == 5) << "the last five were drawn";
                before.erase(found, found + 5);
            }
            EXPECT_EQ(pool, before);
        }
    }
}

}  // namespace
}  // namespace vellorin
