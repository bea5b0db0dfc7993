// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The join rules on the value: the tolerance, the codes and free sides that
// fit, the candidate that leads, the links at both ends, the refusal by a
// piece that does not fit, a join beyond an edge and the group it moves.
#include "GridPuzzle.h"

#include "model/PieceLinks.h"
#include "rules/Group.h"
#include "rules/Join.h"

#include <gtest/gtest.h>

#include <optional>

namespace tasselio::test {
namespace {

// Pieces of u = 10 (boxes of 60, neighbours 40 apart) on a table of
// 2000 x 1500 seen from its corner.
const TableArea wideTable{0, 0, 2000, 1500};

TEST(JoinTest, ADropWithinOneUnitJoinsAndOneJustOutsideDoesNot) {
    struct Case {
        std::int32_t dx, dy;
        bool joins;
    };
    for (const Case c : {Case{0, 0, true}, Case{10, 0, true}, Case{-10, 10, true},
                         Case{11, 0, false}, Case{0, -11, false}, Case{-11, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        GridPuzzle g(10, 3, 1);
        g.lay(0, 100, 100);
        g.lay(1, 140 + c.dx, 100 + c.dy);
        const std::optional<JoinTarget> target = joinOnDrop(g.m, g.mainTable, wideTable, 1);
        ASSERT_EQ(target.has_value(), c.joins);
        EXPECT_EQ(g.m.joinedCount, c.joins ? 2 : 1);
        EXPECT_EQ(g.piece(1).links[sideLeft], c.joins ? 0 : -1);
        EXPECT_EQ(g.piece(0).links[sideRight], c.joins ? 1 : -1);
        // The piece stays where it was dropped: the table snaps it.
        EXPECT_EQ(g.piece(1).x, 140 + c.dx);
        if (!c.joins) continue;
        EXPECT_EQ(target->neighbour, 0);
        EXPECT_EQ(target->x, 140);
        EXPECT_EQ(target->y, 100);
    }
}

TEST(JoinTest, OnlyFacingCodesThatSumToZeroOnFreeSidesJoin) {
    struct Case {
        std::int8_t right, left; // 0's right side, 1's left side
        bool rightAlreadyLinked;
        bool joins;
    };
    for (const Case c :
         {Case{5, -5, false, true}, Case{-5, 5, false, true}, Case{5, 5, false, false},
          Case{5, -4, false, false}, Case{0, 0, false, false}, Case{5, -5, true, false}}) {
        SCOPED_TRACE(testing::Message()
                     << int(c.right) << ", " << int(c.left) << ", " << c.rightAlreadyLinked);
        GridPuzzle g(10, 3, 1);
        g.piece(0).edges[sideRight] = c.right;
        g.piece(1).edges[sideLeft] = c.left;
        g.lay(0, 100, 100);
        g.lay(2, 400, 300);
        g.lay(1, 145, 100);
        if (c.rightAlreadyLinked) g.link(0, sideRight, 2);
        EXPECT_EQ(joinOnDrop(g.m, g.mainTable, wideTable, 1).has_value(), c.joins);
        EXPECT_EQ(g.piece(1).links[sideLeft] == 0, c.joins);
    }
}

// The codes shown on screen decide, whatever the turns: a piece turned a
// quarter shows its bottom code on its left.
TEST(JoinTest, TheShownCodesDecideNotTheTurns) {
    GridPuzzle g(10, 3, 1);
    g.piece(1).edges = {0, 0, 0, std::int8_t(-g.piece(0).edges[sideRight])};
    g.piece(1).rotation = 1;
    EXPECT_EQ(shownCode(g.piece(1), sideLeft), -g.piece(0).edges[sideRight]);
    g.lay(0, 100, 100);
    g.lay(1, 143, 98);
    EXPECT_TRUE(joinOnDrop(g.m, g.mainTable, wideTable, 1));
    EXPECT_EQ(g.piece(1).links[sideLeft], 0);
}

TEST(JoinTest, TheNearerCandidateLeadsAndBothNeighboursAreLinked) {
    GridPuzzle g(10, 3, 1);
    g.lay(0, 100, 100);
    g.lay(2, 180, 100);
    g.lay(1, 145, 95); // nearer to 2 than to 0
    const std::optional<JoinTarget> target = joinOnDrop(g.m, g.mainTable, wideTable, 1);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->neighbour, 2);
    EXPECT_EQ(target->x, 140);
    EXPECT_EQ(target->y, 100);
    EXPECT_EQ(g.links(1), (std::array<std::int16_t, 4>{0, -1, 2, -1}));
    EXPECT_EQ(g.piece(0).links[sideRight], 1);
    EXPECT_EQ(g.piece(2).links[sideLeft], 1);
    EXPECT_EQ(g.m.joinedCount, 2); // one drop, one join
    EXPECT_EQ(g.mainTable.joinCandidateCount, 0);
    EXPECT_TRUE(g.mainTable.joinCandidates.values.empty());
}

// 0 and 2 lie equally far from 1, each 40 along and 4 across, so that their
// targets differ: the one laid first leads, and only it lies next to 1's
// place to be linked.
TEST(JoinTest, OfTwoCandidatesEquallyNearTheEarlierInDrawingOrderLeads) {
    struct Case {
        std::int32_t first, second;
        std::int32_t y;
    };
    for (const Case c : {Case{0, 2, 104}, Case{2, 0, 96}}) {
        SCOPED_TRACE(c.first);
        GridPuzzle g(10, 3, 1);
        const auto layCandidate = [&g](std::int32_t p) {
            p == 0 ? g.lay(0, 100, 104) : g.lay(2, 180, 96);
        };
        layCandidate(c.first);
        layCandidate(c.second);
        g.lay(1, 140, 100);
        const std::optional<JoinTarget> target = joinOnDrop(g.m, g.mainTable, wideTable, 1);
        ASSERT_TRUE(target);
        EXPECT_EQ(target->neighbour, c.first);
        EXPECT_EQ(target->x, 140);
        EXPECT_EQ(target->y, c.y);
        EXPECT_TRUE(isLinkedTo(g.m.pieces, 1, c.first));
        EXPECT_FALSE(isLinkedTo(g.m.pieces, 1, c.second));
    }
}

TEST(JoinTest, ANonFittingPieceInASlotNextToTheTargetRefusesTheJoin) {
    GridPuzzle g(10, 4, 1);
    g.lay(0, 100, 100);
    g.lay(3, 140, 140); // below where 1 would go; it does not fit there
    g.lay(1, 142, 100);
    const std::optional<JoinTarget> target = searchJoin(g.m, g.mainTable, 1, g.m.sizeUnit);
    ASSERT_TRUE(target);
    EXPECT_FALSE(commitJoin(g.m, g.mainTable, 1, target->x, target->y));
    EXPECT_FALSE(joinOnDrop(g.m, g.mainTable, wideTable, 1));
    EXPECT_EQ(g.links(1), noLinks);
    EXPECT_EQ(g.links(0), noLinks);
    EXPECT_EQ(g.m.joinedCount, 1);
}

// Pieces of 80: an offset of 100 along and 20 across is within tolerance,
// but its square distance exceeds 10000.
TEST(JoinTest, ACandidateFartherThanOneHundredPixelsIsNotTaken) {
    struct Case {
        std::int32_t along;
        bool joins;
    };
    for (const Case c : {Case{100, false}, Case{96, true}}) {
        SCOPED_TRACE(c.along);
        GridPuzzle g(20, 2, 1);
        g.lay(0, 100, 100);
        g.lay(1, 100 + c.along, 120);
        EXPECT_EQ(joinOnDrop(g.m, g.mainTable, wideTable, 1).has_value(), c.joins);
        EXPECT_EQ(g.piece(1).links[sideLeft] == 0, c.joins);
    }
}

// Two fitting pieces lying on one spot next to the moved piece's place: the
// first is linked, the second stays loose, and no side holds two.
TEST(JoinTest, OfTwoCandidatesOnOneSpotOnlyTheFirstIsLinked) {
    struct Case {
        const char* name;
        std::int16_t nx, ny;
        std::int32_t p, first, twin; // twin copies first's side that p fits
        Side pSide;
        std::int32_t x, y;
    };
    for (const Case c : {Case{"beside", 3, 1, 1, 0, 2, sideLeft, 143, 100},
                         Case{"below", 2, 2, 2, 0, 1, sideTop, 100, 143}}) {
        SCOPED_TRACE(c.name);
        GridPuzzle g(10, c.nx, c.ny);
        const Side facing = oppositeSide(c.pSide);
        g.piece(c.twin).edges[facing] = g.piece(c.first).edges[facing];
        g.lay(c.first, 100, 100);
        g.lay(c.twin, 100, 100);
        g.lay(c.p, c.x, c.y);
        ASSERT_TRUE(joinOnDrop(g.m, g.mainTable, wideTable, c.p));
        EXPECT_EQ(g.piece(c.p).links[c.pSide], c.first);
        EXPECT_EQ(g.piece(c.first).links[facing], c.p);
        EXPECT_EQ(g.links(c.twin), noLinks);
    }
}

// The fitting place may lie up to the tolerance beyond an edge: the join is
// made, and the group it makes then moves inside by the overhang. Positions
// are on the whole table of 800 x 600, whose view may be scrolled.
TEST(JoinTest, AJoinBeyondAnEdgeIsMadeAndItsGroupMovesInside) {
    struct Case {
        const char* edge;
        std::int16_t nx, ny;
        std::int32_t p, c;           // p comes to fit c
        std::int32_t cx, cy;         // where c lies
        std::int32_t toX, toY;       // where p is brought, beyond the edge
        std::int32_t px, py, ex, ey; // where p and c end
    };
    const Case cases[] = {
        {"left", 2, 1, 0, 1, 35, 200, -3, 200, 0, 200, 40, 200},
        {"right", 2, 1, 1, 0, 705, 200, 743, 200, 740, 200, 700, 200},
        {"top", 1, 2, 0, 1, 200, 35, 200, -3, 200, 0, 200, 40},
        {"bottom", 1, 2, 1, 0, 200, 505, 200, 543, 200, 540, 200, 500},
    };
    for (const Case& c : cases) {
        for (std::int32_t scroll : {0, 200}) {
            SCOPED_TRACE(testing::Message() << c.edge << ", scrolled " << scroll);
            const TableArea area{scroll, scroll, 800, 600};
            GridPuzzle g(10, c.nx, c.ny);
            g.lay(c.c, c.cx - scroll, c.cy - scroll);
            g.lay(c.p, c.toX - scroll, c.toY - scroll);
            const std::optional<JoinTarget> target = joinOnDrop(g.m, g.mainTable, area, c.p);
            ASSERT_TRUE(target);
            EXPECT_FALSE(insideTable(g.m, area, target->x, target->y));
            g.piece(c.p).x = target->x, g.piece(c.p).y = target->y;
            const std::vector<PieceIndex> group = groupOf(g.m, c.p);
            moveGroup(g.m, group, shiftIntoTable(g.m, area, boundsOf(g.m, group)));
            EXPECT_EQ(g.piece(c.p).x + scroll, c.px);
            EXPECT_EQ(g.piece(c.p).y + scroll, c.py);
            EXPECT_EQ(g.piece(c.c).x + scroll, c.ex);
            EXPECT_EQ(g.piece(c.c).y + scroll, c.ey);
            EXPECT_EQ(g.m.joinedCount, 2);
        }
    }
}

// A join beyond an edge whose group could not come inside, being wider than
// the table, is not made.
TEST(JoinTest, AJoinWhoseGroupCouldNotComeInsideIsNotMade) {
    struct Case {
        std::int32_t width;
        bool joins;
    };
    // 2 and 1 lie joined across 35 .. 75; 0 would join 1 at -5: the group
    // then spans 80 across of boxes 60 wide.
    for (const Case c : {Case{140, true}, Case{139, false}}) {
        SCOPED_TRACE(c.width);
        GridPuzzle g(10, 3, 1);
        g.link(1, sideRight, 2);
        g.lay(1, 35, 100);
        g.lay(2, 75, 100);
        g.lay(0, -3, 100);
        const TableArea area{0, 0, c.width, 600};
        EXPECT_EQ(joinOnDrop(g.m, g.mainTable, area, 0).has_value(), c.joins);
        EXPECT_EQ(g.piece(0).links[sideRight], c.joins ? 1 : -1);
        EXPECT_EQ(g.piece(1).links[sideLeft], c.joins ? 0 : -1);
        EXPECT_EQ(g.piece(1).links[sideRight], 2);
        EXPECT_EQ(g.m.joinedCount, c.joins ? 2 : 1);
    }
}

// The double-click's join: two units of tolerance, the piece put at the
// snapped place, nothing counted.
TEST(JoinTest, TheQuietJoinTriesTwoUnitsAndSnapsThePiece) {
    struct Case {
        std::int32_t dx, dy;
        bool joins;
    };
    for (const Case c :
         {Case{20, -20, true}, Case{-20, 0, true}, Case{21, 0, false}, Case{0, -21, false}}) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        GridPuzzle g(10, 2, 1);
        g.lay(0, 100, 100);
        g.lay(1, 140 + c.dx, 100 + c.dy);
        EXPECT_EQ(joinQuiet(g.m, g.mainTable, 1), c.joins);
        EXPECT_EQ(g.piece(1).x, c.joins ? 140 : 140 + c.dx);
        EXPECT_EQ(g.piece(1).y, c.joins ? 100 : 100 + c.dy);
        EXPECT_EQ(g.piece(1).links[sideLeft], c.joins ? 0 : -1);
        EXPECT_EQ(g.m.joinedCount, 1);
    }
}

// After a snap every moved piece takes the neighbours lying exactly next to
// it whose shown codes fit on free sides; a flat side takes none.
TEST(JoinTest, ExactNeighboursAreLinkedWhereTheirCodesFit) {
    GridPuzzle g(10, 3, 3);
    // 4 in the middle; its picture neighbours around it, 5 turned so that
    // its left code no longer fits, 1 already held on its bottom by 0.
    g.lay(4, 140, 140);
    g.lay(3, 100, 140);
    g.lay(5, 180, 140);
    g.piece(5).rotation = 2;
    g.lay(1, 140, 100);
    g.piece(1).links[sideBottom] = 0;
    g.lay(7, 140, 180);
    g.lay(8, 180, 180); // diagonal: not next to 4
    linkExactNeighbours(g.m, g.mainTable, 4);
    EXPECT_EQ(g.links(4), (std::array<std::int16_t, 4>{3, -1, -1, 7}));
    EXPECT_EQ(g.piece(3).links[sideRight], 4);
    EXPECT_EQ(g.piece(7).links[sideTop], 4);
    EXPECT_EQ(g.links(8), noLinks);

    // Two flat sides facing each other link nothing.
    GridPuzzle flat(10, 2, 1);
    flat.piece(0).edges[sideRight] = 0;
    flat.piece(1).edges[sideLeft] = 0;
    flat.lay(0, 100, 100);
    flat.lay(1, 140, 100);
    linkExactNeighbours(flat.m, flat.mainTable, 1);
    EXPECT_EQ(flat.links(1), noLinks);
}

// A piece dragged alone out of a group lets go of every neighbour, also
// one that held it on its side only, and the group loses one join; a loose
// piece leaves nothing.
TEST(JoinTest, APieceLeavingItsGroupLetsEveryNeighbourGo) {
    GridPuzzle g(10, 3, 1);
    for (std::int32_t p = 0; p < 3; ++p)
        g.lay(p, 40 * p, 0);
    g.link(0, sideRight, 1);
    g.piece(2).links[sideLeft] = 1; // held on 2's side only
    g.m.joinedCount = 2;
    leaveGroup(g.m, g.mainTable, 1);
    for (std::int32_t p = 0; p < 3; ++p)
        EXPECT_EQ(g.links(p), noLinks) << p;
    EXPECT_EQ(g.m.joinedCount, 1);
    leaveGroup(g.m, g.mainTable, 1);
    EXPECT_EQ(g.m.joinedCount, 1);
}

} // namespace
} // namespace tasselio::test
