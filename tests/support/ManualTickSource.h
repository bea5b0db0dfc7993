// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The tests' millisecond tick count, set and advanced by hand.
#pragma once

#include "platform/TickSource.h"

namespace tasselio {

class ManualTickSource : public TickSource {
  public:
    explicit ManualTickSource(std::uint32_t start = 0) : now(start) {}
    std::uint32_t tickCount() const override { return now; }
    // Wraps at 2^32 like the real count.
    void advance(std::uint32_t ms) { now += ms; }

    std::uint32_t now;
};

} // namespace tasselio
