// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reading Windows bitmap files. Every size and offset taken from the file is
// checked, in 64-bit arithmetic, against the data actually given before it is
// used, so a damaged file is refused with a reason and never read past.
#include "BmpReader.h"

#include "TextMark.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace tasselio {
namespace {

using Bytes = std::span<const std::uint8_t>;

// Turns a Windows bitmap, held in memory or in an open file, into a Bitmap of 32-bit pixels. Both
// routes hand the start of the data to readPicture, which fills a Layout stage by stage and stops
// at the first Refusal. Only then is the picture allocated, with its pixels unset, and filled by
// decodeUncompressed, which asks its caller for each stored row, or by RleDecoder, which needs the
// compressed data whole. The stages must keep their order, as later ones compute with values that
// earlier ones have bounded.
constexpr std::uint64_t fileHeaderSize = 14;
constexpr std::uint32_t coreHeaderSize = 12;
constexpr std::uint32_t infoHeaderSize = 40;
// Headers of 40 bytes and more share the fields that readInfoFields takes; the 12-byte one has its
// own reader. The largest size, 124, is also counted in headLimit, so a longer header added here
// must raise that too.
constexpr std::array supportedHeaderSizes{coreHeaderSize, infoHeaderSize, 52u, 56u, 108u, 124u};

// Values as stored in the file. Layout keeps the field as a plain 32-bit number, so an unknown
// value can be held until compressionFitsBits refuses it.
enum Compression : std::uint32_t { biRgb = 0, biRle8 = 1, biRle4 = 2, biBitfields = 3 };

// Why a file is refused: what kind of fault, and a short reason in Italian.
struct Refusal {
    const char* reason;
    PictureFault fault = PictureFault::Damaged;
    // Set only by checkSize for a picture that is too large; other refusals leave them 0.
    std::int64_t width = 0, height = 0;
};

// For files that may be well formed but use a variant this reader does not decode, as opposed to
// the default fault, Damaged.
Refusal notRead(const char* reason) {
    return {reason, PictureFault::KindNotRead};
}

// The caller must have checked that both bytes are there; the span does not check its index.
std::uint16_t u16(Bytes d, std::uint64_t at) {
    return std::uint16_t(d[at] | d[at + 1] << 8);
}
// Each byte is widened before its shift: left as an int, a top byte of 0x80 or more would be
// shifted into the sign bit. Bounds are the caller's duty, as in u16.
std::uint32_t u32(Bytes d, std::uint64_t at) {
    return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8 | std::uint32_t(d[at + 2]) << 16 |
           std::uint32_t(d[at + 3]) << 24;
}

// One colour channel of a bit-field pixel, scaled so that full intensity is 255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    // Largest value the channel can hold, 31 for five bits. It stays 0 for an empty mask, and the
    // channel then reads as 0 instead of dividing by zero.
    std::uint64_t max = 0;

    std::uint32_t operator()(std::uint32_t value) const {
        if (max == 0) return 0;
        const std::uint64_t v = (value & mask) >> shift;
        // Half of max is added to round to nearest: 16 out of 31 gives (4080 + 15) / 31 = 132. The
        // product needs 64 bits because a mask may be up to 32 bits wide.
        return std::uint32_t((v * 255 + max / 2) / max);
    }
};

struct Layout {
    std::int64_t width = 0;
    // Positive once checkSize has passed; the sign in the file is kept apart as topDown.
    std::int64_t height = 0;
    bool topDown = false;
    unsigned bits = 0;
    std::uint32_t compression = biRgb;
    std::uint64_t paletteAt = 0;
    unsigned paletteEntryBytes = 4;
    std::uint64_t paletteCount = 0;
    std::array<std::uint32_t, 3> masks{}; // red, green, blue
    bool masked = false;                  // 16 bits, or bit fields
    std::array<Channel, 3> channels{};
    // Counted from the start of the file, not from the end of the headers.
    std::uint64_t pixelsAt = 0;
};

using PaletteTable = std::array<Pixel, 256>;

