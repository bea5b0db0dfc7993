// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Model set-up shared by the rendering tests.
#include "PieceFixture.h"

#include "render/EdgeTemplates.h"

#include <gtest/gtest.h>

namespace tasselio::test {

// Builds a PuzzleModel with templates, grid size and a picture whose red and green bytes give each
// pixel's coordinates. Both wrap at 256, so column 256 has red 0 again.
Colour testPictureColour(std::int32_t x, std::int32_t y) {
    return rgb(std::uint8_t(x), std::uint8_t(y), 200);
}

std::unique_ptr<PuzzleModel> makePieceModel(std::int16_t sizeUnit, std::int16_t nx,
                                            std::int16_t ny) {
    auto model = std::make_unique<PuzzleModel>();
    TemplateFailure failure;
    // A failed load marks the test as failed but does not stop the set-up.
    EXPECT_TRUE(loadEdgeTemplates(*model, &failure)) << failure.picture << ": " << failure.reason;
    model->setPieceSizeUnit(sizeUnit);
    model->nx = nx;
    model->ny = ny;
    model->total = std::int16_t(nx * ny);
    // pieceSize is read only once the size unit has been set.
    model->puzzlePicture = std::make_unique<Bitmap>(model->pieceSize * nx, model->pieceSize * ny);
    for (std::int32_t y = 0; y < model->puzzlePicture->height(); ++y)
        for (std::int32_t x = 0; x < model->puzzlePicture->width(); ++x)
            model->puzzlePicture->setPixel(x, y, testPictureColour(x, y));
    model->createPuzzleBitmaps(displayPixelFormat);
    return model;
}

} // namespace tasselio::test
