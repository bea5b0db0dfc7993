// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Comparing bitmaps in tests, pixel by pixel.
#include "support/BitmapCompare.h"

#include "platform/raster/Canvas.h"

namespace tasselio::test {

::testing::AssertionResult sameBitmap(const Bitmap& actual, const Bitmap& expected) {
    // Compared first, so that the loops below read only pixels both bitmaps have.
    if (actual.width() != expected.width() || actual.height() != expected.height())
        return ::testing::AssertionFailure()
               << "size " << actual.width() << " x " << actual.height() << ", expected "
               << expected.width() << " x " << expected.height();
    // Row by row, so the pixel reported is the leftmost of the topmost differing row. Its
    // coordinates are written before std::hex and stay decimal.
    for (std::int32_t y = 0; y < actual.height(); ++y)
        for (std::int32_t x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << actual.pixel(x, y)
                       << ", expected " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

// The loops follow a's size, so b must be at least as large. Right and bottom lie one past the
// last pixel: differences at (2, 3) and (5, 4) give {2, 3, 6, 5}.
Rect differingArea(const Bitmap& a, const Bitmap& b) {
    Rect area;
    for (std::int32_t y = 0; y < a.height(); ++y)
        for (std::int32_t x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) area = unionRect(area, {x, y, x + 1, y + 1});
    return area;
}

Bitmap copyOf(const Bitmap& bitmap) {
    Bitmap copy(bitmap.width(), bitmap.height());
    // Set before drawing, so that the source's pixels replace those of the new bitmap.
    copy.canvas.copyMode = CopyMode::SourceCopy;
    drawBitmap(copy, 0, 0, bitmap);
    return copy;
}

} // namespace tasselio::test
