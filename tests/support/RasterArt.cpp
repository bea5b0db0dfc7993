// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Text pictures for raster tests.
#include "RasterArt.h"

namespace tasselio::test {

// Converts between rows of characters and bitmaps, one character per pixel. Both directions let
// the caller's colour names override the built-in '#' and '.'.
Bitmap bitmapFromArt(const Art& art, const std::map<char, Colour>& colours) {
    const auto height = std::int32_t(art.size());
    // The first row sets the width, so no later row may be shorter. Empty art gives a 0 by 0
    // bitmap.
    const auto width = height ? std::int32_t(art[0].size()) : 0;
    Bitmap bitmap(width, height);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x) {
            const char c = art[y][x];
            auto named = colours.find(c);
            bitmap.setPixel(x, y,
                            named != colours.end() ? named->second
                            : c == '#'             ? clBlack
                                                   : clWhite);
        }
    return bitmap;
}

Art artFromBitmap(const Bitmap& bitmap, const std::map<char, Colour>& colours) {
    Art art(bitmap.height(), std::string(bitmap.width(), '?'));
    for (std::int32_t y = 0; y < bitmap.height(); ++y)
        for (std::int32_t x = 0; x < bitmap.width(); ++x) {
            const Colour c = bitmap.pixel(x, y);
            char& out = art[y][x];
            if (c == clBlack) out = '#';
            if (c == clWhite) out = '.';
            // Names are tried in character order and the last match stays: if 'a' and 'b' name the
            // same colour, 'b' is written.
            for (auto& [name, colour] : colours)
                if (colour == c) out = name;
        }
    return art;
}

} // namespace tasselio::test
