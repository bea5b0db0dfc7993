// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Windows bitmap files built in memory for the reader's tests: any header,
// depth and compression, with every field settable, so damaged and
// inconsistent files are as easy to make as valid ones.
#pragma once

#include "platform/raster/Colour.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tasselio::test {

// Info-header sizes name the headers.
enum class BmpHeader : std::uint32_t {
    Core = 12, // OS/2: 16-bit sizes, 3-byte palette entries
    Info = 40,
    Info52 = 52, // with the red, green and blue masks
    Info56 = 56, // with the alpha mask too
    V4 = 108,
    V5 = 124,
};

enum BmpCompression : std::uint32_t { bmpRgb = 0, bmpRle8 = 1, bmpRle4 = 2, bmpBitfields = 3 };

struct BmpCraft {
    BmpHeader header = BmpHeader::Info;
    std::int32_t width = 1;
    std::int32_t height = 1; // negative: rows stored top-down
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = bmpRgb;
    std::uint32_t coloursUsed = 0;
    // Red, green, blue and alpha masks: inside the header when it has room for
    // them, right after a 40-byte header when the compression is bit fields.
    std::array<std::uint32_t, 4> masks{};
    std::vector<Colour> palette = {};
    std::vector<std::uint8_t> pixels = {};         // as stored in the file
    std::optional<std::uint32_t> pixelOffset = {}; // default: right after the palette

    std::vector<std::uint8_t> bytes() const;
};

// Rows of values (palette indices or whole pixel values) in file order, each
// packed at bits per value, most significant first, little-endian for 16 and
// 32 bits, and padded to a multiple of 4 bytes.
std::vector<std::uint8_t> packRows(const std::vector<std::vector<std::uint32_t>>& rows,
                                   unsigned bits);
// Blue, green, red bytes of each colour, rows padded to 4 bytes.
std::vector<std::uint8_t> packRows24(const std::vector<std::vector<Colour>>& rows);

void poke16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value);
void poke32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);

// Where the fields sit in a file with an info header (40 bytes or longer).
namespace bmpField {
constexpr std::size_t pixelOffset = 10;
constexpr std::size_t headerSize = 14;
constexpr std::size_t width = 18;
constexpr std::size_t height = 22;
constexpr std::size_t planes = 26;
constexpr std::size_t bitCount = 28;
constexpr std::size_t compression = 30;
constexpr std::size_t coloursUsed = 46;
constexpr std::size_t infoEnd = 54; // end of a 40-byte header
} // namespace bmpField

} // namespace tasselio::test
