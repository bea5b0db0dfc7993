// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Drawing the overview picture. Full definition is the masked draw of each
// piece stretched into its shrunk box; medium definition copies the piece's
// body square from the picture, turned, and needs no mask.
#include "views/OverviewRender.h"

#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"

#include <algorithm>

namespace tasselio {
namespace {

std::int32_t truncated(float value) {
    return std::int32_t(value);
}

// The mask and the image are built in the model's own buffers, one piece at a time, so both builds
// must come before the two copies below.
void drawFullPiece(PuzzleModel& m, Bitmap& picture, std::int32_t p, float px, float py, float scale,
                   float box, bool roundBoxes) {
    buildPieceMask(m, p);
    m.pieces[p].selected ? buildSelectedPieceImage(m, p) : buildPieceImage(m, p);
    const float half = roundBoxes ? 0.5f : 0.0f;
    const float left = px / scale, top = py / scale;
    // Right and bottom come from the unrounded left and top, so equal boxes can differ by a pixel.
    // With a box of 5.3 and rounding on, a left of 10.0 spans 10 to 15, while 10.4 spans 10 to 16.
    const Rect target{truncated(left + half), truncated(top + half), truncated(left + box + half),
                      truncated(top + box + half)};
    // The order matters: the AND lets black mask pixels clear the spot, then MergePaint ORs in the
    // inverse of the image. Over a spot not yet cleared, the piece would mix with what lies
    // beneath.
    picture.canvas.copyMode = CopyMode::SourceAnd;
    copyRect(picture, target, m.pieceMask, m.pieceBox);
    picture.canvas.copyMode = CopyMode::MergePaint;
    copyRect(picture, target, *m.pieceImage, m.pieceBox);
    picture.canvas.copyMode = CopyMode::SourceCopy;
}

// The square follows the piece's cell in the finished puzzle, not its present x, y. Column 3, row
// 1 with a pieceSize of 40 gives {120, 40, 160, 80}.
Rect bodySquare(const PuzzleModel& m, std::int32_t p) {
    const std::int32_t left = m.columnOf(p) * m.pieceSize, top = m.rowOf(p) * m.pieceSize;
    return {left, top, left + m.pieceSize, top + m.pieceSize};
}

// A quarter turn: the body stretched mirrored into rotationWork at the turned
// size, then transposed, which leaves it upright at the target's size.
void drawTurnedBody(PuzzleModel& m, Bitmap& picture, const Rect& target, const Rect& body,
                    bool clockwise) {
    Bitmap& work = *m.rotationWork;
    work.canvas.copyMode = CopyMode::SourceCopy;
    work.canvas.stretchMode = StretchMode::ColorOnColor;
    // Width and height are exchanged because the transpose swaps them back: a 30 x 20 target is
    // filled here as 20 x 30.
    const Rect turned{0, 0, target.height(), target.width()};
    // Swapped edges make the copy mirror. Top and bottom swapped, then transposed, is a clockwise
    // turn: the bottom left corner ends at the top left. Left and right swapped gives the opposite
    // turn.
    const Rect mirrored = clockwise ? Rect{body.left, body.bottom, body.right, body.top}
                                    : Rect{body.right, body.top, body.left, body.bottom};
    copyRect(work, turned, *m.puzzlePicture, mirrored);
    transposeInPlace(work);
    copyRect(picture, target, work, {0, 0, target.width(), target.height()});
}

void drawMediumPiece(PuzzleModel& m, Bitmap& picture, std::int32_t p, float px, float py,
                     float scale) {
    const float u = m.sizeUnit, u5 = m.sizeUnit5;
    const Rect target{truncated((px + u) / scale + 0.5f), truncated((py + u) / scale + 0.5f),
                      truncated((px + u5) / scale + 0.5f), truncated((py + u5) / scale + 0.5f)};
    // At a strong shrink both edges can round to one pixel: 13 and 15 at scale 8 both give 2, and
    // nothing is left to draw.
    if (target.isEmpty()) return;
    const Rect body = bodySquare(m, p);
    // Only the low two bits count, so a rotation of 5 draws as 1.
    switch (m.pieces[p].rotation & 3) {
    case 0: copyRect(picture, target, *m.puzzlePicture, body); break;
    case 1: drawTurnedBody(m, picture, target, body, true); break;
    // Both pairs of edges swapped mirror the body on both axes, which is a half turn and needs no
    // work bitmap.
    case 2:
        copyRect(picture, target, *m.puzzlePicture, {body.right, body.bottom, body.left, body.top});
        break;
    case 3: drawTurnedBody(m, picture, target, body, false); break;
    }
}

} // namespace

void renderOverview(PuzzleModel& m, Bitmap& picture, const OverviewPieces& pieces,
                    OverviewDefinition definition, float scale, float box) {
    fillBitmap(picture, m.tableColour);
    picture.canvas.stretchMode = StretchMode::ColorOnColor;
    picture.canvas.copyMode = CopyMode::SourceCopy;
    // Later pieces cover earlier ones, so the order given decides which piece shows where they
    // overlap.
    for (const std::int32_t p : pieces.order) {
        const float px = float(m.pieces[p].x + pieces.scrollX);
        const float py = float(m.pieces[p].y + pieces.scrollY);
        if (definition == fullDefinition)
            drawFullPiece(m, picture, p, px, py, scale, box, pieces.roundBoxes);
        else
            drawMediumPiece(m, picture, p, px, py, scale);
    }
}

} // namespace tasselio
