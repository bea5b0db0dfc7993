// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/PictureNeighbour.h"

namespace tasselio {

// Steps one column or row through row-major numbering; without the border tests, with nx 4, piece
// 3's right neighbour would be piece 4, in the next row.
std::int32_t pictureNeighbour(const PuzzleModel& m, std::int32_t p, int s) {
    const std::int32_t column = m.columnOf(p), row = m.rowOf(p);
    switch (s) {
    case sideLeft: return column > 0 ? p - 1 : -1;
    case sideRight: return column < m.nx - 1 ? p + 1 : -1;
    case sideTop: return row > 0 ? p - m.nx : -1;
    default: return row < m.ny - 1 ? p + m.nx : -1;
    }
}

} // namespace tasselio
