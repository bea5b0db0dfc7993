// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Size of the pieces and of the puzzle. Every length derives from the size
// unit u: the body is 4u square, tabs are u deep, a piece box is 6u square.
#pragma once

#include "platform/raster/Rect.h"

#include <cstdint>

namespace tasselio {

constexpr std::int16_t startSizeUnit = 15; // piece size 60 until a puzzle exists
constexpr std::int16_t minPieceSize = 32, maxPieceSize = 80;

struct PuzzleGeometry {
    std::int16_t sizeUnit = startSizeUnit;
    std::int16_t sizeUnit2 = 2 * startSizeUnit;
    std::int16_t sizeUnit3 = 3 * startSizeUnit;
    std::int16_t pieceSize = 4 * startSizeUnit;
    std::int16_t sizeUnit5 = 5 * startSizeUnit;
    std::int16_t sizeUnit6 = 6 * startSizeUnit;
    std::int16_t nx = 0, ny = 0, total = 0;
    Rect pieceBox{0, 0, 6 * startSizeUnit, 6 * startSizeUnit};

    // Sets u and recomputes all its multiples and the piece box together.
    void setSizeUnit(std::int16_t u) {
        sizeUnit = u;
        sizeUnit2 = std::int16_t(2 * u);
        sizeUnit3 = std::int16_t(3 * u);
        pieceSize = std::int16_t(4 * u);
        sizeUnit5 = std::int16_t(5 * u);
        sizeUnit6 = std::int16_t(6 * u);
        pieceBox = {0, 0, sizeUnit6, sizeUnit6};
    }

    std::int32_t rowOf(std::int32_t piece) const { return piece / nx; }
    std::int32_t columnOf(std::int32_t piece) const { return piece % nx; }
    // The 6u square of the picture a piece is cut from, tab margins included;
    // for border pieces it reaches up to u outside the picture.
    Rect pictureCell(std::int32_t piece) const {
        const std::int32_t left = pieceSize * columnOf(piece) - sizeUnit;
        const std::int32_t top = pieceSize * rowOf(piece) - sizeUnit;
        return {left, top, left + sizeUnit6, top + sizeUnit6};
    }
};

} // namespace tasselio
