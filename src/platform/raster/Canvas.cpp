// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Raster operations on bitmaps. The per-pixel work is a plain loop over row
// pointers with the copy mode chosen once per call, so the compiler can keep
// it tight; index tables for stretching live in reused scratch storage.
#include "Canvas.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tasselio {
namespace {

struct OpCopy {
    static Pixel apply(Pixel s, Pixel) { return s; }
};
struct OpAnd {
    static Pixel apply(Pixel s, Pixel d) { return s & d; }
};
struct OpPaint {
    static Pixel apply(Pixel s, Pixel d) { return s | d; }
};
struct OpMerge {
    static Pixel apply(Pixel s, Pixel d) { return ~s | d; }
};

template <class F> void withOp(CopyMode mode, F&& f) {
    switch (mode) {
    case CopyMode::SourceCopy: f(OpCopy{}); break;
    case CopyMode::SourceAnd: f(OpAnd{}); break;
    case CopyMode::SourcePaint: f(OpPaint{}); break;
    case CopyMode::MergePaint: f(OpMerge{}); break;
    }
}

// For each destination index along one axis, the source range [first, last)
// it reads: one source pixel when sampling, the whole block that falls on it
// when combining. The mapping is computed on the mirrored source when the copy
// is mirrored, so that a mirrored copy is exactly the copy of a mirrored source.
struct AxisMap {
    std::int32_t destBegin = 0, destEnd = 0; // clipped destination range
    std::vector<std::int32_t> first, last;   // indexed by destination - destBegin
};

void mapAxis(AxisMap& map, std::int32_t destStart, std::int32_t destLen, std::int32_t destLimit,
             std::int32_t srcStart, std::int32_t srcLen, std::int32_t srcLimit, bool mirror,
             bool combine) {
    map.first.clear();
    map.last.clear();
    map.destBegin = map.destEnd = 0;
    bool started = false;
    for (std::int32_t t = 0; t < destLen; ++t) {
        const std::int32_t dest = destStart + t;
        if (dest < 0 || dest >= destLimit) {
            if (started) break;
            continue;
        }
        auto a = std::int32_t(std::int64_t(t) * srcLen / destLen);
        auto b = combine ? std::int32_t(std::int64_t(t + 1) * srcLen / destLen) : a + 1;
        b = std::max(b, a + 1);
        std::int32_t lo = mirror ? srcStart + srcLen - b : srcStart + a;
        std::int32_t hi = mirror ? srcStart + srcLen - a : srcStart + b;
        lo = std::max(lo, 0);
        hi = std::min(hi, srcLimit);
        if (lo >= hi) {
            if (started) break;
            continue;
        }
        if (!started) map.destBegin = dest;
        started = true;
        map.destEnd = dest + 1;
        map.first.push_back(lo);
        map.last.push_back(hi);
    }
}

template <class Op>
void copySampled(Bitmap& dst, const Bitmap& src, const AxisMap& cols, const AxisMap& rows) {
    const std::int32_t n = cols.destEnd - cols.destBegin;
    const std::int32_t* sx = cols.first.data();
    for (std::int32_t y = rows.destBegin; y < rows.destEnd; ++y) {
        const Pixel* s = src.row(rows.first[y - rows.destBegin]);
        Pixel* d = dst.row(y) + cols.destBegin;
        for (std::int32_t i = 0; i < n; ++i)
            d[i] = Op::apply(s[sx[i]], d[i]);
    }
}

// The pixel loops that run for every piece drawn are built twice, for AVX2
// and for the baseline, and the processor picks one when the program loads.
// Compilers build so only plain functions, never templates, so these take
// the copy mode as a value and choose their loop once, outside it. Rows of
// two different bitmaps never overlap, which lets the loops vectorise; they
// stay out of line because the vectoriser gives up on them once inlined.
[[gnu::target_clones("avx2", "default")]] void andRow(Pixel* __restrict d,
                                                      const Pixel* __restrict s, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i)
        d[i] &= s[i];
}
// Shrinking with black winning: the source rows of each destination row are
// ANDed into one scratch row first (a vectorisable pass), then each
// destination pixel ANDs its columns of that row.
template <class Op>
void copyCombined(Bitmap& dst, const Bitmap& src, const AxisMap& cols, const AxisMap& rows) {
    const std::int32_t n = cols.destEnd - cols.destBegin;
    const std::int32_t spanBegin = std::min(cols.first.front(), cols.first.back());
    const std::int32_t spanEnd = std::max(cols.last.front(), cols.last.back());
    thread_local std::vector<Pixel> scratch;
    scratch.resize(std::size_t(spanEnd - spanBegin));
    Pixel* acc = scratch.data() - spanBegin; // indexed by source column
    for (std::int32_t y = rows.destBegin; y < rows.destEnd; ++y) {
        const std::int32_t r0 = rows.first[y - rows.destBegin], r1 = rows.last[y - rows.destBegin];
        std::copy(src.row(r0) + spanBegin, src.row(r0) + spanEnd, scratch.data());
        for (std::int32_t sy = r0 + 1; sy < r1; ++sy)
            andRow(scratch.data(), src.row(sy) + spanBegin, spanEnd - spanBegin);
        Pixel* d = dst.row(y) + cols.destBegin;
        for (std::int32_t i = 0; i < n; ++i) {
            Pixel block = acc[cols.first[i]];
            for (std::int32_t sx = cols.first[i] + 1; sx < cols.last[i]; ++sx)
                block &= acc[sx];
            d[i] = Op::apply(block, d[i]);
        }
    }
}

