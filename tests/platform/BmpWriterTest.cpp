// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The bitmap writer: the header it writes, the formats it keeps, the 1-bit
// threshold, and round trips through our reader and through Qt's own.
#include "platform/raster/BmpWriter.h"
#include "platform/raster/BmpReader.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads four bytes, lowest first, so 36 00 00 00 gives 54. The top byte is made unsigned before
// its shift because 0xFF << 24 does not fit an int. at() throws when the field lies past the end,
// so too short an output fails the test instead of reading outside the vector.
std::uint32_t field32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b.at(at)) | b.at(at + 1) << 8 | b.at(at + 2) << 16 |
           std::uint32_t(b.at(at + 3)) << 24;
}
std::uint16_t field16(const Bytes& b, std::size_t at) {
    return std::uint16_t(b.at(at) | b.at(at + 1) << 8);
}

// Every pixel a different colour; black and white only for 1-bit pictures.
Bitmap sample(std::int32_t width, std::int32_t height, PixelFormat format) {
    // Colour values wrap at 256: at x = 8, red is 8 * 37 + 1 = 297, stored as 41. The 1-bit
    // pattern is irregular, and its top row starts black, white, black, white, white, so that
    // mirrored or shifted bits show up.
    Bitmap bitmap(width, height, format);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            bitmap.setPixel(x, y,
                            format == PixelFormat::Bits1
                                ? ((x * 3 + y) % 5 < 2 ? clBlack : clWhite)
                                : rgb(std::uint8_t(x * 37 + 1), std::uint8_t(y * 59 + 2),
                                      std::uint8_t((x + y) * 23 + 3)));
    return bitmap;
}

// The sizes come first, so that pixel() is not asked for places outside either picture. A failed
// ASSERT leaves this function only, not the calling test, and stops at the first wrong pixel
// instead of reporting hundreds.
void expectSamePixels(const Bitmap& actual, const Bitmap& expected) {
    ASSERT_EQ(actual.width(), expected.width());
    ASSERT_EQ(actual.height(), expected.height());
    for (std::int32_t y = 0; y < expected.height(); ++y)
        for (std::int32_t x = 0; x < expected.width(); ++x)
            ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << "," << y;
}

// The format of the bitmap handed to the writer, and the one its file must have. They differ for
// 4, 8 and 16 bits, which are written as 24.
struct FormatCase {
    PixelFormat given, written;
};

class BmpRoundTrip : public testing::TestWithParam<FormatCase> {};

// Widths 1 to 9 give every row padding at every depth.
TEST_P(BmpRoundTrip, OurReaderGetsBackTheSamePicture) {
    // At 24 bits, widths 1 to 4 take 3, 6, 9 and 12 bytes and need 1, 2, 3 and 0 bytes of padding.
    // At 1 bit, width 9 is the first to need a second byte.
    for (std::int32_t width = 1; width <= 9; ++width) {
        const Bitmap original = sample(width, 3, GetParam().given);
        std::string error;
        const auto read = readBmp(encodeBmp(original), &error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->pixelFormat(), GetParam().written);
        expectSamePixels(*read, original);
    }
}

// A second opinion: a mistake made alike in our writer and our reader would cancel out in the
// round trip above, but not here.
TEST_P(BmpRoundTrip, QtReadsTheSamePicture) {
    const Bitmap original = sample(7, 5, GetParam().given);
    const Bytes bytes = encodeBmp(original);
    // Naming the format keeps Qt from trying its other readers on the data.
    const QImage image = QImage::fromData(bytes.data(), int(bytes.size()), "BMP");
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), 7);
    ASSERT_EQ(image.height(), 5);
    // QImage::pixel gives words laid out as 0xAARRGGBB, which can be compared with those of row()
    // directly once opaque has been added, so the alpha Qt reports does not matter.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(image.pixel(x, y) | opaque, original.row(y)[x]) << x << "," << y;
}

// The given formats are all different, which keeps the names built from the two numbers unique.
INSTANTIATE_TEST_SUITE_P(Formats, BmpRoundTrip,
                         testing::Values(FormatCase{PixelFormat::Bits1, PixelFormat::Bits1},
                                         FormatCase{PixelFormat::Bits24, PixelFormat::Bits24},
                                         FormatCase{PixelFormat::Bits32, PixelFormat::Bits32},
                                         FormatCase{PixelFormat::Bits4, PixelFormat::Bits24},
                                         FormatCase{PixelFormat::Bits8, PixelFormat::Bits24},
                                         FormatCase{PixelFormat::Bits16, PixelFormat::Bits24}),
                         [](const auto& info) {
                             return "From" + std::to_string(int(info.param.given)) + "To" +
                                    std::to_string(int(info.param.written));
                         });

