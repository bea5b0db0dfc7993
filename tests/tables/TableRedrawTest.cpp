// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The incremental redraw: fresh draws, moves by small steps and long jumps,
// raising a covered piece, and rebuilding a save while the reference window
// lies over the table. Each is checked against a full repaint of the result.
#include "TableFixture.h"

#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "views/TForm6.h"

#include <QScrollBar>

#include <initializer_list>

namespace tasselio::test {
namespace {

// Checks partial redraws pixel by pixel against a full paint of the same pieces. Placing a piece
// keeps the background it hides as a save, ErasePiece puts that save back, MoveSprite shifts a
// piece using a prebuilt mask and image, and RaiseOnScreen brings a covered piece to the top. A
// save depends on the stacking order, so some tests erase a piece after raising it to see whether
// its save was right. pickUp must come before moveSprite for the same piece.
class TableRedrawTest : public PuzzleOnMainTable<5, 4, 420, 320> {
  protected:
    void SetUp() override {
        PuzzleOnMainTable::SetUp();
        // The canvas keeps the earlier colour until the repaint, which must therefore come before
        // any piece saves its background.
        model().tableColour = rgb(40, 160, 90);
        mainTable().repaintTable();
    }
    Rect boxOf(std::int32_t p) { return model().pieceBox.translated(piece(p).x, piece(p).y); }
    // What a full paint shows with the pieces in the given order.
    Bitmap expectedWithOrder(std::initializer_list<PieceIndex> order) {
        // The order is swapped in for one paint and the table's own put back afterwards. The last
        // piece named lies on top, and a piece left out is not painted.
        const auto kept = mainTable().tablePieces.values;
        mainTable().tablePieces.values = order;
        Bitmap expected = expectedCanvas(mainTable());
        mainTable().tablePieces.values = kept;
        return expected;
    }
    // As a drag does before its first move.
    void pickUp(std::int32_t p) {
        // Mask and image are held in the model, one piece at a time: picking up another piece
        // makes them wrong for this one.
        buildPieceMask(model(), p);
        buildPieceImage(model(), p);
    }
    // Moves p as the drag does, drawn as pickUp built it.
    void moveSprite(std::int32_t p, std::int32_t x, std::int32_t y) {
        mainTable().MoveSprite(p, x, y, model().pieceMask, *model().pieceImage);
    }
};

// Every pixel that changed lies inside one of the rectangles.
::testing::AssertionResult changedOnlyInside(const Bitmap& before, const Bitmap& after,
                                             std::initializer_list<Rect> areas) {
    for (std::int32_t y = 0; y < before.height(); ++y)
        for (std::int32_t x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y)) continue;
            bool inside = false;
            for (const Rect& r : areas)
                inside = inside || r.contains(x, y);
            if (!inside)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed";
        }
    return ::testing::AssertionSuccess();
}

TEST_F(TableRedrawTest, AFreshDrawSavesOnlyWhatIsOnScreen) {
    mainTable().horizontalScrollBar()->setValue(100); // room left of the client area
    place(mainTable(), 0, 100, 100);
    EXPECT_EQ(piece(0).cacheComplete, 1);
    EXPECT_EQ(piece(0).cachedRect, model().pieceBox);
    place(mainTable(), 1, -20, 50);
    EXPECT_EQ(piece(1).cacheComplete, 0);
    // The rectangle is relative to the box: 20 columns lie left of the view, so the saved part
    // starts at 20 and ends at 6 * u().
    EXPECT_EQ(piece(1).cachedRect, (Rect{20, 0, 6 * u(), 6 * u()}));
    place(mainTable(), 2, 900, 50);
    EXPECT_EQ(piece(2).backgroundCache, nullptr);
    EXPECT_EQ(piece(2).cacheComplete, 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TableRedrawTest, ErasingRestoresWhatLayUnderThePiece) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 125, 110);
    const Bitmap withPiece0 = expectedWithOrder({0});
    mainTable().ErasePiece(1);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, withPiece0));
}

