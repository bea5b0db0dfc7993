// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Stacking.h"

#include <cstdlib>

namespace tasselio {
namespace {

// Boxes 6u square meet in more than 2u of width or of height: the x and y
// distances are both below 6u and one of them is below 4u.
bool boxesOverlap(const PieceRecord& a, const PieceRecord& b, std::int32_t u) {
    const std::int32_t dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
    // With u = 10, distances 45 and 30 overlap, as 30 is below 40; 45 and 45 do not, since the
    // boxes share only a 15 by 15 corner.
    return dx < 6 * u && dy < 6 * u && (dx < 4 * u || dy < 4 * u);
}

bool directlyLinked(const PieceRecord& a, const PieceRecord& b, std::int32_t ia, std::int32_t ib) {
    // A link recorded at either end is enough to count the two as joined.
    for (int side = 0; side < 4; ++side)
        if (a.links[side] == ib || b.links[side] == ia) return true;
    return false;
}

// Calls f for every other piece of the table that p overlaps, in list order.
template <class F>
void forEachOverlapping(PuzzleModel& m, const TablePlay& table, std::int32_t p, F&& f) {
    const PieceRecord& piece = m.pieces[std::size_t(p)];
    const std::int32_t u = m.sizeUnit;
    for (PieceIndex c : table.tablePieces.values) {
        if (c == p) continue;
        PieceRecord& other = m.pieces[std::size_t(c)];
        // f may change the other piece's cover list but not tablePieces, which is being walked.
        if (boxesOverlap(piece, other, u) && !directlyLinked(piece, other, p, c)) f(other);
    }
}

} // namespace

bool piecesOverlap(const PuzzleModel& m, std::int32_t a, std::int32_t b) {
    const PieceRecord& pa = m.pieces[std::size_t(a)];
    const PieceRecord& pb = m.pieces[std::size_t(b)];
    return boxesOverlap(pa, pb, m.sizeUnit) && !directlyLinked(pa, pb, a, b);
}

void coverDrop(PuzzleModel& m, const TablePlay& table, std::int32_t p) {
    const auto value = PieceIndex(p);
    // p must already have its final position and links, which decide the overlaps. Each overlapped
    // piece is counted without a check for an earlier entry, so a piece is dropped once per lift.
    forEachOverlapping(m, table, p, [value](PieceRecord& covered) {
        listAppend(covered.coverList, value);
        ++covered.coverCount;
    });
}

void coverLift(PuzzleModel& m, const TablePlay& table, std::int32_t p) {
    const auto value = PieceIndex(p);
    // Must run before p's position or links change: the covered pieces are found by the same
    // overlap test as in coverDrop, and a moved p would stay listed in those it no longer meets.
    forEachOverlapping(m, table, p, [value](PieceRecord& covered) {
        // An overlapping piece that lies above p does not list it, so the count falls by what
        // listRemove took out, not by one.
        covered.coverCount =
            std::int16_t(covered.coverCount - listRemove(covered.coverList, value));
    });
    PieceRecord& piece = m.pieces[std::size_t(p)];
    piece.coverCount = 0;
    listClear(piece.coverList);
}

void bringToTop(TablePlay& table, std::int32_t p) {
    // Only the drawing order changes; cover lists are the caller's to update.
    listRemove(table.tablePieces, PieceIndex(p));
    listAppend(table.tablePieces, PieceIndex(p));
}

void clampIntoTable(PuzzleModel& m, const TableArea& area, std::int32_t p) {
    PieceRecord& piece = m.pieces[std::size_t(p)];
    // One box is a span whose low and high are the same position.
    piece.x += shiftInside(m, area, piece.x, piece.x, true);
    piece.y += shiftInside(m, area, piece.y, piece.y, false);
}

bool insideTable(const PuzzleModel& m, const TableArea& area, std::int32_t x, std::int32_t y) {
    const std::int32_t box = m.sizeUnit6;
    // Both limits are inclusive: a box touching an edge is inside. For a single position,
    // shiftInside gives 0 on both axes exactly when this holds.
    return x + area.viewX >= 0 && x + area.viewX <= area.width - box && y + area.viewY >= 0 &&
           y + area.viewY <= area.height - box;
}

std::int32_t shiftInside(const PuzzleModel& m, const TableArea& area, std::int32_t low,
                         std::int32_t high, bool across) {
    const std::int32_t view = across ? area.viewX : area.viewY;
    const std::int32_t extent = across ? area.width : area.height;
    const std::int32_t box = m.sizeUnit6;
    // With view 200, extent 1000 and box 60, a high of 780 puts the box at 980, past 940, and
    // gives -40. This edge is tested first, so it decides when a span sticks out at both ends.
    if (view + high > extent - box) return extent - high - box - view;
    if (view + low < 0) return -view - low;
    return 0;
}

} // namespace tasselio
