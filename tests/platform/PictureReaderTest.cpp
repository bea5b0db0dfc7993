// Reading pictures of every format the wizard offers: lossless files decode
// exactly as the same picture stored as .bmp, palettes and transparency are
// carried over, the content decides the reader, and damaged, foreign or
// oversized files are refused with a reason.
#include "platform/PictureReader.h"

#include "platform/BitmapView.h"
#include "platform/raster/BmpWriter.h"
#include "support/BitmapCompare.h"
#include "support/BmpCraft.h"
#include "support/PictureFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

// Each test puts a picture into the fixture's temporary directory, reads it back with readPicture,
// and checks the pixels, depth and palette or the reason for a refusal. Qt's encoders make the
// ordinary files, while headers an encoder would not produce are built or patched byte by byte.
// read() and refusal() stand for the two outcomes and record a failure when the other one happens.
// gtest builds a new fixture for each test, so file names need to be unique only within one test.
class PictureReaderTest : public ::testing::Test {
  protected:
    QString path(const char* name) const { return dir.filePath(name); }
    // A failed read is recorded without ending the test, and the caller goes on with an empty
    // Picture. Callers therefore assert the palette's size before they index it.
    Picture read(const QString& file) {
        QString error;
        std::optional<Picture> picture = readPicture(file, &error);
        EXPECT_TRUE(picture) << error.toStdString();
        return picture ? std::move(*picture) : Picture{};
    }
    std::string refusal(const QString& file) {
        QString error;
        EXPECT_FALSE(readPicture(file, &error)) << file.toStdString();
        return error.toStdString();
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

struct RefusalCase {
    const char* name;
    QByteArray bytes; // empty: no file at all
    const char* reason;
};

TEST_F(PictureReaderTest, RefusesWhatCannotBeAPuzzlePicture) {
    const Bitmap pattern = test::patternBitmap(200, 120);
    const QByteArray png = test::encodeImage(viewAsImage(pattern), "png");
    QImage small(3, 3, QImage::Format_RGB32);
    small.fill(Qt::gray);
    const QByteArray xpm = test::encodeImage(small, "xpm");
    // The XPM is an intact picture, but not of a supported format. Half a PNG still has its
    // signature and header, so it is refused for its data and not its format. 40000 x 10 is only
    // 400,000 pixels, so the width alone has to be enough for a refusal.
    const RefusalCase cases[] = {
        {"mancante.png", {}, "impossibile aprire il file"},
        {"testo.png", "non sono un'immagine", "formato dell'immagine non supportato"},
        {"disegno.png", xpm, "formato dell'immagine non supportato"},
        {"troncata.png", png.first(png.size() / 2), "dati dell'immagine danneggiati o incompleti"},
        {"larghissima.png", pngDeclaring(40000, 10), "immagine troppo grande"},
        {"enorme.png", pngDeclaring(20000, 20000), "immagine troppo grande"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.bytes.isEmpty()) {
            ASSERT_TRUE(test::writeBytesFile(path(c.name), c.bytes));
        }
        EXPECT_EQ(refusal(path(c.name)), c.reason);
    }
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

} // namespace
} // namespace tasselio
