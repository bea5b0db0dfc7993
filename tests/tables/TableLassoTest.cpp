// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The net and Shift-click: which pieces a net catches, the grab offset it
// leaves, Shift-clicks that add and remove loose pieces, and a Shift-click
// on a joined piece that selects its group and locks the selection tools.
#include "TableFixture.h"
#include "TableState.h"

#include <QAction>
#include <QToolButton>

namespace tasselio::test {
namespace {

class TableLassoTest : public PuzzleOnMainTable<5, 4, 420, 320> {
  protected:
    void SetUp() override {
        PuzzleOnMainTable::SetUp();
        mainTable().repaintTable();
        place(mainTable(), 0, 50, 50);
        place(mainTable(), 1, 200, 50);
        place(mainTable(), 2, 50, 200);
        place(mainTable(), 3, 300, 200);
        place(mainTable(), 4, 340, 200);
        piece(3).links[sideRight] = 4; // a joined pair
        piece(4).links[sideLeft] = 3;
    }
    void net(QPoint from, QPoint to) {
        app().form1->Selezionepezzicontenutinelretino1Click();
        drag(mainTable(), from, {to});
    }
    std::vector<PieceIndex> selection() { return mainTable().selectionList.values; }
};

TEST_F(TableLassoTest, TheNetCatchesTheLoosePiecesReachingMoreThanOneUnitIntoIt) {
    struct Case {
        QPoint from, to;
        std::vector<PieceIndex> caught;
    } cases[] = {
        {{40, 40}, {150, 150}, {0}},
        {{40, 40}, {400, 300}, {0, 1, 2}}, // never the joined pair
        // Drawn up, left or both, it catches what the same frame drawn
        // down and right catches.
        {{150, 150}, {40, 40}, {0}},
        {{150, 40}, {40, 150}, {0}},
        {{40, 150}, {150, 40}, {0}},
        {{400, 300}, {40, 40}, {0, 1, 2}},
        {{100, 100}, {115, 300}, {}}, // narrower than two units
        {{115, 300}, {100, 100}, {}},
        {{99, 40}, {121, 150}, {0}}, // its shrunk frame reaches a pixel into 0
        {{100, 40}, {130, 150}, {}}, // its shrunk frame starts where 0 ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x() << ", " << c.to.x());
        net(c.from, c.to);
        EXPECT_EQ(selection(), c.caught);
        EXPECT_EQ(model().lassoToolState, 0); // the net serves once
        for (PieceIndex p : c.caught)
            EXPECT_EQ(piece(p).selected, 1);
        // The frame is gone, the caught pieces look selected.
        EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
        mainTable().DeselectAll();
    }
}

TEST_F(TableLassoTest, TheGrabOffsetCentresOnePieceAndKeepsTheNetCornerForMore) {
    net({40, 40}, {150, 150});
    EXPECT_EQ(mainTable().grabOffsetX, -30);
    EXPECT_EQ(mainTable().grabOffsetY, -30);
    mainTable().DeselectAll();
    net({30, 20}, {400, 300});
    // From the first piece to the net shrunk by a unit: (40, 30).
    EXPECT_EQ(mainTable().grabOffsetX, 10);
    EXPECT_EQ(mainTable().grabOffsetY, 20);
    mainTable().DeselectAll();
    net({400, 300}, {30, 20}); // the same frame drawn the other way
    EXPECT_EQ(mainTable().grabOffsetX, 10);
    EXPECT_EQ(mainTable().grabOffsetY, 20);
}

TEST_F(TableLassoTest, ShiftClickTogglesALoosePieceAndBringsItToTheTop) {
    shiftClick(mainTable(), centreOf(1));
    shiftClick(mainTable(), centreOf(0));
    EXPECT_EQ(selection(), (std::vector<PieceIndex>{1, 0}));
    EXPECT_EQ(mainTable().selectedCount, 2);
    EXPECT_EQ(mainTable().tablePieces.values.back(), 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    // The grab offset of the last Shift press: piece corner less pointer.
    EXPECT_EQ(mainTable().grabOffsetX, -30);
    shiftClick(mainTable(), centreOf(1));
    EXPECT_EQ(selection(), (std::vector<PieceIndex>{0}));
    EXPECT_EQ(piece(1).selected, 0);
    EXPECT_EQ(mainTable().tablePieces.values.back(), 1);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

// The other table's selection ends as a deselection does: no piece there
// stays flagged or drawn selected.
TEST_F(TableLassoTest, ShiftClickOnOneTableDeselectsTheOtherTable) {
    showTable(supportTable(), 300, 200);
    place(supportTable(), 5, 50, 50);
    place(supportTable(), 6, 70, 60); // lies on 5
    supportTable().SelectAll();
    shiftClick(mainTable(), centreOf(0));
    EXPECT_EQ(supportTable().selectedCount, 0);
    EXPECT_TRUE(supportTable().selectionList.values.empty());
    EXPECT_EQ(piece(5).selected, 0);
    EXPECT_EQ(piece(6).selected, 0);
    EXPECT_TRUE(showsItsState(model(), supportTable()));
    EXPECT_EQ(mainTable().selectedCount, 1);
}

TEST_F(TableLassoTest, ShiftClickOnAJoinedPieceSelectsItsGroupAndLocksTheTools) {
    TForm1& form1 = *app().form1;
    shiftClick(mainTable(), centreOf(0));
    shiftClick(mainTable(), centreOf(4));
    EXPECT_EQ(selection(), (std::vector<PieceIndex>{4, 3}));
    EXPECT_EQ(piece(0).selected, 0); // the loose selection went first
    EXPECT_EQ(piece(3).selected, 1);
    EXPECT_EQ(model().groupSelectionActive, 1);
    for (QAction* command : {form1.Selezionepezzicontenutinelretino1, form1.Ricercapezzi1,
                             form1.Selezionatuttiipezzi1})
        EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(form1.ToolButton13->isEnabled());
    EXPECT_FALSE(form1.ToolButton18->isEnabled());
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    // Further Shift-clicks change nothing while the group is selected.
    shiftClick(mainTable(), centreOf(1));
    EXPECT_EQ(piece(1).selected, 0);
}

} // namespace
} // namespace tasselio::test
