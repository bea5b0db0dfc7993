// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reading the picture a puzzle is made from: a .bmp file through our own
// reader, the other common formats (PNG, JPEG, GIF, WebP, TIFF) through Qt's
// image readers, turned as the file's orientation tag says and decoded
// straight into a bitmap.
#pragma once

#include "platform/raster/Bitmap.h"
#include "platform/raster/PictureRefusal.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tasselio {

struct Picture {
    // A .bmp file keeps the depth it was stored in as the pixel format. The
    // other formats give 24 bits for true colour, 8 or 16 bits for grey
    // levels, and 1 or 8 bits with the palette for a picture stored with one.
    Bitmap bitmap;
    // The number of colours of a palette picture other than a .bmp file
    // (PNG, GIF), whose pixel format does not tell them; 0 for the rest.
    std::int32_t paletteSize = 0;
};

// The largest file of each kind read besides .bmp (maxBmpFileBytes): what
// the largest picture takes at the most bytes per pixel the kind can spend,
// and room for what the file carries besides the picture.
std::uint64_t maxPictureFileBytes(const QByteArray& format);

// The picture in the file, whatever its name says; nullopt and, when refusal
// is given, why not: the path names no regular file, the file cannot be
// read, is of another kind, is damaged, or is bigger than a puzzle picture
// may be. Only regular files are opened, so a pipe or a device never blocks.
std::optional<Picture> readPicture(const QString& path, PictureRefusal* refusal = nullptr);

} // namespace tasselio
