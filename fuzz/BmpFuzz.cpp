// Arbitrary bytes for the .bmp reader. Whatever it accepts must survive our
// own writer and read back with the same pixels.
//
// A run-length file of a few bytes may declare a picture of millions of
// pixels that its end-of-bitmap code leaves blank: a valid file, which the
// reader rightly fills. Such inputs would spend the fuzzer's time clearing
// memory, so pictures are left out here when they declare more pixels than
// an uncompressed input of the fuzzer's usual 4 kB could hold.
#include "platform/raster/BmpReader.h"
#include "platform/raster/BmpWriter.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

namespace {

constexpr std::int64_t maxDeclaredPixels = 4096 * 8; // at 1 bit per pixel

std::int64_t le(const std::uint8_t* at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = value << 8 | at[i];
    return bytes == 2 ? std::int64_t(value) : std::int64_t(std::int32_t(value));
}

// The width times the height the headers declare; 0 when they are too short
// to declare any, for the reader to refuse.
std::int64_t declaredPixels(const std::uint8_t* data, std::size_t size) {
    if (size < 26) return 0;
    const bool core = le(data + 14, 4) == 12; // 16-bit sizes
    const std::int64_t width = core ? le(data + 18, 2) : le(data + 18, 4);
    const std::int64_t height = core ? le(data + 20, 2) : le(data + 22, 4);
    return std::abs(width) * std::abs(height);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tasselio;
    if (declaredPixels(data, size) > maxDeclaredPixels) return 0;
    const std::optional<Bitmap> picture = readBmp(std::span(data, size));
    if (!picture) return 0;
    if (picture->isEmpty()) std::abort();
    if (picture->pixelFormat() == PixelFormat::Bits1) return 0; // written as black and white
    const std::optional<Bitmap> again = readBmp(encodeBmp(*picture));
    if (!again || again->width() != picture->width() || again->height() != picture->height() ||
        std::memcmp(again->data(), picture->data(),
                    std::size_t(picture->width()) * std::size_t(picture->height()) *
                        sizeof(Pixel)) != 0)
        std::abort();
    return 0;
}
