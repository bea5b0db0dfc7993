// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A piece laid on a table and lifted off it again: where it lies in the
// drawing order and in the cover lists, and its place. Where it lies on the
// table is the caller's, set before it is laid.
#pragma once

#include "model/PuzzleModel.h"
#include "rules/Stacking.h"

#include <cstdint>

namespace tasselio {

// p lies on top of the table, over every piece it overlaps, unselected and
// covered by nothing; without keepLinks it comes loose.
void layOnTable(PuzzleModel& m, TablePlay& table, std::uint8_t place, std::int32_t p,
                bool keepLinks);
// p's box at a random spot of the table's whole extent, not only of the
// part in view; of its top-left part, a divisor-th of each side, when the
// divisor is above 1.
void placeAtRandom(PuzzleModel& m, const TableArea& area, std::int32_t p, std::int32_t divisor);
// p leaves the table and the covers of its pieces, unselected; its place
// and links stay until it lies somewhere else.
void liftFromTable(PuzzleModel& m, TablePlay& table, std::int32_t p);

} // namespace tasselio
