// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where the pieces lie in the picture: piece i at row i / nx, column i % nx.
#pragma once

#include "model/PuzzleModel.h"

#include <cstdint>

namespace tasselio {

// The piece next to p in the picture on p's own side s, or -1 at the border.
std::int32_t pictureNeighbour(const PuzzleModel& m, std::int32_t p, int s);

} // namespace tasselio
