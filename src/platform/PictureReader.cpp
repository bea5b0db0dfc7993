// The one place pictures are decoded. A .bmp file is recognised by its first
// bytes and goes to our own reader; anything else must be one of the formats
// the open dialog offers, declare a size within the program's limits and fit
// the allocation limit, so that a small file cannot make the decoder ask for
// gigabytes.
#include "platform/PictureReader.h"

#include "platform/BitmapView.h"
#include "platform/raster/BmpReader.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <array>
#include <optional>

namespace tasselio {
namespace {

// The formats besides .bmp, by the names Qt's readers give them.
constexpr std::array<const char*, 5> otherFormats{"png", "jpeg", "gif", "webp", "tiff"};

// Room for the decoder's own image of the largest picture at 16 bits per
// channel, in megabytes.
constexpr int allocationLimitMegabytes = int(maxPicturePixels * 8 / (1024 * 1024)) + 1;

std::optional<Picture> refuse(QString* error, const char* reason) {
    if (error) *error = QString::fromUtf8(reason);
    return std::nullopt;
}

bool startsAsBmp(const QString& path, bool& opened) {
    QFile file(path);
    opened = file.open(QIODevice::ReadOnly);
    return opened && file.read(2) == "BM";
}

std::optional<Picture> readBmpPicture(const QString& path, QString* error) {
    std::string why;
    std::optional<Bitmap> bitmap = readBmpFile(QFile::encodeName(path).toStdString(), &why);
    if (!bitmap) {
        if (error) *error = QString::fromStdString(why);
        return std::nullopt;
    }
    return Picture{std::move(*bitmap), 0};
}

bool isOtherFormat(const QByteArray& format) {
    return std::any_of(otherFormats.begin(), otherFormats.end(),
                       [&](const char* name) { return format == name; });
}

bool declaresTooMuch(const QSize& size) {
    return size.width() > maxPictureSide || size.height() > maxPictureSide ||
           std::int64_t(size.width()) * size.height() > maxPicturePixels;
}

// The colours the file's pixel format allows, as our pixel formats name them.
void describeColours(const QImage& image, Picture& picture) {
    Bitmap& bitmap = picture.bitmap;
    switch (image.format()) {
    case QImage::Format_Mono:
    case QImage::Format_MonoLSB:
    case QImage::Format_Indexed8:
        bitmap.setPixelFormat(image.depth() == 1 ? PixelFormat::Bits1 : PixelFormat::Bits8);
        for (const QRgb entry : image.colorTable())
            bitmap.palette.push_back(rgb(std::uint8_t(qRed(entry)), std::uint8_t(qGreen(entry)),
                                         std::uint8_t(qBlue(entry))));
        picture.paletteSize = std::int32_t(image.colorCount());
        break;
    case QImage::Format_Grayscale8: bitmap.setPixelFormat(PixelFormat::Bits8); break;
    case QImage::Format_Grayscale16: bitmap.setPixelFormat(PixelFormat::Bits16); break;
    default: bitmap.setPixelFormat(PixelFormat::Bits24); break;
    }
}

// Qt decodes GIF frames to true colour, so the colour table the first frame
// uses is found in the file: its own table, or else the global one.
struct GifTable {
    qsizetype at = 0;
    std::int32_t size = 0;
};

std::optional<GifTable> firstFrameColourTable(QByteArrayView d) {
    if (d.size() < 13 || !(d.startsWith("GIF87a") || d.startsWith("GIF89a"))) return std::nullopt;
    const auto byte = [d](qsizetype i) { return std::uint8_t(d[i]); };
    std::optional<GifTable> global;
    qsizetype at = 13;
    if (byte(10) & 0x80) {
        global = GifTable{at, 2 << (byte(10) & 7)};
        at += 3 * global->size;
    }
    while (at < d.size()) {
        if (byte(at) == 0x2C) { // the first image descriptor
            if (at + 10 > d.size()) return std::nullopt;
            const std::uint8_t packed = byte(at + 9);
            if (packed & 0x80) return GifTable{at + 10, 2 << (packed & 7)};
            return global;
        }
        if (byte(at) != 0x21 || at + 2 >= d.size()) return std::nullopt;
        at += 2; // an extension: its label, then sub-blocks up to an empty one
        while (at < d.size() && byte(at) != 0)
            at += 1 + byte(at);
        at += 1;
    }
    return std::nullopt;
}

void describeGifColours(const QString& path, Picture& picture) {
    constexpr qint64 headLimit = 1 << 20; // extensions before the first frame are small
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    const QByteArray head = file.read(headLimit);
    const std::optional<GifTable> table = firstFrameColourTable(head);
    if (!table || table->at + 3 * table->size > head.size()) return;
    Bitmap& bitmap = picture.bitmap;
    bitmap.setPixelFormat(table->size == 2 ? PixelFormat::Bits1 : PixelFormat::Bits8);
    for (qsizetype i = 0; i < table->size; ++i) {
        const qsizetype entry = table->at + 3 * i;
        bitmap.palette.push_back(rgb(std::uint8_t(head[entry]), std::uint8_t(head[entry + 1]),
                                     std::uint8_t(head[entry + 2])));
    }
    picture.paletteSize = table->size;
}

// One conversion, straight into the bitmap's pixels; the bitmap starts white,
// so transparent parts come out white as on the wizard's preview.
Picture pictureOfImage(const QImage& image) {
    Picture picture;
    picture.bitmap = Bitmap(image.width(), image.height());
    QImage target = viewAsImage(picture.bitmap);
    QPainter painter(&target);
    painter.drawImage(0, 0, image);
    painter.end();
    describeColours(image, picture);
    return picture;
}

std::optional<Picture> readOtherPicture(const QString& path, QString* error) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(allocationLimitMegabytes);
    const QByteArray format = reader.format();
    if (!isOtherFormat(format)) return refuse(error, "formato dell'immagine non supportato");
    const QSize declared = reader.size();
    if (declared.isValid() && declaresTooMuch(declared))
        return refuse(error, "immagine troppo grande");
    const QImage image = reader.read();
    if (image.isNull()) return refuse(error, "dati dell'immagine danneggiati o incompleti");
    if (declaresTooMuch(image.size())) return refuse(error, "immagine troppo grande");
    Picture picture = pictureOfImage(image);
    if (format == "gif") describeGifColours(path, picture);
    return picture;
}

} // namespace

std::optional<Picture> readPicture(const QString& path, QString* error) {
    bool opened = false;
    if (startsAsBmp(path, opened)) return readBmpPicture(path, error);
    if (!opened) return refuse(error, "impossibile aprire il file");
    return readOtherPicture(path, error);
}

} // namespace tasselio
