// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The zoom of a table: what the canvas covers and the screen shows at each
// zoom, the step about the pointer, the whole table in view, play through
// the mouse at a zoom (picking, dragging, joining, turning, the net), the
// pan with the middle button, the keys, and the file left as it was.
#include "TableFixture.h"
#include "TableState.h"
#include "UserActions.h"

#include "app/PuzzleFileCommands.h"
#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "io/PuzzleFileFormat.h"
#include "platform/raster/ZoomCopy.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace tasselio::test {
namespace {

// A 6 x 4 puzzle of u = 10 on a main table that shows 400 x 300 of its
// 1200 x 900.
class TableZoomTest : public PuzzleOnMainTable<6, 4, 400, 300> {
  protected:
    void SetUp() override {
        PuzzleOnMainTable::SetUp();
        mainTable().setExtent(1200, 900);
        model().tableColour = rgb(40, 160, 90);
        for (std::int32_t p = 0; p < model().total; ++p)
            piece(p).rotation = 0;
        mainTable().repaintTable();
        model().pictureLoaded = 1;
        app().form8->startClock(); // the puzzle is open: its progress shows
    }
    TableWindow& table() { return mainTable(); }
    // Lays the pieces apart over the whole extent, off the view too.
    void scatter() {
        for (std::int32_t p = 0; p < model().total; ++p)
            place(table(), p, 40 + (p % 6) * 190, 30 + (p / 6) * 210);
    }
    // The viewport position that shows the middle of p's body.
    QPoint onScreen(std::int32_t p) { return onViewport(table(), centreOf(p)); }
    void pressOnViewport(QPoint at, Qt::MouseButton button = Qt::LeftButton,
                         Qt::KeyboardModifiers keys = {}) {
        table().readyForPress = 1;
        QTest::mousePress(table().viewport(), button, keys, at);
    }
    void wheel(QPoint at, int turn, Qt::KeyboardModifiers keys) {
        QWheelEvent event(QPointF(at), QPointF(table().viewport()->mapToGlobal(at)), QPoint(),
                          QPoint(0, turn), Qt::NoButton, keys, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(table().viewport(), &event);
    }
};

TEST_F(TableZoomTest, EveryZoomShowsTheCanvasOfWhatTheViewCoversAsAFullRepaint) {
    scatter();
    for (std::int32_t percent : {50, 25, 10, 13, 64, 80, 100, 125, 200, 160, 100}) {
        table().setZoom(percent, QPointF(0, 0));
        ASSERT_EQ(table().zoomPercent, percent);
        const Rect shown = zoomSourceArea(
            {0, 0, table().viewport()->width(), table().viewport()->height()}, percent);
        EXPECT_EQ(table().canvas.width(), std::min(shown.width(), 1200)) << percent;
        EXPECT_EQ(table().canvas.height(), std::min(shown.height(), 900)) << percent;
        EXPECT_TRUE(showsItsState(model(), table())) << percent;
    }
}

// At the table's own size the screen is the canvas, pixel for pixel, as it
// was before zooming; the paint event draws exactly that.
TEST_F(TableZoomTest, AtFullSizeTheScreenIsTheCanvasItself) {
    scatter();
    const QImage before = table().viewport()->grab().toImage();
    table().setZoom(25);
    table().setZoom(200);
    table().setZoom(100, QPointF(0, 0));
    table().horizontalScrollBar()->setValue(0);
    table().verticalScrollBar()->setValue(0);
    EXPECT_EQ(&table().shownPicture(), &table().canvas);
    EXPECT_EQ(table().canvas.width(), table().viewport()->width());
    EXPECT_TRUE(showsItsState(model(), table()));
    EXPECT_EQ(table().viewport()->grab().toImage(), before);
}

// The paint event draws the scaled copy.
TEST_F(TableZoomTest, ThePaintEventDrawsTheScaledCanvas) {
    scatter();
    table().setZoom(32);
    const QImage painted =
        table().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const Bitmap& shown = table().shownPicture();
    ASSERT_EQ(painted.width(), shown.width());
    for (std::int32_t y = 0; y < shown.height(); y += 7)
        for (std::int32_t x = 0; x < shown.width(); x += 5)
            ASSERT_EQ(painted.pixel(x, y) | 0xFF000000u, shown.row(y)[x]) << x << ", " << y;
}

TEST_F(TableZoomTest, AWheelStepWithCtrlKeepsTheSpotUnderThePointer) {
    scatter();
    table().horizontalScrollBar()->setValue(300);
    table().verticalScrollBar()->setValue(200);
    const QPoint pointer(150, 120);
    const QPoint spot = table().clientFromViewport(pointer) +
                        QPoint(table().horizontalPosition(), table().verticalPosition());
    wheel(pointer, -120, Qt::ControlModifier);
    EXPECT_EQ(table().zoomPercent, 80);
    wheel(pointer, -120, Qt::ControlModifier);
    EXPECT_EQ(table().zoomPercent, 64);
    const QPoint now = table().clientFromViewport(pointer) +
                       QPoint(table().horizontalPosition(), table().verticalPosition());
    EXPECT_LE((now - spot).manhattanLength(), 2);
    EXPECT_TRUE(showsItsState(model(), table()));
    // Without Ctrl the wheel scrolls, a step of the same size on the screen.
    const int down = table().verticalPosition();
    wheel(pointer, -120, {});
    EXPECT_GT(table().verticalPosition(), down);
    EXPECT_EQ(table().zoomPercent, 64);
    EXPECT_TRUE(showsItsState(model(), table()));
}

// A touch pad or a fine wheel sends a notch in parts: they make one step.
TEST_F(TableZoomTest, ThePartsOfAWheelNotchMakeOneZoomStep) {
    const QPoint pointer(150, 120);
    for (int part = 0; part < 4; ++part)
        wheel(pointer, -30, Qt::ControlModifier);
    EXPECT_EQ(table().zoomPercent, 80);
    wheel(pointer, -60, Qt::ControlModifier);
    wheel(pointer, 30, Qt::ControlModifier); // a turn back forgets the half notch
    wheel(pointer, 90, Qt::ControlModifier);
    EXPECT_EQ(table().zoomPercent, 100);
    EXPECT_TRUE(showsItsState(model(), table()));
}

TEST_F(TableZoomTest, TheWholeTableComesIntoViewAndTheStepsStopAtTheEnds) {
    scatter();
    table().zoomToFit();
    EXPECT_EQ(table().zoomPercent, 33); // 400 / 1200, 300 / 900
    EXPECT_EQ(table().canvas.width(), 1200);
    EXPECT_EQ(table().canvas.height(), 900);
    EXPECT_EQ(table().horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(table().verticalScrollBar()->maximum(), 0);
    for (std::int32_t p = 0; p < model().total; ++p)
        EXPECT_TRUE(piece(p).backgroundCache) << p; // every piece is in view
    EXPECT_TRUE(showsItsState(model(), table()));
    table().stepZoom(-1);
    EXPECT_EQ(table().zoomPercent, 32);
    for (int k = 0; k < 20; ++k)
        table().stepZoom(-1);
    EXPECT_EQ(table().zoomPercent, 10);
    for (int k = 0; k < 20; ++k)
        table().stepZoom(1);
    EXPECT_EQ(table().zoomPercent, 200);
    EXPECT_TRUE(showsItsState(model(), table()));
}

// A piece picked at 25 % follows the pointer by a quarter of its moves'
// size on the screen, and joins within one unit of the table, not of the
// screen.
TEST_F(TableZoomTest, APiecePickedAtAQuarterFollowsThePointerAndJoins) {
    scatter();
    table().zoomToFit();
    table().setZoom(25, QPointF(0, 0));
    const QPoint grab = onScreen(1);
    const QPoint grabbed = table().clientFromViewport(grab);
    const QPoint offset = QPoint(piece(1).x, piece(1).y) - grabbed;
    pressOnViewport(grab);
    ASSERT_EQ(table().singleDragActive, 1);
    // Where piece 1's box meets piece 0 on its right, one unit off.
    const QPoint meeting(piece(0).x + 4 * u() + u(), piece(0).y - u());
    const QPoint to = onViewport(table(), meeting - offset);
    moveHolding(table(), to);
    const QPoint landed = table().clientFromViewport(to) + offset;
    EXPECT_EQ(QPoint(piece(1).x, piece(1).y), landed);
    QTest::mouseRelease(table().viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(piece(1).links[sideLeft], 0);
    EXPECT_EQ(piece(1).x, piece(0).x + 4 * u());
    EXPECT_EQ(piece(1).y, piece(0).y);
    EXPECT_TRUE(showsItsState(model(), table()));
    // Zoomed in about the pair, the join holds and the view shows it.
    table().setZoom(200, QPointF(onScreen(0)));
    EXPECT_TRUE(showsItsState(model(), table()));
    EXPECT_EQ(app().form8->progressText(), "Pezzi al loro posto: 2 / 24 (8 %)");
}

TEST_F(TableZoomTest, TurningAndTheNetWorkOnWhatTheScreenShows) {
    scatter();
    table().setZoom(40, QPointF(0, 0));
    const std::int32_t turned = piece(7).rotation;
    QTest::mouseClick(table().viewport(), Qt::RightButton, {}, onScreen(7));
    EXPECT_EQ(piece(7).rotation, (turned + 1) % 4);
    EXPECT_TRUE(showsItsState(model(), table()));
    // A net around pieces 0 and 1, drawn on the screen.
    app().form1->enablePuzzleCommands(true);
    app().form1->Selezionepezzicontenutinelretino1->trigger();
    const QPoint from = onViewport(table(), {piece(0).x, piece(0).y});
    const QPoint to = onViewport(table(), {piece(1).x + 6 * u(), piece(1).y + 6 * u()});
    pressOnViewport(from);
    moveHolding(table(), to);
    // Shrunk, the frame is drawn over the screen in black and white dashes.
    const QImage shown = table().viewport()->grab().toImage();
    int black = 0, white = 0;
    for (int x = from.x() + 2; x < to.x() - 2; ++x) {
        black += shown.pixel(x, from.y()) == QColor(Qt::black).rgb();
        white += shown.pixel(x, from.y()) == QColor(Qt::white).rgb();
    }
    EXPECT_GT(black, 2);
    EXPECT_GT(white, 2);
    QTest::mouseRelease(table().viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(table().selectedCount, 2);
    EXPECT_TRUE(showsItsState(model(), table()));
}

TEST_F(TableZoomTest, TheMiddleButtonDragsTheView) {
    scatter();
    table().setZoom(50, QPointF(0, 0));
    table().horizontalScrollBar()->setValue(200);
    table().verticalScrollBar()->setValue(100);
    QTest::mousePress(table().viewport(), Qt::MiddleButton, {}, QPoint(200, 150));
    moveHolding(table(), QPoint(150, 170));
    QTest::mouseRelease(table().viewport(), Qt::MiddleButton, {}, QPoint(150, 170));
    EXPECT_EQ(table().horizontalPosition(), 300); // 50 screen pixels are 100 of the table
    EXPECT_EQ(table().verticalPosition(), 60);
    EXPECT_FALSE(app().form1->Annulla1->isEnabled()); // a pan is no move
    EXPECT_TRUE(showsItsState(model(), table()));
}

// A zoom in the middle of a drag, or of a net, leaves nothing stale behind.
TEST_F(TableZoomTest, AZoomDuringADragOrANetLeavesTheScreenRight) {
    scatter();
    table().setZoom(50, QPointF(0, 0));
    pressOnViewport(onScreen(7));
    ASSERT_EQ(table().singleDragActive, 1);
    moveHolding(table(), onScreen(7) + QPoint(20, 10));
    wheel(onScreen(7), -120, Qt::ControlModifier);
    EXPECT_TRUE(showsItsState(model(), table()));
    moveHolding(table(), QPoint(100, 100));
    wheel(QPoint(100, 100), 240, Qt::ControlModifier);
    moveHolding(table(), QPoint(150, 90));
    QTest::mouseRelease(table().viewport(), Qt::LeftButton, {}, QPoint(150, 90));
    EXPECT_TRUE(showsItsState(model(), table()));
    app().form1->Annulla1->trigger();
    EXPECT_TRUE(showsItsState(model(), table()));
    app().form1->enablePuzzleCommands(true);
    // The net, zoomed out while drawn at 50 % and scrolled while drawn at
    // 100 %: its first corner stays on the same spot of the table.
    for (const Qt::KeyboardModifiers keys : {Qt::ControlModifier, Qt::NoModifier}) {
        app().form1->Selezionepezzicontenutinelretino1->trigger();
        pressOnViewport(QPoint(120, 120));
        moveHolding(table(), QPoint(200, 150));
        const auto corner = [&] {
            return QPoint(model().lassoRect.left + table().horizontalPosition(),
                          model().lassoRect.top + table().verticalPosition());
        };
        const QPoint pressed = corner();
        wheel(QPoint(200, 150), -120, keys);
        EXPECT_EQ(corner(), pressed);
        moveHolding(table(), QPoint(250, 200));
        QTest::mouseRelease(table().viewport(), Qt::LeftButton, {}, QPoint(250, 200));
        EXPECT_TRUE(showsItsState(model(), table()));
        table().setZoom(100, QPointF(0, 0));
    }
}

// The Visualizza items act on the current table and carry the usual keys.
TEST_F(TableZoomTest, TheMenuItemsZoomTheCurrentTable) {
    TForm1& main = *app().form1;
    EXPECT_TRUE(main.Ingrandisci1->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Plus)));
    EXPECT_TRUE(main.Riduci1->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Minus)));
    EXPECT_TRUE(main.Zoomcento1->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_0)));
    main.enablePuzzleCommands(true);
    // The keys while the table has the keyboard; the main strip is there.
    main.show();
    table().activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &table(); }));
    QTest::keyClick(&table(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(table().zoomPercent, 80);
    EXPECT_EQ(app().form8->zoomText(), "Zoom: 80 %");
    QTest::keyClick(&table(), Qt::Key_Plus, Qt::ControlModifier);
    main.Ingrandisci1->trigger();
    EXPECT_EQ(table().zoomPercent, 125);
    QTest::keyClick(&table(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(table().zoomPercent, 100);
    EXPECT_EQ(app().form8->zoomText(), "");
    main.Adattaaltavolo1->trigger();
    EXPECT_EQ(table().zoomPercent, 33);
    EXPECT_EQ(app().form8->zoomText(), "Zoom: 33 %");
    // The support table has a zoom of its own.
    supportTable().show();
    supportTable().FormActivate();
    main.Riduci1->trigger();
    EXPECT_EQ(supportTable().zoomPercent, 80);
    EXPECT_EQ(table().zoomPercent, 33);
}

// The reference window lies over a part of the table as large as the zoom
// shows it: at 50 % its corner at viewport point (75, 75) is client point
// (150, 150).
TEST_F(TableZoomTest, TheReferenceWindowCoversThePartOfTheTableItHides) {
    table().setZoom(50, QPointF(0, 0));
    place(table(), 0, 100, 100); // its box reaches 160
    place(table(), 2, 60, 60);   // up to 119: under the window's place at 100 %
    TForm6& reference = *app().form6;
    reference.show();
    reference.move(table().viewport()->mapToGlobal(QPoint(75, 75)));
    EXPECT_TRUE(table().referenceOverlap(0));
    EXPECT_FALSE(table().referenceOverlap(2));
    reference.hide();
}

// The zoom is only how the table is shown: what a save writes stays.
TEST_F(TableZoomTest, TheSavedFileIsTheSameAtEveryZoom) {
    scatter();
    const std::string atFullSize = formatPuzzleFile(contentsOfModel(app()));
    for (std::int32_t percent : {10, 40, 200}) {
        table().setZoom(percent);
        table().setZoom(100);
        table().horizontalScrollBar()->setValue(0);
        table().verticalScrollBar()->setValue(0);
        table().setZoom(percent, QPointF(0, 0));
        EXPECT_EQ(formatPuzzleFile(contentsOfModel(app())), atFullSize) << percent;
    }
}

// The whole of a table of 5000 pieces of 32 pixels at a zoom that shows all
// of it on 1000 x 600: every piece is in view, one picked at 25 % is carried
// to its neighbour, and zoomed in about them the two are joined.
class LargeTableZoomTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        makePuzzle(8, 100, 50);
        for (std::int32_t p = 0; p < model().total; ++p) {
            piece(p).rotation = 0;
            app().form5->AddToContainer(0, p);
        }
        showTable(mainTable(), 1000, 600, 4800, 2400);
        app().form5->RebuildBrowseOrder(0);
        app().form5->Sultavolo3->trigger();
    }
    // What the view shows matches the canvas, which matches a full paint.
    ::testing::AssertionResult shownAsPainted() {
        const ::testing::AssertionResult canvas =
            sameBitmap(mainTable().canvas, fullRepaintOf(model(), mainTable()));
        return canvas ? screenShowsCanvas(model(), mainTable()) : canvas;
    }
};

TEST_F(LargeTableZoomTest, ThePlayerSeesEveryPiecePicksOneAtAQuarterAndJoinsItZoomedIn) {
    TableWindow& table = mainTable();
    ASSERT_EQ(table.tablePieceCount, 5000);
    table.zoomToFit();
    EXPECT_EQ(table.zoomPercent, 20); // 1000 of 4800 across
    for (std::int32_t p = 0; p < model().total; ++p)
        ASSERT_TRUE(piece(p).backgroundCache) << "piece " << p << " out of view";
    EXPECT_TRUE(shownAsPainted());
    table.setZoom(25, QPointF(0, 0));
    // A piece and the one below it in the picture, neither covered.
    std::int32_t top = 0;
    while (piece(top).coverCount != 0 || piece(top + 100).coverCount != 0)
        ++top;
    const std::int32_t moved = top + 100;
    const QPoint grab = onViewport(table, centreOf(moved));
    const QPoint offset = QPoint(piece(moved).x, piece(moved).y) - table.clientFromViewport(grab);
    const QPoint below(piece(top).x + 2, piece(top).y + 4 * u() + 12);
    table.readyForPress = 1;
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, grab);
    ASSERT_EQ(model().draggedPiece, moved);
    const QPoint near = onViewport(table, below - offset);
    moveHolding(table, near);
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, near);
    EXPECT_LT(piece(moved).links[sideTop], 0) << "not yet within a unit of its place";
    EXPECT_TRUE(shownAsPainted());
    // Zoomed in about the two, a small step of the mouse brings it there.
    table.setZoom(200, QPointF(onViewport(table, centreOf(top))));
    const QPoint from = onViewport(table, centreOf(moved));
    const QPoint left(piece(top).x - piece(moved).x, piece(top).y + 4 * u() + 3 - piece(moved).y);
    table.readyForPress = 1;
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, from);
    moveHolding(table, from + 2 * left);
    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, from + 2 * left);
    EXPECT_EQ(piece(moved).links[sideTop], top);
    EXPECT_EQ(piece(moved).x, piece(top).x);
    EXPECT_EQ(piece(moved).y, piece(top).y + 4 * u());
    EXPECT_TRUE(shownAsPainted());
}

} // namespace
} // namespace tasselio::test
