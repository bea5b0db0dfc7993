// Reader of Windows bitmap (.bmp) files: 1, 4, 8, 16, 24 and 32 bits per
// pixel; palettes; uncompressed, RLE8, RLE4 and bit-field data; bottom-up and
// top-down rows; the OS/2 core header and the info headers up to V5. Damaged,
// truncated or absurdly large files are refused with a reason; nothing is read
// past the data given.
#pragma once

#include "Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tasselio {

// The largest picture the program takes, from any file: the bitmap of the
// largest one holds 400 MB.
constexpr std::int64_t maxPictureSide = 30000;
constexpr std::int64_t maxPicturePixels = 100'000'000;

// The picture, with the bit depth it was stored in as its pixel format and,
// for 4- and 8-bit pictures, its palette. On failure nullopt and, when error
// is given, a short Italian reason.
std::optional<Bitmap> readBmp(std::span<const std::uint8_t> data, std::string* error = nullptr);
std::optional<Bitmap> readBmpFile(const std::string& path, std::string* error = nullptr);

} // namespace tasselio
