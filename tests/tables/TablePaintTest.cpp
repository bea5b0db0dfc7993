// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The full paint: every piece from its mask and image, the background saves
// it takes (whole, partial, older parts kept), scrolling that shifts the
// canvas and the pieces, and growing the window.
#include "TableFixture.h"

#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTest>

namespace tasselio::test {
namespace {

// Checks the table's canvas against expectedCanvas and the pieces' background saves against
// expectedSave after full and clipped paints, scrolls, a resize and colour changes. A test places
// pieces, paints through repaintTable, PaintTable or an action that paints by itself, and then
// compares. Piece positions are relative to the client area and change with scrolling, so the
// expected drawing is made from the state after the action.
class TablePaintTest : public PuzzleOnMainTable<6, 4, 400, 300> {
  protected:
    // Pieces over the whole client area and beyond it, some overlapping.
    void scatterPieces() {
        // In the 400 x 300 client area with boxes of 60, pieces 4 and 5 are cut by an edge, 6 and
        // 7 lie wholly outside, and 0 to 2 as well as 8 and 9 overlap.
        const std::int32_t spots[][2] = {{5, 5},     {40, 20},  {70, 35},   {200, 100}, {-30, 50},
                                         {370, 250}, {600, 40}, {100, 700}, {150, 120}, {165, 140}};
        for (std::int32_t p = 0; p < std::int32_t(std::size(spots)); ++p)
            place(mainTable(), p, spots[p][0], spots[p][1]);
        piece(8).selected = 1;
    }
};

TEST_F(TablePaintTest, AFullPaintDrawsEveryPieceFromItsMaskAndImage) {
    scatterPieces();
    model().tableColour = rgb(30, 90, 60);
    mainTable().repaintTable();
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    EXPECT_NE(piece(0).backgroundCache, nullptr);
    EXPECT_EQ(piece(6).backgroundCache, nullptr); // beyond the client area
    EXPECT_EQ(piece(7).backgroundCache, nullptr);
    // Pieces 6 and 7 keep their place in the order although nothing of them is drawn.
    EXPECT_EQ(mainTable().pieceOrder, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(TablePaintTest, AnEmptyTablePaintsTheBackgroundAndBecomesReady) {
    model().currentTable = 2;
    mainTable().readyForPress = 0;
    mainTable().horizontalScrollBar()->setValue(30);
    // Written after the bar has moved, because scrolling a shown table sets lastScrollX itself;
    // the repaint has to turn this 7 into 30.
    mainTable().lastScrollX = 7;
    mainTable().repaintTable();
    EXPECT_EQ(mainTable().readyForPress, 1);
    EXPECT_EQ(mainTable().lastScrollX, 30);
    EXPECT_EQ(mainTable().lastScrollY, 0);
    EXPECT_EQ(model().currentTable, 1);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TablePaintTest, SavesHoldTheComplementedBackgroundInsideTheOutline) {
    place(mainTable(), 0, 50, 50);
    place(mainTable(), 1, 70, 60); // on top of piece 0
    mainTable().repaintTable();
    // Piece 0 is the lowest, so what lies under it is the plain table colour.
    Bitmap under(mainTable().canvas.width(), mainTable().canvas.height());
    fillBitmap(under, model().tableColour);
    EXPECT_TRUE(sameBitmap(*piece(0).backgroundCache, expectedSave(0, under, 50, 50)));
    // With piece 1 taken off the list for a moment, expectedCanvas draws just what lay under it;
    // the list is restored before the checks go on.
    mainTable().tablePieces.values = {0};
    const Bitmap withPiece0 = expectedCanvas(mainTable());
    mainTable().tablePieces.values = {0, 1};
    EXPECT_TRUE(sameBitmap(*piece(1).backgroundCache, expectedSave(1, withPiece0, 70, 60)));
    EXPECT_EQ(piece(1).cacheComplete, 1);
    EXPECT_EQ(piece(1).cachedRect, model().pieceBox);
}

TEST_F(TablePaintTest, ScrollingShiftsEveryPieceOnceAndMatchesAFullRepaint) {
    scatterPieces();
    mainTable().repaintTable();
    struct Step {
        int dx, dy;
    };
    // The running sums stay between 0 and 43 across and 0 and 40 down, so no step is cut short at
    // the end of a bar and every piece moves by the full step.
    for (const Step step : {Step{25, 0}, Step{0, 40}, Step{-13, 0}, Step{0, -17}, Step{31, 9},
                            Step{-20, -30}, Step{7, 0}}) {
        std::vector<std::pair<std::int32_t, std::int32_t>> before;
        for (std::int32_t p = 0; p < 10; ++p)
            before.emplace_back(piece(p).x, piece(p).y);
        QScrollBar* across = mainTable().horizontalScrollBar();
        QScrollBar* down = mainTable().verticalScrollBar();
        {
            // Both bars may have moved by the time the table looks.
            const QSignalBlocker quiet(step.dy != 0 ? across : nullptr);
            across->setValue(across->value() + step.dx);
        }
        // For a step such as (31, 9) this is the only signal the table gets, and it must apply
        // both distances from it. With dy 0 the blocker holds a null pointer, blocks nothing, and
        // the horizontal bar has already signalled.
        down->setValue(down->value() + step.dy);
        for (std::int32_t p = 0; p < 10; ++p) {
            // Pieces move against the bar, those out of view too: the first step takes piece 0
            // from x 5 to -20.
            EXPECT_EQ(piece(p).x, before[p].first - step.dx) << p;
            EXPECT_EQ(piece(p).y, before[p].second - step.dy) << p;
        }
        EXPECT_EQ(mainTable().lastScrollX, across->value());
        EXPECT_EQ(mainTable().lastScrollY, down->value());
        EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())))
            << step.dx << ", " << step.dy;
    }
}

TEST_F(TablePaintTest, APieceScrolledOutOfTheClientAreaLosesItsSave) {
    place(mainTable(), 0, 10, 10);
    mainTable().repaintTable();
    ASSERT_NE(piece(0).backgroundCache, nullptr);
    // The box from 10 to 70 goes to -90 to -30, wholly left of the client area.
    mainTable().horizontalScrollBar()->setValue(100);
    EXPECT_EQ(piece(0).x, -90);
    EXPECT_EQ(piece(0).backgroundCache, nullptr);
    EXPECT_EQ(piece(0).cacheComplete, 0);
}

TEST_F(TablePaintTest, APiecePartlyInTheClipCapturesOnlyThatPartAndKeepsItLater) {
    place(mainTable(), 0, 100, 100);
    // Drops whatever save the piece may already hold, so that the clipped paint starts from none.
    piece(0).backgroundCache.reset();
    piece(0).cacheComplete = 0;
    const Colour first = rgb(10, 20, 30), second = rgb(200, 100, 0);
    model().tableColour = first;
    mainTable().PaintTable({0, 0, 120, 400}); // the left 20 pixels of the box
    // cachedRect is relative to the piece's box: the clip ends at 120 and the box starts at 100,
    // which leaves columns 0 to 19 over the full height.
    EXPECT_EQ(piece(0).cachedRect, (Rect{0, 0, 20, 6 * u()}));
    EXPECT_EQ(piece(0).cacheComplete, 0);
    ASSERT_NE(piece(0).backgroundCache, nullptr);

    // A later capture of the whole box keeps what the first one took.
    model().tableColour = second;
    mainTable().repaintTable();
    EXPECT_EQ(piece(0).cachedRect, model().pieceBox);
    EXPECT_EQ(piece(0).cacheComplete, 1);
    // Rebuilds what the save must hold, not what the canvas shows now: the first colour in columns
    // 100 to 119, the second elsewhere.
    Bitmap under(mainTable().canvas.width(), mainTable().canvas.height());
    fillBitmap(under, second);
    for (std::int32_t y = 100; y < 100 + 6 * u(); ++y)
        for (std::int32_t x = 100; x < 120; ++x)
            under.setPixel(x, y, first);
    EXPECT_TRUE(sameBitmap(*piece(0).backgroundCache, expectedSave(0, under, 100, 100)));
}

TEST_F(TablePaintTest, APaintLeavesEverythingOutsideItsClipAlone) {
    scatterPieces();
    mainTable().repaintTable();
    const Bitmap before = copyOf(mainTable().canvas);
    // Changed in the model alone, so that a pixel painted outside the clip would show up red.
    model().tableColour = rgb(255, 0, 0);
    const Rect clip{60, 30, 180, 150};
    mainTable().PaintTable(clip);
    const Rect changed = differingArea(before, mainTable().canvas);
    // The intersection equals the changed area only if that area lies wholly within the clip.
    EXPECT_EQ(intersectRect(changed, clip), changed);
}

TEST_F(TablePaintTest, GrowingTheWindowPaintsOnlyTheNewArea) {
    scatterPieces();
    mainTable().repaintTable();
    mainTable().canvas.setPixel(3, 3, rgb(1, 2, 3)); // no repaint of the old area may clear it
    mainTable().resize(mainTable().width() + 60, mainTable().height());
    ASSERT_EQ(mainTable().canvas.width(), mainTable().viewport()->width());
    Bitmap expected = expectedCanvas(mainTable());
    // expectedCanvas draws the whole table afresh and knows nothing of the marker. Piece 5, cut at
    // 400 before, must now show its part up to 430.
    expected.setPixel(3, 3, rgb(1, 2, 3));
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expected));
}