TEST_F(TableRedrawTest, AOnePixelMoveChangesOnlyItsSquareAndRestoresTheOldPlace) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 130, 110); // the dragged piece, on top
    pickUp(1);
    struct Step {
        int dx, dy;
    };
    for (const Step step : {Step{1, 0}, Step{0, 1}, Step{-1, -1}, Step{1, 1}}) {
        const Bitmap before = copyOf(mainTable().canvas);
        const std::int32_t x = piece(1).x, y = piece(1).y;
        mainTable().canvas.changed = {};
        moveSprite(1, x + step.dx, y + step.dy);
        // Old and new box together: the first step gives left 130 and right 131 + 6 * u(), one
        // column wider than a box. Redrawing less would leave traces of the old place.
        const Rect square{std::min(x, x + step.dx), std::min(y, y + step.dy),
                          std::max(x, x + step.dx) + 6 * u(), std::max(y, y + step.dy) + 6 * u()};
        EXPECT_EQ(mainTable().canvas.changed, square);
        EXPECT_TRUE(changedOnlyInside(before, mainTable().canvas, {square}));
        EXPECT_EQ(mainTable().canvas.changed.width(), 6 * u() + std::abs(step.dx));
        EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    }
    EXPECT_EQ(piece(1).x, 131);
    EXPECT_EQ(piece(1).y, 111);
}

TEST_F(TableRedrawTest, ALongJumpErasesAndDrawsTheTwoBoxesSeparately) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 130, 110);
    pickUp(1);
    moveSprite(1, 135, 112);
    const Rect oldBox = boxOf(1);
    const Bitmap before = copyOf(mainTable().canvas);
    // Starts one pixel past the old box's right edge, so the boxes share nothing and the column
    // between them must stay unchanged.
    moveSprite(1, 135 + 6 * u() + 1, 112);
    EXPECT_TRUE(changedOnlyInside(before, mainTable().canvas, {oldBox, boxOf(1)}));
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    moveSprite(1, 20, 250);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TableRedrawTest, RaisingAPieceUnderTwoOthersRedrawsAllThreeInOneRectangle) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 120, 110);
    place(mainTable(), 2, 90, 125);
    ASSERT_EQ(piece(0).coverList.values, (std::vector<PieceIndex>{1, 2}));
    mainTable().canvas.changed = {};
    mainTable().RaiseOnScreen(0, false);
    // With boxes 60 wide this is (90, 100) to (180, 185): left and bottom come from 2, top from 0,
    // right from 1.
    EXPECT_EQ(mainTable().canvas.changed, unionRect(unionRect(boxOf(0), boxOf(1)), boxOf(2)));
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedWithOrder({1, 2, 0})));
    // The raised piece's save holds the two others.
    EXPECT_TRUE(sameBitmap(*piece(0).backgroundCache,
                           expectedSave(0, expectedWithOrder({1, 2}), 100, 100)));
    mainTable().ErasePiece(0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedWithOrder({1, 2})));
}

// 2 lies on 1, which lies on 0, but 2 does not reach 0: peeling 1 off to
// raise 0 must not leave 1 showing over 2.
TEST_F(TableRedrawTest, RaisingKeepsThePiecesOnTopOfItsCoversOnTop) {
    // The boxes span 100 to 160, 130 to 190 and 165 to 225, so 2 starts 5 pixels past the end of 0
    // and is missing from its cover list.
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 130, 100);
    place(mainTable(), 2, 165, 100);
    ASSERT_EQ(piece(0).coverList.values, (std::vector<PieceIndex>{1}));
    ASSERT_EQ(piece(1).coverList.values, (std::vector<PieceIndex>{2}));
    mainTable().RaiseOnScreen(0, false);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedWithOrder({1, 2, 0})));
    // Erased from the top down, since a save fits only while nothing lies over its piece. The
    // second erase shows that the save of 2 holds 1.
    mainTable().ErasePiece(0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedWithOrder({1, 2})));
    mainTable().ErasePiece(2);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedWithOrder({1})));
}

TEST_F(TableRedrawTest, RaisingShowsSelectedCoveringPiecesOnlyWhenAsked) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 1, 120, 110);
    piece(1).selected = 1;
    mainTable().RaiseOnScreen(0, true);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedWithOrder({1, 0})));
    mainTable().RaiseOnScreen(0,
                              false); // nothing covers 0 on screen any more, but the list says so
    // Cleared after the raise, not before: the raise must meet a selected piece and still draw it
    // in its normal look.
    piece(1).selected = 0;
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedWithOrder({1, 0})));
}

