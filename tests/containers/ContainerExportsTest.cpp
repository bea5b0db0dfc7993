// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The export commands: which pieces go, where they land on the table, what the
// container and its view show afterwards, and the sounds.
#include "ContainerFixture.h"

#include <QScrollBar>

#include <algorithm>

namespace tasselio {
namespace {

// Triggers the container manager's export actions directly, then checks the model, the tables, the
// manager's view and the recorded sounds. The helpers scroll the tables and flag pieces before the
// trigger, and afterwards turn piece positions into table coordinates, so bounds hold whatever the
// scroll. Sound checks compare the whole list, so an extra sound fails just as a missing one does.
class ContainerExportsTest : public ContainerFixture {
  protected:
    // Scrolled away from the origin, so client and table coordinates differ.
    void scrollTables() {
        for (TableWindow* table : tables()) {
            // Smaller than the 1600 x 1200 extent, so the scroll bars have a range; setValue
            // clamps to that range and would otherwise stay at 0.
            table->resize(500, 400);
            table->show();
            table->horizontalScrollBar()->setValue(130);
            table->verticalScrollBar()->setValue(70);
        }
    }
    // The piece's box in the coordinates of the table's whole extent.
    Rect boxOnTable(std::int32_t p, TableWindow& table) {
        // Piece positions are relative to the scrolled view. With the bar at 130, a piece at x =
        // -100 has its left edge at 30 on the table and its right edge at 30 + 48 = 78.
        const std::int32_t left = piece(p).x + table.horizontalPosition();
        const std::int32_t top = piece(p).y + table.verticalPosition();
        return {left, top, left + 6 * sizeUnit, top + 6 * sizeUnit};
    }
    void expectInside(std::int32_t p, TableWindow& table, std::int32_t width, std::int32_t height) {
        const Rect box = boxOnTable(p, table);
        EXPECT_GE(box.left, 0) << p;
        EXPECT_GE(box.top, 0) << p;
        EXPECT_LE(box.right, width) << p;
        EXPECT_LE(box.bottom, height) << p;
    }
    // Sets the flag straight in the model, without the view's own selection handling, and clears
    // no earlier selection.
    void selectPieces(const std::vector<std::int32_t>& pieces) {
        for (std::int32_t p : pieces)
            piece(p).selected = 1;
    }
};

struct ExportCommand {
    // A pointer to member, because the parameters are built before any test has a form; each test
    // applies it to its own form5().
    QAction* TForm5::*item;
    const char* name;
    // The value piece.place must hold after the export: 1 for the main table, 2 for the support
    // table. 0 is the main container.
    std::uint8_t place;
};

class AllPiecesExport : public ContainerExportsTest,
                        public ::testing::WithParamInterface<ExportCommand> {};

TEST_P(AllPiecesExport, EveryPieceLandsInsideTheTableAndTheContainerEmpties) {
    makePuzzle(25, 20);
    form5().ShuffleBrowseOrder(0);
    scrollTables();
    form5().show();
    (form5().*GetParam().item)->trigger();
    TableWindow& table = GetParam().place == 1 ? mainTable() : supportTable();
    EXPECT_EQ(container(0).count, 0);
    EXPECT_TRUE(container(0).members.values.empty());
    EXPECT_TRUE(container(0).browseOrder.empty());
    EXPECT_TRUE(form5().Image1->pixmap().isNull());
    EXPECT_EQ(form5().Edit1->text(), "Contenitore vuoto");
    EXPECT_EQ(table.tablePieceCount, 500);
    // Caption and drawing order are set once, after the last piece.
    EXPECT_TRUE(table.windowTitle().endsWith(": contiene 500 pezzi")) << table.windowTitle().toStdString();
    // The drawing order must equal the table's piece set in its own iteration order, not the
    // container's shuffled browse order.
    EXPECT_EQ(table.pieceOrder, std::vector<std::int32_t>(table.tablePieces.values.begin(),
                                                          table.tablePieces.values.end()));
    for (std::int32_t p = 0; p < 500; ++p) {
        EXPECT_EQ(piece(p).place, GetParam().place);
        expectInside(p, table, extentWidth, extentHeight);
    }
    EXPECT_TRUE(table.isVisible());
    EXPECT_TRUE(puzzleMarkedModified());
    // One sound for the whole export, not one for each of the 500 pieces.
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("contenitore.wav")});
}

