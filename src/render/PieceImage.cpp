// Building the normal and selected piece images and the masked draw.
#include "PieceImage.h"

#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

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
    for (std::int32_t y = 0; y < n; ++y) {
        Pixel* row = rows[y];
        for (std::int32_t x = y + 1; x < n; ++x)
            std::swap(row[x], rows[x][y]);
    }
    square.changed = unionRect(square.changed, {0, 0, n, n});
}

void buildPieceImage(PuzzleModel& m, std::int32_t i) {
    startFromMask(m);
    Bitmap& image = *m.pieceImage;
    image.canvas.copyMode = CopyMode::MergePaint;
    const Rect cell = m.pictureCell(i);
    switch (m.pieces[i].rotation & 3) {
    case 0: copyRect(image, m.pieceBox, *m.puzzlePicture, cell); break;
    case 2: copyRect(image, m.pieceBox, *m.puzzlePicture, reversedBoth(cell)); break;
    default:
        turnIntoRotationWork(m, cell, m.pieces[i].rotation);
        copyRect(image, m.pieceBox, *m.rotationWork, m.pieceBox);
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
    const Rect box = m.pieceBox.translated(x, y);
    canvas.canvas.copyMode = CopyMode::SourceAnd;
    copyRect(canvas, box, m.pieceMask, m.pieceBox);
    canvas.canvas.copyMode = CopyMode::MergePaint;
    copyRect(canvas, box, *m.pieceImage, m.pieceBox);
    canvas.canvas.copyMode = CopyMode::SourceCopy;
}

} // namespace tasselio
