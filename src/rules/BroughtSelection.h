// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where a selection brought to the pointer comes to lie. Every piece moves
// by the reference piece's offset; loose pieces are kept on the table one by
// one, a group keeps its shape and is shifted on as a whole. Only the
// reference piece tries a join; the others follow its snap, so the selection
// keeps its shape instead of each piece snapping to a different neighbour.
#pragma once

#include "rules/Group.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace tasselio {

struct BroughtSelection {
    Offset groupShift; // what keeps the linked pieces on the table
    Offset snap;       // how far the reference piece's join moved it
    bool joined = false;
    bool snapped() const { return snap.dx != 0 || snap.dy != 0; }
};

// Every piece has left its place: each takes the offset, and the group's
// shift is found.
BroughtSelection placeBrought(PuzzleModel& m, const TableArea& area,
                              std::span<const PieceIndex> moving, Offset offset);
// The k-th piece of the selection arrives on the table: shifted with its
// group, then joined and counted (the reference piece) or following the snap, and linked
// to the neighbours it then meets exactly when the selection snapped.
void settleBrought(PuzzleModel& m, TablePlay& table, const TableArea& area, std::size_t k,
                   std::int32_t p, BroughtSelection& brought);

} // namespace tasselio
