// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/BroughtSelection.h"

#include "GridPuzzle.h"

#include <gtest/gtest.h>

#include <vector>

namespace tasselio::test {
namespace {

// A 5 x 2 puzzle of u = 10 (boxes of 60) and a table of 500 x 400.
struct Brought : GridPuzzle {
    Brought() : GridPuzzle(10, 5, 2) {}
    const TableArea area{0, 0, 500, 400};
    BroughtSelection bring(const std::vector<PieceIndex>& moving, Offset offset) {
        BroughtSelection brought = placeBrought(m, area, moving, offset);
        for (std::size_t k = 0; k < moving.size(); ++k)
            settleBrought(m, mainTable, area, k, moving[k], brought);
        return brought;
    }
    void at(std::int32_t p, std::int32_t x, std::int32_t y) { piece(p).x = x, piece(p).y = y; }
};

TEST(BroughtSelectionTest, LoosePiecesStayOnTheTableOneByOne) {
    Brought t;
    t.at(0, 100, 100);
    t.at(7, 150, 300);
    const BroughtSelection brought = t.bring({0, 7}, {400, 30});
    EXPECT_FALSE(brought.joined);
    EXPECT_EQ(t.m.joinedCount, 1);
    EXPECT_EQ(t.piece(0).x, 440); // 500 would reach past the edge
    EXPECT_EQ(t.piece(0).y, 130);
    EXPECT_EQ(t.piece(7).x, 440);
    EXPECT_EQ(t.piece(7).y, 330);
}

TEST(BroughtSelectionTest, AGroupKeepsItsShapeAndShiftsOnAsAWhole) {
    Brought t;
    t.at(0, 100, 100);
    t.at(1, 140, 100);
    t.link(0, sideRight, 1);
    t.at(7, 100, 200); // loose: clamped alone
    t.bring({0, 1, 7}, {380, 0});
    EXPECT_EQ(t.piece(0).x, 400);
    EXPECT_EQ(t.piece(1).x, 440);
    EXPECT_EQ(t.piece(7).x, 440);
}

// The reference piece snaps to a fitting neighbour within two units; the
// rest of the selection moves by the same snap and is not joined itself.
TEST(BroughtSelectionTest, TheOthersFollowTheReferencePiecesSnap) {
    Brought t;
    t.lay(1, 200, 100);
    t.at(0, 0, 0);
    t.at(7, 100, 150);
    const std::int32_t joinsBefore = t.m.joinedCount;
    const BroughtSelection brought = t.bring({0, 7}, {163, 102});
    EXPECT_TRUE(brought.joined);
    EXPECT_EQ(t.m.joinedCount, joinsBefore + 1);
    EXPECT_EQ(brought.snap, (Offset{3, 2}));
    EXPECT_EQ(t.piece(0).x, 160);
    EXPECT_EQ(t.piece(0).y, 100);
    EXPECT_EQ(t.piece(0).links[sideRight], 1);
    EXPECT_EQ(t.piece(1).links[sideLeft], 0);
    EXPECT_EQ(t.piece(7).x, 260);
    EXPECT_EQ(t.piece(7).y, 250);
    EXPECT_EQ(t.links(7), noLinks);
}

} // namespace
} // namespace tasselio::test