// One-to-one copy of a block, possibly mirrored: the common case of every
// piece drawn, done in one call so the per-row cost stays a few instructions.
// s points at the source pixel that lands on d; strides are in pixels and a
// mirrored axis walks the source backwards.
template <class Op, bool MirrorX>
[[gnu::always_inline]] inline void copyRows(Pixel* __restrict d, std::ptrdiff_t dStride,
                                            const Pixel* __restrict s, std::ptrdiff_t sStride,
                                            std::int32_t width, std::int32_t height) {
    for (std::int32_t y = 0; y < height; ++y, d += dStride, s += sStride) {
        if constexpr (MirrorX)
            for (std::int32_t i = 0; i < width; ++i)
                d[i] = Op::apply(s[-i], d[i]);
        else
            for (std::int32_t i = 0; i < width; ++i)
                d[i] = Op::apply(s[i], d[i]);
    }
}

// Everything a clone calls is inlined into it, so that all of it gets the
// clone's instructions.
template <bool MirrorX>
[[gnu::always_inline]] inline void
copyRowsIn(CopyMode mode, Pixel* __restrict d, std::ptrdiff_t dStride, const Pixel* __restrict s,
           std::ptrdiff_t sStride, std::int32_t width, std::int32_t height) {
    switch (mode) {
    case CopyMode::SourceCopy:
        return copyRows<OpCopy, MirrorX>(d, dStride, s, sStride, width, height);
    case CopyMode::SourceAnd:
        return copyRows<OpAnd, MirrorX>(d, dStride, s, sStride, width, height);
    case CopyMode::SourcePaint:
        return copyRows<OpPaint, MirrorX>(d, dStride, s, sStride, width, height);
    case CopyMode::MergePaint:
        return copyRows<OpMerge, MirrorX>(d, dStride, s, sStride, width, height);
    }
}

[[gnu::target_clones("avx2", "default")]] void
copyBlock(CopyMode mode, bool mirrorX, Pixel* __restrict d, std::ptrdiff_t dStride,
          const Pixel* __restrict s, std::ptrdiff_t sStride, std::int32_t width,
          std::int32_t height) {
    if (mirrorX)
        copyRowsIn<true>(mode, d, dStride, s, sStride, width, height);
    else
        copyRowsIn<false>(mode, d, dStride, s, sStride, width, height);
}

