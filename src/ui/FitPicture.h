// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where a picture goes when it is shown whole in a smaller or larger area:
// one scale factor for both axes, centred along the axis with slack.
#pragma once

#include "platform/raster/Rect.h"

#include <cstdint>

namespace tasselio {

struct FittedPicture {
    Rect bounds; // where the whole picture is drawn, in area pixels
    float scale; // area pixels per picture pixel
};

// A width x height picture fitted into an areaWidth x areaHeight area. A
// picture so thin that it would vanish still gets one pixel across.
FittedPicture fitPicture(std::int32_t width, std::int32_t height, std::int32_t areaWidth,
                         std::int32_t areaHeight);

} // namespace tasselio