TEST(BmpWriter, WritesAnInfoHeaderBottomUp) {
    Bitmap bitmap(1, 2, PixelFormat::Bits24);
    bitmap.setPixel(0, 0, rgb(255, 0, 0));
    bitmap.setPixel(0, 1, rgb(0, 0, 255));
    const Bytes b = encodeBmp(bitmap);
    // Headers of 14 and 40 bytes, then two rows of 3 bytes padded to 4: 62 in all. The test stops
    // here on failure because the lines below index into the bytes.
    ASSERT_EQ(b.size(), 54u + 2 * 4);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(field32(b, 2), b.size());
    EXPECT_EQ(field32(b, 10), 54u); // pixel offset
    EXPECT_EQ(field32(b, 14), 40u); // header size
    EXPECT_EQ(field32(b, 18), 1u);  // width
    EXPECT_EQ(field32(b, 22), 2u);  // positive height: bottom-up
    EXPECT_EQ(field16(b, 26), 1u);  // planes
    EXPECT_EQ(field16(b, 28), 24u); // bits
    EXPECT_EQ(field32(b, 30), 0u);  // uncompressed
    EXPECT_EQ(field32(b, 34), 8u);  // image size
    // The bottom row (blue) comes first, blue byte first.
    EXPECT_EQ((Bytes{b.begin() + 54, b.end()}), (Bytes{0xFF, 0, 0, 0, 0, 0, 0xFF, 0}));
}

TEST(BmpWriter, WritesOneBitWithABlackAndWhitePalette) {
    // Ten pixels need two bytes, which are padded to four. The nine pixels not set here are
    // expected to be white, the colour a new bitmap starts with.
    Bitmap bitmap(10, 1, PixelFormat::Bits1);
    bitmap.setPixel(0, 0, clBlack);
    const Bytes b = encodeBmp(bitmap);
    // 54 bytes of headers and two palette entries of 4 bytes.
    EXPECT_EQ(field32(b, 10), 62u);
    EXPECT_EQ(field16(b, 28), 1u);
    EXPECT_EQ(field32(b, 46), 2u); // colours used
    // Black is index 0 and white index 1, so a set bit means white.
    EXPECT_EQ((Bytes{b.begin() + 54, b.begin() + 62}), (Bytes{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}));
    // The leftmost pixel is the highest bit: one 0 and nine 1s give 01111111 11000000, or 7F C0.
    // The unused bits and the padding are zero.
    EXPECT_EQ((Bytes{b.begin() + 62, b.end()}), (Bytes{0x7F, 0xC0, 0, 0}));
}

// A pixel comes out white when its luminance (0.299 R + 0.587 G + 0.114 B) is at least 128.
TEST(BmpWriter, OneBitThresholdIsLuminance) {
    struct Case {
        Colour colour;
        Colour expected;
    };
    // The two greys lie on either side of the limit. Pure red comes to 76, green to 150, blue to
    // 29 and yellow to 226, so a plain average of the channels, 85 for green, would fail here.
    const Case cases[] = {
        {rgb(128, 128, 128), clWhite},
        {rgb(127, 127, 127), clBlack},
        {rgb(255, 0, 0), clBlack},
        {rgb(0, 255, 0), clWhite},
        {rgb(0, 0, 255), clBlack},
        {rgb(255, 255, 0), clWhite},
        {clWhite, clWhite},
        {clBlack, clBlack},
    };
    Bitmap bitmap(std::size(cases), 1, PixelFormat::Bits1);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        bitmap.setPixel(std::int32_t(i), 0, cases[i].colour);
    // The result is taken from the encoded file, so it shows what a reader of the file would see.
    const auto read = readBmp(encodeBmp(bitmap));
    ASSERT_TRUE(read);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(read->pixel(std::int32_t(i), 0), cases[i].expected)
            << std::hex << cases[i].colour;
}

TEST(BmpWriter, AnEmptyBitmapGivesNothing) {
    // A default Bitmap has no pixels, and no bytes must come out for it, not even a header.
    EXPECT_TRUE(encodeBmp(Bitmap()).empty());
    QTemporaryDir dir;
    // Writing it must report failure, although the directory can be written to.
    EXPECT_FALSE(writeBmpFile(dir.filePath("empty.bmp").toStdString(), Bitmap()));
}

TEST(BmpWriteFile, WritesAFileTheReaderReads) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("picture.bmp").toStdString();
    const Bitmap original = sample(5, 4, PixelFormat::Bits24);
    // Stops here if nothing was written, since the read below would only fail with a less useful
    // message.
    ASSERT_TRUE(writeBmpFile(path, original));
    std::string error;
    const auto read = readBmpFile(path, &error);
    ASSERT_TRUE(read) << error;
    expectSamePixels(*read, original);
}

TEST(BmpWriteFile, FailsWhereItCannotWrite) {
    QTemporaryDir dir;
    // The parent directory does not exist, and the writer must report that instead of creating it.
    EXPECT_FALSE(writeBmpFile(dir.filePath("missing/picture.bmp").toStdString(),
                              sample(2, 2, PixelFormat::Bits24)));
    // Here the path is itself a directory, which cannot be opened as a file for writing.
    EXPECT_FALSE(writeBmpFile(dir.path().toStdString(), sample(2, 2, PixelFormat::Bits24)));
}

} // namespace
} // namespace tasselio
