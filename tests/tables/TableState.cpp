// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The reference drawings a table's canvas and saves are checked against.
#include "TableState.h"

#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "platform/raster/ZoomCopy.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "support/BitmapCompare.h"

#include <algorithm>

namespace tasselio::test {
namespace {

// Rebuilds from the piece records alone what a table should show and hold, and compares the
// table's bitmaps, selection list and flags with it. Pieces are drawn in the order of the table's
// list, so a later one covers an earlier one, both in the full repaint and in the picture beneath
// a single piece. Each drawing goes through the model's own mask and image, so it overwrites
// whatever piece was built there before. The checks stop at the first mismatch and describe it in
// the result they return.
void drawInLook(PuzzleModel& m, std::int32_t p, Bitmap& on, std::int32_t x, std::int32_t y) {
    buildPieceMask(m, p);
    m.pieces[p].selected ? buildSelectedPieceImage(m, p) : buildPieceImage(m, p);
    drawPieceMasked(m, on, x, y);
}

} // namespace

Bitmap fullRepaintOf(PuzzleModel& m, const TableWindow& table) {
    Bitmap expected(table.canvas.width(), table.canvas.height());
    fillBitmap(expected, m.tableColour);
    for (PieceIndex p : table.tablePieces.values)
        drawInLook(m, p, expected, m.pieces[p].x, m.pieces[p].y);
    return expected;
}

::testing::AssertionResult savesAreTrue(PuzzleModel& m, const TableWindow& table) {
    const std::vector<PieceIndex>& order = table.tablePieces.values;
    // One box-sized bitmap serves every piece in turn, which is why it is refilled with the table
    // colour before each use.
    Bitmap under(m.sizeUnit6, m.sizeUnit6);
    for (std::size_t k = 0; k < order.size(); ++k) {
        const std::int32_t p = order[k];
        const PieceRecord& piece = m.pieces[p];
        const Rect box = m.pieceBox.translated(piece.x, piece.y);
        // A complete save holds the whole box, the others what is in view.
        const Rect inView =
            piece.cacheComplete
                ? m.pieceBox
                : intersectRect(box, table.clientRect()).translated(-piece.x, -piece.y);
        // The range is in the box's own coordinates. An incomplete save of a piece at y = -25 with
        // a box of 60 covers -25..35 on the table, of which 0..35 is in view, so rows 25..60 of
        // the box are compared.
        if (!piece.backgroundCache || inView.isEmpty()) continue;
        fillBitmap(under, m.tableColour);
        for (std::size_t j = 0; j < k; ++j) {
            const PieceRecord& below = m.pieces[order[j]];
            if (intersectRect(box, m.pieceBox.translated(below.x, below.y)).isEmpty()) continue;
            // Shifted into the upper piece's box: a piece at x = 130 under one at x = 100 is drawn
            // at 30.
            drawInLook(m, order[j], under, below.x - piece.x, below.y - piece.y);
        }
        // Drawing the pieces below left the mask of the last one in the model, so this piece's
        // mask must be built again before its pixels are read.
        buildPieceMask(m, p);
        for (std::int32_t y = inView.top; y < inView.bottom; ++y)
            for (std::int32_t x = inView.left; x < inView.right; ++x) {
                // Pixels outside the outline are not compared; the save may hold anything there.
                if (m.pieceMask.pixel(x, y) != clBlack) continue;
                if (piece.backgroundCache->pixel(x, y) == complementColour(under.pixel(x, y)))
                    continue;
                return ::testing::AssertionFailure()
                       << "the save of piece " << p << " at (" << piece.x << ", " << piece.y
                       << ") is untrue at (" << x << ", " << y << ")";
            }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult selectionFollowsItsList(const PuzzleModel& m, const TableWindow& table) {
    const std::vector<PieceIndex>& list = table.selectionList.values;
    if (table.selectedCount != std::int32_t(list.size()))
        return ::testing::AssertionFailure()
               << "a count of " << table.selectedCount << " for " << list.size() << " selected";
    // The search covers only the entries before k, and reaching its end means no earlier copy.
    // With {4, 7, 4} it stops at index 0 for k = 2, and the list fails.
    for (std::size_t k = 0; k < list.size(); ++k)
        if (!listContains(table.tablePieces, list[k]) ||
            std::find(list.begin(), list.begin() + std::ptrdiff_t(k), list[k]) !=
                list.begin() + std::ptrdiff_t(k))
            return ::testing::AssertionFailure() << "piece " << list[k] << " selected amiss";
    // This catches both a flag without a list entry and an entry without its flag.
    for (PieceIndex p : table.tablePieces.values)
        if (m.pieces[std::size_t(p)].selected != listContains(table.selectionList, p))
            return ::testing::AssertionFailure() << "piece " << p << " flagged amiss";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult screenShowsCanvas(PuzzleModel& m, TableWindow& table) {
    const Bitmap& shown = table.shownPicture();
    if (table.zoomPercent == 100) return sameBitmap(shown, table.canvas);
    Bitmap expected(table.viewport()->width(), table.viewport()->height());
    zoomCopy(expected, expected.bounds(), table.canvas, table.zoomPercent,
             pixelFromColour(m.tableColour));
    return sameBitmap(shown, expected) << " at " << table.zoomPercent << " %";
}

::testing::AssertionResult showsItsState(PuzzleModel& m, TableWindow& table) {
    ::testing::AssertionResult canvas = sameBitmap(table.canvas, fullRepaintOf(m, table));
    // The canvas comes first because the screen check takes it as its reference.
    if (!canvas) return canvas << " on " << table.objectName().toStdString();
    ::testing::AssertionResult screen = screenShowsCanvas(m, table);
    if (!screen) return screen << " on the screen of " << table.objectName().toStdString();
    ::testing::AssertionResult saves = savesAreTrue(m, table);
    if (!saves) return saves << " on " << table.objectName().toStdString();
    ::testing::AssertionResult selection = selectionFollowsItsList(m, table);
    if (!selection) return selection << " on " << table.objectName().toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace tasselio::test
