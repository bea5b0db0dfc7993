// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Pieces back from the tables and between containers with the view's
// double-click, and the shown piece dealt onto a table.
#include "ContainerFixture.h"

#include "app/PlayerAction.h"

#include <algorithm>

namespace tasselio {
namespace {

// Covers how pieces change place through the container manager: a double-click on its view pulls
// pieces into the current container, and DealShownPiece puts the shown piece on a table. The
// double-click looks for pieces in a fixed order: the main table's selection, then the support
// table's, then the selected pieces of the other containers. The tests start from a 4 x 4 puzzle
// and arrange pieces by hand, so member lists, counts, browse orders and selection records must be
// changed together before the action runs.
class ContainerTransfersTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        makePuzzle(4, 4);
        form5().show();
    }
    // Deals pieces from the main container onto a table and selects them there.
    void selectOnTable(TableWindow& table, const std::vector<std::int32_t>& pieces) {
        for (std::int32_t p : pieces) {
            piece(p).x = 10 * p;
            piece(p).y = 20;
            table.PlacePieceOnTable(p, false, false);
            listRemove(container(0).members, PieceIndex(p));
            --container(0).count;
        }
        form5().RebuildBrowseOrder(0);
        for (std::int32_t p : pieces) {
            // A selected piece is recorded three times, in its own flag, in the table's list and
            // in the table's count, and the three must agree.
            piece(p).selected = 1;
            listAppend(table.selectionList, PieceIndex(p));
            ++table.selectedCount;
        }
    }
    void doubleClickView() { QTest::mouseDClick(form5().Image1, Qt::LeftButton); }
    std::vector<std::int32_t> sorted(std::vector<std::int32_t> pieces) {
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }
};

TEST_F(ContainerTransfersTest, DoubleClickTakesTheMainTablesSelectionFirst) {
    // Both tables hold a selection, so the result shows which one is served: pieces 1 and 2 move,
    // while piece 3 stays selected on the support table.
    selectOnTable(mainTable(), {1, 2});
    selectOnTable(supportTable(), {3});
    click(form5().ToolButton13);
    // Reset after the container is created, so that the modified check below can only be met by
    // the double-click.
    model().modified = 0;
    doubleClickView();
    EXPECT_EQ(members(1), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(sorted(container(1).browseOrder), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(container(1).cursor, 0);
    for (std::int32_t p : {1, 2}) {
        // An auxiliary container k is stored as place k + 2, so container 1 gives 3; places 0, 1
        // and 2 are the main container, the main table and the support table.
        EXPECT_EQ(piece(p).place, 3);
        EXPECT_EQ(piece(p).selected, 0);
    }
    EXPECT_EQ(mainTable().selectedCount, 0);
    EXPECT_EQ(supportTable().selectedCount, 1);
    EXPECT_EQ(piece(3).place, 2);
    EXPECT_EQ(form5().Edit1->text(), "Contiene 2 pezzi");
    EXPECT_FALSE(form5().Image1->pixmap().isNull());
    EXPECT_TRUE(puzzleMarkedModified());
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("contenitore.wav")});
}

TEST_F(ContainerTransfersTest, DoubleClickTakesTheSupportTablesSelectionWhenTheMainHasNone) {
    selectOnTable(supportTable(), {5, 9});
    doubleClickView();
    // Dealing 5 and 9 left 14 pieces here; both come back and are appended in selection order,
    // which puts 9 last.
    EXPECT_EQ(container(0).count, 16);
    EXPECT_EQ(members(0).back(), 9);
    EXPECT_EQ(piece(5).place, 0);
    EXPECT_EQ(supportTable().tablePieceCount, 0);
}

