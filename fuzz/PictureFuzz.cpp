// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Arbitrary bytes as a picture file for readPicture, the one reader of the
// wizard and the open: a .bmp, or one of the formats Qt decodes, straight
// into the bitmap and turned as tagged. What it accepts must lie within the
// program's limits, hold only opaque pixels (transparent parts come out
// white) and, for a .bmp, be what our own reader gives; what it refuses must
// have words for the user.
#include "FuzzSupport.h"
#include "io/PictureRefusalText.h"
#include "platform/PictureReader.h"
#include "platform/raster/BmpReader.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

namespace {

bool allOpaque(const tasselio::Bitmap& bitmap) {
    const tasselio::Pixel* pixel = bitmap.data();
    const tasselio::Pixel* const end =
        pixel + std::size_t(bitmap.width()) * std::size_t(bitmap.height());
    for (; pixel != end; ++pixel)
        if ((*pixel >> 24) != 0xFF) return false;
    return true;
}

void check(const std::optional<tasselio::Picture>& picture, const tasselio::PictureRefusal& refusal,
           const std::uint8_t* data, std::size_t size) {
    using namespace tasselio;
    if (!picture) {
        if (pictureRefusalText(refusal).isEmpty()) std::abort();
        return;
    }
    const Bitmap& bitmap = picture->bitmap;
    if (bitmap.isEmpty() || bitmap.width() > maxPictureSide || bitmap.height() > maxPictureSide ||
        std::int64_t(bitmap.width()) * bitmap.height() > maxPicturePixels ||
        picture->paletteSize < 0)
        std::abort();
    if (!allOpaque(bitmap)) std::abort();
    if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
        const std::optional<Bitmap> bmp = readBmp(std::span(data, size));
        if (!bmp || !fuzz::samePixels(*bmp, bitmap)) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // For the image format plug-ins and the painter, as in the program.
    static std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tasselio;
    static const fuzz::FuzzFile input("immagine");
    input.write(data, size);
    PictureRefusal refusal;
    const std::optional<Picture> picture =
        readPicture(QString::fromStdString(input.path()), &refusal);
    check(picture, refusal, data, size);
    return 0;
}
