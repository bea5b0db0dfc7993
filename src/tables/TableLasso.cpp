// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The net: a dotted frame dragged on the table that selects, once, every
// loose piece reaching more than one unit into it.
#include "tables/TableWindow.h"

#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "rules/Selection.h"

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
    m.lassoRect = netCatch(m, m.lassoRect);
    rebuildPieceOrder();
    const SelectionGrowth growth = selectInNet(m, play, m.lassoRect);
    redrawLooks(growth.joined);
    if (!growth.grabbed) return;
    holdSelection(growth);
    showChanges();
}

} // namespace tasselio
