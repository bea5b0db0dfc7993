// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Creation and release of the per-puzzle drawing bitmaps; the cut of the
// puzzle's picture.
#include "PuzzleModel.h"

#include "platform/raster/Canvas.h"

namespace tasselio {

// The size unit must be set first: the piece bitmaps take their size from sizeUnit6 as it is now.
void PuzzleModel::createPuzzleBitmaps(PixelFormat pieceImageFormat) {
    pieceImage = std::make_unique<Bitmap>(sizeUnit6, sizeUnit6, pieceImageFormat);
    pieceImage->canvas.stretchMode = StretchMode::ColorOnColor;
    rotationWork = std::make_unique<Bitmap>(sizeUnit6, sizeUnit6, PixelFormat::Bits24);
    rotationWork->canvas.copyMode = CopyMode::SourceCopy;
    // Both table work areas start with no pixels and need a size before anything is drawn into
    // them.
    tableWork1 = std::make_unique<Bitmap>(0, 0, displayPixelFormat);
    tableWork1->canvas.stretchMode = StretchMode::ColorOnColor;
    tableWork2 = std::make_unique<Bitmap>(0, 0, displayPixelFormat);
    tableWork2->canvas.stretchMode = StretchMode::ColorOnColor;
}

// Leaves puzzlePicture alone; calling it with no bitmaps present does nothing.
void PuzzleModel::releasePuzzleBitmaps() {
    pieceImage.reset();
    rotationWork.reset();
    tableWork1.reset();
    tableWork2.reset();
}

void PuzzleModel::cutPuzzlePicture(Bitmap&& source) {
    // The offset places source within the selection, so its negative places the selection within
    // source: offset -30, -20 with a 200 x 100 selection gives the rectangle 30, 20 to 230, 120.
    const Rect selection =
        Rect{0, 0, selectionWidth, selectionHeight}.translated(-pictureOffsetX, -pictureOffsetY);
    const bool indexed =
        source.pixelFormat() == PixelFormat::Bits4 || source.pixelFormat() == PixelFormat::Bits8;
    // The intersection equals the selection only when no part of it sticks out of source; an empty
    // selection takes the drawing path.
    if (!selection.isEmpty() && intersectRect(selection, source.bounds()) == selection) {
        source.crop(selection);
        if (!indexed) source.palette.clear();
        source.canvas = CanvasState{};
        source.changed = {};
        puzzlePicture = std::make_unique<Bitmap>(std::move(source));
    } else {
        // The palette is copied before drawing, so indexed pixels keep their colours.
        auto picture = std::make_unique<Bitmap>(0, 0, source.pixelFormat());
        if (indexed) picture->palette = source.palette;
        picture->setSize(selectionWidth, selectionHeight);
        picture->canvas.copyMode = CopyMode::SourceCopy;
        drawBitmap(*picture, pictureOffsetX, pictureOffsetY, source);
        puzzlePicture = std::move(picture);
        source = Bitmap();
    }
    puzzlePicture->canvas.copyMode = CopyMode::SourceCopy;
}

} // namespace tasselio
