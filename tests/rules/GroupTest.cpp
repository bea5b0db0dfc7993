// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A group on the value: its walk through the links, the span of its
// positions and the shift that takes it inside the table.
#include "GridPuzzle.h"

#include "rules/Group.h"

#include <gtest/gtest.h>

#include <vector>

namespace tasselio::test {
namespace {

using Pieces = std::vector<PieceIndex>;

// A 3 x 2 puzzle whose top row and left column are joined:
//   0 - 1 - 2
//   |
//   3   4   5
void joinLShape(GridPuzzle& g) {
    g.link(0, sideRight, 1);
    g.link(1, sideRight, 2);
    g.link(0, sideBottom, 3);
}

TEST(GroupTest, TheWalkTakesEveryLinkedPieceBreadthFirst) {
    struct Case {
        std::int32_t from;
        Pieces group;
    };
    // Each member's right, left, top and bottom neighbour in that order.
    for (const Case& c :
         {Case{0, {0, 1, 3, 2}}, Case{1, {1, 2, 0, 3}}, Case{3, {3, 0, 1, 2}}, Case{4, {4}}}) {
        SCOPED_TRACE(c.from);
        GridPuzzle g(10, 3, 2);
        joinLShape(g);
        EXPECT_EQ(groupOf(g.m, c.from), c.group);
    }
}

// A link held at one end still leads there; a loop is walked once.
TEST(GroupTest, TheWalkFollowsOneSidedLinksAndVisitsALoopOnce) {
    GridPuzzle g(10, 2, 2);
    g.link(0, sideRight, 1);
    g.link(1, sideBottom, 3);
    g.link(3, sideLeft, 2);
    g.link(2, sideTop, 0);
    EXPECT_EQ(groupOf(g.m, 0), (Pieces{0, 1, 2, 3}));
    GridPuzzle oneSided(10, 2, 1);
    oneSided.piece(1).links[sideLeft] = 0;
    EXPECT_EQ(groupOf(oneSided.m, 1), (Pieces{1, 0}));
    EXPECT_EQ(groupOf(oneSided.m, 0), (Pieces{0}));
}

TEST(GroupTest, TheBoundsSpanTheMembersPositions) {
    GridPuzzle g(10, 3, 2);
    joinLShape(g);
    g.lay(0, -20, 30);
    g.lay(1, 20, 30);
    g.lay(2, 60, 30);
    g.lay(3, -20, 70);
    const GroupBounds bounds = boundsOf(g.m, groupOf(g.m, 1));
    EXPECT_FALSE(bounds.empty);
    EXPECT_EQ(bounds.minX, -20);
    EXPECT_EQ(bounds.maxX, 60);
    EXPECT_EQ(bounds.minY, 30);
    EXPECT_EQ(bounds.maxY, 70);
    // Positions away from 0 on one side only keep 0 out of the span.
    const GroupBounds right = boundsOf(g.m, Pieces{1, 2});
    EXPECT_EQ(right.minX, 20);
    const GroupBounds left = boundsOf(g.m, Pieces{0, 3});
    EXPECT_EQ(left.maxX, -20);
    EXPECT_TRUE(boundsOf(g.m, Pieces{}).empty);
}

// A table of 500 x 400 whose view lies 100 across and 50 down; boxes of 60.
TEST(GroupTest, TheShiftTakesTheWholeSpanInsideAndNothingMovesForNoPieces) {
    struct Case {
        std::int32_t minX, maxX, minY, maxY;
        Offset shift;
    };
    const TableArea area{100, 50, 500, 400};
    for (const Case& c : {Case{-100, 300, -50, 100, {0, 0}}, Case{-120, 200, 0, 100, {20, 0}},
                          Case{0, 360, 0, 300, {-20, -10}}, Case{-110, 0, -60, 0, {10, 10}}}) {
        SCOPED_TRACE(testing::Message()
                     << c.minX << ".." << c.maxX << ", " << c.minY << ".." << c.maxY);
        GridPuzzle g(10, 2, 1);
        GroupBounds bounds;
        bounds.widen(c.minX, c.minY);
        bounds.widen(c.maxX, c.maxY);
        EXPECT_EQ(shiftIntoTable(g.m, area, bounds), c.shift);
    }
    GridPuzzle g(10, 2, 1);
    EXPECT_EQ(shiftIntoTable(g.m, area, GroupBounds{}), Offset{});
}

TEST(GroupTest, ASpanFitsATableAtLeastItsWidthAndHeightPlusABox) {
    struct Case {
        std::int32_t width, height;
        bool fits;
    };
    // Positions spread 200 across and 100 down: boxes of 60 need 260 x 160.
    for (const Case& c : {Case{260, 160, true}, Case{259, 160, false}, Case{260, 159, false}}) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        GridPuzzle g(10, 2, 1);
        GroupBounds bounds;
        bounds.widen(-50, 10);
        bounds.widen(150, 110);
        EXPECT_EQ(fitsOnTable(g.m, TableArea{0, 0, c.width, c.height}, bounds), c.fits);
    }
}

TEST(GroupTest, MovingAGroupMovesEveryMemberAlike) {
    GridPuzzle g(10, 3, 2);
    joinLShape(g);
    g.lay(0, 0, 0);
    g.lay(1, 40, 0);
    g.lay(4, 300, 300);
    moveGroup(g.m, Pieces{0, 1}, {5, -7});
    EXPECT_EQ(g.piece(0).x, 5);
    EXPECT_EQ(g.piece(0).y, -7);
    EXPECT_EQ(g.piece(1).x, 45);
    EXPECT_EQ(g.piece(4).x, 300);
}

} // namespace
} // namespace tasselio::test
