// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Building Windows bitmap files field by field.
#include "BmpCraft.h"

namespace tasselio::test {
namespace {

// Low byte first, as the format wants; bits above the lower 16 are dropped.
void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// The header's enum value is its size in bytes. A negative height goes out in two's complement, -2
// as 0xFFFFFFFE.
void putInfoHeader(std::vector<std::uint8_t>& out, const BmpCraft& c) {
    const auto size = std::uint32_t(c.header);
    put32(out, size);
    put32(out, std::uint32_t(c.width));
    put32(out, std::uint32_t(c.height));
    put16(out, c.planes);
    put16(out, c.bitCount);
    put32(out, c.compression);
    put32(out, std::uint32_t(c.pixels.size()));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, c.coloursUsed);
    put32(out, 0); // colours important
    // Headers of 52 bytes and more hold three colour masks within their size, those of 56 and more
    // a fourth.
    const unsigned maskCount = size >= 56 ? 4 : size >= 52 ? 3 : 0;
    for (unsigned i = 0; i < maskCount; ++i)
        put32(out, c.masks[i]);
    // Fills the header up to its stated size: one of 108 bytes has 40 + 16 written and gets 52
    // zeros.
    out.resize(out.size() + (size - 40 - 4 * maskCount), 0); // colour space and the rest
    // With the 40-byte header the three masks come after it and are not counted in its size, so
    // the palette starts 12 bytes later.
    if (c.header == BmpHeader::Info && c.compression == bmpBitfields)
        for (unsigned i = 0; i < 3; ++i)
            put32(out, c.masks[i]);
}

// Width and height have 16 bits here, and there is no field for compression or masks.
void putCoreHeader(std::vector<std::uint8_t>& out, const BmpCraft& c) {
    put32(out, 12);
    put16(out, std::uint32_t(c.width));
    put16(out, std::uint32_t(c.height));
    put16(out, c.planes);
    put16(out, c.bitCount);
}

} // namespace

std::vector<std::uint8_t> BmpCraft::bytes() const {
    std::vector<std::uint8_t> out{'B', 'M'};
    put32(out, 0); // file size, filled in below
    put32(out, 0);
    put32(out, 0); // pixel offset, filled in below
    if (header == BmpHeader::Core)
        putCoreHeader(out, *this);
    else
        putInfoHeader(out, *this);
    // Palette entries take three bytes after a core header and four after the others.
    for (Colour c : palette) {
        out.push_back(blueOf(c));
        out.push_back(greenOf(c));
        out.push_back(redOf(c));
        if (header != BmpHeader::Core) out.push_back(0);
    }
    // By default the pixels follow the palette directly: 14 + 40 + 2 * 4 = 62 for two colours
    // after a 40-byte header. A larger offset is reached with zeros; a smaller one is only written
    // to the file header, and the pixels still go at the end.
    const auto offset = pixelOffset.value_or(std::uint32_t(out.size()));
    if (out.size() < offset) out.resize(offset, 0);
    out.insert(out.end(), pixels.begin(), pixels.end());
    poke32(out, 2, std::uint32_t(out.size()));
    poke32(out, 10, offset);
    return out;
}

std::vector<std::uint8_t> packRows(const std::vector<std::vector<std::uint32_t>>& rows,
                                   unsigned bits) {
    std::vector<std::uint8_t> out;
    for (const auto& row : rows) {
        const std::size_t start = out.size();
        if (bits < 8) {
            out.resize(start + (row.size() * bits + 7) / 8, 0);
            for (std::size_t x = 0; x < row.size(); ++x) {
                const std::size_t bit = x * bits;
                // The leftmost pixel takes the highest bits: at 4 bits, x = 0 is shifted by 4 and
                // x = 1 by 0. Values must fit in bits or they spill into their neighbours.
                out[start + bit / 8] |= std::uint8_t(row[x] << (8 - bits - bit % 8));
            }
        } else {
            for (std::uint32_t v : row)
                for (unsigned b = 0; b < bits; b += 8)
                    out.push_back(std::uint8_t(v >> b));
        }
        // Rows are padded to a multiple of four bytes: three pixels of 24 bits take 9 and get 3
        // zeros.
        while ((out.size() - start) % 4)
            out.push_back(0);
    }
    return out;
}

// Blue goes into the lowest byte because packRows writes that one first.
std::vector<std::uint8_t> packRows24(const std::vector<std::vector<Colour>>& rows) {
    std::vector<std::vector<std::uint32_t>> values;
    for (const auto& row : rows) {
        auto& packed = values.emplace_back();
        for (Colour c : row)
            packed.push_back(std::uint32_t(blueOf(c)) | greenOf(c) << 8 | redOf(c) << 16);
    }
    return packRows(values, 24);
}

// Overwrites in place and never grows the vector; at() throws when the position is past the end.
void poke16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
    bytes.at(at) = std::uint8_t(value);
    bytes.at(at + 1) = std::uint8_t(value >> 8);
}

void poke32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    poke16(bytes, at, std::uint16_t(value));
    poke16(bytes, at + 2, std::uint16_t(value >> 16));
}

} // namespace tasselio::test
