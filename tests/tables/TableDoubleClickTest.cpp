// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The double-click: a selection moved to the pointer on its own table or
// taken over from the other table, snapping to a fitting neighbour, and the
// piece shown selected in the container manager dealt onto the table; and
// the search tool's pick, which opens the search window.
#include "TableFixture.h"
#include "TableState.h"

#include "app/ModalDriver.h"
#include "containers/TForm12.h"
#include "containers/TForm5.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <array>

namespace tasselio::test {
namespace {

class TableDoubleClickTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        makePuzzle(10, 5, 4);
        for (std::int32_t p = 0; p < model().total; ++p)
            piece(p).rotation = 0;
        showTable(mainTable(), 420, 320);
        showTable(supportTable(), 420, 320);
        place(mainTable(), 0, 50, 50);
        place(mainTable(), 2, 200, 60);
        place(mainTable(), 7, 100, 200);
    }
    std::int32_t count(const QString& file) {
        std::int32_t n = 0;
        for (const QString& path : sound.played)
            n += path.endsWith(file) ? 1 : 0;
        return n;
    }
};

TEST_F(TableDoubleClickTest, TheOtherTablesSelectionComesToThePointer) {
    shiftClick(mainTable(), centreOf(0));
    shiftClick(mainTable(), centreOf(2));
    const std::int32_t gx = mainTable().grabOffsetX, gy = mainTable().grabOffsetY;
    sound.played.clear();
    doubleClick(supportTable(), {200, 150});
    // 0 leads: it lands at the pointer plus the grab offset, 2 keeps its place beside it.
    EXPECT_EQ(piece(0).x, 200 + gx);
    EXPECT_EQ(piece(0).y, 150 + gy);
    EXPECT_EQ(piece(2).x - piece(0).x, 150);
    EXPECT_EQ(piece(2).y - piece(0).y, 10);
    for (std::int32_t p : {0, 2}) {
        EXPECT_EQ(piece(p).place, placeSupportTable) << p;
        EXPECT_EQ(piece(p).selected, 0) << p;
    }
    EXPECT_EQ(mainTable().tablePieces.values, (std::vector<PieceIndex>{7}));
    // Laid in selection order; the press that ends the double-click then
    // picks up 0, which lies under the pointer, and drops it on top.
    EXPECT_EQ(supportTable().tablePieces.values, (std::vector<PieceIndex>{2, 0}));
    EXPECT_EQ(mainTable().selectedCount, 0);
    EXPECT_EQ(supportTable().selectedCount, 0);
    EXPECT_EQ(mainTable().windowTitle(),
              QString::fromUtf8("Puzzle: 20 pezzi (5 X 4) - Tavolo: contiene 1 pezzo"));
    EXPECT_EQ(supportTable().windowTitle(),
              QString::fromUtf8("Puzzle: 20 pezzi (5 X 4) - Tavolo d'appoggio: contiene 2 pezzi"));
    EXPECT_EQ(count("sposta.wav"), 1);
    EXPECT_EQ(model().modified, 1);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    EXPECT_TRUE(sameBitmap(supportTable().canvas, expectedCanvas(supportTable())));
}

TEST_F(TableDoubleClickTest, AMovedSelectionSnapsToAFittingNeighbourAsAWhole) {
    place(supportTable(), 1, 100, 100); // 0 fits on its left, 2 on its right
    model().joinedCount = 1;
    shiftClick(mainTable(), centreOf(0));
    shiftClick(mainTable(), centreOf(2));
    // 0 is to land 15 pixels left of its place beside 1, within two units.
    const std::int32_t gx = mainTable().grabOffsetX, gy = mainTable().grabOffsetY;
    const std::int32_t px = 60 - 15 - gx, py = 100 + 5 - gy;
    // 2 keeps its offset from 0, so after the snap it lands at (210, 110):
    // exact only when it was 80 right of 0 and level with it.
    piece(2).x = piece(0).x + 80;
    piece(2).y = piece(0).y;
    sound.played.clear();
    doubleClick(supportTable(), {px, py});
    EXPECT_EQ(piece(0).x, 60);
    EXPECT_EQ(piece(0).y, 100);
    EXPECT_EQ(piece(2).x, 140);
    EXPECT_EQ(piece(2).y, 100);
    EXPECT_EQ(piece(0).links[sideRight], 1);
    EXPECT_EQ(piece(1).links[sideLeft], 0);
    EXPECT_EQ(piece(2).links[sideLeft], 1);
    EXPECT_EQ(piece(1).links[sideRight], 2);
    EXPECT_EQ(model().joinedCount, 2);
    EXPECT_EQ(count("attacca.wav"), 1);
    EXPECT_EQ(count("sposta.wav"), 0);
    EXPECT_TRUE(sameBitmap(supportTable().canvas, expectedCanvas(supportTable())));
}

