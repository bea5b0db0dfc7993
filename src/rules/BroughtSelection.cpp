// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/BroughtSelection.h"

#include "model/PieceLinks.h"
#include "rules/Join.h"

namespace tasselio {

// Moves a brought selection in two passes. placeBrought offsets every piece and clamps the
// unlinked ones at once, but only measures the linked ones and returns their common shift.
// settleBrought adds that shift, so it must run exactly once per piece, with k 0 first: later
// pieces read the snap stored there.
BroughtSelection placeBrought(PuzzleModel& m, const TableArea& area,
                              std::span<const PieceIndex> moving, Offset offset) {
    GroupBounds bounds;
    for (auto p = moving.rbegin(); p != moving.rend(); ++p) {
        PieceRecord& piece = m.pieces[std::size_t(*p)];
        piece.x += offset.dx;
        piece.y += offset.dy;
        if (!hasLinks(m.pieces, *p))
            clampIntoTable(m, area, *p);
        else
            bounds.widen(piece.x, piece.y);
    }
    BroughtSelection brought;
    brought.groupShift = shiftIntoTable(m, area, bounds);
    return brought;
}

void settleBrought(PuzzleModel& m, TablePlay& table, const TableArea& area, std::size_t k,
                   std::int32_t p, BroughtSelection& brought) {
    PieceRecord& piece = m.pieces[std::size_t(p)];
    const bool linked = hasLinks(m.pieces, p);
    if (linked) {
        piece.x += brought.groupShift.dx;
        piece.y += brought.groupShift.dy;
    }
    if (k == 0) {
        const std::int32_t x = piece.x, y = piece.y;
        if (joinQuiet(m, table, p)) {
            // Old position minus new, which the later pieces subtract: a join taking the reference
            // from x 100 to 104 stores -4, and each of them gains 4.
            brought.snap = {x - piece.x, y - piece.y};
            brought.joined = true;
            ++m.joinedCount;
        }
    } else {
        piece.x -= brought.snap.dx;
        piece.y -= brought.snap.dy;
        if (!linked) clampIntoTable(m, area, p);
    }
    if (brought.snapped()) linkExactNeighbours(m, table, p);
}

} // namespace tasselio
