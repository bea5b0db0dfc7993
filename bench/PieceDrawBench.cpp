// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Cost of drawing one piece: its mask, its image and the masked draw onto a
// table, at the smallest and largest piece sizes and in every rotation.
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "render/EdgeTemplates.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace tasselio {
namespace {

// Piece 4 is the centre of the 3 x 3 puzzle, so it has a neighbour on each side and all four edge
// codes can be nonzero. Returns null when the edge templates fail to load, which the caller must
// check.
std::unique_ptr<PuzzleModel> benchModel(std::int16_t u) {
    auto m = std::make_unique<PuzzleModel>();
    if (!loadEdgeTemplates(*m)) return nullptr;
    m->setPieceSizeUnit(u);
    m->nx = m->ny = 3;
    m->total = 9;
    // Must follow setPieceSizeUnit, on which pieceSize depends: a unit of 8 gives pieces of 32 px
    // and a picture of 96 x 96.
    m->puzzlePicture = std::make_unique<Bitmap>(m->pieceSize * 3, m->pieceSize * 3);
    for (int y = 0; y < m->puzzlePicture->height(); ++y)
        for (int x = 0; x < m->puzzlePicture->width(); ++x)
            m->puzzlePicture->setPixel(x, y, rgb(std::uint8_t(x * 3), std::uint8_t(y * 5), 90));
    m->createPuzzleBitmaps(displayPixelFormat);
    m->pieces[4].edges = {-3, 7, 11, -16};
    return m;
}

void BM_DrawPiece(benchmark::State& state) {
    const auto u = std::int16_t(state.range(0));
    auto m = benchModel(u);
    if (!m) return state.SkipWithError("templates missing");
    m->pieces[4].rotation = std::uint8_t(state.range(1));
    const bool selected = state.range(2) != 0;
    Bitmap table(640, 480);
    fillBitmap(table, clWhite);
    for (auto _ : state) {
        buildPieceMask(*m, 4);
        selected ? buildSelectedPieceImage(*m, 4) : buildPieceImage(*m, 4);
        // Takes no piece number: it draws the mask and image that the calls above left in the
        // model, so both must be built first.
        drawPieceMasked(*m, table, 100, 100);
        benchmark::DoNotOptimize(table.data());
    }
}
BENCHMARK(BM_DrawPiece)
    ->ArgNames({"u", "rotation", "selected"})
    ->ArgsProduct({{8, 20}, {0, 1, 2, 3}, {0}})
    ->Args({20, 1, 1})
    ->Args({8, 1, 1});

} // namespace
} // namespace tasselio
