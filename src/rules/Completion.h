// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Whether a table holds the whole picture. The join count cannot tell: one
// drop can merge two groups, pulling a piece out of a chain splits it, and
// pieces whose codes fit may join without being picture neighbours. The
// links themselves must show the picture.
#pragma once

#include "model/PuzzleModel.h"

namespace tasselio {

// Every piece of the puzzle lies on the main table in one group, all turned
// alike, and every link joins two picture neighbours at their true sides,
// held at both ends.
bool pictureComplete(const PuzzleModel& m, const TablePlay& mainTable);

} // namespace tasselio
