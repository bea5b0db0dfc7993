// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The overview window's two sizes: the large one fills the desktop's work
// area and fixes the scale of the overview picture; the half-screen one is
// the same picture shown smaller.
#pragma once

#include "platform/raster/Rect.h"

#include <cstdint>

namespace tasselio {

struct OverviewLayout {
    std::int32_t left = 0, top = 0, clientWidth = 0, clientHeight = 0;
    friend bool operator==(const OverviewLayout&, const OverviewLayout&) = default;
};

struct OverviewLayouts {
    OverviewLayout large, small;
    float scale = 1; // table pixels per overview pixel, that of the large layout
    float box = 0;   // a piece box in the overview: 6u / scale + 0.5
};

struct OverviewScreen {
    Rect workArea;                                // the desktop without the task bars
    std::int32_t width = 0, height = 0;           // the whole screen
    std::int32_t frameWidth = 0, frameHeight = 0; // window size minus client size
};

// The layouts for a table extent of extentWidth x extentHeight. The overview
// never enlarges the table, whatever the extent: the large scale is at least
// 1 and the half-screen one at least 2; a client area is never empty.
OverviewLayouts overviewLayouts(std::int32_t extentWidth, std::int32_t extentHeight,
                                const OverviewScreen& screen, std::int16_t sizeUnit6);

} // namespace tasselio
