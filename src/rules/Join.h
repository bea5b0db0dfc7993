// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Joining pieces on a table: the search for a fitting neighbour near a piece,
// the links a join records at both ends, the join count, and a join beyond
// an edge, which the group the join made may not be too big to come back
// inside from.
//
// Only the codes shown on the facing sides and the distance decide: neither
// the pieces' places in the picture nor their turns are compared.
#pragma once

#include "rules/Stacking.h"

#include <cstdint>
#include <optional>

namespace tasselio {

// The code a piece shows on screen side s.
std::int32_t shownCode(const PieceRecord& piece, Side s);

// Where p comes to lie to meet its best candidate.
struct JoinTarget {
    std::int32_t neighbour = -1;
    std::int32_t x = 0, y = 0;
};

// The fitting pieces of the table within tolerance of the place where p
// would meet them become the table's join candidates; the one whose box lies
// nearest to p's leads. Nothing for no candidate.
std::optional<JoinTarget> searchJoin(PuzzleModel& m, TablePlay& table, std::int32_t p,
                                     std::int32_t tolerance);
// Links p, as if it lay at (tx, ty), to the candidates lying exactly next to
// that place and empties the candidates. Refused, linking nothing, when a
// piece that is no candidate lies there.
bool commitJoin(PuzzleModel& m, TablePlay& table, std::int32_t p, std::int32_t tx, std::int32_t ty);
// p's group as linked now, with p at (tx, ty), can lie wholly on the table.
bool groupFitsAt(const PuzzleModel& m, const TableArea& area, std::int32_t p, std::int32_t tx,
                 std::int32_t ty);

// The join of a dropped piece, within one unit: the links are made and
// counted, and the target is where the piece must snap to; the piece itself
// still lies where it was dropped, for the window to move it from there.
// No join when the group it would make could not come inside the table.
std::optional<JoinTarget> joinOnDrop(PuzzleModel& m, TablePlay& table, const TableArea& area,
                                     std::int32_t p);
// The join of the reference piece a double-click moved, within two units: p
// lies at the snapped place when it joined. Counts nothing.
bool joinQuiet(PuzzleModel& m, TablePlay& table, std::int32_t p);
// p, taken alone out of its group, leaves it: every piece of the table
// linked to it lets it go, and the join count loses the join p held.
void leaveGroup(PuzzleModel& m, const TablePlay& table, std::int32_t p);
// p is linked to every piece lying exactly next to it whose facing side is
// free and fits; a flat side links nothing.
void linkExactNeighbours(PuzzleModel& m, const TablePlay& table, std::int32_t p);

} // namespace tasselio