TEST_F(ContainerTransfersTest, DoubleClickGathersTheSelectedPiecesOfTheOtherContainers) {
    click(form5().ToolButton13);
    click(form5().ToolButton13);
    click(form5().ToolButton13); // containers 1, 2, 3; 3 is current
    for (std::int32_t p : {12, 13, 14})
        form5().AddToContainer(3, p);
    for (std::int32_t p : {12, 13, 14})
        listRemove(container(0).members, PieceIndex(p));
    // The three pieces now belong to container 3, so container 0 drops to 16 - 3 = 13 and no piece
    // stays in two member lists.
    container(0).count = 13;
    form5().RebuildBrowseOrder(0);
    form5().RebuildBrowseOrder(3);
    // Pieces 2 and 7 lie in container 0 and 13 already lies in the target, so two pieces move:
    // container 3 grows to 3 + 2 = 5 and container 0 shrinks to 13 - 2 = 11.
    for (std::int32_t p : {2, 7, 13})
        piece(p).selected = 1;
    model().modified = 0;

    doubleClickView();
    EXPECT_EQ(sorted(members(3)), (std::vector<std::int32_t>{2, 7, 12, 13, 14}));
    EXPECT_EQ(container(3).count, 5);
    EXPECT_EQ(sorted(container(3).browseOrder), sorted(members(3)));
    for (std::int32_t p : {2, 7}) {
        EXPECT_EQ(piece(p).place, 5);
        EXPECT_EQ(piece(p).selected, 0);
    }
    EXPECT_EQ(piece(13).selected, 1); // already in the current container
    EXPECT_EQ(container(0).count, 11);
    EXPECT_EQ(container(0).browseOrder, members(0));
    EXPECT_FALSE(listContains(container(0).members, 2));
    EXPECT_EQ(form5().Edit1->text(), "Contiene 5 pezzi");
    EXPECT_TRUE(puzzleMarkedModified());
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(ContainerTransfersTest, DealingTheShownPiecePutsItWhereTheTableWasClicked) {
    form5().ShuffleBrowseOrder(0);
    // Read before the deal, which takes the piece out of the browse order.
    const std::int32_t p = container(0).browseOrder[0];
    form5().shownSelected = 1;
    {
        const PlayerAction move(app()); // as a double-click on the table holds it
        form5().DealShownPiece(mainTable(), 100, 60);
    }
    EXPECT_EQ(piece(p).place, 1);
    EXPECT_EQ(piece(p).x, 100);
    EXPECT_EQ(piece(p).y, 60);
    EXPECT_EQ(mainTable().tablePieceCount, 1);
    EXPECT_EQ(container(0).count, 15);
    EXPECT_FALSE(listContains(container(0).members, PieceIndex(p)));
    EXPECT_EQ(sorted(container(0).browseOrder), members(0)); // members keep index order
    EXPECT_NE(container(0).browseOrder, members(0));         // reshuffled
    EXPECT_EQ(container(0).cursor, 0);
    EXPECT_EQ(form5().Edit1->text(), "Contiene 15 pezzi");
    EXPECT_TRUE(puzzleMarkedModified());
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(ContainerTransfersTest, DealingTheLastPieceLeavesAnEmptyLook) {
    click(form5().ToolButton13);
    form5().AddToContainer(1, 6);
    listRemove(container(0).members, 6);
    --container(0).count;
    form5().RebuildBrowseOrder(1);
    form5().ShowContainerPiece();
    form5().DealShownPiece(supportTable(), 0, 0);
    EXPECT_EQ(piece(6).place, 2);
    EXPECT_EQ(container(1).count, 0);
    EXPECT_TRUE(form5().Image1->pixmap().isNull());
    // A container emptied by dealing reads differently from one just created, which says
    // "Contenitore vuoto".
    EXPECT_EQ(form5().Edit1->text(), "Non contiene pezzi");
    EXPECT_EQ(form5().shownSelected, 0);
}

TEST_F(ContainerTransfersTest, DealingFromAnEmptyContainerDoesNothing) {
    piece(container(0).browseOrder[0]).selected = 1;
    form5().ShowContainerPiece();
    // The case needs a flag left set with no piece behind it, so the test stops here if the flag
    // was never set.
    ASSERT_EQ(form5().shownSelected, 1);
    click(form5().ToolButton13); // the flag outlives the piece last drawn
    model().modified = 0;
    form5().DealShownPiece(mainTable(), 50, 50);
    EXPECT_EQ(mainTable().tablePieceCount, 0);
    EXPECT_EQ(model().modified, 0);
    EXPECT_EQ(form5().Edit1->text(), "Contenitore vuoto");
}

} // namespace
} // namespace tasselio