INSTANTIATE_TEST_SUITE_P(BothTables, AllPiecesExport,
                         ::testing::Values(ExportCommand{&TForm5::Sultavolo3, "MainTable", 1},
                                           ExportCommand{&TForm5::Sultavolodappoggio3,
                                                         "SupportTable", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContainerExportsTest, AllPiecesOfAnAlmostEmptyContainerPlayTheMoveSound) {
    makePuzzle(2, 2);
    form5().show();
    // Makes a new container current. It holds nothing, and the four pieces stay in container 0, so
    // the export finds no piece to move.
    click(form5().ToolButton13);
    form5().Sultavolo3->trigger(); // empty: only the table appears
    EXPECT_EQ(mainTable().tablePieceCount, 0);
    EXPECT_TRUE(mainTable().isVisible());
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("sposta.wav")});
}

TEST_F(ContainerExportsTest, BorderExportMovesThePiecesWithAFlatSide) {
    makePuzzle(5, 4);
    form5().ShuffleBrowseOrder(0);
    form5().show();
    form5().Sultavolodappoggio2->trigger();
    // Indices run row by row, five to a row: 7 is row 1, column 2, with neighbours on all four
    // sides. The 3 x 2 inner block stays, and 20 - 6 = 14 pieces go.
    const std::vector<std::int32_t> inner{6, 7, 8, 11, 12, 13};
    EXPECT_EQ(members(0), inner);
    EXPECT_EQ(container(0).browseOrder, inner); // entry order, unshuffled
    EXPECT_EQ(container(0).cursor, 0);
    EXPECT_EQ(form5().Edit1->text(), "Contiene 6 pezzi");
    EXPECT_EQ(supportTable().tablePieceCount, 14);
    EXPECT_TRUE(supportTable().windowTitle().endsWith(": contiene 14 pezzi"));
    EXPECT_EQ(supportTable().pieceOrder.size(), 14u);
    for (std::int32_t p = 0; p < 20; ++p)
        EXPECT_EQ(piece(p).place, std::count(inner.begin(), inner.end(), p) ? 0 : 2) << p;
    // The border export is silent even when it moves 14 pieces.
    EXPECT_TRUE(sound.played.empty());
}

TEST_F(ContainerExportsTest, BorderExportOfInnerPiecesMovesNothing) {
    makePuzzle(4, 4);
    form5().show();
    click(form5().ToolButton13);
    for (std::int32_t p : {10, 5, 6, 9}) // the four inner pieces, in this order
        form5().AddToContainer(1, p);
    form5().RebuildBrowseOrder(1);
    form5().ShuffleBrowseOrder(1);
    // Off zero on purpose, so the check below can tell a reset cursor from an untouched one.
    container(1).cursor = 2;
    form5().Sultavolo2->trigger();
    // Even with nothing to move, the command rebuilds the browse order: the shuffle is gone and
    // the pieces are back in the order they were added, not in index order.
    EXPECT_EQ(container(1).browseOrder, (std::vector<std::int32_t>{10, 5, 6, 9}));
    EXPECT_EQ(container(1).cursor, 0);
    EXPECT_EQ(mainTable().tablePieceCount, 0);
    EXPECT_TRUE(sound.played.empty());
}

