// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Comparing bitmaps in tests, pixel by pixel.
#pragma once

#include "platform/raster/Bitmap.h"

#include <gtest/gtest.h>

namespace tasselio::test {

// Fails with the first differing pixel.
::testing::AssertionResult sameBitmap(const Bitmap& actual, const Bitmap& expected);
// The pixels where two bitmaps of one size differ, as their bounding rectangle.
Rect differingArea(const Bitmap& a, const Bitmap& b);
Bitmap copyOf(const Bitmap& bitmap);

} // namespace tasselio::test