// Clips a one-to-one copy by both bitmaps and runs it.
void copyOneToOne(Bitmap& dst, const Rect& d, const Bitmap& src, const Rect& s, bool mirrorX,
                  bool mirrorY) {
    // Destination x maps to source x' = s.left + (x - d.left), or mirrored
    // s.right - 1 - (x - d.left); the source bounds become a destination range.
    const std::int32_t shiftX = d.left - s.left, shiftY = d.top - s.top;
    Rect inSource = mirrorX ? Rect{d.left + s.right - src.width(), 0, d.left + s.right, 0}
                            : Rect{shiftX, 0, shiftX + src.width(), 0};
    const Rect rows = mirrorY ? Rect{0, d.top + s.bottom - src.height(), 0, d.top + s.bottom}
                              : Rect{0, shiftY, 0, shiftY + src.height()};
    inSource.top = rows.top;
    inSource.bottom = rows.bottom;
    const Rect c = intersectRect(intersectRect(d, dst.bounds()), inSource);
    if (c.isEmpty()) return;
    const std::int32_t sx = mirrorX ? s.right - 1 - (c.left - d.left) : s.left + (c.left - d.left);
    const std::int32_t sy = mirrorY ? s.bottom - 1 - (c.top - d.top) : s.top + (c.top - d.top);
    const std::ptrdiff_t sStride = mirrorY ? -std::ptrdiff_t(src.width()) : src.width();
    Pixel* to = dst.row(c.top) + c.left;
    const Pixel* from = src.row(sy) + sx;
    const bool wholeRows = c.width() == dst.width() && c.width() == src.width();
    if (dst.canvas.copyMode == CopyMode::SourceCopy && !mirrorX && !mirrorY && wholeRows) {
        // Rows that follow each other in both bitmaps: one block move.
        std::memmove(to, from, std::size_t(c.width()) * std::size_t(c.height()) * sizeof(Pixel));
        dst.changed = unionRect(dst.changed, c);
        return;
    }
    copyBlock(dst.canvas.copyMode, mirrorX, to, dst.width(), from, sStride, c.width(), c.height());
    dst.changed = unionRect(dst.changed, c);
}

void noteChange(Bitmap& dst, const Rect& r) {
    dst.changed = unionRect(dst.changed, r);
}

} // namespace

void copyRect(Bitmap& dst, const Rect& dstRect, const Bitmap& src, const Rect& srcRect) {
    const bool mirrorX = (dstRect.right < dstRect.left) != (srcRect.right < srcRect.left);
    const bool mirrorY = (dstRect.bottom < dstRect.top) != (srcRect.bottom < srcRect.top);
    const Rect d = dstRect.normalized();
    const Rect s = srcRect.normalized();
    if (d.isEmpty() || s.isEmpty() || dst.isEmpty() || src.isEmpty()) return;

    if (d.width() == s.width() && d.height() == s.height())
        return copyOneToOne(dst, d, src, s, mirrorX, mirrorY);

    const bool combine = dst.canvas.stretchMode == StretchMode::BlackOnWhite &&
                         (s.width() > d.width() || s.height() > d.height());
    thread_local AxisMap cols, rows;
    mapAxis(cols, d.left, d.width(), dst.width(), s.left, s.width(), src.width(), mirrorX, combine);
    mapAxis(rows, d.top, d.height(), dst.height(), s.top, s.height(), src.height(), mirrorY,
            combine);
    if (cols.destBegin >= cols.destEnd || rows.destBegin >= rows.destEnd) return;
    withOp(dst.canvas.copyMode, [&](auto op) {
        if (combine)
            copyCombined<decltype(op)>(dst, src, cols, rows);
        else
            copySampled<decltype(op)>(dst, src, cols, rows);
    });
    noteChange(dst, {cols.destBegin, rows.destBegin, cols.destEnd, rows.destEnd});
}