// The decoders divide by the bit count and by pixels per byte, so no other count may get past this
// check.
bool isSupportedBitCount(unsigned bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// 24-bit pixels pass only uncompressed, so a masked row has either two or four bytes per pixel.
bool compressionFitsBits(std::uint32_t compression, unsigned bits) {
    switch (compression) {
    case biRgb: return true;
    case biRle8: return bits == 8;
    case biRle4: return bits == 4;
    case biBitfields: return bits == 16 || bits == 32;
    default: return false;
    }
}

// Sizes here are unsigned 16-bit numbers, so rows are bottom-up. Compression and palette count are
// not in this header and keep their defaults: uncompressed, and a full palette of three-byte
// entries.
void readCoreFields(Bytes data, Layout& layout, unsigned& planes) {
    const std::uint64_t h = fileHeaderSize;
    layout.width = u16(data, h + 4);
    layout.height = u16(data, h + 6);
    planes = u16(data, h + 8);
    layout.bits = u16(data, h + 10);
    layout.paletteEntryBytes = 3;
}

void readInfoFields(Bytes data, Layout& layout, unsigned& planes) {
    const std::uint64_t h = fileHeaderSize;
    // Read as signed, so a width with the top bit set becomes negative and checkSize refuses it.
    layout.width = std::int32_t(u32(data, h + 4));
    // Widened to 64 bits before the sign is dropped, since -2147483648 has no positive counterpart
    // in 32 bits.
    const std::int64_t height = std::int32_t(u32(data, h + 8));
    layout.topDown = height < 0;
    layout.height = height < 0 ? -height : height;
    planes = u16(data, h + 12);
    layout.bits = u16(data, h + 14);
    layout.compression = u32(data, h + 16);
    layout.paletteCount = u32(data, h + 32); // colours used; 0 means all
}

std::optional<Refusal> checkFormat(const Layout& layout, unsigned planes) {
    if (planes != 1)
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "numero di piani non valido")};
    if (!isSupportedBitCount(layout.bits))
        return notRead(TASSELIO_TEXT("tasselio::BmpReader", "profondità di colore non supportata"));
    if (!compressionFitsBits(layout.compression, layout.bits))
        return notRead(TASSELIO_TEXT("tasselio::BmpReader", "compressione non supportata"));
    // RleDecoder places its rows from the bottom up without looking at topDown, and relies on this
    // refusal.
    if (layout.topDown && (layout.compression == biRle8 || layout.compression == biRle4))
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader",
                                     "righe dall'alto in basso non ammesse con la compressione")};
    return std::nullopt;
}

// A plain info header keeps the bit-field masks right after itself, the later
// headers inside; 16 bits without bit fields means 5-5-5.
std::optional<Refusal> readMasks(Bytes data, std::uint32_t headerSize, Layout& layout,
                                 std::uint64_t& headersEnd) {
    if (layout.compression == biBitfields) {
        // Both cases give offset 54. After a 40-byte header the masks are extra data, so
        // headersEnd moves from 54 to 66 and the palette starts behind them; in a longer header
        // they are already counted.
        const std::uint64_t masksAt =
            headerSize == infoHeaderSize ? headersEnd : fileHeaderSize + 40;
        if (headerSize == infoHeaderSize) headersEnd += 12;
        // Checked again because headersEnd may just have grown by the 12 bytes of the masks.
        if (data.size() < headersEnd)
            return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "file troppo corto")};
        for (int i = 0; i < 3; ++i)
            layout.masks[i] = u32(data, masksAt + 4 * i);
    } else if (layout.bits == 16) {
        layout.masks = {0x7C00, 0x03E0, 0x001F};
    }
    // Uncompressed 32-bit pixels are not masked: they go to decodeTrueColourRow, which takes fixed
    // byte positions.
    layout.masked = layout.bits == 16 || layout.compression == biBitfields;
    return std::nullopt;
}

