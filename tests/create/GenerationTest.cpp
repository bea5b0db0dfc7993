// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Generation of the piece set: interlocking edge codes, the draw order of the
// random values, the main container, the tables left empty, titled and sized.
#include "app/ProgramFixture.h"

#include "containers/TForm5.h"
#include "create/Generation.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm8.h"

#include <QApplication>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace tasselio {
namespace {

// Runs generatePuzzle inside the started program and reads the result back from the model's
// pieces, from container 0 of form5 and from the two table windows. The fixture writes the piece
// size and the grid into the model first, because generation takes them from there, and passes the
// second as an argument. That second seeds the random values, so a test can replay the draws with
// its own source or compare two runs. Pieces are numbered row by row, which is how the tests find
// the neighbours of a piece.
constexpr std::time_t someSecond = 1'700'000'000;

class GenerationTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
    }
    // The size unit is a quarter of the piece size in pixels, so the default 15 means pieces of 60
    // pixels. Unit and grid must be in the model before generatePuzzle runs.
    void generate(std::int16_t nx, std::int16_t ny, std::int16_t sizeUnit = 15,
                  std::time_t second = someSecond) {
        model().setPieceSizeUnit(sizeUnit);
        model().nx = nx;
        model().ny = ny;
        generatePuzzle(app(), second);
    }
    const PieceRecord& piece(std::int32_t i) { return model().pieces[i]; }
    Container& mainContainer() { return app().form5->containers[0]; }
};

// The code is promoted to int before std::abs, so even -128 has a magnitude that fits the result.
std::int32_t magnitude(std::int8_t code) {
    return std::abs(code);
}

TEST_F(GenerationTest, TwoByTwoHasTwoCutSidesPerPieceThatFitTheirNeighbours) {
    generate(2, 2);
    ASSERT_EQ(model().total, 4);
    for (std::int32_t i = 0; i < 4; ++i) {
        const auto& e = piece(i).edges;
        // In a 2 x 2 grid each piece is a corner, so two of its four sides lie on the border and
        // carry code 0.
        EXPECT_EQ(std::count(e.begin(), e.end(), 0), 2) << "piece " << i;
        for (std::int8_t code : e)
            EXPECT_LE(magnitude(code), edgeShapeCount);
    }
    // Sides that meet carry the same shape with opposite signs: 7 on the right of piece 0 demands
    // -7 on the left of piece 1. Piece 2 lies below piece 0.
    EXPECT_EQ(piece(1).edges[sideLeft], -piece(0).edges[sideRight]);
    EXPECT_EQ(piece(2).edges[sideTop], -piece(0).edges[sideBottom]);
    EXPECT_EQ(piece(3).edges[sideLeft], -piece(2).edges[sideRight]);
    EXPECT_EQ(piece(3).edges[sideTop], -piece(1).edges[sideBottom]);
    // Zero equals its own negation, so the four checks above would also hold for uncut sides.
    // These two rule that out.
    EXPECT_NE(piece(0).edges[sideRight], 0);
    EXPECT_NE(piece(0).edges[sideBottom], 0);
}

// The count of pieces in place shows as soon as the new puzzle's pieces are
// cut, before the first move.
TEST_F(GenerationTest, TheNewPuzzleShowsNoPieceInPlaceYet) {
    model().pictureLoaded = 1; // as the wizard leaves it
    generate(3, 2);
    EXPECT_EQ(app().form8->progressText(), "Pezzi al loro posto: 0 / 6 (0 %)");
}

struct GridCase {
    std::int16_t nx, ny;
    std::time_t second;
};

// GenerationTest is already a gtest fixture, so the parameter comes in through WithParamInterface.
// TestWithParam would add a second ::testing::Test base.
class GenerationGridTest : public GenerationTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GenerationGridTest, BordersAreStraightInnerSidesCutAndNeighboursInterlock) {
    const GridCase grid = GetParam();
    generate(grid.nx, grid.ny, 15, grid.second);
    ASSERT_EQ(model().total, grid.nx * grid.ny);
    for (std::int32_t i = 0; i < model().total; ++i) {
        // Row by row numbering: in the 7 x 5 grid piece 16 lies in row 16 / 7 = 2, column 16 % 7 =
        // 2.
        const std::int32_t row = i / grid.nx, column = i % grid.nx;
        const auto& e = piece(i).edges;
        // The flags follow the order of the side indices, left, top, right, bottom, because the
        // loop uses one index for both arrays.
        const bool border[4] = {column == 0, row == 0, column == grid.nx - 1, row == grid.ny - 1};
        for (int side = 0; side < 4; ++side) {
            const bool cut = magnitude(e[side]) >= 1 && magnitude(e[side]) <= 19;
            EXPECT_TRUE(border[side] ? e[side] == 0 : cut)
                << "piece " << i << " side " << side << " code " << int(e[side]);
        }
        // Looking back to the left and upwards visits each shared side once, from the piece with
        // the higher number.
        if (column > 0) {
            EXPECT_EQ(e[sideLeft], -piece(i - 1).edges[sideRight]) << i;
        }
        if (row > 0) {
            EXPECT_EQ(e[sideTop], -piece(i - grid.nx).edges[sideBottom]) << i;
        }
        EXPECT_LT(piece(i).rotation, 4);
    }
}

