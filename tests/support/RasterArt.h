// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Small black-and-white pictures written as text for raster tests:
// '#' is black, '.' is white; other characters name colours given by the test.
#pragma once

#include "platform/raster/Bitmap.h"

#include <map>
#include <string>
#include <vector>

namespace tasselio::test {

using Art = std::vector<std::string>;

Bitmap bitmapFromArt(const Art& art, const std::map<char, Colour>& colours = {});
// Black pixels as '#', white as '.', any other colour as '?' unless named in colours.
Art artFromBitmap(const Bitmap& bitmap, const std::map<char, Colour>& colours = {});

} // namespace tasselio::test
