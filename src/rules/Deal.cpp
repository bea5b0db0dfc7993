// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Deal.h"

#include <algorithm>

namespace tasselio {

// Puts pieces on a table and takes them off, changing the drawing order, its count and the cover
// lists together. A piece needs its position before layOnTable, since coverDrop runs first;
// placeAtRandom can supply one.
void layOnTable(PuzzleModel& m, TablePlay& table, std::uint8_t place, std::int32_t p,
                bool keepLinks) {
    coverDrop(m, table, p);
    PieceRecord& piece = m.pieces[std::size_t(p)];
    piece.place = place;
    piece.coverCount = 0;
    listClear(piece.coverList);
    piece.selected = 0;
    if (!keepLinks) piece.links = {-1, -1, -1, -1};
    ++table.tablePieceCount;
    listAppend(table.tablePieces, PieceIndex(p));
}

void placeAtRandom(PuzzleModel& m, const TableArea& area, std::int32_t p, std::int32_t divisor) {
    PieceRecord& piece = m.pieces[std::size_t(p)];
    // The box must fit too: width 1000, divisor 2 and a box of 120 leave a span of 380.
    // Subtracting the view offset then turns the table position into a client one.
    const std::int32_t spanX = std::max(0, area.width / divisor - m.sizeUnit6);
    const std::int32_t spanY = std::max(0, area.height / divisor - m.sizeUnit6);
    piece.x = randomBelow(m.random, spanX) - area.viewX;
    piece.y = randomBelow(m.random, spanY) - area.viewY;
}

void liftFromTable(PuzzleModel& m, TablePlay& table, std::int32_t p) {
    m.pieces[std::size_t(p)].selected = 0;
    coverLift(m, table, p);
    table.tablePieceCount =
        std::int16_t(table.tablePieceCount - listRemove(table.tablePieces, PieceIndex(p)));
}

} // namespace tasselio
