// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The zoomed copy: a box average of the blocks when shrinking, the nearest
// pixel when enlarging, a row copy at full size. A full view of a crowded
// table is shrunk at every zoom step, so the average adds the red and blue
// channels of a pixel in one word and divides by a multiplication.
#include "ZoomCopy.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tasselio {
namespace {

std::int32_t floorDiv(std::int64_t a, std::int64_t b) {
    return std::int32_t(a >= 0 ? a / b : -((-a + b - 1) / b));
}

std::int32_t ceilDiv(std::int64_t a, std::int64_t b) {
    return -floorDiv(-a, b);
}

// Where each screen column of area starts in the source, held to the
// source's width, with the end of the last one after them.
std::vector<std::int32_t> columnStarts(const Rect& area, std::int32_t percent,
                                       std::int32_t sourceWidth) {
    std::vector<std::int32_t> starts(std::size_t(area.width()) + 1);
    for (std::int32_t i = 0; i <= area.width(); ++i)
        starts[std::size_t(i)] = std::min(zoomSourceStart(area.left + i, percent), sourceWidth);
    return starts;
}

void fillRow(Pixel* row, std::int32_t count, Pixel value) {
    std::fill(row, row + count, value);
}

// n / count rounded, for the counts of one block size: (n * factor) >> 32
// is exact for the sums a block of up to 4096 pixels can reach.
struct Divider {
    std::uint64_t factor = 0;
    std::uint32_t half = 0;
    explicit Divider(std::uint32_t count)
        : factor(((std::uint64_t(1) << 32) + count - 1) / count), half(count / 2) {}
    std::uint32_t operator()(std::uint32_t n) const {
        return std::uint32_t((std::uint64_t(n + half) * factor) >> 32);
    }
};

// Each screen row first adds up the source rows of its blocks column by
// column, a loop the compiler runs on whole vectors, then adds the columns
// of each block.
void shrink(Bitmap& dst, const Rect& area, const Bitmap& src, std::int32_t percent, Pixel outside) {
    const std::vector<std::int32_t> starts = columnStarts(area, percent, src.width());
    const std::int32_t w = area.width();
    const std::int32_t first = starts.front(), span = starts.back() - first;
    // The blocks hold at most this many pixels a side.
    const std::int32_t side = 100 / percent + 2;
    std::vector<Divider> dividers;
    dividers.reserve(std::size_t(side * side) + 1);
    for (std::int32_t c = 0; c <= side * side; ++c)
        dividers.emplace_back(std::uint32_t(std::max(c, 1)));
    std::vector<std::uint32_t> redBlue(std::size_t(span), 0u), green(std::size_t(span), 0u);
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        Pixel* out = dst.row(y) + area.left;
        const std::int32_t from = std::min(zoomSourceStart(y, percent), src.height());
        const std::int32_t to = std::min(zoomSourceStart(y + 1, percent), src.height());
        if (from >= to) {
            fillRow(out, w, outside);
            continue;
        }
        std::uint32_t* rbColumns = redBlue.data();
        std::uint32_t* gColumns = green.data();
        std::fill(redBlue.begin(), redBlue.end(), 0u);
        std::fill(green.begin(), green.end(), 0u);
        for (std::int32_t sy = from; sy < to; ++sy) {
            const Pixel* in = src.row(sy) + first;
            for (std::int32_t x = 0; x < span; ++x) {
                rbColumns[x] += in[x] & 0x00FF00FFu;
                gColumns[x] += in[x] & 0x0000FF00u;
            }
        }
        const std::int32_t rows = to - from;
        for (std::int32_t i = 0; i < w; ++i) {
            const std::int32_t begin = starts[std::size_t(i)] - first;
            const std::int32_t end = starts[std::size_t(i) + 1] - first;
            if (begin == end) {
                out[i] = outside;
                continue;
            }
            std::uint32_t rb = 0, g = 0;
            for (std::int32_t x = begin; x < end; ++x) {
                rb += rbColumns[x];
                g += gColumns[x];
            }
            const Divider& divide = dividers[std::size_t((end - begin) * rows)];
            out[i] = opaque | divide(rb >> 16) << 16 | divide(g >> 8) << 8 | divide(rb & 0xFFFFu);
        }
    }
}

void enlarge(Bitmap& dst, const Rect& area, const Bitmap& src, std::int32_t percent,
             Pixel outside) {
    const std::vector<std::int32_t> starts = columnStarts(area, percent, src.width());
    const std::int32_t w = area.width();
    std::int32_t shownRow = -1; // the source row the last screen row showed
    for (std::int32_t y = area.top; y < area.bottom; ++y) {
        Pixel* out = dst.row(y) + area.left;
        const std::int32_t sy = zoomSourceStart(y, percent);
        if (sy >= src.height()) {
            fillRow(out, w, outside);
            continue;
        }
        if (sy == shownRow) {
            std::memcpy(out, dst.row(y - 1) + area.left, std::size_t(w) * sizeof(Pixel));
            continue;
        }
        const Pixel* in = src.row(sy);
        for (std::int32_t i = 0; i < w; ++i) {
            const std::int32_t sx = starts[std::size_t(i)];
            out[i] = sx < src.width() ? in[sx] : outside;
        }
        shownRow = sy;
    }
}

} // namespace

Rect zoomedArea(const Rect& r, std::int32_t percent) {
    return {floorDiv(std::int64_t(r.left) * percent, 100),
            floorDiv(std::int64_t(r.top) * percent, 100),
            ceilDiv(std::int64_t(r.right) * percent, 100),
            ceilDiv(std::int64_t(r.bottom) * percent, 100)};
}

Rect zoomSourceArea(const Rect& r, std::int32_t percent) {
    return {floorDiv(std::int64_t(r.left) * 100, percent),
            floorDiv(std::int64_t(r.top) * 100, percent),
            ceilDiv(std::int64_t(r.right) * 100, percent),
            ceilDiv(std::int64_t(r.bottom) * 100, percent)};
}

void zoomCopy(Bitmap& dst, const Rect& area, const Bitmap& src, std::int32_t percent,
              Pixel outside) {
    const Rect a = intersectRect(area, dst.bounds());
    if (a.isEmpty()) return;
    if (percent < 100)
        shrink(dst, a, src, percent, outside);
    else if (percent > 100)
        enlarge(dst, a, src, percent, outside);
    else
        for (std::int32_t y = a.top; y < a.bottom; ++y) {
            Pixel* out = dst.row(y) + a.left;
            if (y >= src.height() || a.left >= src.width()) {
                fillRow(out, a.width(), outside);
                continue;
            }
            const std::int32_t inside = std::min(a.right, src.width()) - a.left;
            std::memcpy(out, src.row(y) + a.left, std::size_t(inside) * sizeof(Pixel));
            fillRow(out + inside, a.width() - inside, outside);
        }
    dst.changed = unionRect(dst.changed, a);
}

} // namespace tasselio
