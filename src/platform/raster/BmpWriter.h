// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Writer of Windows bitmap files in the bitmap's own pixel format where that
// is 1 (black and white), 24 or 32 bits per pixel; other formats are written
// as 24 bits.
#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tasselio {

std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap);
bool writeBmpFile(const std::string& path, const Bitmap& bitmap);

} // namespace tasselio
