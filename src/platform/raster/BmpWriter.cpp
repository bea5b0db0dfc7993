// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Writing Windows bitmap files: a BITMAPINFOHEADER, rows bottom-up. A 1-bit
// file gets a black-and-white palette and a pixel is white when its luminance
// is at least 128, so pictures that are not pure black and white still come
// out sensibly.
#include "BmpWriter.h"

#include <fstream>
#include <limits>

namespace tasselio {
namespace {

constexpr std::uint32_t headersSize = 14 + 40;
constexpr std::int32_t pixelsPerMetre = 2835; // 72 dots per inch

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

unsigned bitsWritten(PixelFormat format) {
    switch (format) {
    case PixelFormat::Bits1: return 1;
    case PixelFormat::Bits32: return 32;
    default: return 24;
    }
}

// Integer weights of 0.299, 0.587 and 0.114, scaled by 256.
bool isLight(Pixel p) {
    const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return 77 * r + 150 * g + 29 * b >= 128 * 256;
}

void putRow(std::uint8_t* out, const Pixel* row, std::int32_t width, unsigned bits) {
    for (std::int32_t x = 0; x < width; ++x) {
        const Pixel p = row[x];
        if (bits == 1) {
            if (isLight(p)) out[x / 8] |= std::uint8_t(0x80 >> (x % 8));
            continue;
        }
        std::uint8_t* px = out + std::size_t(x) * (bits / 8);
        px[0] = std::uint8_t(p);
        px[1] = std::uint8_t(p >> 8);
        px[2] = std::uint8_t(p >> 16);
        if (bits == 32) px[3] = 0xFF;
    }
}

} // namespace

// An empty bitmap, or one too large for the format's 32-bit sizes, gives no bytes.
std::vector<std::uint8_t> encodeBmp(const Bitmap& bitmap) {
    if (bitmap.isEmpty()) return {};
    const unsigned bits = bitsWritten(bitmap.pixelFormat());
    const std::uint32_t paletteSize = bits == 1 ? 2 * 4 : 0;
    const std::uint64_t stride = (std::uint64_t(bitmap.width()) * bits + 31) / 32 * 4;
    const std::uint64_t imageSize = stride * std::uint64_t(bitmap.height());
    const std::uint64_t fileSize = headersSize + paletteSize + imageSize;
    if (fileSize > std::numeric_limits<std::uint32_t>::max()) return {};

    std::vector<std::uint8_t> out;
    out.reserve(std::size_t(fileSize));
    out.push_back('B');
    out.push_back('M');
    put32(out, std::uint32_t(fileSize));
    put32(out, 0); // reserved
    put32(out, headersSize + paletteSize);
    put32(out, 40);
    put32(out, std::uint32_t(bitmap.width()));
    put32(out, std::uint32_t(bitmap.height())); // positive: bottom-up
    put16(out, 1);                              // planes
    put16(out, bits);
    put32(out, 0); // uncompressed
    put32(out, std::uint32_t(imageSize));
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, bits == 1 ? 2 : 0); // colours used
    put32(out, 0);                 // colours important
    if (bits == 1) {
        put32(out, 0x000000);
        put32(out, 0xFFFFFF);
    }
    out.resize(std::size_t(fileSize), 0);
    std::uint8_t* pixels = out.data() + headersSize + paletteSize;
    for (std::int32_t y = 0; y < bitmap.height(); ++y)
        putRow(pixels + std::size_t(bitmap.height() - 1 - y) * stride, bitmap.row(y),
               bitmap.width(), bits);
    return out;
}

bool writeBmpFile(const std::string& path, const Bitmap& bitmap) {
    const std::vector<std::uint8_t> bytes = encodeBmp(bitmap);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    file.close();
    return !file.fail();
}

} // namespace tasselio
