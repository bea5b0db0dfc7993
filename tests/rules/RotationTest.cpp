// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Turning on the value: a loose piece in its box, a group about one member
// with its links, and the table's edge that refuses a group turn.
#include "GridPuzzle.h"

#include "rules/Rotation.h"

#include <gtest/gtest.h>

#include <vector>

namespace tasselio::test {
namespace {

using Links = std::array<std::int16_t, 4>;
using Pieces = std::vector<PieceIndex>;

// 0 at (100, y) joined to 1 on its right.
void layJoinedPair(GridPuzzle& g, std::int32_t y) {
    g.link(0, sideRight, 1);
    g.lay(0, 100, y);
    g.lay(1, 140, y);
}

TEST(RotationTest, ATurnWrapsRoundTheFourQuarters) {
    struct Case {
        std::uint8_t rotation;
        std::int32_t d;
        std::uint8_t turned;
    };
    for (const Case c : {Case{0, 1, 1}, Case{3, 1, 0}, Case{0, -1, 3}, Case{2, -1, 1}})
        EXPECT_EQ(turned(c.rotation, c.d), c.turned) << int(c.rotation) << " by " << c.d;
}

TEST(RotationTest, ALoosePieceTurnsInItsBoxAndComesToTheTop) {
    GridPuzzle g(10, 3, 1);
    g.lay(0, 100, 100);
    g.lay(2, 300, 100);
    turnSingle(g.m, g.mainTable, 0, 1);
    EXPECT_EQ(g.piece(0).rotation, 1);
    EXPECT_EQ(g.piece(0).x, 100);
    EXPECT_EQ(g.piece(0).y, 100);
    EXPECT_EQ(g.mainTable.tablePieces.values, (Pieces{2, 0}));
    for (int turn = 0; turn < 3; ++turn)
        turnSingle(g.m, g.mainTable, 0, 1);
    EXPECT_EQ(g.piece(0).rotation, 0);
    turnSingle(g.m, g.mainTable, 0, -1);
    EXPECT_EQ(g.piece(0).rotation, 3);
}

// 0 - 1 joined side by side, turned about either member.
TEST(RotationTest, AGroupTurnsAboutItsPivotWithItsLinks) {
    struct Case {
        const char* name;
        std::int32_t pivot, d;
        std::int32_t x0, y0, x1, y1;
        Links links0, links1;
        std::uint8_t rotation;
    };
    const Case cases[] = {
        // 1 comes below 0: 0's link moves from its right to its bottom.
        {"clockwise about 0", 0, 1, 100, 100, 100, 140, {-1, -1, -1, 1}, {-1, 0, -1, -1}, 1},
        {"anticlockwise about 0", 0, -1, 100, 100, 100, 60, {-1, 1, -1, -1}, {-1, -1, -1, 0}, 3},
        {"clockwise about 1", 1, 1, 140, 60, 140, 100, {-1, -1, -1, 1}, {-1, 0, -1, -1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridPuzzle g(10, 2, 1);
        layJoinedPair(g, 100);
        const Pieces group = c.pivot == 0 ? Pieces{0, 1} : Pieces{1, 0};
        ASSERT_TRUE(groupTurnFits(g.m, TableArea{0, 0, 420, 320}, group, c.pivot, c.d));
        turnGroup(g.m, group, c.pivot, c.d);
        EXPECT_EQ(g.piece(0).x, c.x0);
        EXPECT_EQ(g.piece(0).y, c.y0);
        EXPECT_EQ(g.piece(1).x, c.x1);
        EXPECT_EQ(g.piece(1).y, c.y1);
        EXPECT_EQ(g.links(0), c.links0);
        EXPECT_EQ(g.links(1), c.links1);
        EXPECT_EQ(g.piece(0).rotation, c.rotation);
        EXPECT_EQ(g.piece(1).rotation, c.rotation);
        // The other way brings everything back.
        turnGroup(g.m, group, c.pivot, -c.d);
        EXPECT_EQ(g.piece(0).x, 100);
        EXPECT_EQ(g.piece(0).y, 100);
        EXPECT_EQ(g.piece(1).x, 140);
        EXPECT_EQ(g.piece(1).y, 100);
        EXPECT_EQ(g.links(0), (Links{-1, -1, 1, -1}));
        EXPECT_EQ(g.links(1), (Links{0, -1, -1, -1}));
        EXPECT_EQ(g.piece(1).rotation, 0);
    }
}

// A member turned past an edge of the table, wherever its view lies,
// refuses the turn; boxes of 60.
TEST(RotationTest, AGroupTurnPastTheTableEdgeDoesNotFit) {
    struct Case {
        const char* name;
        TableArea area;
        std::int32_t d;
        bool fits;
    };
    const Case cases[] = {
        {"just room below", {0, 0, 420, 130}, 1, true},
        {"1 would go below 129 - 60", {0, 0, 420, 129}, 1, false},
        {"scrolled down by 1", {0, 1, 420, 130}, 1, false},
        {"1 would go above the top", {0, 0, 420, 320}, -1, false},
        {"scrolled down, room above", {0, 10, 420, 320}, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridPuzzle g(10, 2, 1);
        layJoinedPair(g, 30);
        // Turned about 0, 1 comes to (100, 70) clockwise, (100, -10) the other way.
        EXPECT_EQ(groupTurnFits(g.m, c.area, Pieces{0, 1}, 0, c.d), c.fits);
    }
}

} // namespace
} // namespace tasselio::test
