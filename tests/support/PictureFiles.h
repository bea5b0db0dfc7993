// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Picture files of the formats Qt writes, made from our bitmaps in tests.
#pragma once

#include "platform/raster/Bitmap.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace tasselio::test {

// A bitmap whose every pixel has its own colour, so a copy shows where it came from.
Bitmap patternBitmap(std::int32_t width, std::int32_t height);

// The image in a file of the format ("png", "tiff", "jpeg", ...); false when
// it cannot be written. quality -1 is the writer's default.
bool writeImageFile(const QString& path, const QImage& image, const char* format, int quality = -1);
bool writeImageFile(const QString& path, const Bitmap& bitmap, const char* format,
                    int quality = -1);
// The file's bytes, in memory.
QByteArray encodeImage(const QImage& image, const char* format, int quality = -1);
bool writeBytesFile(const QString& path, const QByteArray& bytes);

} // namespace tasselio::test