TEST_F(TableDoubleClickTest, ALoosePieceIsClampedAndAGroupShiftsAsAWhole) {
    supportTable().setExtent(420, 320);
    shiftClick(mainTable(), centreOf(0));
    doubleClick(supportTable(), {400, 300}); // its centre would go there
    EXPECT_EQ(piece(0).x, 360);
    EXPECT_EQ(piece(0).y, 260);

    place(mainTable(), 3, 250, 200);
    place(mainTable(), 4, 290, 200);
    piece(3).links[sideRight] = 4;
    piece(4).links[sideLeft] = 3;
    shiftClick(mainTable(), centreOf(3));
    ASSERT_EQ(model().groupSelectionActive, 1);
    const std::int32_t gx = mainTable().grabOffsetX, gy = mainTable().grabOffsetY;
    // 4 would end 40 pixels past the right edge: both move left by that much.
    doubleClick(supportTable(), {350 - gx, 100 - gy});
    EXPECT_EQ(piece(4).x, 360);
    EXPECT_EQ(piece(3).x, 320);
    EXPECT_EQ(piece(3).y, 100);
    EXPECT_EQ(piece(4).y, 100);
    EXPECT_EQ(piece(3).links[sideRight], 4);
    EXPECT_EQ(piece(4).links[sideLeft], 3);
    EXPECT_EQ(model().groupSelectionActive, 0);
    EXPECT_TRUE(app().form1->ToolButton13->isEnabled());
    EXPECT_TRUE(sameBitmap(supportTable().canvas, expectedCanvas(supportTable())));
}

// The snap moves the whole set after the loose pieces were clamped: those
// it would push past the edge stay at the edge.
TEST_F(TableDoubleClickTest, ASnapNeverPushesALoosePiecePastTheTableEdge) {
    struct Case {
        std::int32_t landX, landY;     // where 0 lands before it snaps to (60, 100)
        std::int32_t offsetX, offsetY; // 2's place relative to 0
        std::int32_t expectX, expectY; // where 2 ends
    } cases[] = {{45, 100, 315, 50, 360, 150}, {60, 85, 50, 175, 110, 260}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.landX << ", " << c.landY);
        supportTable().setExtent(420, 320);
        place(supportTable(), 1, 100, 100); // 0 fits on its left
        shiftClick(mainTable(), centreOf(0));
        shiftClick(mainTable(), centreOf(2));
        piece(2).x = piece(0).x + c.offsetX;
        piece(2).y = piece(0).y + c.offsetY;
        const std::int32_t gx = mainTable().grabOffsetX, gy = mainTable().grabOffsetY;
        doubleClick(supportTable(), {c.landX - gx, c.landY - gy});
        EXPECT_EQ(piece(0).x, 60);
        EXPECT_EQ(piece(0).y, 100);
        EXPECT_EQ(piece(2).x, c.expectX);
        EXPECT_EQ(piece(2).y, c.expectY);
        EXPECT_TRUE(showsItsState(model(), supportTable()));
        TearDown();
        SetUp();
    }
}

// Pieces whose flat border sides face each other exactly after a snap stay
// apart: a border side has no neighbour.
TEST_F(TableDoubleClickTest, FlatSidesFacingEachOtherAfterASnapNeverLink) {
    place(supportTable(), 1, 100, 100);
    piece(0).edges[sideBottom] = 0;
    piece(5).edges[sideTop] = 0;
    place(mainTable(), 5, 300, 200);
    shiftClick(mainTable(), centreOf(0));
    shiftClick(mainTable(), centreOf(5));
    piece(5).x = piece(0).x; // right under 0
    piece(5).y = piece(0).y + 4 * u();
    const std::int32_t gx = mainTable().grabOffsetX, gy = mainTable().grabOffsetY;
    // The action alone: the press ending a real double-click would pull 0
    // out of its new link again.
    supportTable().FormDblClick(50 - gx, 105 - gy);
    ASSERT_EQ(piece(0).links[sideRight], 1); // it snapped
    EXPECT_EQ(piece(5).y - piece(0).y, 4 * u());
    EXPECT_EQ(piece(0).links[sideBottom], -1);
    EXPECT_EQ(piece(5).links[sideTop], -1);
}

