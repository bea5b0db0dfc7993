// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The one place pictures are decoded. A .bmp file is recognised by its first
// bytes and goes to our own reader; anything else must be one of the formats
// the open dialog offers, be no bigger than its kind allows, declare a size
// within the program's limits and fit the allocation limit, so that a small
// file cannot make the decoder ask for gigabytes nor a huge one keep it busy.
#include "platform/PictureReader.h"

#include "platform/BitmapView.h"
#include "platform/raster/BmpReader.h"
#include "platform/raster/RegularFile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <optional>

namespace tasselio {
namespace {

// The formats besides .bmp, by the names Qt's readers give them, with the
// most bytes a pixel of each can take: 16 bits for each of four channels
// stored without compression (PNG, WebP and JPEG stay below that, a GIF has
// room for several frames), and 32-bit floating channels for TIFF.
struct OtherKind {
    const char* format;
    const char* name;
    std::uint64_t bytesPerPixel;
};
constexpr OtherKind otherKinds[] = {
    {"png", "PNG", 8},   {"jpeg", "JPEG", 8},  {"gif", "GIF", 8},
    {"webp", "WebP", 8}, {"tiff", "TIFF", 16},
};

// Room for the decoder's own image of the largest picture at 16 bits per
// channel, in megabytes.
constexpr int allocationLimitMegabytes = int(maxPicturePixels * 8 / (1024 * 1024)) + 1;

const OtherKind* otherKind(const QByteArray& format) {
    const auto found = std::find_if(std::begin(otherKinds), std::end(otherKinds),
                                    [&](const OtherKind& kind) { return format == kind.format; });
    return found == std::end(otherKinds) ? nullptr : found;
}

std::optional<Picture> refuse(PictureRefusal* refusal, PictureRefusal why) {
    if (refusal) *refusal = std::move(why);
    return std::nullopt;
}

PictureRefusal fault(PictureFault fault, const char* kind) {
    PictureRefusal refusal;
    refusal.fault = fault;
    refusal.kind = kind;
    return refusal;
}

bool declaresTooMuch(const QSize& size) {
    return size.width() > maxPictureSide || size.height() > maxPictureSide ||
           std::int64_t(size.width()) * size.height() > maxPicturePixels;
}

PictureRefusal tooManyPixels(const QSize& size, const char* kind) {
    PictureRefusal refusal = fault(PictureFault::TooManyPixels, kind);
    refusal.width = size.width();
    refusal.height = size.height();
    return refusal;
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

void describeGifColours(QFile& file, Picture& picture) {
    constexpr qint64 headLimit = 1 << 20; // extensions before the first frame are small
    if (!file.seek(0)) return;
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

// Over white, as on the wizard's preview; the bitmap keeps no transparency.
void blendOntoWhite(Bitmap& bitmap) {
    Pixel* pixel = bitmap.data();
    Pixel* const end = pixel + std::size_t(bitmap.width()) * std::size_t(bitmap.height());
    for (; pixel != end; ++pixel) {
        const std::uint32_t alpha = *pixel >> 24;
        if (alpha == 255) continue;
        std::uint32_t blended = opaque;
        for (const int shift : {16, 8, 0}) {
            const std::uint32_t channel = (*pixel >> shift) & 0xFF;
            blended |= (channel * alpha + 255 * (255 - alpha) + 127) / 255 << shift;
        }
        *pixel = blended;
    }
}

void makeOpaque(Bitmap& bitmap) {
    Pixel* const pixels = bitmap.data();
    const std::size_t count = std::size_t(bitmap.width()) * std::size_t(bitmap.height());
    for (std::size_t i = 0; i < count; ++i)
        pixels[i] |= opaque;
}

// Mirror (left to right), then flip (top to bottom), then a quarter turn
// clockwise, as Qt applies an orientation tag; all in place.
void turnAsTagged(Bitmap& bitmap, QImageIOHandler::Transformations turn) {
    const std::int32_t width = bitmap.width(), height = bitmap.height();
    const auto mirror = [&bitmap] {
        for (std::int32_t y = 0; y < bitmap.height(); ++y)
            std::reverse(bitmap.row(y), bitmap.row(y) + bitmap.width());
    };
    if (turn & QImageIOHandler::TransformationMirror) mirror();
    if (turn & QImageIOHandler::TransformationFlip)
        for (std::int32_t y = 0; y < height / 2; ++y)
            std::swap_ranges(bitmap.row(y), bitmap.row(y) + width, bitmap.row(height - 1 - y));
    if (turn & QImageIOHandler::TransformationRotate90) {
        bitmap.transpose();
        mirror();
    }
}

// A decoder that gives 8-bit channels in 32 bits writes them straight into
// the bitmap, so a big photograph is held once. The GIF decoder keeps its
// image from frame to frame and is left to make its own.
bool decodesInPlace(const QByteArray& format, QImage::Format natural) {
    return format != "gif" && (natural == QImage::Format_RGB32 || natural == QImage::Format_ARGB32);
}

// The picture as stored, before any turn. The decoder is handed an image
// that wraps the white bitmap's pixels; one that makes its own image anyway,
// or gives another pixel format, has it drawn once onto white.
std::optional<Picture> decode(QImageReader& reader, const QSize& declared) {
    const QImage::Format natural = reader.imageFormat();
    Picture picture;
    QImage image;
    if (declared.isValid() && decodesInPlace(reader.format(), natural)) {
        picture.bitmap = Bitmap(declared.width(), declared.height(), PixelFormat::Bits24);
        image = viewAsImage(picture.bitmap);
        if (natural == QImage::Format_ARGB32)
            image = QImage(reinterpret_cast<uchar*>(picture.bitmap.data()), image.width(),
                           image.height(), image.bytesPerLine(), QImage::Format_ARGB32);
    }
    const uchar* const inPlace = image.constBits();
    if (!reader.read(&image) || image.isNull()) return std::nullopt;
    if (inPlace && image.constBits() == inPlace) {
        if (image.format() == QImage::Format_ARGB32) blendOntoWhite(picture.bitmap);
    } else {
        picture.bitmap = Bitmap(); // the unused pixels go first
        picture.bitmap = Bitmap(image.width(), image.height());
        QImage target = viewAsImage(picture.bitmap);
        QPainter painter(&target);
        painter.drawImage(0, 0, image);
    }
    // Qt leaves the top byte of RGB32 undefined, and copies it as it is: the
    // GIF decoder leaves 0 there where a cut-short file has no pixels.
    makeOpaque(picture.bitmap);
    describeColours(image, picture);
    return picture;
}

std::optional<Picture> readOtherPicture(RegularFile& regular, PictureRefusal* refusal) {
    QFile file;
    if (!regular.seek(0) ||
        !file.open(regular.descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return refuse(refusal, fault(PictureFault::CannotOpen, ""));
    QImageReader reader(&file);
    reader.setAutoTransform(false); // turned in place afterwards
    reader.setAllocationLimit(allocationLimitMegabytes);
    const QByteArray format = reader.format();
    const OtherKind* kind = otherKind(format);
    if (!kind) {
        if (format.isEmpty()) return refuse(refusal, fault(PictureFault::NotAPicture, ""));
        return refuse(refusal, fault(PictureFault::KindNotRead, format.toUpper().constData()));
    }
    if (regular.size() > maxPictureFileBytes(format)) {
        PictureRefusal why = fault(PictureFault::FileTooBig, kind->name);
        why.fileBytes = regular.size();
        why.maxFileBytes = maxPictureFileBytes(format);
        return refuse(refusal, why);
    }
    const QSize declared = reader.size();
    if (declared.isValid() && declaresTooMuch(declared))
        return refuse(refusal, tooManyPixels(declared, kind->name));
    const QImageIOHandler::Transformations turn = reader.transformation();
    std::optional<Picture> picture = decode(reader, declared);
    if (!picture) return refuse(refusal, fault(PictureFault::Damaged, kind->name));
    const QSize decoded(picture->bitmap.width(), picture->bitmap.height());
    if (declaresTooMuch(decoded)) return refuse(refusal, tooManyPixels(decoded, kind->name));
    turnAsTagged(picture->bitmap, turn);
    if (format == "gif") describeGifColours(file, *picture);
    return picture;
}

} // namespace

std::uint64_t maxPictureFileBytes(const QByteArray& format) {
    const OtherKind* kind = otherKind(format);
    if (!kind) return maxBmpFileBytes;
    return std::uint64_t(maxPicturePixels) * kind->bytesPerPixel + bytesBesidesThePicture;
}

std::optional<Picture> readPicture(const QString& path, PictureRefusal* refusal) {
    RegularFile file = RegularFile::openForReading(QFile::encodeName(path).toStdString());
    if (!file.isOpen()) return refuse(refusal, openingRefusal(file.failure()));
    char start[2] = {};
    if (file.readUpTo(start, 2) == 2 && start[0] == 'B' && start[1] == 'M') {
        std::optional<Bitmap> bitmap = readBmpFile(file, refusal);
        if (!bitmap) return std::nullopt;
        return Picture{std::move(*bitmap), 0};
    }
    return readOtherPicture(file, refusal);
}

} // namespace tasselio
