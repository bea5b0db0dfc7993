// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A bitmap of the program: size, the pixel format it was loaded or created
// with, palette, and its canvas state. Pixels are always held as 32-bit
// 0xFFRRGGBB values, one row after the other, whatever the pixel format says;
// the format is what the bitmap reports and what new copies inherit.
#pragma once

#include "Colour.h"
#include "Rect.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tasselio {

// Asks a new bitmap to leave its pixels as they come, for a maker that
// writes every one of them anyway (a decoder, a crop).
struct Uninitialised {};
constexpr Uninitialised uninitialised{};

enum class PixelFormat : std::uint8_t {
    Bits1 = 1,
    Bits4 = 4,
    Bits8 = 8,
    Bits16 = 16,
    Bits24 = 24,
    Bits32 = 32,
};
// What the screen uses; bitmaps made "in the display's format" get this.
constexpr PixelFormat displayPixelFormat = PixelFormat::Bits32;

// Raster operations of a copy, per channel, bitwise on the stored values.
enum class CopyMode : std::uint32_t {
    SourceCopy = 0xCC0020,  // d = s
    SourceAnd = 0x8800C6,   // d = s AND d
    SourcePaint = 0xEE0086, // d = s OR d
    MergePaint = 0xBB0226,  // d = (NOT s) OR d
};

// How a shrinking copy chooses its pixels.
enum class StretchMode : std::uint8_t {
    // A destination pixel is the AND of every source pixel that falls on it:
    // black wins, so thin black lines survive. The default of a new canvas.
    BlackOnWhite = 1,
    // Source rows and columns that do not fit are dropped.
    ColorOnColor = 3,
};

enum class BrushStyle : std::uint8_t {
    Solid,
    Clear,
    DiagonalCross, // crossing 45-degree lines, background left transparent
};

struct CanvasState {
    CopyMode copyMode = CopyMode::SourceCopy;
    StretchMode stretchMode = StretchMode::BlackOnWhite;
    Colour penColour = clBlack;
    Colour brushColour = clWhite;
    BrushStyle brushStyle = BrushStyle::Solid;
};

class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(std::int32_t width, std::int32_t height, PixelFormat format = displayPixelFormat);
    Bitmap(std::int32_t width, std::int32_t height, PixelFormat format, Uninitialised);
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    // What a bitmap is moved from is left empty, not a size without pixels.
    Bitmap(Bitmap&& other) noexcept { *this = std::move(other); }
    Bitmap& operator=(Bitmap&& other) noexcept {
        palette = std::move(other.palette);
        canvas = other.canvas;
        changed = other.changed;
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
        format_ = other.format_;
        pixels_ = std::exchange(other.pixels_, {});
        return *this;
    }

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    bool isEmpty() const { return width_ <= 0 || height_ <= 0; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    PixelFormat pixelFormat() const { return format_; }
    // Changes only what the bitmap reports; the pixels keep their colours.
    void setPixelFormat(PixelFormat format) { format_ = format; }

    // New size; the part both sizes share keeps its pixels, new area is white.
    void setSize(std::int32_t width, std::int32_t height);
    // Keeps only the part r, which must lie inside the bitmap, as the whole
    // bitmap. Done in place, so a big picture is never held twice.
    void crop(const Rect& r);
    // Turns rows into columns (the pixel at x, y goes to y, x) in place, for
    // the same reason.
    void transpose();

    Pixel* row(std::int32_t y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const Pixel* row(std::int32_t y) const {
        return pixels_.data() + std::size_t(y) * std::size_t(width_);
    }
    Pixel* data() { return pixels_.data(); }
    const Pixel* data() const { return pixels_.data(); }

    // Colour of a pixel; clInvalid outside the bitmap.
    Colour pixel(std::int32_t x, std::int32_t y) const;
    void setPixel(std::int32_t x, std::int32_t y, Colour colour);

    // Palette of 4- and 8-bit pictures, as loaded; empty otherwise.
    std::vector<Colour> palette;
    CanvasState canvas;
    // Union of everything the canvas operations drew since the owner last
    // took it; a window copies just this part to the screen.
    Rect changed;

  private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    PixelFormat format_ = displayPixelFormat;
    // Growing the vector without a value leaves the new pixels unset; large
    // bitmaps ask for large pages.
    struct PixelAllocator : std::allocator<Pixel> {
        template <class U> struct rebind { using other = PixelAllocator; };
        template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
        template <class U, class... Args> void construct(U* at, Args&&... args) {
            ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
        }
        Pixel* allocate(std::size_t n);
        void deallocate(Pixel* p, std::size_t n) noexcept;
    };
    std::vector<Pixel, PixelAllocator> pixels_;
};

} // namespace tasselio