namespace {

[[gnu::target_clones("avx2", "default")]] void
maskedDrawBlock(Pixel* __restrict d, std::ptrdiff_t dStride, const Pixel* __restrict mask,
                const Pixel* __restrict image, std::ptrdiff_t stride, std::int32_t width,
                std::int32_t height) {
    for (std::int32_t y = 0; y < height; ++y, d += dStride, mask += stride, image += stride)
        for (std::int32_t i = 0; i < width; ++i)
            d[i] = (d[i] & mask[i]) | ~image[i];
}

template <bool HalfTurn>
[[gnu::always_inline]] inline void
captureRows(Pixel* __restrict save, const Pixel* __restrict mask, std::ptrdiff_t stride,
            const Pixel* __restrict source, std::ptrdiff_t sourceStride, std::int32_t width,
            std::int32_t height) {
    for (std::int32_t y = 0; y < height;
         ++y, save += stride, mask += stride, source += sourceStride)
        for (std::int32_t i = 0; i < width; ++i)
            save[i] = mask[i] | ~source[HalfTurn ? -i : i];
}

// A half turn walks the source backwards along both axes.
[[gnu::target_clones("avx2", "default")]] void
maskedCaptureBlock(bool halfTurn, Pixel* __restrict save, const Pixel* __restrict mask,
                   std::ptrdiff_t stride, const Pixel* __restrict source,
                   std::ptrdiff_t sourceStride, std::int32_t width, std::int32_t height) {
    if (halfTurn)
        captureRows<true>(save, mask, stride, source, sourceStride, width, height);
    else
        captureRows<false>(save, mask, stride, source, sourceStride, width, height);
}

// The part of a piece box that exists in every bitmap involved, with the box
// placed at (x, y) on the placed one.
Rect commonPart(Rect part, const Bitmap& boxSized, const Bitmap& placed, std::int32_t x,
                std::int32_t y) {
    part = intersectRect(part, boxSized.bounds());
    return intersectRect(part.translated(x, y), placed.bounds()).translated(-x, -y);
}

} // namespace

void drawMasked(Bitmap& dst, std::int32_t x, std::int32_t y, const Bitmap& mask,
                const Bitmap& image, const Rect& part) {
    const Rect c = commonPart(intersectRect(part, image.bounds()), mask, dst, x, y);
    dst.canvas.copyMode = CopyMode::SourceCopy;
    if (c.isEmpty()) return;
    const std::ptrdiff_t offset = std::ptrdiff_t(c.top) * mask.width() + c.left;
    if (image.width() != mask.width()) { // boxes of different strides: the two-step way
        dst.canvas.copyMode = CopyMode::SourceAnd;
        copyRect(dst, c.translated(x, y), mask, c);
        dst.canvas.copyMode = CopyMode::MergePaint;
        copyRect(dst, c.translated(x, y), image, c);
        dst.canvas.copyMode = CopyMode::SourceCopy;
        return;
    }
    maskedDrawBlock(dst.row(c.top + y) + c.left + x, dst.width(), mask.data() + offset,
                    image.data() + offset, mask.width(), c.width(), c.height());
    dst.changed = unionRect(dst.changed, c.translated(x, y));
}

void captureMasked(Bitmap& save, const Bitmap& mask, const Bitmap& source, std::int32_t x,
                   std::int32_t y, const Rect& part) {
    const Rect inBoth = intersectRect(intersectRect(part, mask.bounds()), save.bounds());
    const Rect c = commonPart(inBoth, mask, source, x, y);
    save.canvas.copyMode = CopyMode::SourceCopy;
    if (c != inBoth ||
        save.width() != mask.width()) { // partly outside the source: the two-step way
        copyRect(save, inBoth, mask, inBoth);
        save.canvas.copyMode = CopyMode::MergePaint;
        copyRect(save, inBoth, source, inBoth.translated(x, y));
        save.canvas.copyMode = CopyMode::SourceCopy;
        return;
    }
    if (c.isEmpty()) return;
    const std::ptrdiff_t offset = std::ptrdiff_t(c.top) * mask.width() + c.left;
    maskedCaptureBlock(false, save.data() + offset, mask.data() + offset, mask.width(),
                       source.row(c.top + y) + c.left + x, source.width(), c.width(), c.height());
    save.changed = unionRect(save.changed, c);
}

bool captureMaskedHalfTurn(Bitmap& save, const Bitmap& mask, const Bitmap& source,
                           const Rect& from) {
    const Rect box = mask.bounds();
    if (save.bounds() != box || from.width() != box.width() || from.height() != box.height() ||
        intersectRect(from, source.bounds()) != from)
        return false;
    maskedCaptureBlock(true, save.data(), mask.data(), mask.width(),
                       source.row(from.bottom - 1) + from.right - 1, -source.width(), box.width(),
                       box.height());
    save.canvas.copyMode = CopyMode::SourceCopy;
    save.changed = unionRect(save.changed, box);
    return true;
}

