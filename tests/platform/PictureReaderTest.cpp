// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reading pictures of every format the wizard offers: lossless files decode
// exactly as the same picture stored as .bmp, palettes and transparency are
// carried over, the content decides the reader, orientation tags turn the
// picture, and what is no picture file (a pipe, a folder, a damaged, foreign
// or oversized file) is refused at once with the reason the user reads.
#include "platform/PictureReader.h"

#include "io/PictureRefusalText.h"
#include "platform/BitmapView.h"
#include "platform/raster/BmpReader.h"
#include "platform/raster/BmpWriter.h"
#include "support/BitmapCompare.h"
#include "support/BmpCraft.h"
#include "support/PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace tasselio {
namespace {

class PictureReaderTest : public ::testing::Test {
  protected:
    QString path(const char* name) const { return dir.filePath(name); }
    Picture read(const QString& file) {
        PictureRefusal refusal;
        std::optional<Picture> picture = readPicture(file, &refusal);
        EXPECT_TRUE(picture) << pictureRefusalText(refusal).toStdString();
        return picture ? std::move(*picture) : Picture{};
    }
    PictureRefusal refusal(const QString& file) {
        PictureRefusal refusal;
        EXPECT_FALSE(readPicture(file, &refusal)) << file.toStdString();
        return refusal;
    }

