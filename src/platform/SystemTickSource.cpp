// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Milliseconds of the steady clock, truncated to an unsigned 32-bit count.
#include "SystemTickSource.h"

#include <chrono>

namespace tasselio {

std::uint32_t SystemTickSource::tickCount() const {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    return static_cast<std::uint32_t>(ms);
}

} // namespace tasselio
