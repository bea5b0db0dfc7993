// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The system's millisecond tick count, wrapping at 2^32 like the one it
// stands for; tests pass a clock they set by hand.
#pragma once

#include <cstdint>

namespace tasselio {

class TickSource {
  public:
    virtual ~TickSource() = default;
    virtual std::uint32_t tickCount() const = 0;
};

} // namespace tasselio
