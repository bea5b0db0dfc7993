// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A table's selection. Its list is the selection, in the order the pieces
// joined it, with the reference piece at its head; each member's selected
// flag and the table's count follow the list, and only these rules write
// them. Loose pieces join one by one, through the net or all at once; a
// joined group joins only as a whole.
#pragma once

#include "model/PuzzleModel.h"
#include "platform/raster/Rect.h"

#include <cstdint>
#include <vector>

namespace tasselio {

void selectPiece(PuzzleModel& m, TablePlay& table, std::int32_t p);
void deselectPiece(PuzzleModel& m, TablePlay& table, std::int32_t p);
// Every member leaves the selection; returns them in list order.
std::vector<std::int32_t> clearSelection(PuzzleModel& m, TablePlay& table);
// The list and the count empty and the flags stay: for a table whose
// pieces are being discarded with it.
void forgetSelection(TablePlay& table);

// Pieces that joined the selection at once, and where the reference piece
// is then held relative to the pointer: its box centred on it when it is
// the only member, else at its offset from the corner the caller names.
struct SelectionGrowth {
    std::vector<std::int32_t> joined;
    bool grabbed = false; // the selection is not empty and the offset holds
    std::int32_t grabX = 0, grabY = 0;
};
// Every loose piece of the table not yet selected, in drawing order; the
// corner is that of the box around the pieces that joined.
SelectionGrowth selectAllLoose(PuzzleModel& m, TablePlay& table);
// The part of a net's frame, dragged either way, that catches pieces: what
// lies more than a unit inside it.
Rect netCatch(const PuzzleModel& m, const Rect& frame);
// The loose pieces whose boxes meet that part, in drawing order; the
// corner is its own.
SelectionGrowth selectInNet(PuzzleModel& m, TablePlay& table, const Rect& net);

// p's group joins the selection, walked breadth first from p through the
// links (right, left, top, bottom); returns the members in that order.
std::vector<std::int32_t> selectGroup(PuzzleModel& m, TablePlay& table, std::int32_t p);
// A member of a group just selected comes to lie over every piece it
// overlaps, drawn last.
void raiseOverTable(PuzzleModel& m, TablePlay& table, std::int32_t c);

} // namespace tasselio
