// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Draws the three monochrome template pictures every piece outline is made
// from (body, vertical edge sheet, horizontal edge sheet) at piece size 80.
// Usage: edgegen OUTDIR   (writes body.bmp, vertical_edges.bmp, horizontal_edges.bmp)
#include "platform/raster/Bitmap.h"
#include "platform/raster/BmpWriter.h"
#include "platform/raster/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace tasselio {
namespace {

constexpr int cellWidth = 40, cellHeight = 80, middle = 20;
constexpr int sheetColumns = 5, sheetRows = 4;

// A gentle swell of the dividing line: positive moves it into the neighbour.
struct Bump {
    float row = 0, spread = 1, height = 0;
};

// One rounded head on a narrower neck. Lengths are in pixels; "out" is the
// distance from the dividing line into the half the tab reaches into.
struct Tab {
    float row = 0;       // where the neck's axis leaves the dividing line
    float neckHalf = 0;  // half width of the neck at its narrowest
    float fillet = 0;    // radius of the rounding where the neck meets the line
    float headOut = 0;   // distance of the head's centre from the line
    float headDepth = 0; // half size of the head along the axis
    float headAbove = 0; // half size of the head across, towards row 0
    float headBelow = 0; // half size of the head across, towards row 79
    float slant = 0;     // rows the axis drifts per pixel outwards
};

enum class TabHalf { none, neighbour, piece };

struct EdgeShape {
    std::array<Bump, 3> bumps{};
    TabHalf half = TabHalf::none;
    Tab tab{};
};

// Shapes 1..19. The line stays exactly on the middle for the first and last six
// rows and swings little near the ends, so that the two sides of a piece that
// meet at a corner never both move into the same corner square.
// clang-format off
const std::array<EdgeShape, 20> shapes = [] {
    using enum TabHalf;
    std::array<EdgeShape, 20> s{};
    // bumps {row, spread, height}; tab {row, neckHalf, fillet, headOut, headDepth,
    // headAbove, headBelow, slant}
    s[1] = {{{{24, 6, -1.5f}, {52, 6, -1.5f}}}, neighbour, {37, 5, 3, 11, 8, 11, 11, 0}};
    s[2] = {{{{30, 7, 4.5f}, {50, 7, -4.5f}}}, none, {}};
    s[3] = {{{{30, 10, 1.5f}}}, neighbour, {38, 3.5f, 3, 8.5f, 5, 7.5f, 7.5f, 0.2f}};
    s[4] = {{{{28, 8, -2}, {50, 8, 1.5f}}}, neighbour, {36, 5, 3.5f, 11.5f, 8, 11, 11.5f, -0.1f}};
    s[5] = {{{{44, 12, -1.5f}}}, neighbour, {38, 4.5f, 3.5f, 10.5f, 7, 9.5f, 10.5f, 0.1f}};
    s[6] = {{{{25, 5, -1.5f}, {53, 5, -1.5f}}}, neighbour, {37, 5.5f, 3, 11.8f, 8, 12, 12, 0}};
    s[7] = {{{{30, 8, 1.5f}, {50, 8, 1.5f}}}, piece, {39, 4.5f, 3, 10, 6.5f, 9.5f, 9.5f, 0.1f}};
    s[8] = {{}, piece, {40, 5, 3, 11.5f, 7.5f, 11, 11, -0.1f}};
    s[9] = {{{{45, 9, 2}}}, neighbour, {35, 4, 3, 10, 6.5f, 9.5f, 9, -0.2f}};
    s[10] = {{{{30, 9, -2}}}, neighbour, {38, 5, 3, 11, 7.5f, 10.5f, 10, 0.2f}};
    s[11] = {{{{26, 6, -1}, {54, 6, -2}}}, neighbour, {38, 5, 3.5f, 11.5f, 7.5f, 10.5f, 11.5f, -0.1f}};
    s[12] = {{{{28, 6, -3.5f}, {41, 6, 5}, {55, 6, -3}}}, none, {}};
    s[13] = {{{{44, 10, 2}}}, neighbour, {36, 3.5f, 2.5f, 8, 4.5f, 7, 7.5f, 0.15f}};
    s[14] = {{{{40, 10, -5}}}, none, {}};
    s[15] = {{{{36, 14, -1.5f}}}, neighbour, {39, 4.5f, 3, 10.5f, 7, 10, 10, -0.25f}};
    s[16] = {{{{50, 8, -2}}}, neighbour, {35, 5, 3, 11.5f, 7, 11, 10, 0.05f}};
    s[17] = {{{{27, 7, 1.5f}, {52, 7, -1}}}, neighbour, {39, 4.5f, 3.5f, 10.5f, 6.5f, 10.5f, 9.5f, 0.2f}};
    s[18] = {{{{24, 5, -1}, {54, 5, -1}}}, neighbour, {38, 5, 3, 11, 7, 10, 11, -0.15f}};
    s[19] = {{{{47, 9, 1.5f}}}, neighbour, {35, 4, 2.5f, 9, 5.5f, 8, 8, 0.1f}};
    return s;
}();
// clang-format on

float smoothStep(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Weight of the swells along the side: none in the six rows at each end.
float envelope(float y) {
    constexpr float still = 6, ramp = 16;
    return smoothStep((y - still) / ramp) * smoothStep((cellHeight - still - y) / ramp);
}

// Column of the dividing line at height y.
float dividingLine(const EdgeShape& shape, float y) {
    float swing = 0;
    for (const Bump& b : shape.bumps) {
        if (b.height == 0) continue;
        const float d = (y - b.row) / b.spread;
        swing += b.height * std::exp(-0.5f * d * d);
    }
    return middle + envelope(y) * swing;
}

// Half width of the neck at distance out from the line: the quarter-circle
// fillet flows from the line into the straight neck without a corner.
float neckHalfWidth(const Tab& tab, float out) {
    if (out >= tab.fillet) return tab.neckHalf;
    const float e = tab.fillet - std::max(out, 0.0f);
    return tab.neckHalf + tab.fillet - std::sqrt(std::max(tab.fillet * tab.fillet - e * e, 0.0f));
}

// Whether a point lies in the tab. neckOut is measured from the line at the
// point's own row, headOut from the line at the tab's row.
bool inTab(const Tab& tab, float neckOut, float headOut, float y) {
    if (neckOut >= 0 && headOut <= tab.headOut) {
        const float across = y - tab.row - tab.slant * headOut;
        if (std::abs(across) < neckHalfWidth(tab, neckOut)) return true;
    }
    // The head leans with the neck: its axis turns by the slant.
    const float norm = std::sqrt(1 + tab.slant * tab.slant);
    const float dOut = headOut - tab.headOut, dRow = y - tab.row - tab.slant * tab.headOut;
    const float along = (dOut + tab.slant * dRow) / norm / tab.headDepth;
    const float across = (dRow - tab.slant * dOut) / norm;
    const float half = across < 0 ? tab.headAbove : tab.headBelow;
    return along * along + (across / half) * (across / half) < 1;
}

// Whether the cell pixel whose centre is (x, y) belongs to the piece.
bool isPiece(const EdgeShape& shape, float x, float y) {
    const float line = dividingLine(shape, y);
    const bool left = x < line;
    switch (shape.half) {
    case TabHalf::none: return left;
    case TabHalf::neighbour: {
        const float base = dividingLine(shape, shape.tab.row);
        return left || inTab(shape.tab, x - line, x - base, y);
    }
    case TabHalf::piece: {
        const float base = dividingLine(shape, shape.tab.row);
        return left && !inTab(shape.tab, line - x, base - x, y);
    }
    }
    return left;
}

void drawCell(Bitmap& sheet, int k) {
    const int left = cellWidth * (k % sheetColumns), top = cellHeight * (k / sheetColumns);
    for (int y = 0; y < cellHeight; ++y) {
        Pixel* row = sheet.row(top + y) + left;
        for (int x = 0; x < cellWidth; ++x) {
            const bool piece = k == 0 ? x < middle : isPiece(shapes[k], x + 0.5f, y + 0.5f);
            row[x] = piece ? blackPixel : whitePixel;
        }
    }
}

Bitmap monochrome(int width, int height) {
    Bitmap b(width, height, PixelFormat::Bits1);
    fillBitmap(b, clWhite);
    return b;
}

Bitmap drawBody() {
    constexpr int box = 120, corner = 20;
    Bitmap body = monochrome(box, box);
    for (int y = 0; y < box; ++y) {
        const bool band = y >= corner && y < box - corner;
        for (int x = 0; x < box; ++x)
            if (band || (x >= corner && x < box - corner)) body.row(y)[x] = blackPixel;
    }
    return body;
}

Bitmap drawVerticalSheet() {
    Bitmap sheet = monochrome(cellWidth * sheetColumns, cellHeight * sheetRows);
    for (int k = 0; k < sheetColumns * sheetRows; ++k)
        drawCell(sheet, k);
    return sheet;
}

// The vertical sheet turned a quarter turn clockwise, pixel for pixel.
Bitmap turnClockwise(const Bitmap& vertical) {
    const int w = vertical.height(), h = vertical.width();
    Bitmap turned = monochrome(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            turned.row(y)[x] = vertical.row(w - 1 - x)[y];
    return turned;
}

bool write(const std::string& dir, const char* name, const Bitmap& b) {
    const std::string path = dir + "/" + name;
    if (writeBmpFile(path, b)) return true;
    std::fprintf(stderr, "edgegen: cannot write %s\n", path.c_str());
    return false;
}

} // namespace
} // namespace tasselio

int main(int argc, char** argv) {
    using namespace tasselio;
    if (argc != 2) {
        std::fprintf(stderr, "usage: edgegen OUTDIR\n");
        return 2;
    }
    const Bitmap vertical = drawVerticalSheet();
    const bool ok = write(argv[1], "body.bmp", drawBody()) &&
                    write(argv[1], "vertical_edges.bmp", vertical) &&
                    write(argv[1], "horizontal_edges.bmp", turnClockwise(vertical));
    return ok ? 0 : 1;
}
