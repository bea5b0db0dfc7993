// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The zoomed copy: the plain copy at full size, block averages that keep
// every line when shrinking, whole pixels when enlarging, the colour beyond
// the source, and the area a change of the source reaches on the screen.
#include "platform/raster/ZoomCopy.h"
#include "platform/raster/Canvas.h"
#include "support/BitmapCompare.h"
#include "support/RasterArt.h"

#include <gtest/gtest.h>

#include <random>

namespace tasselio {
namespace {

using test::Art;
using test::artFromBitmap;
using test::bitmapFromArt;

constexpr Colour grey = rgb(128, 128, 128), red = rgb(200, 0, 0);
constexpr Pixel outside = pixelFromColour(rgb(0, 90, 0));

Bitmap zoomed(const Bitmap& src, std::int32_t percent, std::int32_t width, std::int32_t height) {
    Bitmap screen(width, height);
    zoomCopy(screen, screen.bounds(), src, percent, outside);
    return screen;
}

TEST(ZoomCopy, AtFullSizeIsThePlainCopy) {
    const Bitmap src = bitmapFromArt({"#.r", ".#.", "r.#"}, {{'r', red}});
    EXPECT_TRUE(test::sameBitmap(zoomed(src, 100, 3, 3), src));
}

TEST(ZoomCopy, ShrinkingAveragesEachBlockRounded) {
    const Bitmap src = bitmapFromArt({"#.##", "..##", "#...", "##.."});
    const Bitmap half = zoomed(src, 50, 2, 2);
    EXPECT_EQ(half.pixel(0, 0), rgb(191, 191, 191)); // one black of four: 765 / 4
    EXPECT_EQ(half.pixel(1, 0), clBlack);
    EXPECT_EQ(half.pixel(0, 1), rgb(64, 64, 64)); // three black of four
    EXPECT_EQ(half.pixel(1, 1), clWhite);
}

// A line one pixel wide lies in every block it crosses: shrunk to a tenth it
// still shows as a line, lighter, never dropped as sampling would drop it.
TEST(ZoomCopy, AThinLineSurvivesEveryShrink) {
    for (std::int32_t percent : {10, 13, 16, 20, 25, 32, 40, 50, 64, 80}) {
        for (std::int32_t at : {0, 7, 13, 29}) {
            Bitmap src(60, 40);
            fillBitmap(src, clWhite);
            for (std::int32_t y = 0; y < src.height(); ++y)
                src.setPixel(at, y, clBlack);
            const Bitmap screen = zoomed(src, percent, 60 * percent / 100, 40 * percent / 100);
            std::int32_t column = 0; // the screen column whose block holds the line
            while (zoomSourceStart(column + 1, percent) <= at)
                ++column;
            for (std::int32_t y = 0; y < screen.height(); ++y) {
                EXPECT_NE(screen.pixel(column, y), clWhite) << percent << " % at " << at;
                if (column > 0) {
                    EXPECT_EQ(screen.pixel(column - 1, y), clWhite) << percent;
                }
            }
        }
    }
}

TEST(ZoomCopy, EnlargingRepeatsWholePixels) {
    const Bitmap src = bitmapFromArt({"#r", ".g"}, {{'r', red}, {'g', grey}});
    EXPECT_EQ(artFromBitmap(zoomed(src, 200, 4, 4), {{'r', red}, {'g', grey}}),
              (Art{"##rr", "##rr", "..gg", "..gg"}));
    // At 125 % every fourth source pixel takes two screen pixels.
    Bitmap row(4, 1);
    for (std::int32_t x = 0; x < 4; ++x)
        row.setPixel(x, 0, rgb(std::uint8_t(x), 0, 0));
    const Bitmap wide = zoomed(row, 125, 5, 1);
    const std::uint8_t shown[] = {0, 0, 1, 2, 3};
    for (std::int32_t x = 0; x < 5; ++x)
        EXPECT_EQ(wide.pixel(x, 0), rgb(shown[x], 0, 0)) << x;
}

TEST(ZoomCopy, WhatLiesBeyondTheSourceTakesTheOutsideColour) {
    Bitmap src(4, 4);
    fillBitmap(src, clBlack);
    for (std::int32_t percent : {25, 100, 200}) {
        const Bitmap screen = zoomed(src, percent, 10, 10);
        const std::int32_t shown = 4 * percent / 100;
        EXPECT_EQ(screen.pixel(shown - 1, shown - 1), clBlack) << percent;
        EXPECT_EQ(screen.row(shown)[0], outside) << percent;
        EXPECT_EQ(screen.row(0)[shown], outside) << percent;
    }
}

// Redrawing only the screen area a change reaches gives what a whole copy
// of the changed source gives, at every zoom.
TEST(ZoomCopy, TheZoomedAreaOfAChangeHoldsEveryScreenPixelItReaches) {
    std::mt19937 random(5);
    auto below = [&](std::int32_t n) {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(random);
    };
    for (std::int32_t percent : {10, 13, 16, 25, 64, 80, 125, 160, 200}) {
        Bitmap src(97, 61);
        for (std::int32_t y = 0; y < src.height(); ++y)
            for (std::int32_t x = 0; x < src.width(); ++x)
                src.setPixel(x, y, rgb(std::uint8_t(below(256)), std::uint8_t(x), 7));
        const Rect screenArea = zoomedArea(src.bounds(), percent);
        Bitmap screen = zoomed(src, percent, screenArea.right, screenArea.bottom);
        for (int change = 0; change < 20; ++change) {
            const std::int32_t left = below(src.width()), top = below(src.height());
            const Rect r{left, top, left + 1 + below(9), top + 1 + below(9)};
            for (std::int32_t y = r.top; y < std::min(r.bottom, src.height()); ++y)
                for (std::int32_t x = r.left; x < std::min(r.right, src.width()); ++x)
                    src.setPixel(x, y, rgb(std::uint8_t(below(256)), 0, 0));
            zoomCopy(screen, zoomedArea(r, percent), src, percent, outside);
        }
        EXPECT_TRUE(test::sameBitmap(screen, zoomed(src, percent, screen.width(), screen.height())))
            << percent << " %";
    }
}

TEST(ZoomCopy, PositionsMapBothWays) {
    EXPECT_EQ(zoomSourceAt(7.9, 25), 31);
    EXPECT_EQ(zoomSourceAt(7.9, 100), 7);
    EXPECT_EQ(zoomSourceAt(9, 200), 4);
    // Left of the window, the pixel just beyond the edge is the table's one
    // before the view's first, at every zoom.
    EXPECT_EQ(zoomSourceAt(-1, 200), -1);
    EXPECT_EQ(zoomSourceAt(-0.5, 100), -1);
    EXPECT_EQ(zoomSourceAt(-1, 25), -4);
    EXPECT_EQ(zoomSourceArea({1, 1, 3, 3}, 25), (Rect{4, 4, 12, 12}));
    EXPECT_EQ(zoomedArea({5, 5, 11, 11}, 25), (Rect{1, 1, 3, 3}));
}

} // namespace
} // namespace tasselio
