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

// The scenery follows the grid, as its kind and numbers. A record from before it was kept has none. One that no visit
// can have shown reads as none, and the spin stays.
TEST(StoredSpin, TheSceneryItWasPaidUnderReadsBackUnlessNoVisitCanHaveShownIt) {
    const auto sceneryOf = [](const std::string& text) { return SpinInPlay::read(text).value().scenery; };
    EXPECT_EQ(sceneryOf(record("1 0 0 0")), "");
    for (const std::string_view scenery : {
             "cells -1 -1 2 -1 -1 -1 -1 -1 -1 -1 0 -1 -1 -1 1",
             "lights 0 1 7 5 0",   // dark, seven spins to go
             "lights 0 0 10 5 0",  // the dark phase over, before the light is chosen
             "lights 1 0 10 3 2",  // lit over reels 3 and 4, three spins to go
             "fires 3 -1 4 -1 -1 4",
             "bubbles -1 3 -1 0 -1",
         }) {
        EXPECT_EQ(sceneryOf(record("1 0 0 0") + " " + std::string(scenery)), scenery);
        EXPECT_EQ(SpinInPlay::read(record("1 0 0 0") + " " + std::string(scenery))->text(),
                  record("1 0 0 0") + " " + std::string(scenery));
    }
    for (const std::string_view scenery : {
             "Q",
             "cells -1 -1 3 -1 -1 -1 -1 -1 -1 -1 0 -1 -1 -1 1",  // a life longer than a cell's
             "cells -1 -1 2 -1",                                 // too few cells
             "lights 1 1 7 5 0",                                 // lit in the dark phase
             "lights 0 1 11 5 0",                                // a dark phase longer than there is
             "lights 1 0 10 3 4",                                // no light over reel 5 and a sixth
             "fires 3 2 4 -1 -1 4",                              // three reels burning
             "fires 3 -1 4 -1 -1 2",                             // fires lit together that burn unlike
             "fires 0 -1 -1 -1 -1 -1",                           // no stop goes without a fire for 0
             "bubbles -1 5 -1 0 -1",                             // a stop past the top
             "bubbles -1 3 -1 0 x",
         }) {
        EXPECT_EQ(sceneryOf(record("1 0 0 0") + " " + std::string(scenery)), "") << scenery;
    }
}

}  // namespace
}  // namespace vellorin
