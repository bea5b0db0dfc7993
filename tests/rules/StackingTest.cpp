// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Stacking.h"

#include <gtest/gtest.h>

#include <memory>

namespace tasselio {
namespace {

// Pieces of u = 10 (boxes of 60) on the main table, in list order.
struct Table {
    // Declared ahead of play, which refers into it: members are initialised in the order of their
    // declaration.
    std::unique_ptr<PuzzleModel> m = std::make_unique<PuzzleModel>();
    TablePlay& play = m->game.tables[0];
    Table() { m->setPieceSizeUnit(10); }
    // Links a test wants respected are set before this call, as the cover lists are filled here
    // from the state of that moment. Each call appends p once more to the drawing order, so a
    // second drop of the same piece goes through coverDrop alone.
    void lay(std::int32_t p, std::int32_t x, std::int32_t y) {
        PieceRecord& piece = m->pieces[std::size_t(p)];
        piece.x = x, piece.y = y, piece.place = placeMainTable;
        listAppend(play.tablePieces, PieceIndex(p));
        ++play.tablePieceCount;
        // Enters p in the cover list of each piece it overlaps, so the position has to be set by
        // now.
        coverDrop(*m, play, p);
    }
    // The pieces lying over p, not those p lies on.
    const std::vector<PieceIndex>& covers(std::int32_t p) {
        return m->pieces[std::size_t(p)].coverList.values;
    }
};

TEST(StackingTest, APieceLaidCoversWhatItOverlapsUnlessJoinedToIt) {
    Table t;
    t.lay(0, 0, 0);
    t.lay(1, 100, 0); // 100 apart: no overlap
    // Set before 2 is laid, and at this end only: 0 holds no link back, yet 2 stays out of its
    // cover list.
    t.m->pieces[2].links[sideLeft] = 0;
    t.lay(2, 30, 0);  // over 0 but joined to it
    // 35 from 0 both ways, and 5 across and 35 down from 2. Piece 1 is 65 away across, beyond a
    // box's width.
    t.lay(3, 35, 35); // over 0 and 2, nearer than 4u across
    EXPECT_EQ(t.covers(0), (std::vector<PieceIndex>{3}));
    EXPECT_EQ(t.covers(1), std::vector<PieceIndex>{});
    EXPECT_EQ(t.covers(2), (std::vector<PieceIndex>{3}));
    coverLift(*t.m, t.play, 3);
    EXPECT_EQ(t.covers(0), std::vector<PieceIndex>{});
    EXPECT_EQ(t.m->pieces[0].coverCount, 0);
    EXPECT_EQ(t.m->pieces[2].coverCount, 0);
}

// Both distances must be under 60 and at least one of them under 40. At (59, 39) the boxes share 1
// across but 21 down, which is enough; at (40, 40) they share exactly 20 each way, which is not.
TEST(StackingTest, BoxesOverlapWhenTheyShareMoreThanTwoUnitsAcrossOrDown) {
    struct Case {
        std::int32_t dx, dy;
        bool overlap;
    };
    // Boxes of 60: they overlap beyond 20 in either direction.
    for (const Case c :
         {Case{0, 0, true}, Case{39, 59, true}, Case{40, 40, false}, Case{40, 0, true},
          Case{0, 40, true}, Case{59, 0, true}, Case{60, 0, false}, Case{0, 60, false},
          Case{50, 50, false}, Case{-39, 45, true}, Case{41, 39, true}, Case{-41, -41, false},
          Case{59, 39, true}, Case{59, 40, false}}) {
        Table t;
        t.lay(0, 100, 100);
        t.lay(1, 100 + c.dx, 100 + c.dy);
        // Asked both ways round, since the answer must not depend on which piece is named first.
        EXPECT_EQ(piecesOverlap(*t.m, 0, 1), c.overlap) << c.dx << ", " << c.dy;
        EXPECT_EQ(piecesOverlap(*t.m, 1, 0), c.overlap) << c.dx << ", " << c.dy;
    }
}

TEST(StackingTest, ALinkHeldAtEitherEndKeepsTwoPiecesFromOverlapping) {
    Table t;
    t.lay(0, 100, 100);
    t.lay(1, 140, 100);
    // Without the link these two would overlap: they share 20 across but the full 60 down.
    t.m->pieces[0].links[sideRight] = 1;
    EXPECT_FALSE(piecesOverlap(*t.m, 0, 1));
    EXPECT_FALSE(piecesOverlap(*t.m, 1, 0));
    // A link counts only when it names the other piece; one to 2 leaves 0 and 1 free to overlap.
    t.m->pieces[0].links[sideRight] = 2;
    EXPECT_TRUE(piecesOverlap(*t.m, 0, 1));
}

// A piece laid twice lies twice on what it covers, and each lift takes one
// of those away; a lift reaches only what the piece overlaps where it lies.
TEST(StackingTest, LiftingRemovesOneEntryPerDropAndOnlyWhereThePieceLies) {
    Table t;
    t.lay(0, 100, 100);
    t.lay(1, 110, 110);
    coverDrop(*t.m, t.play, 1);
    EXPECT_EQ(t.m->pieces[0].coverCount, 2);
    coverLift(*t.m, t.play, 1);
    EXPECT_EQ(t.covers(0), std::vector<PieceIndex>{1});
    EXPECT_EQ(t.m->pieces[0].coverCount, 1);
    // Now 150 away from 0, so the lift finds no overlap and the entry in 0's list stays. A piece
    // therefore has to be lifted before it is moved.
    t.m->pieces[1].x = 250;
    coverLift(*t.m, t.play, 1);
    EXPECT_EQ(t.m->pieces[0].coverCount, 1);
}

TEST(StackingTest, ACoverListKeepsTheOrderThePiecesWereLaidIn) {
    Table t;
    t.lay(1, 130, 100);
    t.lay(3, 120, 110);
    t.lay(0, 100, 100);
    // In the order laid, not by index: 3 came before 0.
    EXPECT_EQ(t.covers(1), (std::vector<PieceIndex>{3, 0}));
    EXPECT_EQ(t.m->pieces[1].coverCount, 2);
    EXPECT_EQ(t.m->pieces[3].coverCount, 1);
    coverLift(*t.m, t.play, 3);
    EXPECT_EQ(t.covers(1), std::vector<PieceIndex>{0});
    EXPECT_EQ(t.m->pieces[1].coverCount, 1);
    // The lift also empties the lifted piece's own list, although 0 still lies across it.
    EXPECT_EQ(t.covers(3), std::vector<PieceIndex>{});
    EXPECT_EQ(t.m->pieces[3].coverCount, 0);
}

TEST(StackingTest, BringToTopDrawsThePieceLast) {
    Table t;
    for (std::int32_t p = 0; p < 3; ++p)
        t.lay(p, 100 * p, 0);
    bringToTop(t.play, 0);
    EXPECT_EQ(t.play.tablePieces.values, (std::vector<PieceIndex>{1, 2, 0}));
    // A piece already at the end stays there, with no second entry.
    bringToTop(t.play, 0);
    EXPECT_EQ(t.play.tablePieces.values, (std::vector<PieceIndex>{1, 2, 0}));
}

// A table of 500 x 400 whose view lies 100 across and 50 down.
TEST(StackingTest, ClampingKeepsTheBoxOnTheTableWhereverTheViewLies) {
    struct Case {
        std::int32_t x, y, clampedX, clampedY;
    };
    // The corner of a box of 60 may run from -100 to 500 - 100 - 60 = 340 across, and from -50 to
    // 400 - 50 - 60 = 290 down. Both ends are allowed, and each axis is clamped by itself.
    const TableArea area{100, 50, 500, 400};
    for (const Case c : {Case{0, 0, 0, 0}, Case{-150, 10, -100, 10}, Case{390, -60, 340, -50},
                         Case{20, 330, 20, 290}, Case{340, 290, 340, 290},
                         Case{-100, -50, -100, -50}, Case{5000, -5000, 340, -50}}) {
        Table t;
        t.lay(0, c.x, c.y);
        clampIntoTable(*t.m, area, 0);
        EXPECT_EQ(t.m->pieces[0].x, c.clampedX) << c.x;
        EXPECT_EQ(t.m->pieces[0].y, c.clampedY) << c.y;
        EXPECT_TRUE(insideTable(*t.m, area, c.clampedX, c.clampedY));
    }
    Table t;
    // The shift to add to a span of corners, across when the flag is true: -120 + 20 reaches the
    // left limit of -100, 360 - 20 the right limit of 340. The last span already lies within -50
    // to 290 down.
    EXPECT_EQ(shiftInside(*t.m, area, -120, 200, true), 20);
    EXPECT_EQ(shiftInside(*t.m, area, 0, 360, true), -20);
    EXPECT_EQ(shiftInside(*t.m, area, 0, 100, false), 0);
}

} // namespace
} // namespace tasselio
