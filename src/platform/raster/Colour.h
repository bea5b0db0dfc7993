// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Colours as the program speaks them (0x00BBGGRR) and pixels as bitmaps store
// them (0xFFRRGGBB, the layout a QImage of Format_RGB32 reads without a copy).
#pragma once

#include <cstdint>

namespace tasselio {

using Colour = std::uint32_t; // 0x00BBGGRR
using Pixel = std::uint32_t;  // 0xFFRRGGBB; the top byte is always 0xFF

constexpr Colour clBlack = 0x000000;
constexpr Colour clWhite = 0xFFFFFF;
constexpr Colour clInvalid = 0xFFFFFFFF; // pixel read outside the bitmap

constexpr Pixel opaque = 0xFF000000u;
constexpr Pixel blackPixel = opaque;
constexpr Pixel whitePixel = 0xFFFFFFFFu;

constexpr Colour rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return Colour(r) | Colour(g) << 8 | Colour(b) << 16;
}
constexpr std::uint8_t redOf(Colour c) {
    return c & 0xFF;
}
constexpr std::uint8_t greenOf(Colour c) {
    return (c >> 8) & 0xFF;
}
constexpr std::uint8_t blueOf(Colour c) {
    return (c >> 16) & 0xFF;
}

constexpr Pixel pixelFromColour(Colour c) {
    return opaque | (c & 0xFF) << 16 | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
constexpr Colour colourFromPixel(Pixel p) {
    return ((p >> 16) & 0xFF) | (p & 0xFF00) | (p & 0xFF) << 16;
}
// Each channel c becomes 255 - c.
constexpr Colour complementColour(Colour c) {
    return ~c & 0xFFFFFF;
}

} // namespace tasselio
