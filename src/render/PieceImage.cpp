// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Building the normal and selected piece images and the masked draw.
#include "PieceImage.h"

#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tasselio {
namespace {

Rect reversedBoth(const Rect& r) {
    return {r.right, r.bottom, r.left, r.top};
}
Rect reversedDown(const Rect& r) {
    return {r.left, r.bottom, r.right, r.top};
}
Rect reversedAcross(const Rect& r) {
    return {r.right, r.top, r.left, r.bottom};
}

// Quarter turns go through rotationWork: a mirrored copy, then a transposition.
void turnIntoRotationWork(PuzzleModel& m, const Rect& cell, std::uint8_t rotation) {
    Bitmap& work = *m.rotationWork;
    work.canvas.copyMode = CopyMode::SourceCopy;
    switch (rotation & 3) {
    case 0: copyRect(work, m.pieceBox, *m.puzzlePicture, cell); break;
    case 1:
        copyRect(work, m.pieceBox, *m.puzzlePicture, reversedDown(cell));
        transposeInPlace(work);
        break;
    case 2: copyRect(work, m.pieceBox, *m.puzzlePicture, reversedBoth(cell)); break;
    case 3:
        copyRect(work, m.pieceBox, *m.puzzlePicture, reversedAcross(cell));
        transposeInPlace(work);
        break;
    }
}

#if defined(__SSE2__)
// 4 x 4 blocks turned in registers: the column walk of a plain transposition
// is what makes a quarter turn expensive.
void transposeInRegisters(__m128i* r) {
    const __m128i t0 = _mm_unpacklo_epi32(r[0], r[1]), t1 = _mm_unpacklo_epi32(r[2], r[3]);
    const __m128i t2 = _mm_unpackhi_epi32(r[0], r[1]), t3 = _mm_unpackhi_epi32(r[2], r[3]);
    r[0] = _mm_unpacklo_epi64(t0, t1);
    r[1] = _mm_unpackhi_epi64(t0, t1);
    r[2] = _mm_unpacklo_epi64(t2, t3);
    r[3] = _mm_unpackhi_epi64(t2, t3);
}

void loadBlock(Pixel* const* rows, std::int32_t y, std::int32_t x, __m128i* r) {
    for (int i = 0; i < 4; ++i)
        r[i] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[y + i] + x));
}

void storeBlock(Pixel* const* rows, std::int32_t y, std::int32_t x, const __m128i* r) {
    for (int i = 0; i < 4; ++i)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(rows[y + i] + x), r[i]);
}

// Transposes the top-left part whose side is a multiple of 4; returns that side.
std::int32_t transposeBlocks(Pixel* const* rows, std::int32_t n) {
    const std::int32_t n4 = n & ~3;
    for (std::int32_t by = 0; by < n4; by += 4) {
        __m128i d[4];
        loadBlock(rows, by, by, d);
        transposeInRegisters(d);
        storeBlock(rows, by, by, d);
        for (std::int32_t bx = by + 4; bx < n4; bx += 4) {
            __m128i a[4], b[4];
            loadBlock(rows, by, bx, a);
            loadBlock(rows, bx, by, b);
            transposeInRegisters(a);
            transposeInRegisters(b);
            storeBlock(rows, bx, by, a);
            storeBlock(rows, by, bx, b);
        }
    }
    return n4;
}
#else
std::int32_t transposeBlocks(Pixel* const*, std::int32_t) {
    return 0;
}
#endif

void startFromMask(PuzzleModel& m) {
    m.pieceImage->canvas.copyMode = CopyMode::SourceCopy;
    drawBitmap(*m.pieceImage, 0, 0, m.pieceMask);
}

} // namespace

void transposeInPlace(Bitmap& square) {
    const std::int32_t n = std::min(square.width(), square.height());
    // Row addresses fetched once, so the column walk is one load per pixel.
    thread_local std::vector<Pixel*> rows;
    rows.resize(std::size_t(n));
    for (std::int32_t y = 0; y < n; ++y)
        rows[y] = square.row(y);
    const std::int32_t blocked = transposeBlocks(rows.data(), n);
    for (std::int32_t y = 0; y < n; ++y)
        for (std::int32_t x = std::max(y + 1, blocked); x < n; ++x)
            std::swap(rows[y][x], rows[x][y]);
    square.changed = unionRect(square.changed, {0, 0, n, n});
}

// The mask copied into the image and the turned cell merge-painted over it;
// where no mirroring is involved the two steps run as one pass.
void buildPieceImage(PuzzleModel& m, std::int32_t i) {
    Bitmap& image = *m.pieceImage;
    const Rect cell = m.pictureCell(i);
    switch (m.pieces[i].rotation & 3) {
    case 0:
        captureMasked(image, m.pieceMask, *m.puzzlePicture, cell.left, cell.top, m.pieceBox);
        break;
    case 2:
        if (captureMaskedHalfTurn(image, m.pieceMask, *m.puzzlePicture, cell)) break;
        startFromMask(m); // a border cell reaching outside the picture
        image.canvas.copyMode = CopyMode::MergePaint;
        copyRect(image, m.pieceBox, *m.puzzlePicture, reversedBoth(cell));
        break;
    default:
        turnIntoRotationWork(m, cell, m.pieces[i].rotation);
        captureMasked(image, m.pieceMask, *m.rotationWork, 0, 0, m.pieceBox);
        break;
    }
}

void buildSelectedPieceImage(PuzzleModel& m, std::int32_t i) {
    startFromMask(m);
    Bitmap& image = *m.pieceImage;
    image.canvas.copyMode = m.invertedColours ? CopyMode::SourcePaint : CopyMode::MergePaint;
    turnIntoRotationWork(m, m.pictureCell(i), m.pieces[i].rotation);
    Bitmap& work = *m.rotationWork;
    const Colour hatch =
        m.invertedColours ? complementColour(m.screeningColour) : m.screeningColour;
    work.canvas.penColour = hatch;
    work.canvas.brushColour = hatch;
    if (m.screening) {
        work.canvas.brushStyle = BrushStyle::DiagonalCross;
        drawRectangle(work, m.pieceBox);
    }
    copyRect(image, m.pieceBox, work, m.pieceBox);
}

void drawPieceMasked(const PuzzleModel& m, Bitmap& canvas, std::int32_t x, std::int32_t y) {
    drawMasked(canvas, x, y, m.pieceMask, *m.pieceImage, m.pieceBox);
}

} // namespace tasselio