TEST_F(TablePaintTest, ScrollRangesReachTheExtentLessTheClientArea) {
    EXPECT_EQ(mainTable().horizontalScrollBar()->maximum(), 2000 - mainTable().canvas.width());
    EXPECT_EQ(mainTable().verticalScrollBar()->maximum(), 1500 - mainTable().canvas.height());
    EXPECT_EQ(mainTable().horizontalScrollBar()->pageStep(), mainTable().canvas.width());
    // Beyond the range on purpose: with a client width of 400 the bar stops at 1600.
    mainTable().horizontalScrollBar()->setValue(5000);
    EXPECT_EQ(mainTable().horizontalPosition(), 2000 - mainTable().canvas.width());
}

TEST_F(TablePaintTest, ANewBackgroundColourRepaintsEverythingAndRetakesTheSaves) {
    scatterPieces();
    const Colour colour = rgb(0, 128, 255);
    // Paints by itself. The saves taken in the old colour must not be kept here, unlike those of a
    // later paint after a partial capture.
    mainTable().setBackgroundColour(colour);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    Bitmap under(mainTable().canvas.width(), mainTable().canvas.height());
    fillBitmap(under, colour);
    EXPECT_TRUE(sameBitmap(*piece(0).backgroundCache, expectedSave(0, under, 5, 5)));
}

