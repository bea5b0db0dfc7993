// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The table's stacking as the window sees it: its view's scroll is where the
// stacking rules keep a piece inside the extent. The rules themselves are
// tested on the game alone.
#include "TableFixture.h"

#include <QScrollBar>

namespace tasselio::test {
namespace {

class TableStackingTest : public PuzzleOnMainTable<4, 4, 300, 200> {
  protected:
    void putAt(std::int32_t p, std::int32_t x, std::int32_t y) {
        piece(p).x = x;
        piece(p).y = y;
    }
};

// Piece coordinates are relative to the scrolled view, so the limits shift with the bars: x runs
// from -100 to 1840 and y from -50 to 1390. For x = 1900 the virtual position is 2000, which is
// cut to 1940 and gives 1840.
TEST_F(TableStackingTest, ClampingKeepsTheBoxInsideTheExtentWhereverTheTableIsScrolled) {
    mainTable().horizontalScrollBar()->setValue(100);
    mainTable().verticalScrollBar()->setValue(50);
    struct Case {
        int x, y, clampedX, clampedY;
    };
    // Extent 2000 x 1500, boxes of 60: the virtual box must stay in 0..1940, 0..1440.
    const Case cases[] = {
        {1900, 500, 1840, 500},   {-150, 0, -100, 0},       {0, 1460, 0, 1390},
        {0, -60, 0, -50},         {1840, 1390, 1840, 1390}, {-100, -50, -100, -50},
        {5000, -5000, 1840, -50},
    };
    for (const Case& c : cases) {
        putAt(0, c.x, c.y);
        mainTable().ClampIntoTable(0);
        EXPECT_EQ(piece(0).x, c.clampedX) << c.x << ", " << c.y;
        EXPECT_EQ(piece(0).y, c.clampedY) << c.x << ", " << c.y;
    }
}

} // namespace
} // namespace tasselio::test
