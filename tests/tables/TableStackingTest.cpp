// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The stacking model: the overlap rule, the cover lists kept by dropping and
// lifting, the drawing order, and pieces kept inside the extent.
#include "TableFixture.h"

#include <QScrollBar>

namespace tasselio::test {
namespace {

class TableStackingTest : public PuzzleOnMainTable<4, 4, 300, 200> {
  protected:
    void putAt(std::int32_t p, std::int32_t x, std::int32_t y) {
        piece(p).x = x;
        piece(p).y = y;
    }
    void lay(std::initializer_list<PieceIndex> pieces) {
        for (PieceIndex p : pieces)
            listAppend(mainTable().tablePieces, p);
    }
};

TEST_F(TableStackingTest, BoxesOverlapWhenTheyShareMoreThanTwoUnitsAcrossOrDown) {
    struct Case {
        int dx, dy;
        bool overlap;
    };
    // u = 10: boxes of 60, overlap beyond 20 in either direction.
    const Case cases[] = {
        {0, 0, true},   {39, 59, true},    {40, 40, false}, {40, 0, true},   {0, 40, true},
        {59, 0, true},  {60, 0, false},    {0, 60, false},  {50, 50, false}, {-39, 45, true},
        {41, 39, true}, {-41, -41, false}, {59, 39, true},  {59, 40, false},
    };
    for (const Case& c : cases) {
        putAt(0, 100, 100);
        putAt(1, 100 + c.dx, 100 + c.dy);
        EXPECT_EQ(mainTable().piecesOverlap(0, 1), c.overlap) << c.dx << ", " << c.dy;
        EXPECT_EQ(mainTable().piecesOverlap(1, 0), c.overlap) << c.dx << ", " << c.dy;
    }
}

TEST_F(TableStackingTest, DirectlyLinkedPiecesNeverOverlap) {
    putAt(0, 100, 100);
    putAt(1, 140, 100);
    piece(0).links[sideRight] = 1;
    EXPECT_FALSE(mainTable().piecesOverlap(0, 1));
    EXPECT_FALSE(mainTable().piecesOverlap(1, 0)); // only one side holds the link
    piece(0).links[sideRight] = 2;
    EXPECT_TRUE(mainTable().piecesOverlap(0, 1));
}

TEST_F(TableStackingTest, DroppingAndLiftingKeepTheCoverListsOfThePiecesUnder) {
    putAt(0, 100, 100);
    putAt(1, 130, 100);
    putAt(2, 250, 150); // apart
    putAt(3, 120, 110);
    putAt(4, 140, 100);
    piece(4).links[sideLeft] = 3; // joined to the dropped piece
    lay({0, 1, 2, 4, 3});
    mainTable().CoverDrop(3);
    EXPECT_EQ(piece(0).coverList.values, (std::vector<PieceIndex>{3}));
    EXPECT_EQ(piece(1).coverList.values, (std::vector<PieceIndex>{3}));
    EXPECT_TRUE(piece(2).coverList.values.empty());
    EXPECT_TRUE(piece(4).coverList.values.empty());
    EXPECT_TRUE(piece(3).coverList.values.empty()); // never on itself
    mainTable().CoverDrop(0);                       // now 0 lies on 1 and 3 too
    EXPECT_EQ(piece(1).coverList.values, (std::vector<PieceIndex>{3, 0}));
    EXPECT_EQ(piece(1).coverCount, 2);
    EXPECT_EQ(piece(3).coverCount, 1);

    mainTable().CoverLift(3);
    EXPECT_TRUE(piece(0).coverList.values.empty());
    EXPECT_EQ(piece(0).coverCount, 0);
    EXPECT_EQ(piece(1).coverList.values, (std::vector<PieceIndex>{0}));
    EXPECT_EQ(piece(1).coverCount, 1);
    EXPECT_EQ(piece(3).coverCount, 0);
    EXPECT_TRUE(piece(3).coverList.values.empty());
}

TEST_F(TableStackingTest, LiftingRemovesOneEntryPerDropAndOnlyWhereThePieceLies) {
    putAt(0, 100, 100);
    putAt(1, 110, 110);
    lay({0, 1});
    mainTable().CoverDrop(1);
    mainTable().CoverDrop(1);
    EXPECT_EQ(piece(0).coverCount, 2);
    mainTable().CoverLift(1);
    EXPECT_EQ(piece(0).coverList.values, (std::vector<PieceIndex>{1}));
    EXPECT_EQ(piece(0).coverCount, 1);
    putAt(1, 250, 10); // moved away without a lift: the entry stays
    mainTable().CoverLift(1);
    EXPECT_EQ(piece(0).coverCount, 1);
}

TEST_F(TableStackingTest, BringingToTopMovesThePieceToTheEndOfTheDrawingOrder) {
    lay({0, 1, 2, 3});
    mainTable().BringToTop(1);
    EXPECT_EQ(mainTable().tablePieces.values, (std::vector<PieceIndex>{0, 2, 3, 1}));
    mainTable().BringToTop(1);
    EXPECT_EQ(mainTable().tablePieces.values, (std::vector<PieceIndex>{0, 2, 3, 1}));
    mainTable().rebuildPieceOrder();
    EXPECT_EQ(mainTable().pieceOrder, (std::vector<std::int32_t>{0, 2, 3, 1}));
}

TEST_F(TableStackingTest, ClampingKeepsTheBoxInsideTheExtentWhereverTheTableIsScrolled) {
    mainTable().horizontalScrollBar()->setValue(100);
    mainTable().verticalScrollBar()->setValue(50);
    struct Case {
        int x, y, clampedX, clampedY;
    };
    // Extent 2000 x 1500, boxes of 60: the virtual box must stay in 0..1940, 0..1440.
    const Case cases[] = {
        {1900, 500, 1840, 500},   {-150, 0, -100, 0},       {0, 1460, 0, 1390},
        {0, -60, 0, -50},         {1840, 1390, 1840, 1390}, {-100, -50, -100, -50},
        {5000, -5000, 1840, -50},
    };
    for (const Case& c : cases) {
        putAt(0, c.x, c.y);
        mainTable().ClampIntoTable(0);
        EXPECT_EQ(piece(0).x, c.clampedX) << c.x << ", " << c.y;
        EXPECT_EQ(piece(0).y, c.clampedY) << c.x << ", " << c.y;
    }
}

} // namespace
} // namespace tasselio::test
