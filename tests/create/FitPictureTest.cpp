// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Fitting a picture into an area: the tighter axis gives the one factor, the
// other axis is centred, ties go to the width, small pictures are enlarged.
#include "ui/FitPicture.h"

#include <gtest/gtest.h>

namespace tasselio {
namespace {

struct FitCase {
    const char* what;
    std::int32_t width, height;
    Rect bounds;
    float scale;
};

// Into the wizard's preview of 178 x 114.
constexpr FitCase fitCases[] = {
    {"exactly twice the preview, a tie", 356, 228, {0, 0, 178, 114}, 0.5f},
    {"wide: centred vertically", 1000, 500, {0, 12, 178, 101}, 0.178f},
    {"tall: centred horizontally", 100, 400, {74, 0, 103, 114}, 0.285f},
    {"half the preview: enlarged", 89, 57, {0, 0, 178, 114}, 2.0f},
    {"a line too thin to show still gets a pixel", 30000, 1, {0, 56, 178, 57}, 178.0f / 30000},
    {"float products keep the last pixel", 400, 400, {32, 0, 146, 114}, 0.285f},
};

class FitPictureTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitPictureTest, GivesTheBoundsAndTheFactor) {
    const FitCase c = GetParam();
    const FittedPicture fitted = fitPicture(c.width, c.height, 178, 114);
    EXPECT_EQ(fitted.bounds, c.bounds) << c.what;
    EXPECT_FLOAT_EQ(fitted.scale, c.scale) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Preview, FitPictureTest, ::testing::ValuesIn(fitCases));

} // namespace
} // namespace tasselio
