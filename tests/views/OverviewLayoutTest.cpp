// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The overview's sizes: the large layout that fills the work area and fixes
// the scale, and the half-screen layout the window opens with.
#include "views/OverviewLayout.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tasselio {

void PrintTo(const OverviewLayout& l, std::ostream* os) {
    *os << "(" << l.left << ", " << l.top << ", " << l.clientWidth << " x " << l.clientHeight
        << ")";
}

namespace {

// A 1024 x 768 screen whose task bar leaves a work area of 1000 x 700 for
// the client area once the frame of 24 x 38 is added.
constexpr OverviewScreen screen{{0, 30, 1024, 768}, 1024, 768, 24, 38};

struct LayoutCase {
    const char* what;
    std::int32_t extentWidth, extentHeight;
    float scale, box;
    OverviewLayout large, small;
};

TEST(OverviewLayoutTest, TheLargerFactorDecides) {
    const LayoutCase cases[] = {
        // fx = 2.0 against fy = 1.43: the width decides; box 90 / 2 + 0.5.
        {"wide table", 2000, 1000, 2.0f, 45.5f, {0, 130, 1000, 500}, {244, 237, 512, 256}},
        // fx = 1.024 against fy = 2.0: the height decides.
        {"tall table", 1024, 1400, 2.0f, 45.5f, {244, 30, 512, 700}, {360, 173, 280, 384}},
        // The same factor both ways: either gives the same sizes.
        {"equal factors", 3000, 2100, 3.0f, 30.5f, {0, 30, 1000, 700}, {244, 186, 512, 358}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const OverviewLayouts layouts = overviewLayouts(c.extentWidth, c.extentHeight, screen, 90);
        EXPECT_FLOAT_EQ(layouts.scale, c.scale);
        EXPECT_FLOAT_EQ(layouts.box, c.box);
        EXPECT_EQ(layouts.large, c.large);
        EXPECT_EQ(layouts.small, c.small);
    }
}

TEST(OverviewLayoutTest, SizesAreTruncated) {
    // f = 2777 / 1000 = 2.777: 2777 / f = 1000 and 1000 / f = 360.1.
    const OverviewLayouts layouts = overviewLayouts(2777, 1000, screen, 60);
    EXPECT_EQ(layouts.large.clientWidth, 1000);
    EXPECT_EQ(layouts.large.clientHeight, 360);
    EXPECT_FLOAT_EQ(layouts.box, 60 / 2.777f + 0.5f);
}

TEST(OverviewLayoutTest, ASmallTableIsNeverEnlarged) {
    const OverviewLayouts layouts = overviewLayouts(600, 400, screen, 90);
    EXPECT_FLOAT_EQ(layouts.scale, 1.0f);
    EXPECT_FLOAT_EQ(layouts.box, 90.5f);
    EXPECT_EQ(layouts.large, (OverviewLayout{200, 180, 600, 400}));
    EXPECT_EQ(layouts.small, (OverviewLayout{350, 265, 300, 200}));
}

TEST(OverviewLayoutTest, ATableWithoutExtentStillGetsAWindow) {
    const OverviewLayouts layouts = overviewLayouts(0, 0, screen, 90);
    EXPECT_EQ(layouts.large.clientWidth, 1);
    EXPECT_EQ(layouts.large.clientHeight, 1);
    EXPECT_EQ(layouts.small.clientWidth, 1);
    EXPECT_EQ(layouts.small.clientHeight, 1);
}

} // namespace
} // namespace tasselio
