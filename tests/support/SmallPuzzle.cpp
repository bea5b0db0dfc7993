// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The small puzzle the table and container tests play with.
#include "SmallPuzzle.h"

namespace tasselio::test {

// Fills a model with a cut puzzle: grid size, picture, piece bitmaps, then one record per piece.
// Colours and inner side codes come from the caller's functions; the model is marked as loaded
// last.
void cutSmallPuzzle(PuzzleModel& m, const SmallPuzzle& puzzle) {
    const std::int16_t nx = puzzle.nx, ny = puzzle.ny;
    m.setPieceSizeUnit(puzzle.sizeUnit);
    m.nx = nx;
    m.ny = ny;
    m.total = std::int16_t(nx * ny);
    m.puzzlePicture = std::make_unique<Bitmap>(m.pieceSize * nx, m.pieceSize * ny);
    for (std::int32_t y = 0; y < m.puzzlePicture->height(); ++y)
        for (std::int32_t x = 0; x < m.puzzlePicture->width(); ++x)
            m.puzzlePicture->setPixel(x, y, puzzle.pictureColour(x, y));
    m.createPuzzleBitmaps(displayPixelFormat);
    for (std::int32_t i = 0; i < m.total; ++i) {
        PieceRecord& r = m.pieces[i];
        const std::int32_t row = i / nx, column = i % nx;
        // Pieces are numbered row by row, so the left and upper neighbours already have their
        // codes. With nx 3, piece 4 negates the right side of piece 3 and the bottom of piece 1.
        // Sides on the border get 0.
        r.edges[sideLeft] = column == 0 ? 0 : std::int8_t(-m.pieces[i - 1].edges[sideRight]);
        r.edges[sideTop] = row == 0 ? 0 : std::int8_t(-m.pieces[i - nx].edges[sideBottom]);
        r.edges[sideRight] = column == nx - 1 ? 0 : puzzle.innerCode(i, sideRight);
        r.edges[sideBottom] = row == ny - 1 ? 0 : puzzle.innerCode(i, sideBottom);
        r.rotation = 0;
        r.links = {-1, -1, -1, -1};
        r.place = placeMainContainer;
    }
    m.pictureLoaded = 1;
}

} // namespace tasselio::test
