// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Whether a shown window lies centred on its screen's work area, judged by
// its frame (title bar included) as the program places its windows.
#pragma once

#include <QWidget>
#include <gtest/gtest.h>

namespace tasselio {

// Within a pixel, for the halves of odd sizes. A framed window must really
// have a frame on the platform, or the check would prove nothing.
::testing::AssertionResult centredOnWorkAreaByFrame(const QWidget& window, bool framed = true);

} // namespace tasselio
