// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Storage of a bitmap.
#include "Bitmap.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace tasselio {

Bitmap::Bitmap(std::int32_t width, std::int32_t height, PixelFormat format) : format_(format) {
    // The size members still hold 0 here, so any non-empty size counts as a change and gets white
    // pixels.
    setSize(width, height);
}

Bitmap::Bitmap(std::int32_t width, std::int32_t height, PixelFormat format, Uninitialised)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format) {
    // The allocator leaves these pixels unset, so the caller must write each one before reading
    // it.
    pixels_.resize(std::size_t(width_) * std::size_t(height_));
}

void Bitmap::setSize(std::int32_t width, std::int32_t height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == width_ && height == height_) return;
    std::vector<Pixel, PixelAllocator> resized(std::size_t(width) * std::size_t(height),
                                               whitePixel);
    const std::int32_t keepW = std::min(width, width_), keepH = std::min(height, height_);
    for (std::int32_t y = 0; y < keepH; ++y)
        std::copy_n(row(y), keepW, resized.data() + std::size_t(y) * std::size_t(width));
    pixels_ = std::move(resized);
    width_ = width;
    height_ = height;
}

// Each kept row moves to an address no later than its own, so the rows are
// moved in order, each with a copy that allows overlap.
void Bitmap::crop(const Rect& r) {
    const std::int32_t width = r.width(), height = r.height();
    for (std::int32_t y = 0; y < height; ++y)
        std::memmove(pixels_.data() + std::size_t(y) * std::size_t(width), row(r.top + y) + r.left,
                     std::size_t(width) * sizeof(Pixel));
    pixels_.resize(std::size_t(width) * std::size_t(height));
    width_ = width;
    height_ = height;
}

// The pixel at k = y * w + x goes to x * h + y; each cycle of that
// permutation is followed once, carrying one pixel along.
void Bitmap::transpose() {
    const std::uint64_t w = std::uint64_t(width_), h = std::uint64_t(height_), n = w * h;
    if (w > 1 && h > 1) {
        std::vector<bool> placed(n);
        for (std::uint64_t start = 0; start < n; ++start) {
            if (placed[start]) continue;
            Pixel carried = pixels_[start];
            std::uint64_t at = start;
            do {
                at = at % w * h + at / w;
                std::swap(carried, pixels_[at]);
                placed[at] = true;
            } while (at != start);
        }
    }
    std::swap(width_, height_);
}

Colour Bitmap::pixel(std::int32_t x, std::int32_t y) const {
    // Without the check on x, a column past the width would reach into the next row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return clInvalid;
    return colourFromPixel(row(y)[x]);
}

void Bitmap::setPixel(std::int32_t x, std::int32_t y, Colour colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    row(y)[x] = pixelFromColour(colour);
}

namespace {

constexpr std::size_t hugePage = std::size_t(2) << 20;

// A canvas of a zoomed-out table holds tens of megabytes that are all drawn
// at once: in large pages the system maps them with a few dozen faults
// instead of thousands, which halves a zoom step that grows the canvas.
bool takesLargePages(std::size_t count) {
    return count * sizeof(Pixel) >= 4 * hugePage;
}

} // namespace

Pixel* Bitmap::PixelAllocator::allocate(std::size_t n) {
    if (!takesLargePages(n)) return std::allocator<Pixel>::allocate(n);
    const std::size_t bytes = n * sizeof(Pixel);
    void* p = std::aligned_alloc(hugePage, (bytes + hugePage - 1) / hugePage * hugePage);
    if (!p) throw std::bad_alloc();
    madvise(p, bytes, MADV_HUGEPAGE); // only a hint: without large pages it changes nothing
    return static_cast<Pixel*>(p);
}

void Bitmap::PixelAllocator::deallocate(Pixel* p, std::size_t n) noexcept {
    if (!takesLargePages(n)) return std::allocator<Pixel>::deallocate(p, n);
    std::free(p);
}

} // namespace tasselio
