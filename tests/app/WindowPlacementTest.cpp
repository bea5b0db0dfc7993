// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where the windows go, worked out on outer frames: the tables' area below
// the main strip, the three arrangements, and windows kept on the work area.
#include "app/WindowPlacement.h"

#include <gtest/gtest.h>

namespace tasselio {
namespace {

// A 1280 x 1024 screen whose panel takes the bottom 30 pixels.
const QRect workArea(0, 0, 1280, 994);

struct TableAreaCase {
    const char* name;
    QRect mainFrame;
    int stripTop;
    QRect area;
};

TEST(WindowPlacement, TheTablesLieBetweenTheMainStripAndTheStatusStrip) {
    const TableAreaCase cases[] = {
        {"framed strip across the top", {0, 0, 1280, 89}, 978, {0, 89, 1280, 889}},
        {"strip moved right", {100, 0, 1180, 89}, 978, {100, 89, 1180, 889}},
        {"strip wider than the screen", {-10, 0, 1300, 89}, 978, {0, 89, 1280, 889}},
        {"status strip below the work area", {0, 0, 1280, 89}, 1008, {0, 89, 1280, 905}},
        {"strip above the work area's top", {0, -20, 1280, 10}, 978, {0, 0, 1280, 978}},
    };
    for (const TableAreaCase& c : cases)
        EXPECT_EQ(tableArea(c.mainFrame, c.stripTop, workArea), c.area) << c.name;
}

TEST(WindowPlacement, TheMainStripsFrameStartsAtTheTopOfTheWorkArea) {
    const QRect work(0, 24, 1280, 970); // a panel along the top
    EXPECT_EQ(mainStripFrame(work, 68, QMargins(1, 20, 1, 1)), QRect(0, 24, 1280, 89));
    EXPECT_EQ(mainStripFrame(work, 68, QMargins()), QRect(0, 24, 1280, 68));
}

struct ArrangementCase {
    const char* name;
    TableArrangement (*arrange)(const QRect&);
    QRect area;
    QRect main, support;
};

// The two tables share the area without a gap or an overlap; the support
// table, the second one, takes an odd pixel.
TEST(WindowPlacement, ArrangementsShareTheAreaExactly) {
    const ArrangementCase cases[] = {
        {"overlapped", overlapped, {0, 89, 1280, 889}, {0, 89, 1280, 889}, {0, 89, 1280, 889}},
        {"side by side, even",
         sideBySide,
         {0, 89, 1280, 889},
         {0, 89, 640, 889},
         {640, 89, 640, 889}},
        {"side by side, odd",
         sideBySide,
         {10, 89, 1279, 889},
         {10, 89, 639, 889},
         {649, 89, 640, 889}},
        {"one above the other, odd",
         oneAboveOther,
         {0, 89, 1280, 889},
         {0, 89, 1280, 444},
         {0, 533, 1280, 445}},
        {"one above the other, even",
         oneAboveOther,
         {0, 89, 1280, 890},
         {0, 89, 1280, 445},
         {0, 534, 1280, 445}},
    };
    for (const ArrangementCase& c : cases) {
        const TableArrangement arrangement = c.arrange(c.area);
        EXPECT_EQ(arrangement.main, c.main) << c.name;
        EXPECT_EQ(arrangement.support, c.support) << c.name;
    }
    EXPECT_FALSE(overlapped({}).supportShownLast);
    EXPECT_TRUE(sideBySide({}).supportShownLast);
    EXPECT_TRUE(oneAboveOther({}).supportShownLast);
}

struct PlacedCase {
    const char* name;
    QSize frame;
    QRect target;
    QRect centred;
};

TEST(WindowPlacement, ABoxIsCentredOnTheAskerAndKeptOnTheWorkArea) {
    const PlacedCase cases[] = {
        {"in the middle of the asker", {300, 100}, {400, 300, 500, 400}, {500, 450, 300, 100}},
        {"asker at the left edge", {300, 100}, {-50, 300, 200, 100}, {0, 300, 300, 100}},
        {"asker past the bottom", {300, 100}, {400, 950, 500, 100}, {500, 894, 300, 100}},
        {"asker past the right edge", {300, 100}, {1200, 300, 200, 100}, {980, 300, 300, 100}},
        {"thin asker at the very top", {300, 100}, {0, 0, 1280, 68}, {490, 0, 300, 100}},
        {"box larger than the work area", {1400, 1100}, workArea, {0, 0, 1400, 1100}},
    };
    for (const PlacedCase& c : cases)
        EXPECT_EQ(centredOn(c.frame, c.target, workArea), c.centred) << c.name;
}

TEST(WindowPlacement, AToolWindowSitsInItsCornerOnTheWorkArea) {
    const QRect view(1, 109, 1264, 869);
    EXPECT_EQ(inCorner({269, 173}, view, Qt::TopLeftCorner, workArea), QRect(1, 109, 269, 173));
    EXPECT_EQ(inCorner({187, 150}, view, Qt::TopRightCorner, workArea), QRect(1078, 109, 187, 150));
    EXPECT_EQ(inCorner({187, 150}, view, Qt::BottomRightCorner, workArea),
              QRect(1078, 828, 187, 150));
    // A view running past the screen's right edge: the window stays on it.
    EXPECT_EQ(inCorner({187, 150}, QRect(900, 109, 600, 400), Qt::TopRightCorner, workArea),
              QRect(1093, 109, 187, 150));
}

} // namespace
} // namespace tasselio