// Reads the headers into layout; headersEnd is where the palette would start.
std::optional<Refusal> readHeaders(Bytes data, Layout& layout, std::uint64_t& headersEnd) {
    // The 14-byte file header and the four bytes that give the size of the next header; the reads
    // up to that size need no more.
    if (data.size() < fileHeaderSize + 4)
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "file troppo corto")};
    if (data[0] != 'B' || data[1] != 'M')
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "non è un file bitmap"),
                       PictureFault::NotAPicture};
    layout.pixelsAt = u32(data, 10);
    const std::uint32_t headerSize = u32(data, fileHeaderSize);
    if (std::find(supportedHeaderSizes.begin(), supportedHeaderSizes.end(), headerSize) ==
        supportedHeaderSizes.end())
        return notRead(TASSELIO_TEXT("tasselio::BmpReader", "intestazione non supportata"));
    headersEnd = fileHeaderSize + headerSize;
    // From here on the fixed offsets in readCoreFields and readInfoFields lie inside the data, as
    // each stays within its own header size.
    if (data.size() < headersEnd)
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "file troppo corto")};

    unsigned planes = 0;
    if (headerSize == coreHeaderSize)
        readCoreFields(data, layout, planes);
    else
        readInfoFields(data, layout, planes);
    // Must come before readMasks, which takes the compression and bit count as valid.
    if (auto refusal = checkFormat(layout, planes)) return refusal;
    return readMasks(data, headerSize, layout, headersEnd);
}

std::optional<Refusal> checkSize(const Layout& layout) {
    if (layout.width <= 0 || layout.height <= 0)
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "dimensioni non valide")};
    // Neither side exceeds 2^31 in magnitude, so the product cannot overflow 64 bits.
    if (layout.width > maxPictureSide || layout.height > maxPictureSide ||
        layout.width * layout.height > maxPicturePixels)
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "immagine troppo grande"),
                       PictureFault::TooManyPixels, layout.width, layout.height};
    return std::nullopt;
}

// Places the palette after the headers and checks that it ends before the
// pixels. data holds at least the headers and the palette; fileSize is the
// size of the whole file.
std::optional<Refusal> locatePalette(Bytes data, std::uint64_t fileSize, Layout& layout,
                                     std::uint64_t headersEnd) {
    if (layout.bits > 8) {
        layout.paletteCount = 0; // a palette next to true-colour pixels is only a hint
    } else {
        const std::uint64_t full = std::uint64_t(1) << layout.bits;
        // A count of 0 stands for the full palette, and a larger one is cut to what an index can
        // reach: with 4 bits, both 0 and 300 become 16. This also bounds the palette to 256
        // entries.
        if (layout.paletteCount == 0 || layout.paletteCount > full) layout.paletteCount = full;
    }
    layout.paletteAt = headersEnd;
    const std::uint64_t paletteEnd = headersEnd + layout.paletteCount * layout.paletteEntryBytes;
    if (paletteEnd > data.size())
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "tavolozza incompleta")};
    // A gap between palette and pixels is accepted, an overlap is not.
    if (layout.pixelsAt < paletteEnd)
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "posizione dei pixel non valida")};
    // Compared with the whole file, since data may be only its head. checkUncompressedFits and the
    // readers subtract pixelsAt from the size and rely on this to stay above zero.
    if (layout.pixelsAt >= fileSize)
        return Refusal{
            TASSELIO_TEXT("tasselio::BmpReader", "posizione dei pixel oltre la fine del file")};
    return std::nullopt;
}

std::optional<Refusal> makeChannels(Layout& layout) {
    if (!layout.masked) return std::nullopt;
    // A 16-bit pixel has no bits above 0xFFFF for a mask to select.
    const std::uint64_t limit = layout.bits == 16 ? 0xFFFF : 0xFFFFFFFF;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t mask = layout.masks[i];
        if (mask > limit)
            return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "maschere dei colori non valide")};
        Channel& c = layout.channels[i];
        c.mask = mask;
        // An absent channel keeps max 0 and shows as zero. Going on would shift by 32, which is
        // undefined for a 32-bit mask.
        if (mask == 0) continue;
        c.shift = std::countr_zero(mask);
        const int width = std::popcount(mask);
        c.max = (std::uint64_t(1) << width) - 1;
        // Holds only when the set bits are adjacent: 0x7C00 shifted by 10 is 31, as five bits
        // should give, while 0x5 has two bits set, so 5 is compared with 3 and refused.
        if ((mask >> c.shift) != c.max)
            return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "maschere dei colori non valide")};
    }
    return std::nullopt;
}

std::vector<Colour> readPalette(Bytes data, const Layout& layout) {
    std::vector<Colour> palette(layout.paletteCount);
    for (std::uint64_t i = 0; i < layout.paletteCount; ++i) {
        const std::uint64_t at = layout.paletteAt + i * layout.paletteEntryBytes;
        // Entries are stored blue, green, red; the fourth byte of a four-byte entry is passed
        // over.
        palette[i] = rgb(data[at + 2], data[at + 1], data[at]);
    }
    return palette;
}

