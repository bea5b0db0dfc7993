// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The table's stacking as the window sees it: the rules over its own
// pieces and its view.
#include "tables/TableWindow.h"

#include "rules/Stacking.h"

namespace tasselio {

TableArea TableWindow::area() const {
    return {horizontalPosition(), verticalPosition(), extentWidth, extentHeight};
}

bool TableWindow::piecesOverlap(std::int32_t a, std::int32_t b) const {
    return tasselio::piecesOverlap(model(), a, b);
}

void TableWindow::ClampIntoTable(std::int32_t p) {
    clampIntoTable(model(), area(), p);
}

bool TableWindow::insideTable(std::int32_t x, std::int32_t y) const {
    return tasselio::insideTable(model(), area(), x, y);
}

void TableWindow::CoverDrop(std::int32_t p) {
    coverDrop(model(), play, p);
}

void TableWindow::CoverLift(std::int32_t p) {
    coverLift(model(), play, p);
}

void TableWindow::BringToTop(std::int32_t p) {
    bringToTop(play, p);
}

void TableWindow::rebuildPieceOrder() {
    pieceOrder.assign(tablePieces.values.begin(), tablePieces.values.end());
}

} // namespace tasselio
