// Creation and release of the per-puzzle drawing bitmaps.
#include "PuzzleModel.h"

namespace tasselio {

void PuzzleModel::createPuzzleBitmaps(PixelFormat pieceImageFormat) {
    pieceImage = std::make_unique<Bitmap>(sizeUnit6, sizeUnit6, pieceImageFormat);
    pieceImage->canvas.stretchMode = StretchMode::ColorOnColor;
    rotationWork = std::make_unique<Bitmap>(sizeUnit6, sizeUnit6, PixelFormat::Bits24);
    rotationWork->canvas.copyMode = CopyMode::SourceCopy;
    tableWork1 = std::make_unique<Bitmap>(0, 0, displayPixelFormat);
    tableWork1->canvas.stretchMode = StretchMode::ColorOnColor;
    tableWork2 = std::make_unique<Bitmap>(0, 0, displayPixelFormat);
    tableWork2->canvas.stretchMode = StretchMode::ColorOnColor;
}

void PuzzleModel::releasePuzzleBitmaps() {
    pieceImage.reset();
    rotationWork.reset();
    tableWork1.reset();
    tableWork2.reset();
}

} // namespace tasselio
