// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Canvas operations: copy modes, one-to-one and stretched copies in both
// stretch modes, mirroring, clipping, brushes, the hatch and the focus rectangle.
#include "platform/raster/Canvas.h"
#include "support/RasterArt.h"

#include <gtest/gtest.h>

namespace tasselio {
namespace {

using test::Art;
using test::artFromBitmap;
using test::bitmapFromArt;

// Draws on small bitmaps, many of them written as text art where '#' is black and '.' is white,
// and compares the result as art or pixel by pixel. Copy mode, stretch mode, pen and brush belong
// to the canvas of the destination bitmap and are set there before the drawing call. A fresh
// bitmap is white and starts with a plain copy, a solid brush and the stretch mode in which black
// wins; several tests rely on those defaults without setting them.
constexpr Colour red = rgb(255, 0, 0), green = rgb(0, 255, 0), blue = rgb(0, 0, 255);

TEST(Colour, PixelLayoutIsRgb32AndRoundTrips) {
    // Red lies in bits 16 to 23, green in 8 to 15, blue in the lowest byte, and the top byte is
    // FF.
    EXPECT_EQ(pixelFromColour(rgb(0x12, 0x34, 0x56)), 0xFF123456u);
    EXPECT_EQ(colourFromPixel(0xFF123456u), rgb(0x12, 0x34, 0x56));
    EXPECT_EQ(complementColour(rgb(10, 20, 30)), rgb(245, 235, 225));
}

TEST(Canvas, CopyModesCombinePerChannel) {
    struct Case {
        CopyMode mode;
        Colour expected;
    };
    // Worked on the red channel, F0 over CC: AND gives C0, OR gives FC, and merge paint, which ORs
    // the inverted source into the destination, gives 0F | CC = CF.
    const Colour s = rgb(0xF0, 0x0F, 0x33), d = rgb(0xCC, 0xAA, 0x0F);
    for (auto c : {Case{CopyMode::SourceCopy, s}, Case{CopyMode::SourceAnd, rgb(0xC0, 0x0A, 0x03)},
                   Case{CopyMode::SourcePaint, rgb(0xFC, 0xAF, 0x3F)},
                   Case{CopyMode::MergePaint, rgb(0xCF, 0xFA, 0xCF)}}) {
        Bitmap src(1, 1), dst(1, 1);
        src.setPixel(0, 0, s);
        dst.setPixel(0, 0, d);
        dst.canvas.copyMode = c.mode;
        drawBitmap(dst, 0, 0, src);
        EXPECT_EQ(dst.pixel(0, 0), c.expected) << std::hex << std::uint32_t(c.mode);
        EXPECT_EQ(dst.row(0)[0] >> 24, 0xFFu); // the stored top byte stays opaque
    }
}

TEST(Canvas, MaskedDrawLeavesTheBackgroundOutsideTheMask) {
    // The two-step draw every piece uses: mask with AND, complemented image with merge paint.
    Bitmap mask = bitmapFromArt({".#", "##"});
    // White outside the mask matters: merge paint inverts it to zero, and OR with zero leaves the
    // table as it was.
    Bitmap image(2, 2);
    fillBitmap(image, clWhite);
    image.setPixel(1, 0, complementColour(red));
    image.setPixel(0, 1, complementColour(green));
    image.setPixel(1, 1, complementColour(blue));
    Bitmap table(4, 2);
    fillBitmap(table, rgb(7, 8, 9));
    table.canvas.copyMode = CopyMode::SourceAnd;
    drawBitmap(table, 1, 0, mask);
    // The AND step has to come first: it blackens the piece's shape, so that the OR here adds the
    // colour to zeros. In the other order the mask would black out the finished piece.
    table.canvas.copyMode = CopyMode::MergePaint;
    drawBitmap(table, 1, 0, image);
    EXPECT_EQ(table.pixel(1, 0), rgb(7, 8, 9));
    EXPECT_EQ(table.pixel(2, 0), red);
    EXPECT_EQ(table.pixel(1, 1), green);
    EXPECT_EQ(table.pixel(2, 1), blue);
    EXPECT_EQ(table.pixel(0, 0), rgb(7, 8, 9));
    EXPECT_EQ(table.pixel(3, 1), rgb(7, 8, 9));
}

// A Rect holds left, top, right, bottom. Swapping left and right, or top and bottom, in one of the
// two rectangles mirrors that axis; swapping the same pair in both cancels out, as the last case
// shows.
TEST(Canvas, MirroredCopies) {
    const Bitmap src = bitmapFromArt({"#..", "##."});
    struct Case {
        Rect dst, src;
        Art expected;
    };
    for (const auto& c : {Case{{0, 0, 3, 2}, {0, 0, 3, 2}, {"#..", "##."}},
                          Case{{3, 0, 0, 2}, {0, 0, 3, 2}, {"..#", ".##"}},
                          Case{{0, 0, 3, 2}, {0, 2, 3, 0}, {"##.", "#.."}},
                          Case{{3, 2, 0, 0}, {0, 0, 3, 2}, {".##", "..#"}},
                          Case{{3, 0, 0, 2}, {3, 0, 0, 2}, {"#..", "##."}}}) {
        Bitmap dst(3, 2);
        copyRect(dst, c.dst, src, c.src);
        EXPECT_EQ(artFromBitmap(dst), c.expected);
    }
}

TEST(Canvas, ShrinkingBlackOnWhiteKeepsEveryBlackPixel) {
    const Bitmap src = bitmapFromArt({"#.......", "........", "......#.", "........"});
    Bitmap dst(4, 2);
    // Each destination pixel stands for a 2x2 block, and one black pixel is enough to make it
    // black: source (6, 2) lands at (3, 1).
    copyRect(dst, dst.bounds(), src, src.bounds());
    EXPECT_EQ(artFromBitmap(dst), (Art{"#...", "...#"}));
}

TEST(Canvas, ShrinkingColourOnColourDropsRowsAndColumns) {
    const Bitmap src = bitmapFromArt({"#.#.", "....", "#.#.", "...."});
    Bitmap dst(2, 2);
    dst.canvas.stretchMode = StretchMode::ColorOnColor;
    // Only source rows and columns 0 and 2 are sampled, and all four of those pixels are black.
    copyRect(dst, dst.bounds(), src, src.bounds());
    EXPECT_EQ(artFromBitmap(dst), (Art{"##", "##"}));
    const Bitmap shifted = bitmapFromArt({".#.#", "....", ".#.#", "...."});
    // The same positions now hold white, so the black at odd columns vanishes. The destination is
    // still black from the first copy, which proves that the white is really written.
    copyRect(dst, dst.bounds(), shifted, shifted.bounds());
    EXPECT_EQ(artFromBitmap(dst), (Art{"..", ".."}));
}

TEST(Canvas, ShrinkingWithComplementPartitionsTheDestination) {
    // A piece takes a cell, its neighbour the complement of the same cell: with
    // black winning while shrinking, every destination pixel goes to exactly one.
    const Bitmap cell = bitmapFromArt({"##.#.", "#.#..", "###..", "#...#", "##.#."});
    for (auto mode : {StretchMode::BlackOnWhite, StretchMode::ColorOnColor})
        for (int size = 1; size <= 5; ++size) {
            Bitmap solid(size, size), complement(size, size);
            solid.canvas.stretchMode = complement.canvas.stretchMode = mode;
            // Starting from black, OR yields the cell itself and merge paint its inverse, so black
            // in one must be white in the other.
            fillBitmap(solid, clBlack);
            fillBitmap(complement, clBlack);
            solid.canvas.copyMode = CopyMode::SourcePaint;
            complement.canvas.copyMode = CopyMode::MergePaint;
            copyRect(solid, solid.bounds(), cell, cell.bounds());
            // Shrinking must merge the source pixels before the copy mode inverts them. If black
            // won after the inversion, a block of mixed pixels would turn black in both bitmaps
            // and belong to two pieces.
            copyRect(complement, complement.bounds(), cell, cell.bounds());
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x)
                    EXPECT_NE(solid.pixel(x, y) == clBlack, complement.pixel(x, y) == clBlack)
                        << "size " << size << " at " << x << "," << y;
        }
}

TEST(Canvas, EnlargingRepeatsPixels) {
    const Bitmap src = bitmapFromArt({"#.", ".#"});
    for (auto mode : {StretchMode::BlackOnWhite, StretchMode::ColorOnColor}) {
        Bitmap dst(4, 4);
        dst.canvas.stretchMode = mode;
        // Each source pixel fills a 2x2 block, and the stretch mode makes no difference because no
        // pixels have to be merged or dropped.
        copyRect(dst, dst.bounds(), src, src.bounds());
        EXPECT_EQ(artFromBitmap(dst), (Art{"##..", "##..", "..##", "..##"}));
    }
}

TEST(Canvas, CopiesClipToBothBitmapsAndReportTheChange) {
    const Bitmap src = bitmapFromArt({"##", "##"});
    Bitmap dst(3, 3);
    // A 2x2 copy placed at (2, -1) overlaps the 3x3 bitmap in the single pixel (2, 0). Right and
    // bottom are exclusive, hence the changed area 2, 0, 3, 1.
    copyRect(dst, {2, -1, 4, 1}, src, src.bounds());
    EXPECT_EQ(artFromBitmap(dst), (Art{"..#", "...", "..."}));
    EXPECT_EQ(dst.changed, (Rect{2, 0, 3, 1}));
    // A source reaching outside its bitmap copies only what exists.
    Bitmap other(3, 3);
    // Source and destination stay aligned after clipping: source (0, 0) belongs at (1, 1), so the
    // first row and column keep their white.
    copyRect(other, {0, 0, 3, 3}, src, {-1, -1, 2, 2});
    EXPECT_EQ(artFromBitmap(other), (Art{"...", ".##", ".##"}));
    // Stretched copies clip too and never read outside the source.
    Bitmap big(6, 6);
    // Each source pixel is enlarged to 3x3, and only the block of the bottom right one falls
    // inside the bitmap.
    copyRect(big, {-3, -3, 3, 3}, src, src.bounds());
    EXPECT_EQ(artFromBitmap(big)[0], "###...");
    EXPECT_EQ(big.changed, (Rect{0, 0, 3, 3}));
}

TEST(Canvas, RectangleWithHatchBrushKeepsTheBackgroundBetweenLines) {
    Bitmap b(10, 10);
    fillBitmap(b, clBlack);
    b.canvas.penColour = red;
    b.canvas.brushColour = green;
    b.canvas.brushStyle = BrushStyle::DiagonalCross;
    drawRectangle(b, b.bounds());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(b.pixel(i, 0), red);
        EXPECT_EQ(b.pixel(i, 9), red);
        EXPECT_EQ(b.pixel(0, i), red);
        EXPECT_EQ(b.pixel(9, i), red);
    }
    EXPECT_EQ(b.pixel(8, 8), green); // on the falling diagonal
    EXPECT_EQ(b.pixel(1, 6), green); // on the rising diagonal: 1 + 6 = 7
    // Neither point is on a hatch line: their coordinates differ, and they add up to 5 and 8, not
    // 7. They must keep the black that was there before.
    EXPECT_EQ(b.pixel(2, 3), clBlack);
    EXPECT_EQ(b.pixel(5, 3), clBlack);
}