    QTemporaryDir dir;
};

struct LosslessCase {
    const char* format;
    // -1 leaves the encoder's default. Qt's WebP writer is lossless only at quality 100, which the
    // exact comparison needs.
    int quality;
};

TEST_F(PictureReaderTest, LosslessFilesDecodeExactlyAsTheSameBmp) {
    // At 3 bytes a pixel, 37 pixels make rows of 111 bytes, which a BMP pads to 112. A reader that
    // ignored the padding would shift every row after the first.
    const Bitmap original = test::patternBitmap(37, 23);
    ASSERT_TRUE(writeBmpFile(path("motivo.bmp").toStdString(), original));
    const Picture bmp = read(path("motivo.bmp"));
    // The BMP is the reference for the other formats, so nothing below means anything unless it
    // matches the original first.
    ASSERT_TRUE(test::sameBitmap(bmp.bitmap, original));
    for (const LosslessCase c : {LosslessCase{"png", -1}, {"tiff", -1}, {"webp", 100}}) {
        SCOPED_TRACE(c.format);
        const QString file = path("motivo.") + c.format;
        ASSERT_TRUE(test::writeImageFile(file, original, c.format, c.quality));
        const Picture picture = read(file);
        EXPECT_TRUE(test::sameBitmap(picture.bitmap, bmp.bitmap));
        EXPECT_EQ(picture.bitmap.pixelFormat(), PixelFormat::Bits24);
        EXPECT_EQ(picture.paletteSize, 0);
    }
}

TEST_F(PictureReaderTest, APalettePictureKeepsItsPaletteAndItsColours) {
    QImage indexed(30, 20, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < 20; ++i)
        table.push_back(qRgb(10 * i, 255 - 10 * i, 3 * i));
    indexed.setColorTable(table);
    // The indices run diagonally through all 20 entries, so a wrong row or column shows as a wrong
    // colour.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x)
            indexed.setPixel(x, y, uint((x + y) % 20));
    ASSERT_TRUE(test::writeImageFile(path("tavolozza.png"), indexed, "png"));

    const Picture picture = read(path("tavolozza.png"));
    // The palette must keep its 20 entries and not be filled up to the 256 that 8 bits can
    // address.
    EXPECT_EQ(picture.paletteSize, 20);
    EXPECT_EQ(picture.bitmap.pixelFormat(), PixelFormat::Bits8);
    ASSERT_EQ(picture.bitmap.palette.size(), 20u);
    // Entry 19 is 10 * 19 = 190, 255 - 190 = 65, 3 * 19 = 57. The pixel below has index 4 + 3 = 7,
    // which gives 70, 185, 21.
    EXPECT_EQ(picture.bitmap.palette[19], rgb(190, 65, 57));
    EXPECT_EQ(picture.bitmap.pixel(4, 3), rgb(70, 185, 21));
}

// A 1 x 1 GIF with a 16-colour global table whose one pixel uses entry 5.
QByteArray sixteenColourGif() {
    // The explicit lengths here and below are needed because the data holds NUL bytes, where a
    // plain C string would end.
    QByteArray gif("GIF89a\x01\0\x01\0\x83\0\0", 13);
    // Three bytes per entry, red first: entry 5 becomes 80, 200, 175, the colour the test expects.
    for (int i = 0; i < 16; ++i)
        for (const int channel : {16 * i, 200, 255 - 16 * i})
            gif += char(channel);
    gif += QByteArray("\x2c\0\0\0\0\x01\0\x01\0\0", 10); // the frame, no own table
    // The codes are 5 bits wide and packed from the low bit up: 16 (clear), 5 and 17 (end) give 16
    // + 5 * 32 + 17 * 1024 = 0x44B0, stored low byte first.
    gif += QByteArray("\x04\x02\xb0\x44\0\x3b", 6);      // clear, 5, end; trailer
    return gif;
}

// Qt turns GIF frames into true colour; the colours are those of the table.
TEST_F(PictureReaderTest, AGifReportsTheColourTableOfItsFrame) {
    ASSERT_TRUE(test::writeBytesFile(path("sedici.gif"), sixteenColourGif()));
    const Picture picture = read(path("sedici.gif"));
    EXPECT_EQ(picture.paletteSize, 16);
    EXPECT_EQ(picture.bitmap.pixelFormat(), PixelFormat::Bits8);
    ASSERT_EQ(picture.bitmap.palette.size(), 16u);
    EXPECT_EQ(picture.bitmap.palette[5], rgb(80, 200, 175));
    EXPECT_EQ(picture.bitmap.pixel(0, 0), rgb(80, 200, 175));
}

// An 8 x 6 GIF whose data stop in the third row: Qt leaves the rest zero, top
// byte included, in an image of a format without alpha.
TEST_F(PictureReaderTest, ACutShortGifLeavesNoPixelSeeThrough) {
    const QByteArray gif("\x47\x49\x46\x38\x39\x61\x08\x00\x06\x00\xf2\x00\x00\xff\x00\x00"
                         "\xcc\x00\x33\x99\x00\x66\x66\x00\x99\x33\x00\xcc\x00\x00\xff\x00"
                         "\x00\x00\x00\x00\x00\x21\xf9\x04\x00\x00\x00\x00\x00\x2c\x00\x00"
                         "\x00\x00\x08\x00\x06\x00\x00\x03\x10\x08\xba\x1a\xfe\x4e\xc8\x8b"
                         "\xff\x29\xad\x96\x87\xe8\xbd\x5e\x02\x00\x3b",
                         75);
    ASSERT_TRUE(test::writeBytesFile(path("tronca.gif"), gif));
    const Picture picture = read(path("tronca.gif"));
    ASSERT_EQ(picture.bitmap.width(), 8);
    for (std::int32_t y = 0; y < picture.bitmap.height(); ++y)
        for (std::int32_t x = 0; x < picture.bitmap.width(); ++x)
            EXPECT_EQ(picture.bitmap.row(y)[x] >> 24, 0xFFu) << x << ", " << y;
}

TEST_F(PictureReaderTest, TransparentPartsComeOutWhite) {
    QImage image(2, 1, QImage::Format_ARGB32);
    // The invisible pixel has a dark colour of its own, so dropping the alpha channel without
    // blending would give 10, 20, 30 instead of white.
    image.setPixel(0, 0, qRgba(10, 20, 30, 0));
    image.setPixel(1, 0, qRgba(200, 20, 30, 255));
    ASSERT_TRUE(test::writeImageFile(path("trasparente.png"), image, "png"));
    const Picture picture = read(path("trasparente.png"));
    EXPECT_EQ(picture.bitmap.pixel(0, 0), clWhite);
    EXPECT_EQ(picture.bitmap.pixel(1, 0), rgb(200, 20, 30));
    EXPECT_EQ(picture.bitmap.pixelFormat(), PixelFormat::Bits24);
}

// A .bmp file keeps the depth only our reader reports; a PNG named .bmp is
// still a PNG.
TEST_F(PictureReaderTest, TheContentChoosesTheReaderWhateverTheName) {
    test::BmpCraft craft;
    craft.width = 2;
    craft.height = 1;
    craft.bitCount = 4;
    craft.coloursUsed = 5;
    craft.palette.assign(5, rgb(1, 2, 3));
    craft.palette[4] = rgb(90, 80, 70);
    // Two 4-bit pixels share the first byte, the left one in the high half, so 0x40 is entry 4
    // followed by entry 0. The other three bytes pad the row to a multiple of four.
    craft.pixels = {0x40, 0, 0, 0};
    const std::vector<std::uint8_t> bytes = craft.bytes();
    ASSERT_TRUE(test::writeBytesFile(
        path("bitmap.png"),
        QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()))));
    const Picture bmp = read(path("bitmap.png"));
    EXPECT_EQ(bmp.bitmap.pixelFormat(), PixelFormat::Bits4);
    // paletteSize stays 0 for BMP content although the bitmap is a palette one; the depth is what
    // identifies it here.
    EXPECT_EQ(bmp.paletteSize, 0);
    EXPECT_EQ(bmp.bitmap.pixel(0, 0), rgb(90, 80, 70));

    const Bitmap original = test::patternBitmap(5, 4);
    ASSERT_TRUE(test::writeImageFile(path("png.bmp"), original, "png"));
    EXPECT_TRUE(test::sameBitmap(read(path("png.bmp")).bitmap, original));
}

