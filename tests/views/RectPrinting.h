// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Rectangles in test failures as (left, top, right, bottom).
#pragma once

#include "platform/raster/Rect.h"

#include <ostream>

namespace tasselio {

inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}

} // namespace tasselio