void prefetchBlock(const Bitmap& bitmap, const Rect& r) {
    const Rect c = intersectRect(r, bitmap.bounds());
    if (c.isEmpty()) return;
    constexpr std::int32_t line = 64 / sizeof(Pixel);
    for (std::int32_t y = c.top; y < c.bottom; ++y) {
        const Pixel* row = bitmap.row(y);
        for (std::int32_t x = c.left; x < c.right + line - 1; x += line)
            __builtin_prefetch(row + std::min(x, c.right - 1));
    }
}

void drawBitmap(Bitmap& dst, std::int32_t x, std::int32_t y, const Bitmap& src) {
    copyRect(dst, {x, y, x + src.width(), y + src.height()}, src, src.bounds());
}

namespace {

bool onDiagonalCross(std::int32_t x, std::int32_t y) {
    return ((x - y) & 7) == 0 || ((x + y) & 7) == 7;
}

void paintWithBrush(Bitmap& dst, const Rect& r) {
    const Rect c = intersectRect(r.normalized(), dst.bounds());
    if (c.isEmpty()) return;
    const Pixel colour = pixelFromColour(dst.canvas.brushColour);
    switch (dst.canvas.brushStyle) {
    case BrushStyle::Clear: return;
    case BrushStyle::Solid:
        for (std::int32_t y = c.top; y < c.bottom; ++y)
            std::fill(dst.row(y) + c.left, dst.row(y) + c.right, colour);
        break;
    case BrushStyle::DiagonalCross:
        for (std::int32_t y = c.top; y < c.bottom; ++y) {
            Pixel* p = dst.row(y);
            for (std::int32_t x = c.left; x < c.right; ++x)
                if (onDiagonalCross(x, y)) p[x] = colour;
        }
        break;
    }
    noteChange(dst, c);
}

void setClipped(Bitmap& dst, std::int32_t x, std::int32_t y, Pixel p) {
    if (x >= 0 && y >= 0 && x < dst.width() && y < dst.height()) dst.row(y)[x] = p;
}

void invertClipped(Bitmap& dst, std::int32_t x, std::int32_t y) {
    if (x >= 0 && y >= 0 && x < dst.width() && y < dst.height()) dst.row(y)[x] ^= 0x00FFFFFFu;
}

// Calls f once for every pixel on the one-pixel frame of r.
template <class F> void forEachFramePixel(const Rect& r, F&& f) {
    if (r.isEmpty()) return;
    for (std::int32_t x = r.left; x < r.right; ++x)
        f(x, r.top);
    if (r.height() > 1)
        for (std::int32_t x = r.left; x < r.right; ++x)
            f(x, r.bottom - 1);
    for (std::int32_t y = r.top + 1; y < r.bottom - 1; ++y) {
        f(r.left, y);
        if (r.width() > 1) f(r.right - 1, y);
    }
}

} // namespace

void fillRect(Bitmap& dst, const Rect& r) {
    paintWithBrush(dst, r);
}

void fillBitmap(Bitmap& dst, Colour colour) {
    std::fill(dst.data(), dst.data() + std::size_t(dst.width()) * std::size_t(dst.height()),
              pixelFromColour(colour));
    noteChange(dst, dst.bounds());
}

void drawRectangle(Bitmap& dst, const Rect& r) {
    const Rect n = r.normalized();
    paintWithBrush(dst, {n.left + 1, n.top + 1, n.right - 1, n.bottom - 1});
    const Pixel pen = pixelFromColour(dst.canvas.penColour);
    forEachFramePixel(n, [&](std::int32_t x, std::int32_t y) { setClipped(dst, x, y, pen); });
    noteChange(dst, intersectRect(n, dst.bounds()));
}

void drawFocusRect(Bitmap& dst, const Rect& r) {
    const Rect n = r.normalized();
    forEachFramePixel(n, [&](std::int32_t x, std::int32_t y) {
        if (((x + y) & 1) == 0) invertClipped(dst, x, y);
    });
    noteChange(dst, intersectRect(n, dst.bounds()));
}

} // namespace tasselio
