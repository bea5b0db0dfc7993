// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// How far the picture has come: the largest group on the main table whose
// links all join picture neighbours at their true sides, turned alike.
#pragma once

#include "model/PuzzleModel.h"

#include <cstdint>

namespace tasselio {

// The pieces of that group; 0 when the main table is empty. One walk over
// the table's links: counted after a move, never during a drag.
std::int32_t piecesInPlace(const PuzzleModel& m);

} // namespace tasselio