// Indices beyond the palette show black.
PaletteTable paletteTable(const std::vector<Colour>& palette) {
    // The table has a slot for every 8-bit index, so the decoders look up values from the file
    // without a bounds check.
    PaletteTable table;
    table.fill(blackPixel);
    for (std::size_t i = 0; i < palette.size() && i < table.size(); ++i)
        table[i] = pixelFromColour(palette[i]);
    return table;
}

void decodeIndexedRow(const std::uint8_t* src, std::int64_t width, unsigned bits,
                      const PaletteTable& table, Pixel* out) {
    const unsigned perByte = 8 / bits, mask = (1u << bits) - 1;
    for (std::int64_t x = 0; x < width; ++x) {
        // The leftmost pixel sits in the highest bits. With 4 bits the shifts are 4, then 0; with
        // 1 bit, pixel 9 is in byte 1 at shift 6.
        const unsigned shift = 8 - bits * (unsigned(x % perByte) + 1);
        out[x] = table[(src[x / perByte] >> shift) & mask];
    }
}

void decodeMaskedRow(const std::uint8_t* src, std::int64_t width, unsigned bits,
                     const std::array<Channel, 3>& c, Pixel* out) {
    const unsigned bytes = bits / 8;
    for (std::int64_t x = 0; x < width; ++x, src += bytes) {
        const std::uint32_t v =
            bytes == 2 ? std::uint32_t(src[0] | src[1] << 8) : u32(Bytes(src, 4), 0);
        // Each channel yields at most 255, so the three shifted values cannot run into one
        // another.
        out[x] = opaque | c[0](v) << 16 | c[1](v) << 8 | c[2](v);
    }
}

// Takes 24- and 32-bit pixels stored blue, green, red. The fourth byte of a 32-bit pixel is
// skipped and the result is opaque.
void decodeTrueColourRow(const std::uint8_t* src, std::int64_t width, unsigned bits, Pixel* out) {
    const unsigned bytes = bits / 8;
    for (std::int64_t x = 0; x < width; ++x, src += bytes)
        out[x] = opaque | Pixel(src[2]) << 16 | Pixel(src[1]) << 8 | src[0];
}

std::uint64_t strideOf(const Layout& layout) {
    // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
    // words, so 16 bytes.
    return (std::uint64_t(layout.width) * layout.bits + 31) / 32 * 4;
}

std::uint64_t rowBytesOf(const Layout& layout) {
    // The same row without its padding, rounded up to whole bytes: 15 for those 5 pixels.
    return (std::uint64_t(layout.width) * layout.bits + 7) / 8;
}

// Checked before the picture is allocated, so a small file cannot make a huge
// one. The last row may lack its padding; every pixel must be there.
std::optional<Refusal> checkUncompressedFits(std::uint64_t fileSize, const Layout& layout) {
    // For 5 by 3 pixels of 24 bits this is 16 * 2 + 15 = 47 bytes. checkSize has made the height
    // at least 1, so the subtraction cannot go negative.
    const std::uint64_t needed =
        strideOf(layout) * std::uint64_t(layout.height - 1) + rowBytesOf(layout);
    if (needed > fileSize - layout.pixelsAt)
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "dati dei pixel incompleti")};
    return std::nullopt;
}

// rowAt(r) gives the bytes of the r-th row as stored, or null when they
// cannot be read.
template <class RowAt>
std::optional<Refusal> decodeUncompressed(const Layout& layout, const PaletteTable& table,
                                          Bitmap& bitmap, RowAt&& rowAt) {
    for (std::int64_t r = 0; r < layout.height; ++r) {
        // Rows are asked for once each and in stored order, which lets a caller read a file
        // straight through.
        const std::uint8_t* src = rowAt(r);
        if (!src)
            return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "errore di lettura del file")};
        // Without topDown the first stored row is the lowest of the picture, so row 0 goes to
        // height - 1.
        Pixel* out = bitmap.row(std::int32_t(layout.topDown ? r : layout.height - 1 - r));
        if (layout.bits <= 8)
            decodeIndexedRow(src, layout.width, layout.bits, table, out);
        else if (layout.masked)
            decodeMaskedRow(src, layout.width, layout.bits, layout.channels, out);
        else
            decodeTrueColourRow(src, layout.width, layout.bits, out);
    }
    return std::nullopt;
}

