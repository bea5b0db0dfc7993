// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The net: a dotted frame dragged on the table that selects, once, every
// loose piece reaching more than one unit into it.
#include "tables/TableWindow.h"

#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"

namespace tasselio {

// The frame is drawn with exclusive-or: drawing it twice erases it.
void TableWindow::drawLassoFrame() {
    drawFocusRect(canvas, model().lassoRect.normalized());
    showChanges();
}

void TableWindow::LassoPress(std::int32_t x, std::int32_t y) {
    PuzzleModel& m = model();
    m.lassoToolState = 2;
    m.lassoRect = {x, y, x, y};
    drawLassoFrame();
}

void TableWindow::LassoMove(std::int32_t x, std::int32_t y) {
    PuzzleModel& m = model();
    drawLassoFrame();
    m.lassoRect.right = x;
    m.lassoRect.bottom = y;
    drawLassoFrame();
}

void TableWindow::LassoRelease() {
    PuzzleModel& m = model();
    m.lassoToolState = 0;
    drawLassoFrame();
    // The net serves once: both tables get the hand back.
    setCursor(Qt::PointingHandCursor);
    if (otherTable) otherTable->setCursor(Qt::PointingHandCursor);
    const std::int32_t u = m.sizeUnit;
    // The net catches what its frame shows, whichever way it was dragged.
    Rect& net = m.lassoRect;
    net = net.normalized();
    net = {net.left + u, net.top + u, net.right - u, net.bottom - u};
    rebuildPieceOrder();
    std::vector<std::int32_t> caught;
    for (std::int32_t p : pieceOrder) {
        PieceRecord& piece = m.pieces[p];
        if (intersectRect(m.pieceBox.translated(piece.x, piece.y), net).isEmpty()) continue;
        // Joined pieces move only with their group, which a Shift press selects.
        if (hasLinks(m.pieces, p) || piece.selected) continue;
        listAppend(selectionList, PieceIndex(p));
        ++selectedCount;
        piece.selected = 1;
        caught.push_back(p);
    }
    redrawLooks(caught);
    if (selectedCount == 0) return;
    const PieceRecord& first = m.pieces[listFirst(selectionList)];
    grabOffsetX = selectedCount == 1 ? -m.sizeUnit3 : first.x - net.left;
    grabOffsetY = selectedCount == 1 ? -m.sizeUnit3 : first.y - net.top;
    showChanges();
}

} // namespace tasselio
