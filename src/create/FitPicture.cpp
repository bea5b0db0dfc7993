// The fitting rule: the factor of the tighter axis; ties go to the width.
#include "create/FitPicture.h"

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
    if (sx > sy) { // the height limits
        s = sy;
        const double slack = (areaWidth - double(width) * s) * 0.5;
        bounds = {std::int32_t(slack), 0, std::int32_t(slack + double(width) * s), areaHeight};
    } else {
        s = sx;
        const double slack = (areaHeight - double(height) * s) * 0.5;
        bounds = {0, std::int32_t(slack), areaWidth, std::int32_t(slack + double(height) * s)};
    }
    bounds.right = std::max(bounds.right, bounds.left + 1);
    bounds.bottom = std::max(bounds.bottom, bounds.top + 1);
    return {bounds, s};
}

} // namespace tasselio
