// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The cut of the puzzle's picture: the selection at the picture offset, taken
// from the source's own pixels when it lies inside, white where the source
// does not reach otherwise; the source is used up either way.
#include "model/PuzzleModel.h"

#include <gtest/gtest.h>

namespace tasselio {
namespace {

// Each pixel its own colour, so that the cut shows where it came from.
Bitmap numberedPicture(std::int32_t width, std::int32_t height, PixelFormat format) {
    Bitmap picture(width, height, format);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            picture.setPixel(x, y, rgb(std::uint8_t(x), std::uint8_t(y), 7));
    return picture;
}

struct CutCase {
    const char* name;
    std::int32_t offsetX, offsetY, width, height;
};

const CutCase cutCases[] = {
    {"WholePicture", 0, 0, 9, 6},
    {"InsideAtAnOffset", -3, -2, 5, 3},
    {"ToTheBottomRightCorner", -4, -3, 5, 3},
    {"ReachingPastTheRight", -6, -1, 5, 3},
    {"StartingLeftOfThePicture", 2, 1, 5, 3},
};

class PictureCut : public testing::TestWithParam<CutCase> {};

TEST_P(PictureCut, IsTheSelectionAtTheOffsetWhiteBeyondThePicture) {
    const CutCase& c = GetParam();
    PuzzleModel m;
    m.pictureOffsetX = c.offsetX;
    m.pictureOffsetY = c.offsetY;
    m.selectionWidth = c.width;
    m.selectionHeight = c.height;
    Bitmap source = numberedPicture(9, 6, PixelFormat::Bits24);
    const Bitmap original = source;
    m.cutPuzzlePicture(std::move(source));
    EXPECT_TRUE(source.isEmpty());
    const Bitmap& cut = *m.puzzlePicture;
    ASSERT_EQ(cut.width(), c.width);
    ASSERT_EQ(cut.height(), c.height);
    EXPECT_EQ(cut.pixelFormat(), PixelFormat::Bits24);
    EXPECT_EQ(cut.canvas.copyMode, CopyMode::SourceCopy);
    for (std::int32_t y = 0; y < c.height; ++y)
        for (std::int32_t x = 0; x < c.width; ++x) {
            const Colour there = original.pixel(x - c.offsetX, y - c.offsetY);
            EXPECT_EQ(cut.pixel(x, y), there == clInvalid ? clWhite : there) << x << "," << y;
        }
}

INSTANTIATE_TEST_SUITE_P(Selections, PictureCut, testing::ValuesIn(cutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureCutPalette, IsKeptForAnIndexedPicture) {
    for (const bool inside : {true, false}) {
        PuzzleModel m;
        m.selectionWidth = inside ? 2 : 12;
        m.selectionHeight = 2;
        Bitmap source = numberedPicture(4, 4, PixelFormat::Bits8);
        source.palette = {rgb(255, 0, 0), rgb(0, 0, 255)};
        m.cutPuzzlePicture(std::move(source));
        EXPECT_EQ(m.puzzlePicture->pixelFormat(), PixelFormat::Bits8) << inside;
        EXPECT_EQ(m.puzzlePicture->palette, (std::vector<Colour>{rgb(255, 0, 0), rgb(0, 0, 255)})) << inside;
    }
}

} // namespace
} // namespace tasselio
