// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Turning the geometry chosen in the wizard into a complete piece set: edge
// codes that interlock, random turns, every piece in the main container, the
// work bitmaps that piece drawing needs and two empty tables sized for it.
#pragma once

#include <cstdint>
#include <ctime>

namespace tasselio {

struct AppContext;

// Needs nx, ny, the size unit and the puzzle picture set and the previous
// puzzle discarded. The random codes are seeded from the clock's second, so
// two generations in the same second cut the same puzzle.
void generatePuzzle(AppContext& app);
void generatePuzzle(AppContext& app, std::time_t seedTime);

// Writes piece i's record as a fresh piece and adds it to container 0.
void initPieceRecord(AppContext& app, std::int32_t i, std::int32_t left, std::int32_t top,
                     std::int32_t right, std::int32_t bottom, std::int32_t rotation, std::int32_t x,
                     std::int32_t y, std::int32_t place);

} // namespace tasselio