TEST_F(TableRedrawTest, APieceCoveredOnlyByUndrawnPiecesIsNotRaised) {
    place(mainTable(), 0, 100, 100);
    listAppend(piece(0).coverList, 7); // never drawn: no save
    piece(0).coverCount = 1;
    const Bitmap before = copyOf(mainTable().canvas);
    // With no drawn piece over it, 0 is already on top, so the canvas must stay as it is.
    mainTable().RaiseOnScreen(0, false);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, before));
}

// Tells apart two sources of a save: the canvas, which may show selected looks, and a paint from
// the pieces in their normal look. The selected neighbour makes the two differ, so comparing the
// save shows which source was used.
class ReferenceWindowTest : public TableRedrawTest {
  protected:
    // The reference window over the table's client point (150, 150).
    void showReferenceOver() {
        TForm6& reference = *app().form6;
        reference.show();
        reference.move(mainTable().viewport()->mapToGlobal(QPoint(150, 150)));
        ASSERT_TRUE(reference.isVisible());
    }
    // Piece 1 on the table in its selected look, as the canvas shows it.
    void layNeighbourSelected() {
        place(mainTable(), 1, 160, 140);
        // Comes after place, because placing a piece clears its selected flag.
        mainTable().SelectAll();
        ASSERT_EQ(piece(1).selected, 1);
    }
    Bitmap neighbourInNormalLook() {
        // The paint follows the flag, so it is off just for the paint. Piece 0 is left out, as its
        // save holds what lies under it.
        piece(1).selected = 0;
        Bitmap under = expectedWithOrder({1});
        piece(1).selected = 1;
        return under;
    }
};

TEST_F(ReferenceWindowTest, OverlapIsTheWindowRectangleOnTheTable) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 2, 300, 40);
    EXPECT_FALSE(mainTable().referenceOverlap(0));
    showReferenceOver();
    EXPECT_TRUE(mainTable().referenceOverlap(0)); // its box reaches 160
    // Piece 2 ends at y 40 + 60 = 100, above the window's top edge at 150.
    EXPECT_FALSE(mainTable().referenceOverlap(2));
    piece(0).x = 89;
    piece(0).y = 89;
    EXPECT_FALSE(mainTable().referenceOverlap(0)); // up to 149: just outside
    app().form6->hide();
    piece(0).x = 100;
    EXPECT_FALSE(mainTable().referenceOverlap(0));
}

TEST_F(ReferenceWindowTest, APieceLaidUnderTheWindowSavesTheModelNotTheScreen) {
    layNeighbourSelected();
    showReferenceOver();
    place(mainTable(), 0, 170, 160);
    EXPECT_TRUE(
        sameBitmap(*piece(0).backgroundCache, expectedSave(0, neighbourInNormalLook(), 170, 160)));
    EXPECT_EQ(piece(0).cacheComplete, 1);
}

TEST_F(ReferenceWindowTest, ForcedRebuildAlsoSavesTheModel) {
    layNeighbourSelected();
    piece(0).x = 170;
    piece(0).y = 160;
    // No window is shown here; the last argument asks for the rebuild, and the selected look on
    // the canvas must stay out of the save.
    mainTable().PlacePieceOnTable(0, false, true);
    EXPECT_TRUE(
        sameBitmap(*piece(0).backgroundCache, expectedSave(0, neighbourInNormalLook(), 170, 160)));
}

TEST_F(ReferenceWindowTest, WithoutTheWindowTheScreenIsCaptured) {
    layNeighbourSelected();
    // Taken before piece 0 is drawn and with 1 still in its selected look, which this time belongs
    // in the save.
    const Bitmap screen = copyOf(mainTable().canvas);
    place(mainTable(), 0, 170, 160);
    EXPECT_TRUE(sameBitmap(*piece(0).backgroundCache, expectedSave(0, screen, 170, 160)));
}

} // namespace
} // namespace tasselio::test
