// Reading the picture a puzzle is made from: a .bmp file through our own
// reader, the other common formats (PNG, JPEG, GIF, WebP, TIFF) through Qt's
// image readers, turned as the file's orientation tag says and converted
// once into a bitmap.
#pragma once

#include "platform/raster/Bitmap.h"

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

// The picture in the file, whatever its name says; nullopt and, when error is
// given, a short Italian reason when the file cannot be read, is damaged, is
// of another kind or declares more pixels than a puzzle picture may have.
std::optional<Picture> readPicture(const QString& path, QString* error = nullptr);

} // namespace tasselio
