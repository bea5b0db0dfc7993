// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Filling and emptying the tables: placing pieces, sending the selection to
// a container, resetting, and the captions that count the pieces.
#include "TableFixture.h"

#include "containers/TForm5.h"

#include <QScrollBar>

namespace tasselio::test {
namespace {

// Lays pieces on the main table, and in two tests on the support table, then checks the records of
// that state against one another: the fields of the piece, the lists of the table with their
// separate counters, and the canvas. A test typically calls place, marks pieces with select, and
// hands them over with MoveSelectionToContainer or clears the table with ResetTable. Where pixels
// matter, the canvas must equal expectedCanvas, a full paint of the present state.
class TablePlacingTest : public PuzzleOnMainTable<8, 5, 400, 300> {
  protected:
    // List, counter and flag are separate records of one selection and must change together.
    // Nothing is redrawn here, so the canvas still shows the pieces unselected.
    void select(TableWindow& table, std::initializer_list<PieceIndex> pieces) {
        for (PieceIndex p : pieces) {
            listAppend(table.selectionList, p);
            ++table.selectedCount;
            piece(p).selected = 1;
        }
    }
    const Container& container(std::int32_t k) { return app().form5->containers[k]; }
};

TEST_F(TablePlacingTest, CaptionsCountThePiecesOfEachTable) {
    struct Case {
        TableWindow* table;
        const char* empty;
        const char* one;
        const char* two;
    };
    const Case cases[] = {
        {&mainTable(), "Puzzle: 40 pezzi (8 X 5) - Tavolo: vuoto",
         "Puzzle: 40 pezzi (8 X 5) - Tavolo: contiene 1 pezzo",
         "Puzzle: 40 pezzi (8 X 5) - Tavolo: contiene 2 pezzi"},
        {&supportTable(), "Puzzle: 40 pezzi (8 X 5) - Tavolo d'appoggio: vuoto",
         "Puzzle: 40 pezzi (8 X 5) - Tavolo d'appoggio: contiene 1 pezzo",
         "Puzzle: 40 pezzi (8 X 5) - Tavolo d'appoggio: contiene 2 pezzi"},
    };
    showTable(supportTable(), 300, 200);
    // Is 0, then 2: the support table gets pieces 2 and 3 while 0 and 1 already lie in container
    // 0.
    std::int32_t next = 0;
    for (const Case& c : cases) {
        c.table->TableCaption();
        EXPECT_EQ(c.table->windowTitle(), QString::fromUtf8(c.empty));
        place(*c.table, next, 10, 10);
        EXPECT_EQ(c.table->windowTitle(), QString::fromUtf8(c.one));
        place(*c.table, next + 1, 80, 10);
        EXPECT_EQ(c.table->windowTitle(), QString::fromUtf8(c.two));
        select(*c.table, {PieceIndex(next), PieceIndex(next + 1)});
        c.table->MoveSelectionToContainer(0);
        EXPECT_EQ(c.table->windowTitle(), QString::fromUtf8(c.empty));
        next += 2;
    }
    // A reset drops the puzzle's size too, leaving the bare name, whereas a table merely emptied
    // of its pieces still says "vuoto".
    mainTable().ResetTable();
    supportTable().ResetTable();
    EXPECT_EQ(mainTable().windowTitle(), "Tavolo");
    EXPECT_EQ(supportTable().windowTitle(), "Tavolo d'appoggio");
}

TEST_F(TablePlacingTest, APlacedPieceLiesOnTopInItsNormalLookAndCoversThoseUnder) {
    place(mainTable(), 0, 50, 50);
    // State the piece brings along: a selected flag, four links and a cover entry, which laying it
    // down must clear.
    piece(1).selected = 1;
    piece(1).links = {3, 4, 5, 6};
    listAppend(piece(1).coverList, 9); // left over from elsewhere
    piece(1).coverCount = 1;
    place(mainTable(), 1, 70, 60);
    EXPECT_EQ(piece(1).place, placeMainTable);
    EXPECT_EQ(piece(1).selected, 0);
    EXPECT_EQ(piece(1).links, (std::array<std::int16_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(piece(1).coverCount, 0);
    EXPECT_TRUE(piece(1).coverList.values.empty());
    EXPECT_EQ(piece(0).coverList.values, (std::vector<PieceIndex>{1}));
    EXPECT_EQ(mainTable().tablePieceCount, 2);
    EXPECT_EQ(mainTable().tablePieces.values, (std::vector<PieceIndex>{0, 1}));
    EXPECT_EQ(mainTable().pieceOrder, (std::vector<std::int32_t>{0, 1}));
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TablePlacingTest, LinksFromAFileAreKept) {
    showTable(supportTable(), 300, 200);
    piece(2).links = {-1, -1, 3, -1};
    // The position goes in first, because PlacePieceOnTable is given the index alone and takes x
    // and y from the piece.
    piece(2).x = 20;
    piece(2).y = 20;
    supportTable().PlacePieceOnTable(2, true, true);
    EXPECT_EQ(piece(2).links[sideRight], 3);
    EXPECT_EQ(piece(2).place, placeSupportTable);
}

TEST_F(TablePlacingTest, APieceBeyondTheExtentIsClampedBeforeItIsDrawn) {
    mainTable().setExtent(300, 250); // smaller than the client area
    place(mainTable(), 0, 5000, -40);
    // The whole box must fit in the extent, so x 5000 becomes 300 - 6 * u() and y -40 becomes 0.
    // Drawn before clamping, the box would lie off screen and its save could not be complete.
    EXPECT_EQ(piece(0).x, 300 - 6 * u());
    EXPECT_EQ(piece(0).y, 0);
    EXPECT_EQ(piece(0).cacheComplete, 1);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TablePlacingTest, APieceOutOfSightIsCountedButSavedOnlyWhenAPaintReachesIt) {
    place(mainTable(), 0, 1200, 900);
    EXPECT_EQ(mainTable().tablePieceCount, 1);
    EXPECT_EQ(mainTable().tablePieces.values, (std::vector<PieceIndex>{0}));
    EXPECT_EQ(piece(0).backgroundCache, nullptr);
    // Positions count from the corner of the view, so scrolling shifts them: 1200 - 1000 = 200 and
    // 900 - 800 = 100. After this bar alone the piece is still below the view at y 900; the second
    // one brings it in.
    mainTable().horizontalScrollBar()->setValue(1000);
    mainTable().verticalScrollBar()->setValue(800);
    EXPECT_EQ(piece(0).x, 200);
    EXPECT_EQ(piece(0).y, 100);
    EXPECT_NE(piece(0).backgroundCache, nullptr);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TablePlacingTest, TheSelectionGoesIntoTheContainerAndLeavesTheTable) {
    struct Case {
        std::int32_t container;
        std::uint8_t place;
    };
    for (const Case c : {Case{0, placeMainContainer}, Case{3, 5}, Case{9, 11}}) {
        mainTable().ResetTable();
        // The reset has just set the extent to 0, and pieces are clamped to it, so room is needed
        // before placing.
        mainTable().setExtent(2000, 1500);
        place(mainTable(), 0, 50, 50);
        place(mainTable(), 1, 70, 60);
        place(mainTable(), 2, 200, 60);
        // Selected against the order on the table, so the check of the members shows that the
        // selection's order is the one kept.
        select(mainTable(), {2, 1});
        // A copy, since the container's own list grows during the move.
        const auto before = container(c.container).members.values;
        mainTable().MoveSelectionToContainer(c.container);
        for (PieceIndex p : {1, 2}) {
            EXPECT_EQ(piece(p).place, c.place) << c.container;
            EXPECT_EQ(piece(p).selected, 0);
            EXPECT_EQ(piece(p).backgroundCache, nullptr);
            EXPECT_EQ(piece(p).cacheComplete, 0);
        }
        auto expectedMembers = before;
        expectedMembers.insert(expectedMembers.end(), {2, 1});
        EXPECT_EQ(container(c.container).members.values, expectedMembers);
        EXPECT_EQ(mainTable().tablePieces.values, (std::vector<PieceIndex>{0}));
        EXPECT_EQ(mainTable().tablePieceCount, 1);
        EXPECT_EQ(mainTable().pieceOrder, (std::vector<std::int32_t>{0}));
        EXPECT_EQ(mainTable().selectedCount, 0);
        EXPECT_TRUE(mainTable().selectionList.values.empty());
        // Piece 1 overlapped piece 0 from above; once it is gone, no entry for it may stay behind
        // in the cover list.
        EXPECT_TRUE(piece(0).coverList.values.empty());
        EXPECT_EQ(piece(0).coverCount, 0);
        EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    }
}

TEST_F(TablePlacingTest, ASelectedPieceUnderOthersIsRaisedBeforeItIsErased) {
    place(mainTable(), 0, 50, 50);
    place(mainTable(), 1, 70, 60);
    mainTable().singleDragActive = 1;
    mainTable().shiftPressActive = 1;
    select(mainTable(), {0});
    // The save of 0 was made before 1 was laid. Putting it back directly would wipe out the part
    // of 1 that overlaps, so 0 must first come to the top with a save that includes 1.
    mainTable().MoveSelectionToContainer(0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
    EXPECT_EQ(mainTable().singleDragActive, 0);
    EXPECT_EQ(mainTable().shiftPressActive, 0);
}

TEST_F(TablePlacingTest, ResettingEmptiesTheTableAndItsScrollState) {
    place(mainTable(), 0, 50, 50);
    select(mainTable(), {0});
    listAppend(mainTable().joinCandidates, 4);
    mainTable().joinCandidateCount = 1;
    // Scrolled away from 0, so that the zeros checked below can come from the reset alone.
    mainTable().horizontalScrollBar()->setValue(300);
    mainTable().verticalScrollBar()->setValue(200);
    mainTable().ResetTable();
    EXPECT_EQ(mainTable().tablePieceCount, 0);
    EXPECT_TRUE(mainTable().tablePieces.values.empty());
    EXPECT_EQ(mainTable().selectedCount, 0);
    EXPECT_TRUE(mainTable().selectionList.values.empty());
    EXPECT_TRUE(mainTable().joinCandidates.values.empty());
    EXPECT_EQ(mainTable().joinCandidateCount, 0);
    EXPECT_EQ(mainTable().extentWidth, 0);
    EXPECT_EQ(mainTable().extentHeight, 0);
    EXPECT_EQ(mainTable().horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(mainTable().verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(mainTable().horizontalPosition(), 0);
    EXPECT_EQ(mainTable().verticalPosition(), 0);
    EXPECT_EQ(mainTable().lastScrollX, 0);
    EXPECT_EQ(mainTable().lastScrollY, 0);
    EXPECT_TRUE(mainTable().pieceOrder.empty());
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable()))); // background only
}

} // namespace
} // namespace tasselio::test