TEST(Canvas, SolidAndClearBrushes) {
    Bitmap b(4, 3);
    b.canvas.brushColour = blue;
    // With exclusive right and bottom edges this covers columns 1 and 2 of rows 1 and 2.
    fillRect(b, {1, 1, 3, 3});
    EXPECT_EQ(artFromBitmap(b, {{'b', blue}}), (Art{"....", ".bb.", ".bb."}));
    b.canvas.brushStyle = BrushStyle::Clear;
    b.canvas.brushColour = red;
    b.canvas.penColour = clBlack;
    // The pen frame overwrites the blue in row 2, while the clear brush leaves the blue inside
    // alone; the red brush colour must not show up anywhere.
    drawRectangle(b, {0, 0, 4, 3});
    EXPECT_EQ(artFromBitmap(b, {{'b', blue}}), (Art{"####", "#bb#", "####"}));
}

TEST(Canvas, FocusRectangleDrawnTwiceIsGone) {
    Bitmap b(7, 5);
    fillBitmap(b, rgb(10, 200, 30));
    b.setPixel(3, 2, red);
    // The copy must own its pixels, or the comparisons below would compare the bitmap with itself.
    const Bitmap before = b;
    drawFocusRect(b, {1, 1, 6, 4});
    EXPECT_EQ(b.pixel(1, 1), complementColour(rgb(10, 200, 30)));
    EXPECT_EQ(b.pixel(2, 1), rgb(10, 200, 30)); // dotted
    EXPECT_EQ(b.pixel(3, 2), red);              // inside untouched
    // Inverting a pixel twice restores it: 10, 200, 30 becomes 245, 55, 225 and then 10, 200, 30
    // again.
    drawFocusRect(b, {1, 1, 6, 4});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(b.pixel(x, y), before.pixel(x, y));
    // Thin rectangles and ones leaving the bitmap also undo themselves.
    for (Rect r : {Rect{2, 2, 3, 3}, Rect{0, 2, 7, 3}, Rect{-2, -2, 9, 3}}) {
        // The three cases are a single pixel, a single full row, and a rectangle of which only the
        // bottom edge, row 2, lies inside the bitmap.
        drawFocusRect(b, r);
        drawFocusRect(b, r);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(b.pixel(x, y), before.pixel(x, y));
    }
}

TEST(Bitmap, PixelReadOutsideIsInvalidAndResizeKeepsTheSharedPart) {
    Bitmap b = bitmapFromArt({"#.", ".#"});
    EXPECT_EQ(b.pixel(-1, 0), clInvalid);
    EXPECT_EQ(b.pixel(2, 0), clInvalid);
    // Row 1 is cut off and the new third column comes up white.
    b.setSize(3, 1);
    EXPECT_EQ(artFromBitmap(b), (Art{"#.."}));
    // One zero dimension is enough to make the bitmap empty, even with a height of 5.
    b.setSize(0, 5);
    EXPECT_TRUE(b.isEmpty());
}

} // namespace
} // namespace tasselio