// The viewport's paints and what they covered together.
class PaintCounter : public QObject {
  public:
    int paints = 0;
    QRegion covered;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            covered += static_cast<QPaintEvent*>(event)->region();
        }
        // The event goes on to the viewport, so counting does not stop the paint.
        return false;
    }
};

// A drag step reaches the screen at once after a quiet moment; the steps
// that follow within one display refresh go there together at its end.
TEST_F(TablePaintTest, ChangesReachTheScreenAtOnceButAtMostOncePerRefresh) {
    place(mainTable(), 0, 100, 100);
    QTest::qWait(100); // quiet: everything shown
    PaintCounter counter;
    mainTable().viewport()->installEventFilter(&counter);
    // MoveSprite is handed the mask and image held in the model, so both must be built for piece 0
    // before the first step.
    buildPieceMask(model(), 0);
    buildPieceImage(model(), 0);
    const auto step = [&](std::int32_t x) {
        mainTable().MoveSprite(0, x, 100, model().pieceMask, *model().pieceImage);
        QCoreApplication::processEvents();
    };
    step(101);
    EXPECT_EQ(counter.paints, 1);
    // Only the region is cleared; paints runs on from 1, so a 1 after the burst means that none of
    // its nine steps has painted.
    counter.covered = {};
    QElapsedTimer burst;
    burst.start();
    for (std::int32_t x = 102; x <= 110; ++x)
        step(x);
    const qreal hertz = mainTable().screen()->refreshRate();
    const qreal refresh = hertz >= 30 ? 1000 / hertz : 16; // as the table takes it
    // On a slow machine the refresh may fall within the burst, so the count is checked only when
    // the burst took less than half of one.
    if (burst.elapsed() < refresh / 2) {
        EXPECT_EQ(counter.paints, 1) << "sent before the refresh";
    }
    QTest::qWait(int(3 * refresh));
    EXPECT_GE(counter.paints, 2);
    // The first step of the burst also repaints the place it leaves, so the area starts at 101 and
    // is 9 + 60 = 69 wide.
    const QRect moved(101, 100, 9 + 6 * u(), 6 * u()); // the boxes from 101 to 110
    EXPECT_TRUE(counter.covered.contains(moved));
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    mainTable().viewport()->removeEventFilter(&counter);
}

TEST_F(TablePaintTest, AHiddenTablePaintsWhenItIsShownAgain) {
    scatterPieces();
    mainTable().hide();
    model().tableColour = rgb(0, 0, 255);
    mainTable().horizontalScrollBar()->setValue(20);
    EXPECT_EQ(piece(0).x, 5); // no paint while hidden
    mainTable().show();
    // Showing the table catches up with the bar: 5 less the 20 scrolled while hidden.
    EXPECT_EQ(piece(0).x, -15);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

} // namespace
} // namespace tasselio::test
