// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Link helpers, the tolerance test, random numbers and the piece geometry.
#include "model/PieceLinks.h"
#include "model/PuzzleGeometry.h"
#include "model/Random.h"
#include "model/Tolerance.h"

#include <gtest/gtest.h>

#include <vector>

namespace tasselio {
namespace {

// Checks the small model helpers on values worked out by hand, so a failure points to one
// function. The link tests share a fixture that GoogleTest builds afresh for each test, so links
// set in one never reach the next. Its join writes both directions of a left-right pair, while top
// and bottom links are set by hand where a test needs them. The tolerance, random and geometry
// tests build what they need themselves.
struct LinkFixture : ::testing::Test {
    std::vector<PieceRecord> pieces = std::vector<PieceRecord>(4);
    // a on the left of b: a's right link is b and b's left link is a.
    void join(int a, int b) {
        pieces[a].links[sideRight] = std::int16_t(b);
        pieces[b].links[sideLeft] = std::int16_t(a);
    }
};

TEST_F(LinkFixture, JoinedPiecesAreLinkedBothWaysUntilUnlinked) {
    join(0, 1);
    EXPECT_EQ(isLinkedTo(pieces, 0, 1), 1);
    EXPECT_EQ(isLinkedTo(pieces, 1, 0), 1);
    // The pieces are named in the reverse of the joining order: the join must be found from either
    // end, here through piece 1's left link.
    unlinkPieces(pieces, 1, 0);
    EXPECT_EQ(isLinkedTo(pieces, 0, 1), 0);
    EXPECT_EQ(isLinkedTo(pieces, 1, 0), 0);
    EXPECT_EQ(hasLinks(pieces, 0), 0);
    EXPECT_EQ(hasLinks(pieces, 1), 0);
}

TEST_F(LinkFixture, UnlinkKeepsOtherJoins) {
    join(0, 1);
    pieces[1].links[sideBottom] = 2;
    pieces[2].links[sideTop] = 1;
    unlinkPieces(pieces, 0, 1);
    EXPECT_EQ(hasLinks(pieces, 0), 0);
    EXPECT_EQ(hasLinks(pieces, 1), 1);
    EXPECT_EQ(pieces[1].links[sideBottom], 2);
    EXPECT_EQ(pieces[2].links[sideTop], 1);
}

TEST_F(LinkFixture, UnlinkClearsTheOppositeSideEvenWhenItDoesNotPointBack) {
    pieces[0].links[sideTop] = 3;
    pieces[3].links[sideBottom] = 2; // inconsistent on purpose
    // Piece 0's top link names 3, but 3's bottom link names 2. Both sides must still end at -1,
    // the value of a side with no neighbour.
    unlinkPieces(pieces, 0, 3);
    EXPECT_EQ(pieces[0].links[sideTop], -1);
    EXPECT_EQ(pieces[3].links[sideBottom], -1);
}

TEST(Tolerance, BoundsAreInclusive) {
    struct Case {
        int value, reference, tolerance, expected;
    };
    // The last two rows guard the ends of the 32-bit range. INT32_MIN minus INT32_MAX, wrapped to
    // 32 bits, is 1, which would wrongly pass a tolerance of 5.
    for (auto c : std::vector<Case>{{110, 100, 10, 1},
                                    {90, 100, 10, 1},
                                    {111, 100, 10, 0},
                                    {89, 100, 10, 0},
                                    {100, 100, 0, 1},
                                    {101, 100, 0, 0},
                                    {99, 100, 0, 0},
                                    {INT32_MAX, INT32_MAX - 1, 1, 1},
                                    {INT32_MIN, INT32_MAX, 5, 0}})
        EXPECT_EQ(withinTolerance(c.value, c.reference, c.tolerance), c.expected)
            << c.value << " " << c.reference << " " << c.tolerance;
}

TEST(Random, BelowZeroDoesNotDrawAndBelowOneIsAlwaysZero) {
    RandomSource a, b;
    EXPECT_EQ(randomBelow(a, 0), 0);
    EXPECT_EQ(randomBelow(a, 17), randomBelow(b, 17)); // a did not advance on n == 0
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(randomBelow(a, 1), 0);
}

TEST(Random, SameSecondSameSequenceAndValuesInRange) {
    RandomSource a, b, c;
    seedRandom(a, 1'800'000'000);
    seedRandom(b, 1'800'000'000);
    seedRandom(c, 1'800'000'001);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int va = randomBelow(a, 5000);
        EXPECT_EQ(va, randomBelow(b, 5000));
        EXPECT_GE(va, 0);
        EXPECT_LT(va, 5000);
        // The |= operator evaluates its right side each time, so c draws once per round like a and
        // b. One differing draw is enough.
        differs |= va != randomBelow(c, 5000);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, AllResiduesAppear) {
    RandomSource r;
    seedRandom(r, 42);
    std::vector<int> seen(4, 0);
    for (int i = 0; i < 4000; ++i)
        ++seen[randomBelow(r, 4)];
    // An even spread gives 1000 of each value, so 800 leaves room for chance, and the fixed seed
    // makes the outcome repeatable.
    for (int n : seen)
        EXPECT_GT(n, 800);
}

TEST(Geometry, MultiplesFollowTheSizeUnit) {
    PuzzleGeometry g;
    EXPECT_EQ(g.sizeUnit, 15);
    EXPECT_EQ(g.pieceSize, 60);
    EXPECT_EQ(g.sizeUnit6, 90);
    g.setSizeUnit(8);
    EXPECT_EQ((std::vector<int>{g.sizeUnit2, g.sizeUnit3, g.pieceSize, g.sizeUnit5, g.sizeUnit6}),
              (std::vector<int>{16, 24, 32, 40, 48}));
    EXPECT_EQ(g.pieceBox, (Rect{0, 0, 48, 48}));
}

TEST(Geometry, PictureCellsIncludeTheTabMargins) {
    PuzzleGeometry g;
    g.setSizeUnit(10);
    g.nx = 3;
    g.ny = 2;
    g.total = 6;
    EXPECT_EQ(g.rowOf(4), 1);
    EXPECT_EQ(g.columnOf(4), 1);
    EXPECT_EQ(g.pictureCell(4), (Rect{30, 30, 90, 90})); // starts at (3u, 3u), body at (4u, 4u)
    // The first cell starts one unit outside the picture: 0 - 10 = -10, and six units further is
    // 50.
    EXPECT_EQ(g.pictureCell(0), (Rect{-10, -10, 50, 50}));
}

} // namespace
} // namespace tasselio
