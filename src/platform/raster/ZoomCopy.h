// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A bitmap shown at a zoom given in percent: the screen pixel d of a row
// shows the source pixels from d * 100 / percent up to where the next one
// starts. Shrunk, each screen pixel is the average of its block, so no line
// of the source is dropped; enlarged, it is the one source pixel under it.
#pragma once

#include "Bitmap.h"

#include <cmath>
#include <cstdint>

namespace tasselio {

// The first source pixel the screen pixel d shows (d >= 0).
constexpr std::int32_t zoomSourceStart(std::int32_t d, std::int32_t percent) {
    return std::int32_t(std::int64_t(d) * 100 / percent);
}

// The source pixel under which the screen pixel at p lies; p may be fractional
// or negative (a pointer captured beyond the window), so it rounds down.
inline std::int32_t zoomSourceAt(double p, std::int32_t percent) {
    return std::int32_t(std::floor(p * 100 / percent));
}

// Every screen pixel whose picture comes from the source area r (and a few
// more at the edges), so that redrawing them shows a change made there.
Rect zoomedArea(const Rect& r, std::int32_t percent);

// The source area the screen area r shows, whole pixels outward.
Rect zoomSourceArea(const Rect& r, std::int32_t percent);

// Redraws area of dst from src at the zoom: at 100 a plain copy. Screen
// pixels that show nothing of src get outside.
void zoomCopy(Bitmap& dst, const Rect& area, const Bitmap& src, std::int32_t percent,
              Pixel outside);

} // namespace tasselio
