// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The fitting of a table extent into the work area and into half the screen;
// the axis that needs the larger factor decides, the height on a tie.
#include "views/OverviewLayout.h"

#include <algorithm>

namespace tasselio {
namespace {

float largerFactor(float fx, float fy) {
    return fx > fy ? fx : fy;
}

// A window of no size would never appear.
std::int32_t clientLength(float extent, float factor) {
    return std::max(std::int32_t(extent / factor), 1);
}

} // namespace

OverviewLayouts overviewLayouts(std::int32_t extentWidth, std::int32_t extentHeight,
                                const OverviewScreen& screen, std::int16_t sizeUnit6) {
    const float width = float(std::max(extentWidth, 1));
    const float height = float(std::max(extentHeight, 1));
    OverviewLayouts layouts;

    const float usableWidth = float(std::max(screen.workArea.width() - screen.frameWidth, 1));
    const float usableHeight = float(std::max(screen.workArea.height() - screen.frameHeight, 1));
    const float f = std::max(largerFactor(width / usableWidth, height / usableHeight), 1.0f);
    layouts.scale = f;
    layouts.box = float(sizeUnit6) / f + 0.5f;
    OverviewLayout& large = layouts.large;
    large.clientWidth = clientLength(width, f);
    large.clientHeight = clientLength(height, f);
    large.left = (screen.workArea.width() - (large.clientWidth + screen.frameWidth)) / 2 +
                 screen.workArea.left;
    large.top = (screen.workArea.height() - (large.clientHeight + screen.frameHeight)) / 2 +
                screen.workArea.top;

    const float gx = width / float(std::max(screen.width, 1)) * 2.0f;
    const float gy = height / float(std::max(screen.height, 1)) * 2.0f;
    const float g = std::max(largerFactor(gx, gy), 2.0f);
    OverviewLayout& small = layouts.small;
    small.clientWidth = clientLength(width, g);
    small.clientHeight = clientLength(height, g);
    small.left = (screen.width - (small.clientWidth + screen.frameWidth)) / 2;
    small.top = (screen.height - (small.clientHeight + screen.frameHeight)) / 2;
    return layouts;
}

} // namespace tasselio