std::uint32_t crc32(QByteArrayView bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast keeps a byte of 0x80 or more from being sign-extended into the upper bits of
        // the checksum.
        crc ^= std::uint8_t(c);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
        // polynomial is applied only for a set bit.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header declares another size, with a valid checksum.
QByteArray pngDeclaring(std::uint32_t width, std::uint32_t height) {
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::gray);
    QByteArray png = test::encodeImage(small, "png");
    qToBigEndian(width, png.data() + 16);
    qToBigEndian(height, png.data() + 20);
    // The checksum covers the chunk type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored at 29. It must be computed after both sizes are written, or the header would count as
    // damaged.
    qToBigEndian(crc32(QByteArrayView(png).sliced(12, 17)), png.data() + 29);
    return png;
}

// A file of that size whose first bytes are these; the rest is a hole that
// costs no disk.
bool writeSparseFile(const QString& path, const QByteArray& start, qint64 size) {
    return test::writeBytesFile(path, start) && QFile::resize(path, size);
}

struct RefusalCase {
    const char* name;
    std::function<bool(const QString&)> make; // null: no file at all
    PictureFault fault;
    const char* text;
};

TEST_F(PictureReaderTest, RefusesWhatCannotBeAPuzzlePictureAndSaysWhy) {
    const Bitmap pattern = test::patternBitmap(200, 120);
    const QByteArray png = test::encodeImage(viewAsImage(pattern), "png");
    const QByteArray jpeg = test::encodeImage(viewAsImage(pattern), "jpeg");
    QImage small(3, 3, QImage::Format_RGB32);
    small.fill(Qt::gray);
    const QByteArray xpm = test::encodeImage(small, "xpm");
    test::BmpCraft noPalette;
    noPalette.bitCount = 8;
    const auto withCompression = [](std::uint32_t compression) {
        test::BmpCraft craft;
        craft.compression = compression;
        craft.pixels = {0, 0, 0, 0};
        return craft.bytes();
    };
    const auto bmp = [](std::vector<std::uint8_t> bytes) {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    };
    const auto bytes = [](QByteArray content) {
        return [content](const QString& at) { return test::writeBytesFile(at, content); };
    };
    const RefusalCase cases[] = {
        {"mancante.png", nullptr, PictureFault::CannotOpen, "il file non si può aprire"},
        {"cartella.png", [](const QString& at) { return QDir().mkdir(at); }, PictureFault::NotAFile,
         "non è un file ma una cartella, una pipe o un dispositivo"},
        // Opening a pipe would wait for a writer for ever.
        {"tubo.jpg", [](const QString& at) { return mkfifo(QFile::encodeName(at), 0600) == 0; },
         PictureFault::NotAFile, "non è un file ma una cartella, una pipe o un dispositivo"},
        {"zeri.png", [](const QString& at) { return QFile::link("/dev/zero", at); },
         PictureFault::NotAFile, "non è un file ma una cartella, una pipe o un dispositivo"},
        {"testo.png", bytes("non sono un'immagine"), PictureFault::NotAPicture,
         "il file non contiene un'immagine"},
        {"disegno.png", bytes(xpm), PictureFault::KindNotRead,
         "è un'immagine XPM, un tipo che il programma non legge"},
        {"compressa.bmp", bytes(bmp(withCompression(4))), PictureFault::KindNotRead,
         "è un'immagine BMP di un tipo che il programma non legge (compressione non supportata)"},
        {"troncata.png", bytes(png.first(png.size() / 2)), PictureFault::Damaged,
         "l'immagine è danneggiata o incompleta"},
        {"senza-tavolozza.bmp", bytes(bmp(noPalette.bytes())), PictureFault::Damaged,
         "l'immagine è danneggiata o incompleta (tavolozza incompleta)"},
        {"larghissima.png", bytes(pngDeclaring(40000, 10)), PictureFault::TooManyPixels,
         "l'immagine è troppo grande: 40.000 × 10 pixel, al massimo 30.000 pixel per lato e "
         "100.000.000 in tutto"},
        {"enorme.png", bytes(pngDeclaring(20000, 20000)), PictureFault::TooManyPixels,
         "l'immagine è troppo grande: 20.000 × 20.000 pixel, al massimo 30.000 pixel per lato e "
         "100.000.000 in tutto"},
        {"enorme.bmp",
         [&](const QString& at) {
             return writeSparseFile(at, bmp(withCompression(0)), 600'000'000);
         },
         PictureFault::FileTooBig,
         "il file è troppo grande: 600,0 MB, al massimo 464,0 MB per "
         "un'immagine BMP"},
        // A decoder would look for the picture's data through all of it.
        {"vuota.jpg",
         [&](const QString& at) { return writeSparseFile(at, jpeg.first(600), 10LL << 30); },
         PictureFault::FileTooBig,
         "il file è troppo grande: 10,7 GB, al massimo 864,0 MB per un'immagine JPEG"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.make) {
            ASSERT_TRUE(c.make(path(c.name)));
        }
        const PictureRefusal refused = refusal(path(c.name));
        EXPECT_EQ(refused.fault, c.fault);
        EXPECT_EQ(pictureRefusalText(refused).toStdString(), c.text);
    }
}

