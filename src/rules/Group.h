// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A group is the pieces reachable through links: its one walk, the box its
// members' positions span, and moving the whole group at once.
#pragma once

#include "rules/Stacking.h"

#include <cstdint>
#include <span>
#include <vector>

namespace tasselio {

// p and every piece reachable from it through links, breadth first: each
// member's right, left, top and bottom neighbours in that order.
std::vector<PieceIndex> groupOf(const PuzzleModel& m, std::int32_t p);

// The span of some pieces' client positions (their boxes' top-left corners).
struct GroupBounds {
    std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool empty = true;
    void widen(std::int32_t x, std::int32_t y);
};
GroupBounds boundsOf(const PuzzleModel& m, std::span<const PieceIndex> members);

struct Offset {
    std::int32_t dx = 0, dy = 0;
    bool operator==(const Offset&) const = default;
};
// How far the boxes within bounds move together to lie wholly on the table;
// nothing moves for empty bounds.
Offset shiftIntoTable(const PuzzleModel& m, const TableArea& area, const GroupBounds& bounds);
// The boxes within bounds are no wider and no taller than the table.
bool fitsOnTable(const PuzzleModel& m, const TableArea& area, const GroupBounds& bounds);
void moveGroup(PuzzleModel& m, std::span<const PieceIndex> members, Offset offset);

} // namespace tasselio
