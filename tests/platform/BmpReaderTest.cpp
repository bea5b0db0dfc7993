// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The bitmap reader on small files crafted here: every depth, compression and
// header it supports, then damaged files, which must be refused with a reason
// and never read out of bounds.
#include "platform/raster/BmpReader.h"
#include "support/BmpCraft.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include <sys/stat.h>

namespace tasselio {
namespace {

using test::BmpCraft;
using test::BmpHeader;
using test::packRows;
using test::packRows24;
using Rows = std::vector<std::vector<Colour>>;
using Bytes = std::vector<std::uint8_t>;

// The named colours of the cases below. Red, green and blue each fill one channel only, so a
// mixed-up channel order turns one into another.
constexpr Colour red = rgb(255, 0, 0), green = rgb(0, 255, 0), blue = rgb(0, 0, 255);
constexpr Colour white = clWhite, black = clBlack;
// Navy, peach and rgbOf123 have three different channel values each, so that a swap of any two
// channels changes the colour. In hexadecimal rgbOf123 also shows its bytes at a glance: a 24-bit
// row stores it as 56 34 12.
constexpr Colour navy = rgb(10, 20, 30), peach = rgb(200, 100, 50);
constexpr Colour rgbOf123 = rgb(0x12, 0x34, 0x56);
// The palette of the run-length cases. White stands at index 0, the colour that pixels skipped by
// a delta or by an early end of line are expected to have, and it differs from the black expected
// for an index outside the palette.
const std::vector<Colour> wrgb{white, red, green, blue};

// A full palette whose entries all differ, so that an index read wrongly gives a wrong colour.
// Entry 200, for example, is (200, 55, 100).
std::vector<Colour> ramp256() {
    std::vector<Colour> palette;
    for (unsigned i = 0; i < 256; ++i)
        palette.push_back(rgb(std::uint8_t(i), std::uint8_t(255 - i), std::uint8_t(i / 2)));
    return palette;
}

// All sixteen entries are filled because the core header has no field for the number of colours
// used: a 4-bit file must carry the whole palette. White at 15 checks the highest index that four
// bits can hold.
std::vector<Colour> sixteen() {
    std::vector<Colour> palette(16, black);
    palette[0] = red;
    palette[1] = green;
    palette[2] = blue;
    palette[15] = white;
    return palette;
}

// Rows top first, as the picture shows them.
Rows coloursOf(const Bitmap& bitmap) {
    Rows rows(bitmap.height());
    for (std::int32_t y = 0; y < bitmap.height(); ++y)
        for (std::int32_t x = 0; x < bitmap.width(); ++x)
            rows[y].push_back(bitmap.pixel(x, y));
    return rows;
}

// One file that must be read, with what must come out. The rows inside file stand in file order,
// bottom first unless the height is negative, while expected is always top first; that is why the
// two look upside down to each other in the table.
struct DecodeCase {
    const char* name;
    BmpCraft file;
    PixelFormat format;
    Rows expected;
    // Left empty where the bitmap must come out without a palette: at 16, 24 and 32 bits, and at 1
    // bit too, where the file does have one but its colours are expected in the pixels only.
    std::vector<Colour> palette = {};
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const DecodeCase& c) {
    return out << c.name;
}

// Builds a run-length file around data, which goes in as already encoded bytes. Any depth other
// than 8 selects the 4-bit compression. Nothing checks that data fits the width and height, so the
// damaged cases can use it as well.
BmpCraft rle(std::int32_t width, std::int32_t height, unsigned bits, Bytes data) {
    return {.width = width,
            .height = height,
            .bitCount = std::uint16_t(bits),
            .compression = bits == 8 ? test::bmpRle8 : test::bmpRle4,
            .coloursUsed = 4,
            .palette = wrgb,
            .pixels = std::move(data)};
}

// A picture of a single row whose width is the number of values given. The masks are red, green,
// blue and alpha, in that order, and each value of row is a whole raw pixel still to be split by
// them.
BmpCraft masked(BmpHeader header, unsigned bits, std::array<std::uint32_t, 4> masks,
                std::vector<std::uint32_t> row) {
    return {.header = header,
            .width = std::int32_t(row.size()),
            .bitCount = std::uint16_t(bits),
            .compression = test::bmpBitfields,
            .masks = masks,
            .pixels = packRows({row}, bits)};
}

// Five bits of red, six of green and five of blue, from the top down. The case arrays further down
// copy these masks while the program starts, so the constants have to stay above them: variables
// of one source file are initialised in the order they are written.
const std::array<std::uint32_t, 4> masks565{0xF800, 0x07E0, 0x001F, 0};
const std::array<std::uint32_t, 4> masks8888{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};

// Channels are scaled as v * 255 / max. In 555, 0x4210 holds 16 in each channel, and 16 * 255 / 31
// = 131.6 gives 132; in 565, 0x8400 holds red 16 and green 32, and 32 * 255 / 63 = 129.5 gives
// 130. In the first run-length case, 2,1 draws two reds, 0,2,1,0 moves one pixel right, 1,3 draws
// one blue and 0,0 ends the line: red, red, white, blue, the bottom row.
const DecodeCase decodeCases[] = {
    {"OneBitAcrossAByte",
     {.width = 9,
      .height = 2,
      .bitCount = 1,
      .palette = {navy, peach},
      .pixels = packRows({{1, 0, 1, 0, 1, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 1}}, 1)},
     PixelFormat::Bits1,
     {{navy, navy, navy, navy, navy, navy, navy, navy, peach},
      {peach, navy, peach, navy, peach, navy, peach, navy, peach}}},
    {"FourBitShortPaletteOutOfRangeIsBlack",
     {.width = 3,
      .height = 2,
      .bitCount = 4,
      .coloursUsed = 3,
      .palette = {red, green, blue},
      .pixels = packRows({{0, 1, 2}, {2, 15, 1}}, 4)},
     PixelFormat::Bits4,
     {{blue, black, green}, {red, green, blue}},
     {red, green, blue}},
    {"EightBitFullPalette",
     {.width = 3,
      .height = 2,
      .bitCount = 8,
      .palette = ramp256(),
      .pixels = packRows({{0, 128, 255}, {7, 200, 1}}, 8)},
     PixelFormat::Bits8,
     {{ramp256()[7], ramp256()[200], ramp256()[1]}, {ramp256()[0], ramp256()[128], ramp256()[255]}},
     ramp256()},
    {"SixteenBitIs555WithoutBitFields",
     {.width = 4, .bitCount = 16, .pixels = packRows({{0x7C00, 0x03E0, 0x001F, 0x4210}}, 16)},
     PixelFormat::Bits16,
     {{red, green, blue, rgb(132, 132, 132)}}},
    {"SixteenBitFields565",
     masked(BmpHeader::Info, 16, masks565, {0xF800, 0x07E0, 0x001F, 0x8400}),
     PixelFormat::Bits16,
     {{red, green, blue, rgb(132, 130, 0)}}},
    {"TwentyFourBitPaddedRows",
     {.width = 2, .height = 2, .pixels = packRows24({{red, green}, {blue, rgbOf123}})},
     PixelFormat::Bits24,
     {{blue, rgbOf123}, {red, green}}},
    {"ThirtyTwoBitIgnoresTheFourthByte",
     {.width = 2, .bitCount = 32, .pixels = packRows({{0x00FF0000, 0xAA123456}}, 32)},
     PixelFormat::Bits32,
     {{red, rgbOf123}}},
    {"ThirtyTwoBitFieldsInAnyOrder",
     masked(BmpHeader::Info, 32, {0x000000FF, 0x0000FF00, 0x00FF0000, 0}, {0xFF, 0x563412}),
     PixelFormat::Bits32,
     {{red, rgbOf123}}},
    {"ThirtyTwoBitTenBitChannels",
     masked(BmpHeader::Info, 32, {0x3FF00000, 0x000FFC00, 0x000003FF, 0},
            {0x3FF00000 | 512 << 10 | 1, 0x3FF}),
     PixelFormat::Bits32,
     {{rgb(255, 128, 0), blue}}},
    {"Rle8RunsAbsoluteDeltaEndOfLine",
     rle(4, 3, 8, {2, 1, 0, 2, 1, 0, 1, 3, 0, 0, // bottom: run, delta right, run, end of line
                   0, 3, 2, 3, 1, 0, 0, 0,       // absolute run of three, padded to a word
                   1, 3, 0, 1}),                 // top: one pixel, end of bitmap
     PixelFormat::Bits8,
     {{blue, white, white, white}, {green, blue, red, white}, {red, red, white, blue}},
     wrgb},
    {"Rle8DeltaUpwards",
     rle(3, 3, 8, {0, 2, 1, 2, 2, 1, 0, 1}),
     PixelFormat::Bits8,
     {{white, red, red}, {white, white, white}, {white, white, white}},
     wrgb},
    {"Rle4AlternatingRunsAndAbsolute",
     rle(5, 2, 4, {5, 0x12, 0, 0, 0, 3, 0x31, 0x20, 2, 0x33, 0, 1}),
     PixelFormat::Bits4,
     {{blue, red, green, blue, blue}, {red, green, red, green, red}},
     wrgb},
    {"Rle4AbsoluteRunPaddedToAWord",
     rle(5, 1, 4, {0, 5, 0x12, 0x31, 0x20, 0, 0, 1}),
     PixelFormat::Bits4,
     {{red, green, blue, red, green}},
     wrgb},
    {"TopDownTwentyFourBit",
     {.width = 2, .height = -2, .pixels = packRows24({{red, green}, {blue, white}})},
     PixelFormat::Bits24,
     {{red, green}, {blue, white}}},
    {"TopDownEightBit",
     {.width = 2,
      .height = -2,
      .bitCount = 8,
      .coloursUsed = 2,
      .palette = {red, blue},
      .pixels = packRows({{0, 1}, {1, 1}}, 8)},
     PixelFormat::Bits8,
     {{red, blue}, {blue, blue}},
     {red, blue}},
    {"CoreHeaderFourBitThreeBytePalette",
     {.header = BmpHeader::Core,
      .width = 2,
      .height = 2,
      .bitCount = 4,
      .palette = sixteen(),
      .pixels = packRows({{0, 1}, {2, 15}}, 4)},
     PixelFormat::Bits4,
     {{blue, white}, {red, green}},
     sixteen()},
    {"CoreHeaderTwentyFourBit",
     {.header = BmpHeader::Core, .width = 1, .height = 1, .pixels = packRows24({{peach}})},
     PixelFormat::Bits24,
     {{peach}}},
    {"Info52MasksInTheHeader",
     masked(BmpHeader::Info52, 16, masks565, {0xF800, 0x07E0}),
     PixelFormat::Bits16,
     {{red, green}}},
    {"Info56MasksInTheHeader",
     masked(BmpHeader::Info56, 32, masks8888, {0xFF0000, 0x123456}),
     PixelFormat::Bits32,
     {{red, rgbOf123}}},
    {"V4BitFields555",
     masked(BmpHeader::V4, 16, {0x7C00, 0x03E0, 0x001F, 0}, {0x7C00, 0x001F}),
     PixelFormat::Bits16,
     {{red, blue}}},
    {"V5BitFieldsAlphaIgnored",
     masked(BmpHeader::V5, 32, masks8888, {0x80FF8000, 0x00000000}),
     PixelFormat::Bits32,
     {{rgb(255, 128, 0), black}}},
    {"V5UncompressedIgnoresItsMasks",
     {.header = BmpHeader::V5,
      .width = 2,
      .masks = {1, 2, 3, 4},
      .pixels = packRows24({{red, peach}})},
     PixelFormat::Bits24,
     {{red, peach}}},
};

// The file reader takes its bytes a row at a time; it must give what the
// reader of a whole file in memory gives.
std::optional<Bitmap> readThroughFile(const Bytes& bytes, std::string* error) {
    // The directory and the file in it are deleted when this function returns, so the bitmap has
    // to be complete by then.
    QTemporaryDir dir;
    const std::string path = dir.filePath("picture.bmp").toStdString();
    // The stream is a temporary that is destroyed at the semicolon, which flushes and closes the
    // file. Kept in a named variable, it could still hold the bytes in its buffer when the next
    // line reads the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return readBmpFile(path, error);
}

using Reader = std::optional<Bitmap> (*)(const Bytes&, std::string*);
// Gives readBmp the exact signature of Reader, so that it can share a table with readThroughFile.
// A null error is passed on as it is.
std::optional<Bitmap> readInMemory(const Bytes& bytes, std::string* error) {
    return readBmp(bytes, error);
}
// The order matters: the damaged cases take readers[1] as the file reader and put their own
// function in place of the first one.
constexpr std::pair<const char*, Reader> readers[] = {{"memory", readInMemory},
                                                      {"file", readThroughFile}};

// Holds no state; it exists to give the cases a suite of their own.
class BmpDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(BmpDecode, GivesThePixelsFormatAndPalette) {
    const DecodeCase& c = GetParam();
    for (const auto& [readerName, read] : readers) {
        // The test's name tells the case but not the reader, so the trace adds it to every failure
        // in this round.
        SCOPED_TRACE(readerName);
        std::string error;
        const auto bitmap = read(c.file.bytes(), &error);
        // Stops here on failure, because the lines below dereference the bitmap.
        ASSERT_TRUE(bitmap) << error;
        EXPECT_EQ(bitmap->pixelFormat(), c.format);
        EXPECT_EQ(coloursOf(*bitmap), c.expected);
        EXPECT_EQ(bitmap->palette, c.palette);
        // Looks at the whole stored word, not just the colour: its top byte must be 0xFF whatever
        // the file had there. The V5 case holds a pixel of 0x00000000 that must become opaque
        // black, and the plain 32-bit case one with 0xAA in its fourth byte.
        for (std::int32_t y = 0; y < bitmap->height(); ++y)
            for (std::int32_t x = 0; x < bitmap->width(); ++x)
                EXPECT_EQ(bitmap->row(y)[x] >> 24, 0xFFu) << "pixel " << x << "," << y;
    }
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(Variants, BmpDecode, testing::ValuesIn(decodeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Narrow channels reach full intensity: v * 255 / max, rounded.
TEST(BmpChannelScaling, RoundsToTheNearestEightBitValue) {
    // The mask is that of the red channel and value the raw number stored under it; expected is
    // the red that comes out.
    struct Case {
        std::uint32_t mask, value;
        std::uint8_t expected;
    };
    // Values on both sides of a half: 16 of 31 is 131.6 and goes up to 132, while 2 of 1023 is
    // 0.498 and goes down to 0. Cutting off the fraction would give 131 for the first. The full
    // value of every narrow mask must give 255, even for a single bit.
    const Case cases[] = {{0x1F, 31, 255}, {0x1F, 16, 132},    {0x1F, 1, 8},    {0x3F, 63, 255},
                          {0x3F, 32, 130}, {0x3F, 1, 4},       {0x0F, 15, 255}, {0x0F, 7, 119},
                          {0x01, 1, 255},  {0x3FF, 1023, 255}, {0x3FF, 2, 0},   {0xFF, 200, 200}};
    for (const Case& c : cases) {
        // The masks start at bit 0, so value is the channel itself, without a shift, and 32 bits
        // leave room for the ten-bit one. Green and blue have empty masks, which the reader must
        // accept.
        const auto file = masked(BmpHeader::Info, 32, {c.mask, 0, 0, 0}, {c.value});
        const auto bitmap = readBmp(file.bytes());
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(redOf(bitmap->pixel(0, 0)), c.expected) << c.mask << " " << c.value;
    }
}

TEST(BmpReader, AcceptsALastRowWithoutItsPadding) {
    Bytes bytes = BmpCraft{.width = 3,
                           .height = 2,
                           .pixels = packRows24({{red, red, red}, {blue, blue, blue}})}
                      .bytes();
    // Three pixels take 9 bytes and are padded to 12, so the last three bytes of the file are
    // padding alone. One byte less would cut into a pixel, which TruncatedInTheLastRow expects to
    // be refused.
    bytes.resize(bytes.size() - 3);
    for (const auto& [readerName, read] : readers) {
        // A null error must be accepted by both readers.
        const auto bitmap = read(bytes, nullptr);
        ASSERT_TRUE(bitmap) << readerName;
        // The top row is the last one stored, so its right-hand pixel ends exactly where the
        // shortened file does.
        EXPECT_EQ(bitmap->pixel(2, 0), blue) << readerName;
    }
}

// Beyond the part of the file read with the headers.
TEST(BmpReader, FindsPixelsFarAfterTheHeaders) {
    // The pixels start at byte 6000, far beyond what the header and a 24-bit picture need. The
    // reader has to follow the offset in the header instead of going on from where the headers
    // end.
    const Bytes bytes = BmpCraft{.width = 2,
                                 .height = 2,
                                 .pixels = packRows24({{red, green}, {blue, peach}}),
                                 .pixelOffset = 6000}
                            .bytes();
    for (const auto& [readerName, read] : readers) {
        std::string error;
        const auto bitmap = read(bytes, &error);
        ASSERT_TRUE(bitmap) << readerName << ": " << error;
        // The parentheses around Rows are needed: without them the preprocessor would split the
        // braces at their commas into extra macro arguments.
        EXPECT_EQ(coloursOf(*bitmap), (Rows{{blue, peach}, {red, green}})) << readerName;
    }
}

// ---- Damaged files ----

Bytes valid24() {
    // The sound file that most header damage starts from. Its rows take 9 bytes plus 3 of padding,
    // and it has no palette, so the pixels begin at infoEnd.
    return BmpCraft{
        .width = 3, .height = 2, .pixels = packRows24({{red, green, blue}, {white, black, peach}})}
        .bytes();
}

// The sound file for damage that needs a palette: two entries of four bytes follow the header, so
// a cut at infoEnd + 6 falls inside the second one.
Bytes valid8() {
    return BmpCraft{.width = 2,
                    .height = 2,
                    .bitCount = 8,
                    .coloursUsed = 2,
                    .palette = {red, blue},
                    .pixels = packRows({{0, 1}, {1, 0}}, 8)}
        .bytes();
}

// Takes its bytes by value, like the helpers below, so the caller's file stays whole and can serve
// the next case. The size must not exceed the present one, or zeros would be added instead.
Bytes truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Overwrites one field and adjusts nothing else, so the rest of the file goes on describing the
// old picture.
Bytes with32(Bytes bytes, std::size_t at, std::uint32_t value) {
    test::poke32(bytes, at, value);
    return bytes;
}

Bytes with16(Bytes bytes, std::size_t at, std::uint16_t value) {
    test::poke16(bytes, at, value);
    return bytes;
}

// Fits files whose width and height are 32-bit fields, which those of the core header are not.
// Negative sizes are stored in two's complement: -3 becomes 0xFFFFFFFD. The pixel data keeps its
// old length.
Bytes withSize(Bytes bytes, std::int32_t width, std::int32_t height) {
    test::poke32(bytes, test::bmpField::width, std::uint32_t(width));
    test::poke32(bytes, test::bmpField::height, std::uint32_t(height));
    return bytes;
}

// The finished bytes of an 8-bit run-length file, which is the form the damaged cases and the
// mutation seeds need.
Bytes rle8(std::int32_t width, std::int32_t height, Bytes data) {
    return rle(width, height, 8, std::move(data)).bytes();
}

// Reads from a buffer of exactly the file's size, so that the address
// sanitizer sees any read past the end (a vector may have spare capacity).
std::optional<Bitmap> readExactCopy(const Bytes& bytes, std::string* error) {
    // An empty file gives an array of length zero, which is allowed. The array is freed on return,
    // so the bitmap must not point into it.
    const auto exact = std::make_unique<std::uint8_t[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), exact.get());
    return readBmp({exact.get(), bytes.size()}, error);
}

// A file that must be refused. The reason is compared word for word with the reader's message, so
// a new wording there has to be repeated here.
struct DamagedCase {
    const char* name;
    Bytes bytes;
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const DamagedCase& c) {
    return out << c.name;
}

// A function and not an array, so that the cases can share files built first. A case should have a
// single fault where possible: with two, the expected reason would depend on the order in which
// the reader makes its checks.
std::vector<DamagedCase> damagedCases() {
    namespace f = test::bmpField;
    // Leaves coloursUsed unset, which at 8 bits calls for all 256 entries, or 1024 bytes, while
    // the file has two entries and little after them.
    BmpCraft palette2of256{.width = 2,
                           .height = 2,
                           .bitCount = 8,
                           .palette = {red, blue},
                           .pixels = packRows({{0, 1}, {1, 0}}, 8)};
    BmpCraft paletteOverPixels = palette2of256;
    // A palette of 200 entries takes 800 bytes, and so runs over the place where the pixels start.
    paletteOverPixels.coloursUsed = 200;
    // Makes the file long enough to contain those 800 bytes. Otherwise the palette would be
    // refused as incomplete, and the overlap with the pixels would go untested.
    paletteOverPixels.pixels.resize(2000);
    const auto v24 = valid24();
    // Several cases sit on a limit. A side of 30000 passes and 30001 does not; 30000 x 3000, or 90
    // million pixels, passes the size check and fails only for want of data, while 20000 x 20000
    // is too large. INT_MIN as a height has no positive counterpart in 32 bits, so turning it
    // round with a plain minus would overflow. A pixel offset equal to the file size is already
    // past the end. In the run-length data, a run of 5 in a row of 4 is one pixel too long.
    return {
        {"Empty", {}, "file troppo corto"},
        {"TruncatedInTheFileHeader", truncated(v24, 10), "file troppo corto"},
        {"TruncatedInTheInfoHeader", truncated(v24, 30), "file troppo corto"},
        {"TruncatedAtThePixels", truncated(v24, f::infoEnd),
         "posizione dei pixel oltre la fine del file"},
        {"TruncatedInTheFirstRow", truncated(v24, f::infoEnd + 5), "dati dei pixel incompleti"},
        {"TruncatedInTheLastRow", truncated(v24, v24.size() - 4), "dati dei pixel incompleti"},
        {"TruncatedInThePalette", truncated(valid8(), f::infoEnd + 6), "tavolozza incompleta"},
        {"TruncatedInTheMasks",
         truncated(masked(BmpHeader::Info, 16, masks565, {0}).bytes(), f::infoEnd + 8),
         "file troppo corto"},
        {"NotABitmap", with16(v24, 0, 0x4142), "non è un file bitmap"},
        {"UnknownHeaderSize", with32(v24, f::headerSize, 64), "intestazione non supportata"},
        {"PixelOffsetPastTheEnd", with32(v24, f::pixelOffset, std::uint32_t(v24.size())),
         "posizione dei pixel oltre la fine del file"},
        {"PixelOffsetHuge", with32(v24, f::pixelOffset, 0xFFFFFFFF),
         "posizione dei pixel oltre la fine del file"},
        {"PixelOffsetInsideTheHeader", with32(v24, f::pixelOffset, 0),
         "posizione dei pixel non valida"},
        {"PixelOffsetLeavesTooFewBytes", with32(v24, f::pixelOffset, f::infoEnd + 4),
         "dati dei pixel incompleti"},
        {"ZeroWidth", withSize(v24, 0, 2), "dimensioni non valide"},
        {"ZeroHeight", withSize(v24, 3, 0), "dimensioni non valide"},
        {"NegativeWidth", withSize(v24, -3, 2), "dimensioni non valide"},
        {"SmallestWidth", withSize(v24, INT_MIN, 2), "dimensioni non valide"},
        {"SmallestHeight", withSize(v24, 3, INT_MIN), "immagine troppo grande"},
        {"WidthTooLarge", withSize(v24, 30001, 1), "immagine troppo grande"},
        {"TopDownHeightTooLarge", withSize(v24, 1, -30001), "immagine troppo grande"},
        {"TooManyPixels", withSize(v24, 20000, 20000), "immagine troppo grande"},
        {"LargeButLegalSizeWithoutData", withSize(v24, 30000, 3000), "dati dei pixel incompleti"},
        {"ZeroPlanes", with16(v24, f::planes, 0), "numero di piani non valido"},
        {"ZeroBitCount", with16(v24, f::bitCount, 0), "profondità di colore non supportata"},
        {"TwoBitCount", with16(v24, f::bitCount, 2), "profondità di colore non supportata"},
        {"SixtyFourBitCount", with16(v24, f::bitCount, 64), "profondità di colore non supportata"},
        {"JpegCompression", with32(v24, f::compression, 4), "compressione non supportata"},
        {"Rle8OnTwentyFourBits", with32(v24, f::compression, 1), "compressione non supportata"},
        {"BitFieldsOnEightBits", with32(valid8(), f::compression, 3),
         "compressione non supportata"},
        {"PaletteOfAllEntriesMissing", palette2of256.bytes(), "tavolozza incompleta"},
        {"PaletteRunsIntoThePixels", paletteOverPixels.bytes(), "posizione dei pixel non valida"},
        {"GappedMask", masked(BmpHeader::Info, 16, {0xF0F0, 0x0F00, 0x000F, 0}, {0}).bytes(),
         "maschere dei colori non valide"},
        {"MaskWiderThanSixteenBits",
         masked(BmpHeader::V4, 16, {0x1F0000, 0x07E0, 0x001F, 0}, {0}).bytes(),
         "maschere dei colori non valide"},
        {"Rle8RunPastTheRow", rle8(4, 1, {5, 1, 0, 1}), "dati compressi oltre la riga"},
        {"Rle8AbsoluteRunPastTheRow", rle8(2, 1, {0, 3, 1, 2, 3, 0, 0, 1}),
         "dati compressi oltre la riga"},
        {"Rle8DeltaPastTheRow", rle8(2, 2, {0, 2, 3, 0, 0, 1}), "dati compressi oltre l'immagine"},
        {"Rle8DeltaPastThePicture", rle8(2, 2, {0, 2, 0, 3, 0, 1}),
         "dati compressi oltre l'immagine"},
        {"Rle8EndOfLinePastThePicture", rle8(2, 1, {0, 0, 0, 0, 0, 1}),
         "dati compressi oltre l'immagine"},
        {"Rle8RunAboveThePicture", rle8(2, 1, {0, 0, 1, 1, 0, 1}), "dati compressi oltre la riga"},
        {"Rle8WithoutEndOfBitmap", rle8(2, 1, {2, 1}), "dati compressi incompleti"},
        {"Rle8StopsInsideAnEscape", rle8(2, 1, {2, 1, 0}), "dati compressi incompleti"},
        {"Rle8StopsInsideADelta", rle8(2, 1, {0, 2, 1}), "dati compressi incompleti"},
        {"Rle8StopsInsideAnAbsoluteRun", rle8(8, 1, {0, 5, 1, 2}), "dati compressi incompleti"},
        {"Rle8AbsoluteRunWithoutItsPadding", rle8(8, 1, {0, 3, 1, 2, 3}),
         "dati compressi incompleti"},
        {"Rle4RunPastTheRow", rle(3, 1, 4, {4, 0x12, 0, 1}).bytes(),
         "dati compressi oltre la riga"},
        {"Rle4AbsoluteRunPastTheRow", rle(3, 1, 4, {0, 4, 0x12, 0x12, 0, 1}).bytes(),
         "dati compressi oltre la riga"},
        {"Rle8TopDown", rle8(2, -1, {2, 1, 0, 1}),
         "righe dall'alto in basso non ammesse con la compressione"},
    };
}

class BmpDamaged : public testing::TestWithParam<DamagedCase> {};

TEST_P(BmpDamaged, IsRefusedWithItsReason) {
    const DamagedCase& c = GetParam();
    // The in-memory reader is replaced by readExactCopy, where a read past the end can be noticed.
    // The first pair spells out its type because the function's name alone would not tell the list
    // what its elements are.
    for (const auto& [readerName, read] :
         {std::pair<const char*, Reader>{"memory", readExactCopy}, readers[1]}) {
        // A new string for each reader, so that a message left by the first cannot pass for one
        // from the second.
        std::string error;
        const auto bitmap = read(c.bytes, &error);
        // Does not stop the test, so the reason is still compared when a file is wrongly accepted.
        EXPECT_FALSE(bitmap) << readerName;
        EXPECT_EQ(error, c.reason) << readerName;
    }
}

// ValuesIn copies the cases, so the vector returned here may be a temporary.
INSTANTIATE_TEST_SUITE_P(Files, BmpDamaged, testing::ValuesIn(damagedCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BmpReader, WorksWithoutAnErrorString) {
    // The signature is right but the header is missing, so the reader has a reason to give and
    // nowhere to put it. The next line checks success without an error string as well.
    EXPECT_FALSE(readBmp(Bytes{'B', 'M'}));
    EXPECT_TRUE(readBmp(valid24()));
}

// ---- Mutations: random damage must never crash or read out of bounds ----

// Files that exercise each decoding path.
std::vector<Bytes> mutationSeeds() {
    // Eight sound files covering 1, 4, 8, 16, 24 and 32 bits, both run-length kinds, colour masks
    // and the core header. Starting from sound files lets much of the damage get past the header
    // checks and reach the decoders, which purely random bytes would hardly ever do.
    return {
        valid24(),
        valid8(),
        BmpCraft{.width = 9,
                 .height = 2,
                 .bitCount = 1,
                 .palette = {navy, peach},
                 .pixels = packRows({{1, 0, 1, 0, 1, 0, 1, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 1}}, 1)}
            .bytes(),
        rle8(4, 3, {2, 1, 0, 2, 1, 0, 1, 3, 0, 0, 0, 3, 2, 3, 1, 0, 0, 0, 1, 3, 0, 1}),
        rle(5, 2, 4, {5, 0x12, 0, 0, 0, 5, 0x12, 0x31, 0x20, 0, 0, 1}).bytes(),
        masked(BmpHeader::V5, 32, masks8888, {0x80FF8000, 0x123456}).bytes(),
        masked(BmpHeader::Info, 16, masks565, {0xF800, 0x07E0, 0x001F}).bytes(),
        BmpCraft{.header = BmpHeader::Core,
                 .width = 2,
                 .height = 2,
                 .bitCount = 4,
                 .palette = sixteen(),
                 .pixels = packRows({{0, 1}, {2, 15}}, 4)}
            .bytes(),
    };
}

TEST(BmpMutations, NeverCrashAndAlwaysAnswer) {
    // The standard fixes the sequence of minstd_rand exactly, so a failing round can be repeated
    // on another platform too.
    std::minstd_rand random(20240611); // fixed: the same damage on every run
    for (const Bytes& seed : mutationSeeds()) {
        // With eight seeds this makes 12000 damaged files.
        for (int round = 0; round < 1500; ++round) {
            // Each round starts again from the sound seed; damage that piled up would soon leave
            // nothing but files refused at the first check.
            Bytes bytes = seed;
            // One to three edits. The loop ends early once a cut has emptied the file, since the
            // cases below take remainders by its size and would divide by zero.
            for (unsigned edits = 1 + random() % 3; edits > 0 && !bytes.empty(); --edits) {
                switch (random() % 4) {
                // The right-hand side of an assignment is evaluated first, so the order of the two
                // random numbers is fixed as well.
                case 0: bytes[random() % bytes.size()] = std::uint8_t(random()); break;
                case 1: // the header and the palette hold the sizes worth damaging
                    // Flips a single bit, so the byte is certain to change. The minimum keeps the
                    // position inside files already cut below 70 bytes. The remainder is taken
                    // before the shift, which gives bits 0 to 7.
                    bytes[random() % std::min<std::size_t>(bytes.size(), 70)] ^=
                        std::uint8_t(1u << random() % 8);
                    break;
                // The extreme byte values, likely to turn a size or a count into zero, a negative
                // number or a huge one.
                case 2: bytes[random() % bytes.size()] = random() % 2 ? 0x00 : 0xFF; break;
                // The new length is below the old one and may be zero.
                default: bytes.resize(random() % bytes.size()); break;
                }
            }
            std::string error;
            const auto bitmap = readExactCopy(bytes, &error);
            // Either answer is right, as damage to a pixel or to padding leaves a readable file.
            // What is accepted must still keep to the limits on its sides.
            if (bitmap) {
                EXPECT_GT(bitmap->width(), 0);
                EXPECT_LE(bitmap->width(), 30000);
                EXPECT_GT(bitmap->height(), 0);
                EXPECT_LE(bitmap->height(), 30000);
            } else {
                // A refusal without a reason would leave the user with an empty message.
                EXPECT_FALSE(error.empty());
            }
        }
    }
}

// ---- Files ----

TEST(BmpReadFile, ReadsAFile) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("picture.bmp").toStdString();
    const Bytes bytes = valid24();
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    std::string error;
    const auto bitmap = readBmpFile(path, &error);
    ASSERT_TRUE(bitmap) << error;
    // The second crafted row comes first, because a positive height means that the file stores the
    // bottom row first.
    EXPECT_EQ(coloursOf(*bitmap), (Rows{{white, black, peach}, {red, green, blue}}));
}

TEST(BmpReadFile, RefusesWhatIsNotAReadableFile) {
    QTemporaryDir dir;
    const std::string fifo = dir.filePath("pipe.bmp").toStdString();
    // Without the pipe its case would be refused as a missing file, for another reason than the
    // one under test, so the test stops here.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* reason;
    };
    // The missing file fails on opening, while the other three exist and must be turned away for
    // what they are. /dev/zero never ends, so reading it to the end would not finish.
    const Case cases[] = {
        {dir.filePath("missing.bmp").toStdString(), "impossibile aprire il file"},
        {dir.path().toStdString(), "non è un file ordinario"},
        // Opening a pipe for reading would wait for a writer for ever.
        {fifo, "non è un file ordinario"},
        {"/dev/zero", "non è un file ordinario"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(readBmpFile(c.path, &error)) << c.path;
        EXPECT_EQ(error, c.reason) << c.path;
    }
}

// Reads through the overload that takes an open file and fills in a PictureRefusal, where the
// tests above use the one with a path and a text.
PictureRefusal refusalOf(const std::string& path) {
    RegularFile file = RegularFile::openForReading(path);
    // An EXPECT and not an ASSERT, because ASSERT returns without a value and this function has to
    // return a refusal.
    EXPECT_TRUE(file.isOpen()) << path;
    PictureRefusal refusal;
    // A value none of the callers expects: if the reader refused the file without setting the
    // fault, their comparison would fail instead of passing by chance.
    refusal.fault = PictureFault::CannotOpen;
    EXPECT_FALSE(readBmpFile(file, &refusal)) << path;
    return refusal;
}

TEST(BmpReadFile, RefusesAHugeFileBeforeReadingIt) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("huge.bmp").toStdString();
    // The signature is that of a bitmap, so the file cannot be refused as something else. The
    // stream is closed at the semicolon, before the file is made longer.
    std::ofstream(path, std::ios::binary).write("BM", 2);
    std::filesystem::resize_file(path, std::uintmax_t(600) << 20); // sparse: costs no disk
    std::string error;
    EXPECT_FALSE(readBmpFile(path, &error));
    EXPECT_EQ(error, "file troppo grande");
    // The same file again through the other overload, which must report the size found and the
    // limit, here 600 * 1048576 = 629145600 bytes against maxBmpFileBytes.
    const PictureRefusal refusal = refusalOf(path);
    EXPECT_EQ(refusal.fault, PictureFault::FileTooBig);
    EXPECT_EQ(refusal.fileBytes, std::uint64_t(600) << 20);
    EXPECT_EQ(refusal.maxFileBytes, maxBmpFileBytes);
}

// What kind of fault each refusal is, for the message the user reads.
TEST(BmpReadFile, SaysWhatKindOfFaultRefusedAFile) {
    namespace f = test::bmpField;
    const auto v24 = valid24();
    struct Case {
        const char* name;
        Bytes bytes;
        PictureFault fault;
    };
    // A broken file is told apart from a sound one of a kind not read: zero planes counts as
    // damage, JPEG compression or an unknown header size does not. In the last case both sides are
    // under 30000, so only their product, 140 million pixels, is too much.
    const Case cases[] = {
        {"NotABitmap", with16(v24, 0, 0x4142), PictureFault::NotAPicture},
        {"Truncated", truncated(v24, v24.size() - 4), PictureFault::Damaged},
        {"ZeroPlanes", with16(v24, f::planes, 0), PictureFault::Damaged},
        {"JpegCompression", with32(v24, f::compression, 4), PictureFault::KindNotRead},
        {"SixtyFourBitCount", with16(v24, f::bitCount, 64), PictureFault::KindNotRead},
        {"UnknownHeaderSize", with32(v24, f::headerSize, 64), PictureFault::KindNotRead},
        {"TooManyPixels", withSize(v24, 20000, -7000), PictureFault::TooManyPixels},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case names double as file names, so they must be unique and contain no slash.
        const std::string path = dir.filePath(c.name).toStdString();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()), std::streamsize(c.bytes.size()));
        const PictureRefusal refusal = refusalOf(path);
        EXPECT_EQ(refusal.fault, c.fault);
        EXPECT_EQ(refusal.kind, "BMP");
        EXPECT_FALSE(refusal.detail.empty());
        // The height was stored as -7000, for rows from the top down, but must be reported as
        // 7000, the size a user would recognise.
        if (c.fault == PictureFault::TooManyPixels) {
            EXPECT_EQ(refusal.width, 20000);
            EXPECT_EQ(refusal.height, 7000);
        }
    }
}

} // namespace
} // namespace tasselio
