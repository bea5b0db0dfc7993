// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Writing test pictures through Qt's image writers.
#include "support/PictureFiles.h"

#include "platform/BitmapView.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>

namespace tasselio::test {

// Makes a bitmap with a colour computed for each pixel, and turns images into files or byte arrays
// through QImageWriter. The Bitmap overload of writeImageFile views its pixels as a QImage and
// hands over to the QImage overload, so both encode the same way.
Bitmap patternBitmap(std::int32_t width, std::int32_t height) {
    Bitmap bitmap(width, height, PixelFormat::Bits24);
    // 5 and 7 are odd, so the red byte repeats only after 256 columns and the green byte only
    // after 256 rows.
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            bitmap.setPixel(
                x, y, rgb(std::uint8_t(5 * x), std::uint8_t(7 * y), std::uint8_t(x * y + 40)));
    return bitmap;
}

bool writeImageFile(const QString& path, const QImage& image, const char* format, int quality) {
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    return writer.write(image);
}

bool writeImageFile(const QString& path, const Bitmap& bitmap, const char* format, int quality) {
    return writeImageFile(path, viewAsImage(bitmap), format, quality);
}

QByteArray encodeImage(const QImage& image, const char* format, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.write(image);
    return bytes;
}

bool writeBytesFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as failure too.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace tasselio::test
