// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The real millisecond tick count: a monotonic clock truncated to 32 bits,
// so it wraps like the count it stands for.
#pragma once

#include "TickSource.h"

namespace tasselio {

class SystemTickSource : public TickSource {
  public:
    std::uint32_t tickCount() const override;
};

} // namespace tasselio