// 2 x 3 and 3 x 2 are both here so that swapped rows and columns would show.
INSTANTIATE_TEST_SUITE_P(Grids, GenerationGridTest,
                         ::testing::Values(GridCase{2, 3, 1}, GridCase{3, 2, 2}, GridCase{7, 5, 3},
                                           GridCase{13, 11, someSecond}, GridCase{100, 50, 5}));

// The codes are drawn sign first, then shape; per piece bottom, right,
// rotation, each only when the piece has that side to cut.
TEST_F(GenerationTest, DrawsTheRandomValuesInTheirFixedOrder) {
    generate(3, 3);
    // A second source with the same seed replays the generator's draws. One draw too many or too
    // few would shift all the values after it.
    RandomSource random;
    seedRandom(random, someSecond);
    // The sign is drawn in a statement of its own, since the operands of one product have no fixed
    // order of evaluation. Draws of 0 and 6 give -1 * 7 = -7.
    auto code = [&] {
        const std::int32_t sign = 2 * randomBelow(random, 2) - 1;
        return sign * (randomBelow(random, 19) + 1);
    };
    for (std::int32_t i = 0; i < 9; ++i) {
        const std::int32_t row = i / 3, column = i % 3;
        if (row < 2) {
            EXPECT_EQ(piece(i).edges[sideBottom], code()) << "bottom of " << i;
        }
        if (column < 2) {
            EXPECT_EQ(piece(i).edges[sideRight], code()) << "right of " << i;
        }
        EXPECT_EQ(piece(i).rotation, randomBelow(random, 4)) << "rotation of " << i;
    }
}

TEST_F(GenerationTest, EveryPieceStartsAsAFreshPieceInTheMainContainer) {
    // Piece 7 lies within the 12 pieces generated next, so each of these leftovers has to be
    // overwritten.
    model().pieces[7].links = {3, 4, 5, 6};
    model().pieces[7].selected = 1;
    model().pieces[7].x = 300;
    model().pieces[7].coverCount = 2;
    model().pieces[7].cacheComplete = 1;
    model().pieces[7].cachedRect = {1, 2, 3, 4};
    model().pieces[7].place = placeMainTable;
    generate(4, 3);
    for (std::int32_t i = 0; i < 12; ++i) {
        const PieceRecord& p = piece(i);
        EXPECT_EQ(p.links, (std::array<std::int16_t, 4>{-1, -1, -1, -1})) << i;
        EXPECT_EQ(p.x, 0);
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.coverCount, 0);
        EXPECT_EQ(p.cacheComplete, 0);
        EXPECT_EQ(p.cachedRect, Rect{});
        EXPECT_EQ(p.selected, 0);
        EXPECT_EQ(p.place, placeMainContainer);
    }
}

TEST_F(GenerationTest, AHundredByFiftyPutsAllFiveThousandPiecesIntoTheMainContainer) {
    generate(100, 50, 8);
    EXPECT_EQ(model().total, 5000);
    const Container& container = mainContainer();
    EXPECT_EQ(container.count, 5000);
    std::vector<PieceIndex> inOrder(5000);
    std::iota(inOrder.begin(), inOrder.end(), PieceIndex(0));
    EXPECT_EQ(container.members.values, inOrder);
    std::vector<std::int32_t> browsed = container.browseOrder;
    // members stays in index order while browseOrder is shuffled. Sorting a copy and getting 0 to
    // 4999 back proves that no piece is missing or listed twice.
    EXPECT_NE(browsed, std::vector<std::int32_t>(inOrder.begin(), inOrder.end())) << "not shuffled";
    std::sort(browsed.begin(), browsed.end());
    EXPECT_EQ(browsed, std::vector<std::int32_t>(inOrder.begin(), inOrder.end()));
    EXPECT_EQ(container.cursor, 0);
    for (std::int32_t i = 0; i < 5000; ++i)
        ASSERT_EQ(piece(i).place, placeMainContainer) << i;
}

