// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Inclusive closeness test for positions and colour channels.
#pragma once

#include <cstdint>

namespace tasselio {

constexpr std::int32_t withinTolerance(std::int32_t value, std::int32_t reference,
                                       std::int32_t tolerance) {
    const std::int64_t v = value, r = reference, t = tolerance;
    return (v > r + t || v < r - t) ? 0 : 1;
}

} // namespace tasselio