// Run-length data (8 or 4 bits per index). Pixels the runs skip keep palette
// entry 0, as in a freshly cleared picture. Runs that leave the row or the
// picture, and data that stops before the end-of-bitmap mark, are refused.
class RleDecoder {
  public:
    // Keeps references to the table and the bitmap, which must both outlive the decoder.
    RleDecoder(Bytes rle, const Layout& layout, const PaletteTable& table, Bitmap& bitmap)
        : rle_(rle), width_(layout.width), height_(layout.height), fourBits_(layout.bits == 4),
          table_(table), bitmap_(bitmap) {}

    std::optional<Refusal> run() {
        // The bitmap comes with its pixels unset, so this fill has to precede the runs, which may
        // skip over some of them.
        std::fill_n(bitmap_.data(), std::size_t(width_ * height_), table_[0]);
        while (at_ + 2 <= rle_.size()) {
            const unsigned count = rle_[at_], value = rle_[at_ + 1];
            // Moved on before the command is handled, so delta and absoluteRun find their own data
            // at at_.
            at_ += 2;
            std::optional<Refusal> refusal;
            if (count > 0) {
                refusal = encodedRun(count, value);
            } else if (value == 0) {
                // An end of line after the last row is accepted and leaves row_ equal to height_;
                // a further one is refused.
                if (row_ >= height_)
                    return Refusal{
                        TASSELIO_TEXT("tasselio::BmpReader", "dati compressi oltre l'immagine")};
                x_ = 0;
                ++row_;
            } else if (value == 1) {
                // The end-of-bitmap mark is the one successful way out; bytes after it are
                // ignored.
                return std::nullopt;
            } else if (value == 2) {
                refusal = delta();
            } else {
                // Values from 3 to 255 are themselves the number of literal indices that follow.
                refusal = absoluteRun(value);
            }
            if (refusal) return refusal;
        }
        return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "dati compressi incompleti")};
    }

  private:
    // Reserves the next count pixels of the current row and moves x_ past them, or returns null
    // and moves nothing. Runs do not wrap: at the right edge a further run is refused until an end
    // of line resets x_.
    Pixel* claim(unsigned count) {
        if (row_ >= height_ || x_ + count > width_) return nullptr;
        Pixel* out = bitmap_.row(std::int32_t(height_ - 1 - row_)) + x_;
        x_ += count;
        return out;
    }

    std::optional<Refusal> encodedRun(unsigned count, unsigned value) {
        Pixel* out = claim(count);
        if (!out)
            return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "dati compressi oltre la riga")};
        if (fourBits_) {
            // The two halves of the byte alternate, high half first: value 0x12 with count 5 gives
            // indices 1, 2, 1, 2, 1.
            const Pixel pair[2] = {table_[value >> 4], table_[value & 0xF]};
            for (unsigned i = 0; i < count; ++i)
                out[i] = pair[i % 2];
        } else {
            std::fill_n(out, count, table_[value]);
        }
        return std::nullopt;
    }

    std::optional<Refusal> delta() {
        if (at_ + 2 > rle_.size())
            return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "dati compressi incompleti")};
        const unsigned dx = rle_[at_], dy = rle_[at_ + 1];
        at_ += 2;
        // A move may land exactly on the right edge or just past the last row, since nothing is
        // drawn there; claim refuses a run that starts from such a place.
        if (x_ + dx > width_ || row_ + dy > height_)
            return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "dati compressi oltre l'immagine")};
        x_ += dx;
        row_ += dy;
        return std::nullopt;
    }

    // Literal indices, padded to a whole 16-bit word.
    std::optional<Refusal> absoluteRun(unsigned count) {
        // Five 4-bit indices take 3 bytes and are padded to 4; five 8-bit ones take 5 and are
        // padded to 6.
        const std::uint64_t bytes = fourBits_ ? (count + 1) / 2 : count;
        const std::uint64_t padded = (bytes + 1) / 2 * 2;
        // The padding must be present too, which keeps at_ from passing the end of the data.
        if (at_ + padded > rle_.size())
            return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "dati compressi incompleti")};
        Pixel* out = claim(count);
        if (!out)
            return Refusal{TASSELIO_TEXT("tasselio::BmpReader", "dati compressi oltre la riga")};
        const std::uint8_t* src = rle_.data() + at_;
        // With 4 bits, even positions take the high half of a byte and odd ones the low half.
        for (unsigned i = 0; i < count; ++i)
            out[i] = table_[fourBits_ ? (src[i / 2] >> (i % 2 ? 0 : 4)) & 0xF : src[i]];
        at_ += padded;
        return std::nullopt;
    }

    Bytes rle_;
    std::uint64_t at_ = 0;
    std::int64_t width_, height_;
    bool fourBits_;
    const PaletteTable& table_;
    Bitmap& bitmap_;
    // Position of the next pixel, with row_ counted from the bottom of the picture. They may equal
    // width_ and height_ but do not exceed them.
    std::int64_t x_ = 0, row_ = 0;
};

