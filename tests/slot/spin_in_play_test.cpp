#include "slot/spin_in_play.h"

#include <gtest/gtest.h>

#include "slot/owed_features.h"

namespace vellorin {
namespace {

// The first prepared grid, as the store holds it after the bet, the record and the two flags.
constexpr std::string_view firstGrid =
    "Guinda Bonus Bonus Guinda Guinda Naranja Naranja Naranja Guinda Jota Guinda Guinda Jota Jota Guinda";

std::string record(std::string_view head, std::string_view grid = firstGrid) {
    return std::string(head) + " " + std::string(grid);
}

TEST(StoredSpin, AStoredSpinReadsBackAsItWasKept) {
    const std::optional<SpinInPlay> spin = SpinInPlay::read(record("5 2 1 0"));
    ASSERT_TRUE(spin);
    EXPECT_EQ(spin->multiplier, 5);
    EXPECT_EQ(spin->record, 2);
    EXPECT_TRUE(spin->free);
    EXPECT_FALSE(spin->themed);
    EXPECT_EQ(spin->grid[1][3], symbol::Guinda);
    EXPECT_EQ(spin->text(), record("5 2 1 0"));
}

// What a damaged store may hold in place of a spin, which would pay what no spin showed.
TEST(StoredSpin, WhatNoSpinCanHaveStoredReadsAsNoSpin) {
    const std::string wilds = "Wild Wild Wild Wild Wild Wild Wild Wild Wild Wild Wild Wild Wild Wild Wild";
    for (const std::string& text : {
             std::string(),
             record("7 0 0 0"),                                                  // no such bet
             record("1 " + std::to_string(OwedFeatures::recordCount) + " 0 0"),  // no such record
             record("1 0 2 0"),                                                  // a flag that is neither
             record("1 0 0 0", "Guinda Bonus Bonus Guinda Guinda Naranja Naranja Naranja Guinda Jota Guinda"),
             record("1 0 0 0") + " Q",
             record("1 0 0 0",
                    "Guinda Bonus Bonus Guinda Guinda Naranja Naranja Naranja Guinda Jota Guinda Guinda "
                    "Jota Jota Pera"),
             record("1 0 0 0", wilds),  // no prepared grid
             record("1 0 0 0",
                    "Wild Bonus Bonus Guinda Guinda Naranja Naranja Naranja Guinda Jota Guinda Guinda "
                    "Jota Jota Guinda"),  // a wild where no scenery has turned one
         }) {
        EXPECT_FALSE(SpinInPlay::read(text)) << text;
    }
    // The theme's scenery turns symbols wild on a prepared grid.
    EXPECT_TRUE(SpinInPlay::read(record("1 0 0 1",
                                        "Wild Bonus Bonus Guinda Guinda Naranja Naranja Naranja Guinda "
                                        "Jota Guinda Guinda Jota Jota Guinda")));
}

}  // namespace
}  // namespace vellorin
