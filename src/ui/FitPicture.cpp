// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The fitting rule: the factor of the tighter axis; ties go to the width.
#include "ui/FitPicture.h"

#include <algorithm>

namespace tasselio {

FittedPicture fitPicture(std::int32_t width, std::int32_t height, std::int32_t areaWidth,
                         std::int32_t areaHeight) {
    const float sx = float(areaWidth) / float(width);
    const float sy = float(areaHeight) / float(height);
    // The limiting axis spans the whole area: its product with the rounded
    // factor can fall a hair short and would lose the last pixel.
    Rect bounds;
    float s;
    // Everything in 32-bit floats, as the rule is stated: in double a product
    // like 400 * 0.32f lands a hair below 128 and loses a pixel.
    if (sx > sy) { // the height limits
        s = sy;
        const float span = float(width) * s;
        const float slack = (float(areaWidth) - span) * 0.5f;
        bounds = {std::int32_t(slack), 0, std::int32_t(slack + span), areaHeight};
    } else {
        s = sx;
        const float span = float(height) * s;
        const float slack = (float(areaHeight) - span) * 0.5f;
        bounds = {0, std::int32_t(slack), areaWidth, std::int32_t(slack + span)};
    }
    bounds.right = std::max(bounds.right, bounds.left + 1);
    bounds.bottom = std::max(bounds.bottom, bounds.top + 1);
    return {bounds, s};
}

} // namespace tasselio
