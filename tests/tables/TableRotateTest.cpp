// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Turning with the right button: a loose piece in its box, a joined group
// about the pressed piece with its links, and a group turn the table edge
// refuses.
#include "TableFixture.h"
#include "TableState.h"

#include <QScrollBar>

namespace tasselio::test {
namespace {

class TableRotateTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        makePuzzle(10, 3, 1);
        for (std::int32_t p = 0; p < 3; ++p)
            piece(p).rotation = 0;
        showTable(mainTable(), 420, 320);
        mainTable().repaintTable();
    }
    void rightClick(QPoint at, Qt::KeyboardModifiers keys = {}) {
        press(mainTable(), at, Qt::RightButton, keys);
        release(mainTable(), at, Qt::RightButton, keys);
    }
    void joinPair() {
        place(mainTable(), 0, 100, 100);
        place(mainTable(), 1, 140, 100);
        piece(0).links[sideRight] = 1;
        piece(1).links[sideLeft] = 0;
    }
};

TEST_F(TableRotateTest, ALoosePieceTurnsInItsBoxWithTheTurningSound) {
    place(mainTable(), 0, 100, 100);
    place(mainTable(), 2, 300, 100);
    mainTable().SelectAll();
    rightClick({130, 130});
    EXPECT_EQ(piece(0).rotation, 1);
    EXPECT_EQ(piece(0).x, 100);
    EXPECT_EQ(mainTable().selectedCount, 0); // a turn clears the selection first
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_TRUE(sound.played[0].endsWith("gira.wav"));
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    for (int turn = 0; turn < 3; ++turn)
        rightClick({130, 130});
    EXPECT_EQ(piece(0).rotation, 0);
    rightClick({130, 130}, Qt::ShiftModifier);
    EXPECT_EQ(piece(0).rotation, 3);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

// The part of the box outside the view was never saved: the paint that
// brings it into view must take it, so that the next turn erases cleanly.
TEST_F(TableRotateTest, APieceTurnedPartlyOutOfViewIsSavedWhenScrolledIn) {
    for (std::uint8_t start = 0; start < 4; ++start) {
        SCOPED_TRACE(int(start));
        QScrollBar* down = mainTable().verticalScrollBar();
        down->setValue(50);
        piece(1).rotation = start;
        place(mainTable(), 2, 110, -50); // out of view, partly under 1
        place(mainTable(), 1, 100, -25);
        rightClick({130, 10});
        EXPECT_EQ(piece(1).cacheComplete, 0);
        down->setValue(0);
        ASSERT_EQ(piece(1).y, 25);
        rightClick({130, 55});
        EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
        TearDown();
        SetUp();
    }
}

TEST_F(TableRotateTest, ARightPressOnATabOrOnTheEmptyTableTurnsNothing) {
    place(mainTable(), 0, 100, 100);
    rightClick({105, 130});
    rightClick({350, 250});
    EXPECT_EQ(piece(0).rotation, 0);
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(TableRotateTest, AGroupTurnsAboutThePressedPieceWithItsLinks) {
    joinPair();
    rightClick({130, 130}); // on 0
    EXPECT_EQ(piece(0).x, 100);
    EXPECT_EQ(piece(0).y, 100);
    EXPECT_EQ(piece(1).x, 100); // below 0 now
    EXPECT_EQ(piece(1).y, 140);
    EXPECT_EQ(piece(0).rotation, 1);
    EXPECT_EQ(piece(1).rotation, 1);
    EXPECT_EQ(piece(0).links, (std::array<std::int16_t, 4>{-1, -1, -1, 1}));
    EXPECT_EQ(piece(1).links, (std::array<std::int16_t, 4>{-1, 0, -1, -1}));
    ASSERT_EQ(sound.played.size(), 1u);
    EXPECT_TRUE(sound.played[0].endsWith("sposta.wav"));
    EXPECT_EQ(mainTable().selectedCount, 0);
    EXPECT_EQ(piece(0).selected, 0);
    EXPECT_EQ(piece(1).selected, 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    // Back the other way with Shift.
    rightClick({130, 130}, Qt::ShiftModifier);
    EXPECT_EQ(piece(1).x, 140);
    EXPECT_EQ(piece(1).y, 100);
    EXPECT_EQ(piece(0).links[sideRight], 1);
    EXPECT_EQ(piece(1).links[sideLeft], 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TableRotateTest, AGroupTurnPastTheTableEdgeIsRefused) {
    mainTable().setExtent(420, 190); // 1 would go below 190 - 60
    joinPair();
    const Bitmap before = copyOf(mainTable().canvas);
    rightClick({130, 130});
    EXPECT_EQ(piece(1).x, 140);
    EXPECT_EQ(piece(1).y, 100);
    EXPECT_EQ(piece(0).rotation, 0);
    EXPECT_EQ(piece(1).rotation, 0);
    EXPECT_EQ(piece(0).links[sideRight], 1);
    EXPECT_EQ(piece(1).selected, 0);
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(sameBitmap(mainTable().canvas, before));
}

// The group borrows the selection list: what was selected before ends as a
// deselection does, flags and look included.
TEST_F(TableRotateTest, AGroupTurnDeselectsWhatWasSelected) {
    for (bool refused : {false, true}) {
        SCOPED_TRACE(refused);
        if (refused) mainTable().setExtent(420, 190);
        joinPair();
        place(mainTable(), 2, 250, 60);
        shiftClick(mainTable(), centreOf(2));
        ASSERT_EQ(piece(2).selected, 1);
        rightClick({130, 130}); // on 0
        EXPECT_EQ(piece(1).y, refused ? 100 : 140);
        EXPECT_EQ(piece(2).selected, 0);
        EXPECT_EQ(mainTable().selectedCount, 0);
        EXPECT_TRUE(mainTable().selectionList.values.empty());
        EXPECT_TRUE(showsItsState(model(), mainTable()));
        TearDown();
        SetUp();
    }
}

TEST_F(TableRotateTest, NoTurnWhileAGroupIsSelected) {
    joinPair();
    model().groupSelectionActive = 1;
    rightClick({130, 130});
    EXPECT_EQ(piece(0).rotation, 0);
    EXPECT_EQ(piece(1).x, 140);
}

} // namespace
} // namespace tasselio::test