// Half of a joined pair taken away: the pair's links end on both sides, so
// the piece left behind never reaches the one lying elsewhere.
TEST_F(TableDoubleClickTest, APieceTakenFromItsGroupLeavesNoLinkBehind) {
    struct Case {
        const char* name;
        bool intoContainer;
    };
    for (const Case& c : {Case{"onto the other table", false}, Case{"into a container", true}}) {
        SCOPED_TRACE(c.name);
        place(supportTable(), 5, 50, 50);
        place(supportTable(), 6, 90, 50); // 4u right of 5, where it fits
        piece(5).links[sideRight] = 6;
        piece(6).links[sideLeft] = 5;
        TForm3& support = supportTable();
        listAppend(support.selectionList, 6);
        support.selectedCount = 1;
        piece(6).selected = 1;
        support.grabOffsetX = 0;
        support.grabOffsetY = 0;
        if (c.intoContainer)
            support.MoveSelectionToContainer(0);
        else
            doubleClick(mainTable(), {300, 250});
        for (std::int32_t p : {5, 6})
            EXPECT_EQ(piece(p).links, (std::array<std::int16_t, 4>{-1, -1, -1, -1})) << p;
        EXPECT_EQ(piece(5).place, placeSupportTable);
        EXPECT_NE(piece(6).place, placeSupportTable);
        support.ResetTable();
        if (!c.intoContainer) mainTable().ResetTable();
    }
}

TEST_F(TableDoubleClickTest, TheOwnSelectionMovesWithinTheTable) {
    shiftClick(mainTable(), centreOf(7));
    doubleClick(mainTable(), {300, 250});
    EXPECT_EQ(piece(7).x, 300 + mainTable().grabOffsetX);
    EXPECT_EQ(piece(7).place, placeMainTable);
    EXPECT_EQ(mainTable().tablePieceCount, 3);
    EXPECT_EQ(mainTable().selectedCount, 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

// Laid one after the other, the moved pieces lie on each other as drawn: the
// press that ends the double-click raises the one it takes from under the other.
TEST_F(TableDoubleClickTest, PiecesMovedWithinTheTableCoverEachOtherInTheOrderLaid) {
    place(mainTable(), 3, 85, 60); // on 0
    shiftClick(mainTable(), centreOf(0));
    shiftClick(mainTable(), centreOf(3));
    doubleClick(mainTable(), {300, 250}); // 0 lands under the pointer, 3 over its right side
    EXPECT_EQ(piece(0).x, 270);
    EXPECT_EQ(piece(3).x, 305);
    EXPECT_EQ(piece(0).coverCount, 0); // raised by the press, lifted and laid again on top
    EXPECT_EQ(piece(3).coverList.values, (std::vector<PieceIndex>{0}));
    EXPECT_EQ(mainTable().tablePieces.values.back(), 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TableDoubleClickTest, WithNoSelectionThePieceShownSelectedInTheContainerIsDealt) {
    TForm5& manager = *app().form5;
    manager.AddToContainer(0, 12);
    manager.RebuildBrowseOrder(0);
    piece(12).selected = 1;
    manager.ShowContainerPiece();
    ASSERT_EQ(manager.shownSelected, 1);
    model().groupSelectionActive = 1;
    app().form1->ToolButton13->setEnabled(false);
    doubleClick(supportTable(), {200, 150});
    EXPECT_EQ(piece(12).place, placeSupportTable);
    EXPECT_EQ(piece(12).x, 170); // centred on the pointer
    EXPECT_EQ(piece(12).y, 120);
    EXPECT_EQ(supportTable().tablePieceCount, 1);
    // Every double-click ends group-selection mode.
    EXPECT_EQ(model().groupSelectionActive, 0);
    EXPECT_TRUE(app().form1->ToolButton13->isEnabled());
}

TEST_F(TableDoubleClickTest, TheSearchPickNamesThePieceAndOpensTheSearch) {
    app().form5->show();
    app().form1->ToolButton18Click();
    std::int32_t modelPiece = -1;
    bool containersHidden = false, registered = false;
    whenModal<TForm12>([&](TForm12& search) {
        modelPiece = model().searchModelPiece;
        containersHidden = !app().form5->isVisible();
        registered = app().form12 == &search;
        QTest::mouseClick(search.BitBtn2, Qt::LeftButton);
    });
    press(mainTable(), centreOf(2));
    release(mainTable(), centreOf(2));
    EXPECT_EQ(modelPiece, 2);
    EXPECT_TRUE(containersHidden);
    EXPECT_TRUE(registered);
    EXPECT_EQ(app().form12, nullptr);
    EXPECT_EQ(model().searchToolState, 0);
    // Cancelled: the container manager stays closed.
    EXPECT_FALSE(app().form5->isVisible());
    // Released on the empty table: nothing is named and nothing opens.
    app().form1->ToolButton18Click();
    model().searchModelPiece = -1;
    press(mainTable(), {380, 10});
    release(mainTable(), {380, 10});
    EXPECT_EQ(model().searchModelPiece, -1);
}

} // namespace
} // namespace tasselio::test
