// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The edge templates shrunk to the current piece size, kept so that building
// a mask is five one-to-one copies instead of five stretched ones. Internal to
// mask building: a mask made from it is the same, pixel for pixel, as one made
// by stretching the templates each time.
#pragma once

#include "platform/raster/Bitmap.h"

#include <array>
#include <cstdint>

namespace tasselio {

struct ScaledTemplates {
    static constexpr std::int32_t cellCount = 20;
    // What the scaled pictures were made for; sizeUnit 0 means nothing yet.
    std::int16_t sizeUnit = 0;
    StretchMode stretchMode = StretchMode::BlackOnWhite;

    Bitmap body;                                  // 6u square
    std::array<Bitmap, cellCount> across;         // vertical cell, 2u x 4u
    std::array<Bitmap, cellCount> acrossMirrored; // the same cell mirrored left to right
    std::array<Bitmap, cellCount> along;          // horizontal cell, 4u x 2u
    std::array<Bitmap, cellCount> alongMirrored;  // mirrored top to bottom
};

} // namespace tasselio
