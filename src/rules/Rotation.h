// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Turning by quarter turns: a loose piece turns in its box and comes to the
// top; a group turns about one of its members with its links, which are
// held by screen side, unless a member would leave the table.
#pragma once

#include "rules/Stacking.h"

#include <cstdint>
#include <span>

namespace tasselio {

// d is +1 clockwise, -1 anticlockwise.
std::uint8_t turned(std::uint8_t rotation, std::int32_t d);

// p turns in its box and is drawn last.
void turnSingle(PuzzleModel& m, TablePlay& table, std::int32_t p, std::int32_t d);

// Every member of the group, turned about pivot's box, still lies wholly on
// the table.
bool groupTurnFits(const PuzzleModel& m, const TableArea& area, std::span<const PieceIndex> group,
                   std::int32_t pivot, std::int32_t d);
// Each member moves to its turned place and turns, its links with it; the
// pivot stays where it lies.
void turnGroup(PuzzleModel& m, std::span<const PieceIndex> group, std::int32_t pivot,
               std::int32_t d);

} // namespace tasselio