// The error text is optional: a null pointer drops the reason, and the caller still gets an empty
// result.
std::optional<Bitmap> refuse(std::string* error, Refusal refusal) {
    if (error) *error = refusal.reason;
    return std::nullopt;
}

PictureRefusal pictureRefusal(const Refusal& why) {
    PictureRefusal refusal;
    refusal.fault = why.fault;
    refusal.kind = "BMP";
    refusal.width = why.width;
    refusal.height = why.height;
    refusal.detail = why.reason;
    return refusal;
}

PictureRefusal fileTooBig(std::uint64_t size) {
    // The refusal comes from the size alone, before anything is read, so width and height stay 0.
    PictureRefusal refusal = pictureRefusal(
        {TASSELIO_TEXT("tasselio::BmpReader", "file troppo grande"), PictureFault::FileTooBig});
    refusal.fileBytes = size;
    refusal.maxFileBytes = maxBmpFileBytes;
    return refusal;
}

// What the headers and the palette say, checked against the size of the
// file; head holds at least its first headLimit bytes (all of a shorter file).
struct Picture {
    Layout layout;
    std::vector<Colour> palette;
    PaletteTable table;
    bool rle = false;
};
// Upper bound of 1174 bytes for the longest header, separate masks and 256 four-byte entries.
// Headers and palette therefore fit in the head whenever the file holds them, unless the palette
// is misplaced.
constexpr std::uint64_t headLimit = fileHeaderSize + 124 + 12 + 256 * 4;

std::optional<Refusal> readPicture(Bytes head, std::uint64_t fileSize, Picture& picture) {
    Layout& layout = picture.layout;
    std::uint64_t headersEnd = 0;
    if (auto refusal = readHeaders(head, layout, headersEnd)) return refusal;
    if (auto refusal = checkSize(layout)) return refusal;
    // Has to follow readHeaders, which moves headersEnd past any separate masks, and precede the
    // size check below, which subtracts pixelsAt.
    if (auto refusal = locatePalette(head, fileSize, layout, headersEnd)) return refusal;
    if (auto refusal = makeChannels(layout)) return refusal;
    picture.rle = layout.compression == biRle8 || layout.compression == biRle4;
    // Run-length data has no size that follows from the picture's, so RleDecoder checks it command
    // by command instead.
    if (!picture.rle)
        if (auto refusal = checkUncompressedFits(fileSize, layout)) return refusal;
    picture.palette = readPalette(head, layout);
    picture.table = paletteTable(picture.palette);
    return std::nullopt;
}

// Every pixel is written by the decoder, the run-length one included.
Bitmap emptyPictureFor(const Layout& layout) {
    // The cast is valid because PixelFormat's values are the bit counts that checkFormat lets
    // through.
    return Bitmap(std::int32_t(layout.width), std::int32_t(layout.height), PixelFormat(layout.bits),
                  uninitialised);
}

std::optional<Bitmap> finish(Picture& picture, Bitmap& bitmap) {
    // A 1-bit picture gets its colours through the table, but its palette is not kept in the
    // bitmap.
    if (picture.layout.bits == 4 || picture.layout.bits == 8)
        bitmap.palette = std::move(picture.palette);
    // The parameter is a reference, so without the move the whole pixel buffer would be copied.
    return std::move(bitmap);
}

} // namespace

