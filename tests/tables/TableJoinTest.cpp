// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Joining by drop on screen: the snap within one unit, the sound, the join
// count, the completion window that only the main table shows, and a join
// beyond an edge. Which pieces join, and how, the join rules' own tests show
// on the game alone.
#include "TableFixture.h"
#include "TableState.h"

#include "app/TForm1.h"
#include "model/PieceLinks.h"
#include "ui/TForm14.h"

#include <QAction>
#include <QScrollBar>

namespace tasselio::test {
namespace {

class TableJoinTest : public TableFixture {
  protected:
    void setUpRow(std::int16_t unit, std::int16_t nx) {
        makePuzzle(unit, nx, 1);
        for (std::int32_t p = 0; p < nx; ++p)
            piece(p).rotation = 0; // neighbours in the picture fit side by side
        showTable(mainTable(), 600, 400);
        mainTable().repaintTable();
    }
    // Drags p by its centre so that its box lands at (x, y).
    void dropAt(TableWindow& table, std::int32_t p, std::int32_t x, std::int32_t y) {
        const QPoint grip = centreOf(p);
        drag(table, grip, {{x + 3 * u(), y + 3 * u()}});
    }
    // Every link is held by both pieces it joins.
    ::testing::AssertionResult linksHeldOnBothSides() {
        for (std::int32_t p = 0; p < model().total; ++p)
            for (int s = 0; s < 4; ++s) {
                const std::int32_t n = piece(p).links[std::size_t(s)];
                if (n >= 0 && piece(n).links[oppositeSide(Side(s))] != p)
                    return ::testing::AssertionFailure()
                           << p << " holds " << n << " on side " << s << ", not back";
            }
        return ::testing::AssertionSuccess();
    }
    bool joinSounded() {
        for (const QString& path : sound.played)
            if (path.endsWith("attacca.wav")) return true;
        return false;
    }
};

TEST_F(TableJoinTest, ADropWithinOneUnitJoinsAndSnapsAndOneJustOutsideDoesNot) {
    struct Case {
        std::int32_t dx, dy;
        bool joins;
    } cases[] = {{0, 0, true},   {10, 0, true},   {-10, 10, true},
                 {11, 0, false}, {0, -11, false}, {-11, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy);
        setUpRow(10, 3);
        place(mainTable(), 0, 100, 100);
        place(mainTable(), 1, 300, 200);
        sound.played.clear();
        dropAt(mainTable(), 1, 140 + c.dx, 100 + c.dy);
        if (c.joins) {
            EXPECT_EQ(piece(1).x, 140);
            EXPECT_EQ(piece(1).y, 100);
            EXPECT_EQ(piece(1).links[sideLeft], 0);
            EXPECT_EQ(piece(0).links[sideRight], 1);
            EXPECT_EQ(model().joinedCount, 2);
            // An exact drop joins silently.
            EXPECT_EQ(joinSounded(), c.dx != 0 || c.dy != 0);
        } else {
            EXPECT_EQ(piece(1).x, 140 + c.dx);
            EXPECT_EQ(piece(1).links[sideLeft], -1);
            EXPECT_EQ(piece(0).links[sideRight], -1);
            EXPECT_EQ(model().joinedCount, 1);
            EXPECT_FALSE(joinSounded());
        }
        // Linked pieces do not cover each other.
        EXPECT_EQ(piece(0).coverCount, c.joins ? 0 : 1);
        EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
        TearDown();
        SetUp();
    }
}

TEST_F(TableJoinTest, TheLastJoinOnTheMainTableShowsTheCompletionWindow) {
    setUpRow(10, 2);
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 300, 200);
    ASSERT_FALSE(app().form14->isVisible());
    dropAt(mainTable(), 1, 145, 100);
    EXPECT_EQ(model().joinedCount, model().total);
    EXPECT_TRUE(app().form14->isVisible());
}

TEST_F(TableJoinTest, TheLastJoinOnTheSupportTableShowsNothing) {
    setUpRow(10, 2);
    showTable(supportTable(), 600, 400);
    place(supportTable(), 0, 100, 100);
    place(supportTable(), 1, 300, 200);
    dropAt(supportTable(), 1, 145, 100);
    EXPECT_EQ(piece(1).links[sideLeft], 0);
    EXPECT_EQ(model().joinedCount, model().total);
    EXPECT_FALSE(app().form14->isVisible());
}

// The fitting place of a piece brought to an edge may lie up to the
// tolerance beyond it: the join is made and the whole group moves inside by
// the overhang, so nothing is cut off and the join holds. Positions are on
// the whole table; the view shows 600 x 400 of its 800 x 600.
TEST_F(TableJoinTest, AJoinBeyondAnEdgeTakesTheGroupInside) {
    struct Case {
        const char* edge;
        std::int32_t p, c;           // p comes to fit c
        std::int32_t cx, cy;         // where c lies
        std::int32_t toX, toY;       // where p is brought, beyond the edge
        std::int32_t scroll;         // both scroll positions
        bool byDoubleClick;          // else by a drop
        std::int32_t px, py, ex, ey; // where p and c end
    } cases[] = {
        {"left", 0, 1, 35, 200, -3, 200, 0, false, 0, 200, 40, 200},
        {"left", 0, 1, 35, 200, -3, 200, 200, false, 0, 200, 40, 200},
        {"left", 0, 1, 35, 200, -3, 200, 0, true, 0, 200, 40, 200},
        {"right", 1, 0, 705, 200, 743, 200, 0, false, 740, 200, 700, 200},
        {"right", 1, 0, 705, 200, 743, 200, 200, false, 740, 200, 700, 200},
        {"right", 1, 0, 705, 200, 743, 200, 200, true, 740, 200, 700, 200},
        {"top", 0, 2, 200, 35, 200, -3, 0, false, 200, 0, 200, 40},
        {"top", 0, 2, 200, 35, 200, -3, 200, false, 200, 0, 200, 40},
        {"top", 0, 2, 200, 35, 200, -3, 0, true, 200, 0, 200, 40},
        {"bottom", 2, 0, 200, 505, 200, 543, 0, false, 200, 540, 200, 500},
        {"bottom", 2, 0, 200, 505, 200, 543, 200, false, 200, 540, 200, 500},
        {"bottom", 2, 0, 200, 505, 200, 543, 200, true, 200, 540, 200, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edge << (c.byDoubleClick ? " by double-click" : "")
                                        << ", scrolled " << c.scroll);
        makePuzzle(10, 2, 2);
        for (std::int32_t p = 0; p < model().total; ++p)
            piece(p).rotation = 0;
        TableWindow& table = mainTable();
        showTable(table, 600, 400, 800, 600);
        table.horizontalScrollBar()->setValue(c.scroll);
        table.verticalScrollBar()->setValue(c.scroll);
        ASSERT_EQ(table.horizontalPosition(), c.scroll);
        place(table, c.c, c.cx - c.scroll, c.cy - c.scroll);
        place(table, c.p, 300, 150);
        const std::int32_t toX = c.toX - c.scroll, toY = c.toY - c.scroll;
        if (c.byDoubleClick) {
            shiftClick(table, centreOf(c.p));
            doubleClick(table, {toX - table.grabOffsetX, toY - table.grabOffsetY});
        } else {
            dropAt(table, c.p, toX, toY);
        }
        EXPECT_EQ(piece(c.p).x + c.scroll, c.px);
        EXPECT_EQ(piece(c.p).y + c.scroll, c.py);
        EXPECT_EQ(piece(c.c).x + c.scroll, c.ex);
        EXPECT_EQ(piece(c.c).y + c.scroll, c.ey);
        EXPECT_TRUE(isLinkedTo(model().pieces, c.p, c.c));
        EXPECT_TRUE(linksHeldOnBothSides());
        EXPECT_EQ(model().joinedCount, 2);
        EXPECT_TRUE(showsItsState(model(), table));
        TearDown();
        SetUp();
    }
}

// Two fitting pieces lying on one spot next to the dropped piece's place:
// the first is linked, the second is left loose, and no side holds two.
TEST_F(TableJoinTest, OfTwoCandidatesOnOneSpotOnlyTheFirstIsLinked) {
    struct Case {
        const char* name;
        std::int16_t nx, ny;
        std::int32_t p, first, twin; // twin copies first's side that p fits
        Side pSide;
        std::int32_t toX, toY;
    } cases[] = {{"beside", 3, 1, 1, 0, 2, sideLeft, 143, 100},
                 {"below", 2, 2, 2, 0, 1, sideTop, 100, 143}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makePuzzle(10, c.nx, c.ny);
        for (std::int32_t p = 0; p < model().total; ++p)
            piece(p).rotation = 0;
        showTable(mainTable(), 600, 400);
        const Side facing = oppositeSide(c.pSide);
        piece(c.twin).edges[facing] = piece(c.first).edges[facing];
        place(mainTable(), c.first, 100, 100);
        place(mainTable(), c.twin, 100, 100);
        place(mainTable(), c.p, 300, 250);
        dropAt(mainTable(), c.p, c.toX, c.toY);
        EXPECT_EQ(piece(c.p).links[c.pSide], c.first);
        EXPECT_EQ(piece(c.first).links[facing], c.p);
        EXPECT_EQ(piece(c.twin).links[facing], -1);
        EXPECT_TRUE(linksHeldOnBothSides());
        EXPECT_TRUE(showsItsState(model(), mainTable()));
        TearDown();
        SetUp();
    }
}

// A join beyond an edge on one table while the other holds a group
// selection takes the joined pair inside and leaves that selection, its mode
// and the commands it keeps off as they were.
TEST_F(TableJoinTest, AJoinBeyondAnEdgeLeavesTheOtherTablesGroupSelection) {
    makePuzzle(10, 3, 2);
    for (std::int32_t p = 0; p < model().total; ++p)
        piece(p).rotation = 0;
    app().form1->enablePuzzleCommands(true);
    showTable(mainTable(), 600, 400, 800, 600);
    showTable(supportTable(), 600, 400);
    place(supportTable(), 3, 100, 100);
    place(supportTable(), 4, 140, 100);
    piece(3).links[sideRight] = 4;
    piece(4).links[sideLeft] = 3;
    shiftClick(supportTable(), centreOf(3));
    ASSERT_EQ(model().groupSelectionActive, 1);
    place(mainTable(), 1, 35, 200);
    place(mainTable(), 0, 300, 150);
    dropAt(mainTable(), 0, -3, 200);
    ASSERT_TRUE(isLinkedTo(model().pieces, 0, 1));
    EXPECT_EQ(piece(1).x, 40);
    EXPECT_EQ(model().groupSelectionActive, 1);
    EXPECT_FALSE(app().form1->Selezionatuttiipezzi1->isEnabled());
    EXPECT_EQ(supportTable().selectedCount, 2);
}

} // namespace
} // namespace tasselio::test
