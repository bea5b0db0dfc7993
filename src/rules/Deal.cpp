// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Deal.h"

#include "rules/Stacking.h"

namespace tasselio {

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

void liftFromTable(PuzzleModel& m, TablePlay& table, std::int32_t p) {
    m.pieces[std::size_t(p)].selected = 0;
    coverLift(m, table, p);
    table.tablePieceCount =
        std::int16_t(table.tablePieceCount - listRemove(table.tablePieces, PieceIndex(p)));
}

} // namespace tasselio
