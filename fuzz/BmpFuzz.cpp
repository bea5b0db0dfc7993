// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Arbitrary bytes for the .bmp reader, through the file, as the program
// reads pictures. Whatever it accepts must be what the reader of a whole file
// in memory gives, and must survive our own writer and read back with the
// same pixels. Declared sizes are bounded only by the reader's own limits: a
// run-length file of a few bytes may declare the largest picture, which the
// reader rightly fills. Such a picture takes about a second to read under the
// sanitizers, and each comparison as long again, so the comparisons are made
// up to a size that keeps every input well inside the fuzzer's timeout.
#include "FuzzSupport.h"
#include "platform/raster/BmpReader.h"
#include "platform/raster/BmpWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

// Four million pixels: each comparison then takes a few tenths of a second.
constexpr std::int64_t comparedPixels = 1 << 22;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tasselio;
    static const fuzz::FuzzFile input("picture.bmp");
    input.write(data, size);
    std::string why;
    const std::optional<Bitmap> picture = readBmpFile(input.path(), &why);
    if (picture && picture->isEmpty()) std::abort();
    if (!picture && why.empty()) std::abort();
    if (picture && std::int64_t(picture->width()) * picture->height() > comparedPixels) return 0;
    {
        const std::optional<Bitmap> inMemory = readBmp(std::span(data, size));
        if (bool(inMemory) != bool(picture)) std::abort();
        if (picture && !fuzz::samePixels(*picture, *inMemory)) std::abort();
    }
    if (!picture) return 0;
    if (picture->pixelFormat() == PixelFormat::Bits1) return 0; // written as black and white
    const std::optional<Bitmap> again = readBmp(encodeBmp(*picture));
    if (!again || !fuzz::samePixels(*again, *picture)) std::abort();
    return 0;
}