// Fewer than 20 selected pieces stay together in the top-left quarter of the
// table; from 20 on they spread over all of it.
TEST_F(ContainerExportsTest, NineteenSelectedPiecesLandInTheTopLeftQuarter) {
    makePuzzle(10, 10);
    scrollTables();
    form5().show();
    // The end is exclusive: 30 to 48, nineteen pieces, one below the limit. That leaves 100 - 19 =
    // 81 in the container.
    const std::vector<std::int32_t> chosen = range(30, 49);
    selectPieces(chosen);
    form5().Sultavolo1->trigger();
    for (std::int32_t p : chosen) {
        EXPECT_EQ(piece(p).place, 1);
        // A quarter of each side, 400 x 300, measured from the table's origin and not from the
        // scrolled view's corner. A 48-pixel box must therefore start at x = 352 or less.
        expectInside(p, mainTable(), extentWidth / 4, extentHeight / 4);
    }
    EXPECT_EQ(container(0).count, 81);
    EXPECT_EQ(sound.played, std::vector<QString>{soundPath("contenitore.wav")});
}

TEST_F(ContainerExportsTest, TwentySelectedPiecesSpreadOverTheWholeTable) {
    makePuzzle(10, 10);
    form5().show();
    const std::vector<std::int32_t> chosen = range(30, 50);
    selectPieces(chosen);
    form5().Sultavolodappoggio1->trigger();
    std::int32_t beyondTheQuarter = 0;
    for (std::int32_t p : chosen) {
        expectInside(p, supportTable(), extentWidth, extentHeight);
        const Rect box = boxOnTable(p, supportTable());
        // Counts a box that crosses either limit: one from x = 380 to 428 counts even at the very
        // top. The inside check alone would also pass if all the pieces lay in the quarter.
        if (box.right > extentWidth / 4 || box.bottom > extentHeight / 4) ++beyondTheQuarter;
    }
    EXPECT_GT(beyondTheQuarter, 10);
    EXPECT_EQ(supportTable().tablePieceCount, 20);
}

TEST_F(ContainerExportsTest, OneSelectedPieceMovesSilently) {
    makePuzzle(3, 3);
    form5().ShuffleBrowseOrder(0);
    form5().show();
    selectPieces({4});
    form5().Sultavolo1->trigger();
    EXPECT_EQ(piece(4).place, 1);
    EXPECT_EQ(members(0), (std::vector<std::int32_t>{0, 1, 2, 3, 5, 6, 7, 8}));
    // The order was shuffled before the export, so this shows that it is rebuilt in entry order,
    // without piece 4.
    EXPECT_EQ(container(0).browseOrder, members(0));
    EXPECT_EQ(form5().Edit1->text(), "Contiene 8 pezzi");
    EXPECT_FALSE(form5().Image1->pixmap().isNull());
    EXPECT_TRUE(sound.played.empty());
    EXPECT_TRUE(puzzleMarkedModified());
}

TEST_F(ContainerExportsTest, AnExportedPieceKeepsItsTurnAndLosesSelectionAndLinks) {
    makePuzzle(3, 3);
    form5().show();
    piece(4).rotation = 3;
    // The neighbours of piece 4 in a 3 x 3 puzzle. Piece 5 is exported along with it, yet that
    // link must be cleared to -1 like the others.
    piece(4).links = {3, 1, 5, 7};
    selectPieces({4, 5});
    form5().Sultavolo1->trigger();
    EXPECT_EQ(piece(4).rotation, 3);
    EXPECT_EQ(piece(4).selected, 0);
    EXPECT_EQ(piece(4).links, (std::array<std::int16_t, 4>{-1, -1, -1, -1}));
}

TEST_F(ContainerExportsTest, ExportingEverySelectedPieceLeavesAnEmptyLook) {
    makePuzzle(2, 2);
    form5().show();
    selectPieces({0, 1, 2, 3});
    form5().Sultavolodappoggio1->trigger();
    EXPECT_EQ(container(0).count, 0);
    EXPECT_TRUE(form5().Image1->pixmap().isNull());
    // Emptying the container through the selection gives this text, while the export of all pieces
    // gives "Contenitore vuoto".
    EXPECT_EQ(form5().Edit1->text(), "Non contiene pezzi");
    EXPECT_EQ(form5().shownSelected, 0);
}

} // namespace
} // namespace tasselio