TEST_F(PictureReaderTest, EachKindHasAFileSizeLimitFromThePixelLimits) {
    EXPECT_EQ(maxPictureFileBytes("jpeg"), 864'000'000u);
    EXPECT_EQ(maxPictureFileBytes("png"), 864'000'000u);
    EXPECT_EQ(maxPictureFileBytes("tiff"), 1'664'000'000u);
    EXPECT_EQ(maxPictureFileBytes("bmp"), maxBmpFileBytes);
}

TEST_F(PictureReaderTest, ARefusalReadsAsASentenceToo) {
    PictureRefusal refusal;
    refusal.fault = PictureFault::KindNotRead;
    refusal.kind = "XPM";
    EXPECT_EQ(pictureRefusalSentence(refusal).toStdString(),
              "È un'immagine XPM, un tipo che il programma non legge.");
}

// An EXIF block whose only entry is the orientation, put right after the
// JPEG's start marker.
QByteArray withOrientation(QByteArray jpeg, std::uint16_t orientation) {
    QByteArray exif("Exif\0\0MM\0\x2a\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 24);
    // "MM" declares big-endian values, hence the high byte of the orientation comes first.
    exif += char(orientation >> 8);
    exif += char(orientation & 0xFF);
    exif += QByteArray(6, '\0'); // value padding, then no next directory
    QByteArray segment("\xff\xe1", 2);
    // A segment's length includes its own two bytes but not the marker: 24 + 2 + 6 = 32 bytes of
    // EXIF give 34.
    segment += char((exif.size() + 2) >> 8);
    segment += char((exif.size() + 2) & 0xFF);
    return jpeg.insert(2, segment + exif);
}

// Orientation 6: the stored picture must be turned clockwise to be seen
// upright, so its left half ends up on top.
TEST_F(PictureReaderTest, APhotographIsTurnedAsItsOrientationTagSays) {
    QImage stored(32, 16, QImage::Format_RGB32);
    stored.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            stored.setPixel(x, y, qRgb(255, 0, 0));
    const QByteArray jpeg = test::encodeImage(stored, "jpeg", 95);
    ASSERT_TRUE(test::writeBytesFile(path("ruotata.jpg"), withOrientation(jpeg, 6)));

    const Picture picture = read(path("ruotata.jpg"));
    ASSERT_EQ(picture.bitmap.width(), 16);
    ASSERT_EQ(picture.bitmap.height(), 32);
    // JPEG is lossy, so the colours are only bounded, at points 12 rows away from the border
    // between the halves. A turn the wrong way would swap red and blue.
    EXPECT_GT(redOf(picture.bitmap.pixel(8, 4)), 200);
    EXPECT_LT(blueOf(picture.bitmap.pixel(8, 4)), 60);
    EXPECT_GT(blueOf(picture.bitmap.pixel(8, 28)), 200);
    EXPECT_LT(redOf(picture.bitmap.pixel(8, 28)), 60);
    EXPECT_EQ(picture.bitmap.pixelFormat(), PixelFormat::Bits24);
}

// Every orientation turns the picture in place as Qt's own reader turns it.
TEST_F(PictureReaderTest, EveryOrientationTurnsThePictureAsQtDoes) {
    const QByteArray jpeg =
        test::encodeImage(viewAsImage(test::patternBitmap(24, 16)), "jpeg", 100);
    for (std::uint16_t orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(orientation);
        const QString file = path("orientata.jpg");
        ASSERT_TRUE(test::writeBytesFile(file, withOrientation(jpeg, orientation)));
        QImageReader qt(file);
        qt.setAutoTransform(true);
        const QImage expected = qt.read().convertToFormat(QImage::Format_RGB32);
        const Picture picture = read(file);
        EXPECT_EQ(viewAsImage(picture.bitmap), expected);
    }
}

} // namespace
} // namespace tasselio