PictureRefusal openingRefusal(RegularFile::Failure failure) {
    PictureRefusal refusal;
    // Every failure other than NotAFile is reported as CannotOpen.
    refusal.fault = failure == RegularFile::Failure::NotAFile ? PictureFault::NotAFile
                                                              : PictureFault::CannotOpen;
    refusal.detail = failure == RegularFile::Failure::NotAFile
                         ? TASSELIO_TEXT("tasselio::BmpReader", "non è un file ordinario")
                         : TASSELIO_TEXT("tasselio::BmpReader", "impossibile aprire il file");
    return refusal;
}

std::optional<Bitmap> readBmp(Bytes data, std::string* error) {
    Picture picture;
    // The data is the whole file here, so it serves as both head and file size.
    if (auto refusal = readPicture(data, data.size(), picture)) return refuse(error, *refusal);
    const Layout& layout = picture.layout;
    Bitmap bitmap = emptyPictureFor(layout);
    std::optional<Refusal> refusal;
    if (picture.rle) {
        refusal = RleDecoder(data.subspan(layout.pixelsAt), layout, picture.table, bitmap).run();
    } else {
        const std::uint64_t stride = strideOf(layout);
        refusal = decodeUncompressed(layout, picture.table, bitmap, [&](std::int64_t r) {
            return data.data() + layout.pixelsAt + std::uint64_t(r) * stride;
        });
    }
    if (refusal) return refuse(error, *refusal);
    return finish(picture, bitmap);
}

// The file is read a row at a time, so only the decoded picture is held;
// run-length data, being compressed, is read whole.
std::optional<Bitmap> readBmpFile(RegularFile& file, PictureRefusal* refusal) {
    // Hides the function of the same name: this one fills the caller's PictureRefusal, when there
    // is one, with fault and size as well as the reason.
    const auto refuse = [refusal](Refusal why) -> std::optional<Bitmap> {
        if (refusal) *refusal = pictureRefusal(why);
        return std::nullopt;
    };
    const std::uint64_t size = file.size();
    if (size > maxBmpFileBytes) {
        if (refusal) *refusal = fileTooBig(size);
        return std::nullopt;
    }
    // A file shorter than headLimit is taken whole, so the read does not ask for bytes that are
    // not there.
    std::vector<std::uint8_t> bytes(std::min<std::uint64_t>(size, headLimit));
    if (!file.seek(0) || !file.read(bytes.data(), bytes.size()))
        return refuse({TASSELIO_TEXT("tasselio::BmpReader", "errore di lettura del file")});

    Picture picture;
    if (auto why = readPicture(bytes, size, picture)) return refuse(*why);
    const Layout& layout = picture.layout;
    if (!file.seek(layout.pixelsAt))
        return refuse({TASSELIO_TEXT("tasselio::BmpReader", "errore di lettura del file")});
    Bitmap bitmap = emptyPictureFor(layout);
    std::optional<Refusal> why;
    if (picture.rle) {
        // The head's buffer can be reused because readPicture has copied the palette and masks out
        // of it. The file size limit above also bounds this allocation.
        bytes.resize(size - layout.pixelsAt);
        if (!file.read(bytes.data(), bytes.size()))
            return refuse({TASSELIO_TEXT("tasselio::BmpReader", "errore di lettura del file")});
        why = RleDecoder(bytes, layout, picture.table, bitmap).run();
    } else {
        // The last row may end the file without its padding.
        const std::uint64_t stride = strideOf(layout), last = rowBytesOf(layout);
        bytes.resize(stride);
        // One seek to pixelsAt is enough, as rows are read one after the other. Each read
        // overwrites the buffer, so a row must be decoded before the next is asked for.
        why = decodeUncompressed(layout, picture.table, bitmap, [&](std::int64_t r) {
            const std::uint64_t wanted = r + 1 < layout.height ? stride : last;
            return file.read(bytes.data(), wanted) ? bytes.data() : nullptr;
        });
    }
    if (why) return refuse(*why);
    return finish(picture, bitmap);
}

std::optional<Bitmap> readBmpFile(const std::string& path, std::string* error) {
    RegularFile file = RegularFile::openForReading(path);
    PictureRefusal refusal;
    std::optional<Bitmap> bitmap;
    if (file.isOpen())
        bitmap = readBmpFile(file, &refusal);
    else
        refusal = openingRefusal(file.failure());
    // Only the detail text reaches this caller; the fault and the sizes are dropped.
    if (!bitmap && error) *error = refusal.detail;
    return bitmap;
}

} // namespace tasselio
