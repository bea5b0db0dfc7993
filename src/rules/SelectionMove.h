// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The one move of pieces from where they lie to another place: a table's
// selection to the pointer or into a container, a container's pieces onto a
// table, the selected pieces of containers gathered into one. Pieces leave
// from the last to the first and arrive from the first to the last, so a
// moved selection keeps its order on top of the destination table.
#pragma once

#include "model/PuzzleModel.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tasselio {

// What a window does as the move goes; any step may be left empty, and a
// move between containers needs none.
struct MoveSteps {
    // p is about to leave its table: erased now, it is erased with the
    // position and the covers it was drawn with.
    std::function<void(std::int32_t p)> leaving = {};
    // Every piece has left its place; none has arrived.
    std::function<void()> allLeft = {};
    // The k-th piece of the move is about to be laid on the destination
    // table: where it comes to lie is set and drawn now.
    std::function<void(std::size_t k, std::int32_t p)> arriving = {};
};

// The pieces leave their tables, those tables' selections and their
// containers, and come to place `to`, unselected: on a table on top of it,
// loose unless keepLinks (then they stay joined among themselves only); in
// a container loose. The browse orders are the caller's.
void movePieces(PuzzleModel& m, std::vector<PieceIndex> pieces, std::uint8_t to,
                const MoveSteps& steps = {}, bool keepLinks = false);

// The selected members of every container but target enter it, container
// by container in browse order, and those containers are browsed again from
// their first member in entry order. Returns how many moved.
std::int32_t gatherSelectedMembers(PuzzleModel& m, std::int32_t target);
// Found pieces are selected where they lie: on a table they join its
// selection, once; in a container they are marked.
void selectFound(PuzzleModel& m, const std::vector<std::int32_t>& found);
// No member of container k is selected any more.
void unselectMembers(PuzzleModel& m, std::int32_t k);

} // namespace tasselio
