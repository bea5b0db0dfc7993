// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Picking a piece with the left button, dragging it and dropping it: which
// piece a press takes, what the drag redraws, pulling a piece out of its
// group, and the presses that do nothing but mark the puzzle changed.
#include "TableFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QToolButton>

namespace tasselio::test {
namespace {

class TableDragTest : public PuzzleOnMainTable<5, 4, 420, 320> {
  protected:
    void SetUp() override {
        PuzzleOnMainTable::SetUp();
        model().tableColour = rgb(40, 160, 90);
        mainTable().repaintTable();
    }
    Rect boxOf(std::int32_t p) { return model().pieceBox.translated(piece(p).x, piece(p).y); }
};

TEST_F(TableDragTest, APressTakesTheLeastCoveredPieceWhoseBodyHoldsThePoint) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 120, 100); // lies on 0
    place(mainTable(), 2, 300, 100);
    ASSERT_EQ(piece(0).coverCount, 1);
    struct Case {
        QPoint at;
        std::int32_t expected;
    } cases[] = {
        {{135, 130}, 1},  // both bodies: 0 is covered
        {{115, 130}, 0},  // only 0's body
        {{110, 130}, 0},  // on the left edge of 0's body: PieceAtPoint takes it
        {{150, 130}, 1},  // on the right edge of 0's body
        {{105, 130}, -1}, // on 0's tab
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mainTable().PieceAtPoint(c.at.x(), c.at.y()), c.expected) << c.at.x();
    }
    // PieceAtBody leaves out every edge of the body.
    EXPECT_EQ(mainTable().PieceAtBody(110, 130), -1);
    EXPECT_EQ(mainTable().PieceAtBody(150, 130), 1);
    press(mainTable(), {135, 130});
    EXPECT_EQ(model().draggedPiece, 1);
    EXPECT_EQ(mainTable().singleDragActive, 1);
    release(mainTable(), {135, 130});
}

TEST_F(TableDragTest, APressOnATableThatWasNotReadyOnlyMakesItReady) {
    place(mainTable(), 0, 100, 100);
    app().form1->ToolButton11->setEnabled(false);
    app().form1->SalvaPuzzle1->setEnabled(false);
    model().modified = 0;
    showTable(supportTable(), 200, 100);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&supportTable(), &activate); // the main table waits now
    ASSERT_EQ(mainTable().readyForPress, 0);
    QTest::mousePress(mainTable().viewport(), Qt::LeftButton, {}, centreOf(0));
    EXPECT_EQ(mainTable().readyForPress, 1);
    EXPECT_EQ(mainTable().singleDragActive, 0);
    EXPECT_EQ(model().draggedPiece, -1);
    QTest::mouseRelease(mainTable().viewport(), Qt::LeftButton, {}, centreOf(0));
    // It changed nothing of the game: there is nothing to save.
    EXPECT_EQ(model().modified, 0);
    EXPECT_FALSE(app().form1->ToolButton11->isEnabled());
    EXPECT_FALSE(app().form1->SalvaPuzzle1->isEnabled());
}

TEST_F(TableDragTest, DraggingRedrawsOnlyTheBoxesItTouchesAndDropsOnTop) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 130, 110); // covers 0
    place(mainTable(), 2, 300, 200);
    const QPoint grip{125, 130}; // 0's body only
    press(mainTable(), grip);
    ASSERT_EQ(model().draggedPiece, 0);
    // Raised above 1 at the press, and first in the list no more.
    EXPECT_EQ(mainTable().tablePieces.values, (std::vector<PieceIndex>{1, 2, 0}));
    EXPECT_EQ(piece(0).coverCount, 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));

    struct Step {
        QPoint to;
    } steps[] = {{{126, 131}}, {{140, 150}}, {{240, 60}}};
    for (const Step& step : steps) {
        const Bitmap before = copyOf(mainTable().canvas);
        const Rect oldBox = boxOf(0);
        moveTo(mainTable(), step.to);
        EXPECT_EQ(piece(0).x, 100 + step.to.x() - grip.x());
        EXPECT_EQ(piece(0).y, 100 + step.to.y() - grip.y());
        const Rect touched = differingArea(before, mainTable().canvas);
        EXPECT_EQ(intersectRect(touched, unionRect(oldBox, boxOf(0))), touched);
        EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable()))) << step.to.x();
    }
    release(mainTable(), {240, 60});
    EXPECT_EQ(mainTable().singleDragActive, 0);
    EXPECT_EQ(piece(0).cacheComplete, 1);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    // Far from 1 now: nothing covers anything.
    for (std::int32_t p : {0, 1, 2})
        EXPECT_EQ(piece(p).coverCount, 0) << p;
}

// The drag draws the piece from its own copy of the outline and picture:
// other drawings between two moves use the shared scratch, and a right click
// during the drag turns the piece.
TEST_F(TableDragTest, ADraggedPieceKeepsItsLookThroughOtherDrawingsAndTurns) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 300, 200);
    press(mainTable(), {125, 130});
    ASSERT_EQ(model().draggedPiece, 0);
    moveTo(mainTable(), {130, 132});
    mainTable().repaintTable(); // leaves piece 1 in the scratch
    moveTo(mainTable(), {140, 136});
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    const std::uint8_t turn = piece(0).rotation;
    press(mainTable(), centreOf(0), Qt::RightButton);
    release(mainTable(), centreOf(0), Qt::RightButton);
    ASSERT_NE(piece(0).rotation, turn);
    moveTo(mainTable(), {150, 140});
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    release(mainTable(), {150, 140});
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TableDragTest, ADragStopsAtTheEdgeOfTheVirtualTable) {
    mainTable().setExtent(420, 320);
    place(mainTable(), 0, 100, 100);
    drag(mainTable(), {130, 130}, {{20, 10}, {-80, -50}});
    EXPECT_EQ(piece(0).x, 0);
    EXPECT_EQ(piece(0).y, 0);
}

TEST_F(TableDragTest, PressingAJoinedPiecePullsItAloneOutOfItsGroup) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 140, 100);
    place(mainTable(), 2, 100, 140);
    piece(0).links[sideRight] = 1;
    piece(1).links[sideLeft] = 0;
    piece(0).links[sideBottom] = 2;
    piece(2).links[sideTop] = 0;
    model().joinedCount = 3;
    // 0 holds two links: it comes out alone, and the count drops by one.
    press(mainTable(), {120, 120});
    ASSERT_EQ(model().draggedPiece, 0);
    EXPECT_EQ(model().joinedCount, 2);
    EXPECT_EQ(piece(0).links, (std::array<std::int16_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(piece(1).links[sideLeft], -1);
    EXPECT_EQ(piece(2).links[sideTop], -1);
    moveTo(mainTable(), {320, 250});
    release(mainTable(), {320, 250});
    EXPECT_EQ(model().joinedCount, 2);
}

TEST_F(TableDragTest, ATableHoldingASelectionIgnoresAPlainPress) {
    place(mainTable(), 0, 100, 100);
    mainTable().SelectAll();
    drag(mainTable(), centreOf(0), {{300, 250}});
    EXPECT_EQ(piece(0).x, 100);
    EXPECT_EQ(piece(0).y, 100);
    EXPECT_EQ(mainTable().singleDragActive, 0);
}

} // namespace
} // namespace tasselio::test