// A snapshot by value, so generating again cannot change it. The defaulted == also supplies the !=
// that EXPECT_NE needs.
struct Cut {
    std::vector<std::array<std::int8_t, 4>> edges;
    std::vector<std::uint8_t> rotations;
    std::vector<std::int32_t> browseOrder;
    friend bool operator==(const Cut&, const Cut&) = default;
};

class GenerationSeedTest : public GenerationTest {
  protected:
    Cut cutAt(std::time_t second) {
        // One test cuts several times in the same running program, so the containers are reset
        // before each generation.
        app().form5->ResetContainers();
        generate(9, 7, 15, second);
        Cut cut;
        for (std::int32_t i = 0; i < model().total; ++i) {
            cut.edges.push_back(piece(i).edges);
            cut.rotations.push_back(piece(i).rotation);
        }
        cut.browseOrder = mainContainer().browseOrder;
        return cut;
    }
};

TEST_F(GenerationSeedTest, TheSameSecondCutsTheSamePuzzleAndAnotherSecondAnother) {
    const Cut first = cutAt(someSecond);
    EXPECT_EQ(cutAt(someSecond), first);
    EXPECT_NE(cutAt(someSecond + 1), first);
}

TEST_F(GenerationTest, TablesAreEmptyTitledAndAtLeastAsLargeAsTheScreen) {
    const QSize screen = QApplication::primaryScreen()->geometry().size();
    generate(3, 2);
    for (TableWindow* table :
         {static_cast<TableWindow*>(app().form2), static_cast<TableWindow*>(app().form3)}) {
        // At unit 15 a piece takes 6 x 15 = 90 pixels, so 3 x 2 pieces need 270 x 180 and the
        // larger screen decides.
        EXPECT_EQ(table->extentWidth, screen.width());
        EXPECT_EQ(table->extentHeight, screen.height());
        EXPECT_EQ(table->tablePieceCount, 0);
    }
    EXPECT_EQ(app().form2->windowTitle(), "Puzzle: 6 pezzi (3 X 2) - Tavolo: vuoto");
    EXPECT_EQ(app().form3->windowTitle(), "Puzzle: 6 pezzi (3 X 2) - Tavolo d'appoggio: vuoto");
    EXPECT_EQ(app().form2->readyForPress, 1);
    EXPECT_EQ(app().form3->readyForPress, 0);
}

// 2500 pieces of 6u = 120 pixels side by side are 300000 pixels, far more
// than a 16-bit extent holds: the table keeps them whole.
TEST_F(GenerationTest, ALongPuzzleGetsTheExtentOfItsPiecesSideBySide) {
    const QSize screen = QApplication::primaryScreen()->geometry().size();
    generate(2500, 2, 20);
    for (TableWindow* table :
         {static_cast<TableWindow*>(app().form2), static_cast<TableWindow*>(app().form3)}) {
        EXPECT_EQ(table->extentWidth, 300000);
        // Two rows of 120 pixels need 240, so the height is the screen's unless that is smaller.
        EXPECT_EQ(table->extentHeight, std::max(240, screen.height()));
    }
}

TEST_F(GenerationTest, ANewPuzzleStartsUnsavedWithDefaultLooksAndARunningClock) {
    // Each value differs from the one expected after generation, so a setting that is left alone
    // fails its check.
    model().puzzleFilePath = "/tmp/old.pzl";
    model().invertedColours = 0;
    model().screening = 0;
    model().screeningColour = 0x123456;
    model().elapsedBase = 99;
    generate(2, 2, 10);
    EXPECT_TRUE(model().puzzleFilePath.empty());
    EXPECT_EQ(model().invertedColours, 1);
    EXPECT_EQ(model().screening, 1);
    EXPECT_EQ(model().screeningColour, clWhite);
    EXPECT_EQ(model().elapsedBase, 0);
    EXPECT_EQ(app().form8->running, 1);
    // Unit 10 gives a box of 6 x 10 = 60 pixels, with right and bottom exclusive.
    EXPECT_EQ(model().pieceBox, (Rect{0, 0, 60, 60}));
    ASSERT_TRUE(model().pieceImage);
    EXPECT_EQ(model().pieceImage->width(), 60);
    EXPECT_EQ(model().pieceImage->pixelFormat(), displayPixelFormat);
    EXPECT_TRUE(model().rotationWork && model().tableWork1 && model().tableWork2);
    EXPECT_EQ(app().form8->panelText(0), QString());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace tasselio
