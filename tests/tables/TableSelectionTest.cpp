// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Selecting every loose piece of a table and deselecting them all.
#include "TableFixture.h"
#include "TableState.h"

#include "app/TForm1.h"
#include "containers/TForm5.h"

#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace tasselio::test {
namespace {

class TableSelectionTest : public PuzzleOnMainTable<5, 4, 400, 300> {
  protected:
    void SetUp() override {
        PuzzleOnMainTable::SetUp();
        place(mainTable(), 0, 50, 40);
        place(mainTable(), 1, 200, 20);
        place(mainTable(), 2, 120, 150);
        place(mainTable(), 3, 160, 150);
        place(mainTable(), 4, 900, 900); // out of sight, no save
        piece(2).links[sideRight] = 3;   // a joined pair
        piece(3).links[sideLeft] = 2;
    }
};

TEST_F(TableSelectionTest, SelectAllTakesTheLoosePiecesInOrderAndShowsThemSelected) {
    mainTable().singleDragActive = 1;
    mainTable().shiftPressActive = 1;
    mainTable().SelectAll();
    EXPECT_EQ(mainTable().selectionList.values, (std::vector<PieceIndex>{0, 1, 4}));
    EXPECT_EQ(mainTable().selectedCount, 3);
    for (PieceIndex p : {0, 1, 4})
        EXPECT_EQ(piece(p).selected, 1) << p;
    EXPECT_EQ(piece(2).selected, 0);
    EXPECT_EQ(piece(3).selected, 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    // From the first piece to the corner of the boxes caught: (50, 20).
    EXPECT_EQ(mainTable().grabOffsetX, 0);
    EXPECT_EQ(mainTable().grabOffsetY, 20);
    EXPECT_EQ(mainTable().singleDragActive, 0);
    EXPECT_EQ(mainTable().shiftPressActive, 0);
}

TEST_F(TableSelectionTest, DeselectAllShowsEveryPieceInItsNormalLookAgain) {
    mainTable().SelectAll();
    mainTable().singleDragActive = 1;
    mainTable().DeselectAll();
    EXPECT_EQ(mainTable().selectedCount, 0);
    EXPECT_TRUE(mainTable().selectionList.values.empty());
    for (PieceIndex p : {0, 1, 4})
        EXPECT_EQ(piece(p).selected, 0) << p;
    EXPECT_EQ(mainTable().singleDragActive, 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

// A loose piece lying under the joined pair: its new look must stay under
// the pair whatever selects or deselects it, and the pair's saves must hold
// it, or the next move of the pair puts the old look back.
TEST_F(TableSelectionTest, NewLooksNeverShowOverThePiecesCoveringThem) {
    place(mainTable(), 5, 130, 140);
    for (std::int32_t p : {2, 3}) {
        mainTable().CoverLift(p);
        mainTable().BringToTop(p);
        mainTable().CoverDrop(p);
    }
    mainTable().repaintTable();
    ASSERT_GT(piece(5).coverCount, 0);
    const std::function<void()> steps[] = {
        [&] { mainTable().SelectAll(); },
        [&] { mainTable().DeselectAll(); },
        [&] {
            app().form1->Selezionepezzicontenutinelretino1Click();
            drag(mainTable(), {100, 110}, {{280, 280}});
        },
        [&] { mainTable().DeselectAll(); },
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        steps[i]();
        EXPECT_TRUE(showsItsState(model(), mainTable())) << "step " << i;
    }
    EXPECT_EQ(piece(5).selected, 0);
    drag(mainTable(), centreOf(3), {{350, 260}});
    EXPECT_TRUE(showsItsState(model(), mainTable())) << "the cover moved away";
}

// Selecting a group raises its covered members and shows them in stacking
// order; a Shift-click on a loose piece under another then only raises it,
// and the stacking follows what the screen shows.
TEST_F(TableSelectionTest, AShiftClickInGroupSelectionRaisesTheLoosePieceForGood) {
    place(mainTable(), 5, 60, 50); // covers 0
    shiftClick(mainTable(), centreOf(2));
    ASSERT_EQ(model().groupSelectionActive, 1);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable()))) << "the group";
    shiftClick(mainTable(), {62, 52}); // 0's body, beside 5's
    EXPECT_EQ(mainTable().tablePieces.values.back(), 0);
    EXPECT_EQ(piece(0).coverCount, 0);
    EXPECT_EQ(piece(0).selected, 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

// A group taken into a container leaves no group selection behind: the net,
// select-all and the turns are the player's again.
TEST_F(TableSelectionTest, AGroupTakenIntoAContainerEndsTheGroupSelection) {
    app().form1->enablePuzzleCommands(true);
    shiftClick(mainTable(), centreOf(2));
    ASSERT_EQ(model().groupSelectionActive, 1);
    ASSERT_FALSE(app().form1->Selezionatuttiipezzi1->isEnabled());
    app().form5->show();
    QTest::mouseDClick(app().form5->Image1, Qt::LeftButton);
    ASSERT_EQ(piece(2).place, placeMainContainer);
    EXPECT_EQ(model().groupSelectionActive, 0);
    EXPECT_TRUE(app().form1->Selezionatuttiipezzi1->isEnabled());
    EXPECT_TRUE(app().form1->ToolButton13->isEnabled());
    const std::uint8_t rotation = piece(0).rotation;
    press(mainTable(), centreOf(0), Qt::RightButton);
    release(mainTable(), centreOf(0), Qt::RightButton);
    EXPECT_NE(piece(0).rotation, rotation);
}

TEST_F(TableSelectionTest, AnEmptyTableSelectsNothing) {
    mainTable().ResetTable();
    mainTable().singleDragActive = 1;
    mainTable().SelectAll();
    EXPECT_EQ(mainTable().selectedCount, 0);
    EXPECT_EQ(mainTable().singleDragActive, 1);
}

TEST_F(TableSelectionTest, ANewLookOfSelectedPiecesRepaintsOnlyTablesWithASelection) {
    mainTable().SelectAll();
    model().invertedColours = 0;
    mainTable().repaintIfSelection();
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

} // namespace
} // namespace tasselio::test
