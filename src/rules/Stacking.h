// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The stacking of a table: which pieces lie on which (the cover lists), the
// drawing order, and keeping pieces inside the table. Every cover operation
// is one pass over the table with a cheap box test first.
#pragma once

#include "model/PuzzleModel.h"

#include <cstdint>

namespace tasselio {

// The table's extent and where its view lies on it: pieces hold client
// positions, which lie on the table at the view's offset.
struct TableArea {
    std::int32_t viewX = 0, viewY = 0;
    std::int32_t width = 0, height = 0;
};

// The boxes of a and b overlap and the two are not joined to each other.
bool piecesOverlap(const PuzzleModel& m, std::int32_t a, std::int32_t b);
// p is laid on the table's pieces it overlaps, or lifted off them; lifted, it
// is covered by nothing.
void coverDrop(PuzzleModel& m, const TablePlay& table, std::int32_t p);
void coverLift(PuzzleModel& m, const TablePlay& table, std::int32_t p);
// p is drawn last.
void bringToTop(TablePlay& table, std::int32_t p);

// p's box is moved the least that puts it wholly on the table.
void clampIntoTable(PuzzleModel& m, const TableArea& area, std::int32_t p);
// A box at client position (x, y) lies wholly on the table.
bool insideTable(const PuzzleModel& m, const TableArea& area, std::int32_t x, std::int32_t y);
// How far boxes whose client positions lie between low and high move
// together, across (x) or down (y), to lie on the table.
std::int32_t shiftInside(const PuzzleModel& m, const TableArea& area, std::int32_t low,
                         std::int32_t high, bool across);

} // namespace tasselio
