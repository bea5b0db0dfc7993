// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The program's rounding of floating values: add a half, then truncate
// toward zero (so -1.5 becomes -1).
#pragma once

#include <cstdint>

namespace tasselio {

inline std::int32_t rnd(double v) {
    return std::int32_t(v + 0.5);
}

} // namespace tasselio
