// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reader of Windows bitmap (.bmp) files: 1, 4, 8, 16, 24 and 32 bits per
// pixel; palettes; uncompressed, RLE8, RLE4 and bit-field data; bottom-up and
// top-down rows; the OS/2 core header and the info headers up to V5. Damaged,
// truncated or absurdly large files are refused with a reason; nothing is read
// past the data given.
#pragma once

#include "Bitmap.h"
#include "PictureRefusal.h"
#include "RegularFile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tasselio {

// The largest picture the program takes, from any file: the bitmap of the
// largest one holds 400 MB.
constexpr std::int64_t maxPictureSide = 30000;
constexpr std::int64_t maxPicturePixels = 100'000'000;
// Room in a picture file for what it holds besides the pixels: a palette, a
// gap before them, colour profiles, metadata, a preview.
constexpr std::uint64_t bytesBesidesThePicture = 64'000'000;
// The largest .bmp file read: the largest picture at 32 bits per pixel, and
// that room.
constexpr std::uint64_t maxBmpFileBytes =
    std::uint64_t(maxPicturePixels) * 4 + bytesBesidesThePicture;

// The picture, with the bit depth it was stored in as its pixel format and,
// for 4- and 8-bit pictures, its palette. On failure nullopt and, when error
// is given, a short Italian reason.
std::optional<Bitmap> readBmp(std::span<const std::uint8_t> data, std::string* error = nullptr);
std::optional<Bitmap> readBmpFile(const std::string& path, std::string* error = nullptr);
// The same from a file already open, read from its start; on failure nullopt
// and, when refusal is given, what is wrong.
std::optional<Bitmap> readBmpFile(RegularFile& file, PictureRefusal* refusal);

// The refusal of a path that could not be opened as a regular file.
PictureRefusal openingRefusal(RegularFile::Failure failure);

} // namespace tasselio
