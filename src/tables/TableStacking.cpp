// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The stacking model of a table: which pieces lie on which (the cover lists),
// the drawing order, and keeping pieces inside the table's extent. Every
// cover operation is one pass over the table with a cheap box test first.
#include "tables/TableWindow.h"

#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"

#include <cstdlib>

namespace tasselio {
namespace {

// Boxes 6u square meet in more than 2u of width or of height: the x and y
// distances are both below 6u and one of them is below 4u.
bool boxesOverlap(const PieceRecord& a, const PieceRecord& b, std::int32_t u) {
    const std::int32_t dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    return dx < 6 * u && dy < 6 * u && (dx < 4 * u || dy < 4 * u);
}

bool directlyLinked(const PieceRecord& a, const PieceRecord& b, std::int32_t ia, std::int32_t ib) {
    for (int side = 0; side < 4; ++side)
        if (a.links[side] == ib || b.links[side] == ia) return true;
    return false;
}

} // namespace

bool TableWindow::piecesOverlap(std::int32_t a, std::int32_t b) const {
    const PuzzleModel& m = model();
    const PieceRecord& pa = m.pieces[a];
    const PieceRecord& pb = m.pieces[b];
    return boxesOverlap(pa, pb, m.sizeUnit) && !directlyLinked(pa, pb, a, b);
}

template <class F> void TableWindow::forEachOverlapping(std::int32_t p, F&& f) const {
    PuzzleModel& m = model();
    const PieceRecord& piece = m.pieces[p];
    const std::int32_t u = m.sizeUnit;
    for (PieceIndex c : tablePieces.values) {
        if (c == p) continue;
        PieceRecord& other = m.pieces[c];
        if (boxesOverlap(piece, other, u) && !directlyLinked(piece, other, p, c)) f(other);
    }
}

void TableWindow::ClampIntoTable(std::int32_t p) {
    PieceRecord& piece = model().pieces[p];
    const std::int32_t box = model().sizeUnit6;
    const std::int32_t h = horizontalPosition(), v = verticalPosition();
    if (piece.x + h > extentWidth - box)
        piece.x = extentWidth - box - h;
    else if (piece.x + h < 0)
        piece.x = -h;
    if (piece.y + v > extentHeight - box)
        piece.y = extentHeight - box - v;
    else if (piece.y + v < 0)
        piece.y = -v;
}

bool TableWindow::insideTable(std::int32_t x, std::int32_t y) const {
    const std::int32_t box = model().sizeUnit6;
    const std::int32_t h = horizontalPosition(), v = verticalPosition();
    return x + h >= 0 && x + h <= extentWidth - box && y + v >= 0 && y + v <= extentHeight - box;
}

std::int32_t TableWindow::shiftInside(std::int32_t low, std::int32_t high, bool across) const {
    const std::int32_t position = across ? horizontalPosition() : verticalPosition();
    const std::int32_t extent = across ? extentWidth : extentHeight;
    const std::int32_t box = model().sizeUnit6;
    if (position + high > extent - box) return extent - high - box - position;
    if (position + low < 0) return -position - low;
    return 0;
}

void TableWindow::CoverDrop(std::int32_t p) {
    const auto value = PieceIndex(p);
    forEachOverlapping(p, [value](PieceRecord& covered) {
        listAppend(covered.coverList, value);
        ++covered.coverCount;
    });
}

void TableWindow::CoverLift(std::int32_t p) {
    const auto value = PieceIndex(p);
    forEachOverlapping(p, [value](PieceRecord& covered) {
        covered.coverCount =
            std::int16_t(covered.coverCount - listRemove(covered.coverList, value));
    });
    PieceRecord& piece = model().pieces[p];
    piece.coverCount = 0;
    listClear(piece.coverList);
}

void TableWindow::BringToTop(std::int32_t p) {
    listRemove(tablePieces, PieceIndex(p));
    listAppend(tablePieces, PieceIndex(p));
}

void TableWindow::rebuildPieceOrder() {
    pieceOrder.assign(tablePieces.values.begin(), tablePieces.values.end());
}

} // namespace tasselio
