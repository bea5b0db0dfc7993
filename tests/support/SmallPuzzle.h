// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A small puzzle cut into a program's model, for the tests of the windows
// that hold pieces: nx x ny pieces of 4u, every inner side fitting its
// neighbour, upright, unlinked, all in the main container.
#pragma once

#include "model/PuzzleModel.h"

namespace tasselio::test {

struct SmallPuzzle {
    std::int16_t sizeUnit, nx, ny;
    Colour (*pictureColour)(std::int32_t x, std::int32_t y);
    // The code of piece i's right or bottom side; the neighbour there takes
    // its negative.
    std::int8_t (*innerCode)(std::int32_t i, Side side);
};

void cutSmallPuzzle(PuzzleModel& m, const SmallPuzzle& puzzle);

} // namespace tasselio::test
