// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The search without its window: the sides as seen in each rotation, the
// zones of the enlarged piece, the shape and colour tests, which pieces are
// found, and the gathering of found and selected pieces into the target.
#include "ContainerFixture.h"

#include "containers/PieceSearch.h"
#include "model/PuzzleModel.h"
#include "rules/Join.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace tasselio {
namespace {

using Codes = std::array<std::int8_t, 4>;
using Links = std::array<std::int16_t, 4>;
constexpr Links unlinked{-1, -1, -1, -1};

PieceRecord pieceWith(Codes edges, std::uint8_t rotation, Links links = unlinked) {
    PieceRecord piece;
    piece.edges = edges;
    piece.rotation = rotation;
    piece.links = links;
    return piece;
}

struct SidesCase {
    Codes edges;
    std::uint8_t rotation;
    Links links;
    std::array<std::int32_t, 4> shown; // left, top, right, bottom on screen
    std::array<bool, 4> free;
};

TEST(PieceSearchSides, ScreenSidesFollowTheRotationAndTheLinks) {
    const SidesCase cases[] = {
        {{0, 0, 5, -3}, 0, unlinked, {0, 0, 5, -3}, {false, false, true, true}},
        // A quarter turn: the piece's own top is on the right, its right at the bottom.
        {{0, 0, 5, -3}, 1, unlinked, {-3, 0, 0, 5}, {true, false, false, true}},
        {{0, 0, 5, -3}, 2, unlinked, {5, -3, 0, 0}, {true, true, false, false}},
        {{0, 0, 5, -3}, 3, unlinked, {0, 5, -3, 0}, {false, true, true, false}},
        // Links are kept per screen side: a joined neighbour on the right.
        {{0, 0, 5, -3}, 0, {-1, -1, 7, -1}, {0, 0, 5, -3}, {false, false, false, true}},
        {{0, 0, 5, -3}, 1, {3, -1, -1, -1}, {-3, 0, 0, 5}, {false, false, false, true}},
    };
    for (const SidesCase& c : cases) {
        const PieceRecord piece = pieceWith(c.edges, c.rotation, c.links);
        for (std::int32_t q = 0; q < 4; ++q) {
            EXPECT_EQ(shownCode(piece, Side(q)), c.shown[q])
                << "rotation " << int(c.rotation) << " side " << q;
            EXPECT_EQ(sideIsFree(piece, q), c.free[q])
                << "rotation " << int(c.rotation) << " side " << q;
        }
        EXPECT_TRUE(hasFreeSide(piece));
    }
}

TEST(PieceSearchSides, APieceWhoseOpenSidesAreAllJoinedHasNoFreeSide) {
    EXPECT_FALSE(hasFreeSide(pieceWith({0, 0, 5, -3}, 0, {-1, -1, 4, 9})));
    EXPECT_FALSE(hasFreeSide(pieceWith({0, 0, 0, 0}, 2)));
    EXPECT_TRUE(hasFreeSide(pieceWith({0, 0, 5, -3}, 0, {-1, -1, 4, -1})));
}

struct ZoneCase {
    std::int16_t sizeUnit;
    Codes edges; // rotation 0, no links
    std::int32_t x, y;
    std::int32_t side;
    Rect rect;
};

// Image1 is 99 pixels wide, so u·s is 16.5 whatever the piece size and the
// box's centre is 49.5: pixel 49 straddles both middle lines.
TEST(PieceSearchZones, EveryPixelNamesTheFreeSideItLiesNearest) {
    constexpr Codes open{1, 2, 3, 4};
    constexpr Rect bottom{0, 66, 99, 99}, top{0, 0, 99, 33}, right{66, 0, 99, 99},
        left{0, 0, 33, 99};
    const ZoneCase cases[] = {
        // The outer band of each side.
        {8, open, 50, 97, sideBottom, bottom},
        {8, open, 50, 1, sideTop, top},
        {8, open, 97, 50, sideRight, right},
        {8, open, 1, 50, sideLeft, left},
        // Well inside, toward a side.
        {8, open, 50, 82, sideBottom, bottom},
        {8, open, 50, 17, sideTop, top},
        {8, open, 60, 45, sideRight, right},
        {8, open, 35, 55, sideLeft, left},
        // The middle lines: across they part top from bottom, down left from right.
        {8, open, 49, 30, sideTop, top},
        {8, open, 49, 70, sideBottom, bottom},
        {8, open, 30, 49, sideLeft, left},
        {8, open, 70, 49, sideRight, right},
        // The middle lies on both diagonals: bottom comes first.
        {8, open, 49, 49, sideBottom, bottom},
        {8, open, 50, 50, sideBottom, bottom}, // right or bottom
        {8, open, 48, 48, sideTop, top},       // top or left
        // Corners: the nearer edge, and on a diagonal bottom, top, right, left.
        {8, open, 95, 80, sideRight, right},
        {8, open, 80, 95, sideBottom, bottom},
        {8, open, 3, 20, sideLeft, left},
        {8, open, 20, 3, sideTop, top},
        {8, open, 90, 90, sideBottom, bottom},
        {8, open, 5, 5, sideTop, top},
        {8, open, 95, 3, sideTop, top},
        {8, open, 3, 95, sideBottom, bottom},
        // A side that is not free names nothing, except on a diagonal it
        // shares with a free one.
        {8, {1, 2, 3, 0}, 50, 90, -1, {}},
        {8, {1, 2, 3, 0}, 90, 90, sideRight, right},
        {8, {1, 2, 3, 0}, 50, 50, sideRight, right},
        {8, {0, 0, 3, 4}, 5, 5, -1, {}},
        {8, {0, 0, 3, 4}, 30, 49, -1, {}},
        {8, {0, 0, 3, 4}, 49, 30, -1, {}},
        // Other piece sizes scale the rectangles to the same 99 pixels.
        {20, open, 50, 83, sideBottom, bottom},
        {20, open, 83, 50, sideRight, right},
        {13, open, 16, 50, sideLeft, left},
    };
    for (const ZoneCase& c : cases) {
        const PieceRecord piece = pieceWith(c.edges, 0);
        const float scale = 99.0f / float(6 * c.sizeUnit);
        const SideZone zone = sideZoneAt(piece, c.sizeUnit, scale, c.x, c.y);
        EXPECT_EQ(zone.side, c.side) << "u " << c.sizeUnit << " at " << c.x << ", " << c.y;
        if (c.side >= 0) {
            EXPECT_EQ(zone.rect, c.rect) << "u " << c.sizeUnit;
        }
    }
}

TEST(PieceSearchZones, AJoinedSideHasNoZoneInAnyRotation) {
    // Turned once, the screen's bottom shows the piece's own right side (+5);
    // its link is kept for the screen side.
    const PieceRecord free = pieceWith({0, 0, 5, -3}, 1);
    EXPECT_EQ(sideZoneAt(free, 8, 99.0f / 48, 50, 90).side, sideBottom);
    EXPECT_EQ(sideZoneAt(free, 8, 99.0f / 48, 90, 50).side, -1); // own top: flat
    const PieceRecord joined = pieceWith({0, 0, 5, -3}, 1, {-1, -1, -1, 6});
    EXPECT_EQ(sideZoneAt(joined, 8, 99.0f / 48, 50, 90).side, -1);
}

TEST(PieceSearchTests, TheShapeTestLooksForTheCounterpartOnAnySide) {
    struct Case {
        Codes edges;
        std::uint8_t rotation;
        std::int32_t sideCode;
        bool passes;
    };
    const Case cases[] = {
        {{-5, 0, 0, 0}, 0, -5, true}, {{0, 0, 0, -5}, 3, -5, true}, {{0, 5, 2, 0}, 0, -5, false},
        {{3, 4, -2, 1}, 1, -2, true}, {{3, 4, -2, 1}, 1, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passesShapeTest(pieceWith(c.edges, c.rotation), c.sideCode), c.passes)
            << "code " << c.sideCode;
}

// A 3 x 2 puzzle of 32-pixel pieces on a black picture.
class ColourTest : public ::testing::Test {
  protected:
    ColourTest() {
        model->setPieceSizeUnit(8);
        model->nx = 3;
        model->ny = 2;
        model->total = 6;
        model->puzzlePicture = std::make_unique<Bitmap>(96, 64);
        fillPicture(clBlack);
    }
    void fillPicture(Colour colour) {
        for (std::int32_t y = 0; y < 64; ++y)
            for (std::int32_t x = 0; x < 96; ++x)
                model->puzzlePicture->setPixel(x, y, colour);
    }
    bool passes(std::int32_t p, Colour colour, std::int32_t tolerance) {
        return passesColourTest(*model, p, colour, tolerance);
    }
    std::unique_ptr<PuzzleModel> model = std::make_unique<PuzzleModel>();
};

TEST_F(ColourTest, EachChannelMustLieWithinTheTolerance) {
    struct Case {
        Colour pixel;
        bool passes;
    };
    const Case cases[] = {
        {rgb(106, 144, 200), true},  {rgb(94, 156, 194), true},   {rgb(107, 150, 200), false},
        {rgb(100, 143, 200), false}, {rgb(100, 150, 207), false}, {rgb(100, 150, 200), true},
    };
    for (const Case& c : cases) {
        model->puzzlePicture->setPixel(40, 10, c.pixel); // inside piece 1
        EXPECT_EQ(passes(1, rgb(100, 150, 200), 6), c.passes)
            << std::hex << c.pixel; // red in the low byte
    }
}

TEST_F(ColourTest, OnlyThePiecesOwnBodySquareCounts) {
    const Colour sought = rgb(10, 200, 30);
    // Piece 4 (row 1, column 1) covers x 32..63, y 32..63.
    const struct {
        std::int32_t x, y;
        bool passes;
    } cases[] = {{32, 32, true},  {63, 63, true},  {31, 40, false},
                 {64, 40, false}, {40, 31, false}, {40, 63, true}};
    for (const auto& c : cases) {
        fillPicture(clBlack);
        model->puzzlePicture->setPixel(c.x, c.y, sought);
        EXPECT_EQ(passes(4, sought, 6), c.passes) << c.x << ", " << c.y;
    }
    // The last piece reads the picture's last pixel and nothing beyond it.
    fillPicture(clBlack);
    model->puzzlePicture->setPixel(95, 63, sought);
    EXPECT_TRUE(passes(5, sought, 6));
    EXPECT_FALSE(passes(2, sought, 6));
}

TEST_F(ColourTest, FindingSkipsTheModelPieceAndJoinedPieces) {
    const Colour sought = rgb(250, 10, 10);
    fillPicture(sought);
    for (std::int32_t p = 0; p < 6; ++p)
        model->pieces[p].edges = {0, 0, std::int8_t(p % 2 == 0 ? -5 : 4), 0};
    model->pieces[3].links[sideTop] = 0;
    model->pieces[0].links[sideBottom] = 3;
    const SearchCriteria colourOnly{0, std::int32_t(sought), 12};
    EXPECT_EQ(findPieces(*model, 1, colourOnly), (std::vector<std::int32_t>{2, 4, 5}));
    const SearchCriteria shapeOnly{-5, noSearchColour, 12};
    EXPECT_EQ(findPieces(*model, 2, shapeOnly), (std::vector<std::int32_t>{4}));
    // Both: the colour is only looked for among the right shapes.
    fillPicture(clBlack);
    model->puzzlePicture->setPixel(10, 40, sought); // piece 3, joined
    model->puzzlePicture->setPixel(40, 40, sought); // piece 4
    model->puzzlePicture->setPixel(70, 40, sought); // piece 5, wrong shape
    EXPECT_EQ(findPieces(*model, 1, {-5, std::int32_t(sought), 6}), (std::vector<std::int32_t>{4}));
    EXPECT_EQ(findPieces(*model, 1, {0, noSearchColour, 6}), std::vector<std::int32_t>{});
}

// The gathering, on a started program with a 4 x 4 puzzle.
class GatheringTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        makePuzzle(4, 4);
        click(form5().ToolButton13); // container 1
        click(form5().ToolButton13); // container 2
    }
    // Takes p out of the main container and lays it on table.
    void lay(TableWindow& table, std::int32_t p, std::int32_t x) {
        piece(p).x = x;
        piece(p).y = 30;
        table.PlacePieceOnTable(p, false, false);
        listRemove(container(0).members, PieceIndex(p));
        --container(0).count;
        form5().RebuildBrowseOrder(0);
    }
    void selectOnTable(TableWindow& table, std::int32_t p) {
        piece(p).selected = 1;
        listAppend(table.selectionList, PieceIndex(p));
        ++table.selectedCount;
    }
    // Moves p from the main container into container k.
    void putInContainer(std::int32_t k, std::int32_t p) {
        listRemove(container(0).members, PieceIndex(p));
        --container(0).count;
        form5().AddToContainer(k, p);
        form5().RebuildBrowseOrder(0);
        form5().RebuildBrowseOrder(k);
    }
};

TEST_F(GatheringTest, FoundPiecesComeFromEveryPlaceInEntryOrder) {
    lay(mainTable(), 5, 10);
    lay(mainTable(), 6, 100);
    lay(supportTable(), 7, 10);
    putInContainer(2, 9);
    putInContainer(1, 12); // already in the target
    gatherIntoContainer(app(), {3, 5, 7, 9, 11}, 1);
    // The main table's pieces first, then the support table's, then the
    // containers' in container order and browse order.
    EXPECT_EQ(members(1), (std::vector<std::int32_t>{12, 5, 7, 3, 11, 9}));
    EXPECT_EQ(container(1).browseOrder, (std::vector<std::int32_t>{12, 5, 7, 3, 11, 9}));
    EXPECT_EQ(container(1).count, 6);
    for (std::int32_t p : {3, 5, 7, 9, 11, 12}) {
        EXPECT_EQ(piece(p).place, 3) << p;
        EXPECT_EQ(piece(p).selected, 0) << p;
    }
    EXPECT_EQ(container(0).count, 16 - 7);
    EXPECT_EQ(std::int32_t(container(0).browseOrder.size()), 16 - 7);
    EXPECT_EQ(container(2).count, 0);
    EXPECT_TRUE(container(2).browseOrder.empty());
    EXPECT_EQ(mainTable().tablePieces.values, (std::vector<PieceIndex>{6}));
    EXPECT_EQ(mainTable().tablePieceCount, 1);
    EXPECT_EQ(supportTable().tablePieceCount, 0);
    EXPECT_EQ(supportTable().windowTitle(),
              QString::fromUtf8("Puzzle: 16 pezzi (4 X 4) - Tavolo d'appoggio: vuoto"));
}

TEST_F(GatheringTest, AFoundPieceAlreadySelectedMovesOnce) {
    lay(mainTable(), 5, 10);
    lay(mainTable(), 6, 100);
    selectOnTable(mainTable(), 5);
    gatherIntoContainer(app(), {5, 6}, 2);
    EXPECT_EQ(members(2), (std::vector<std::int32_t>{5, 6}));
    EXPECT_EQ(container(2).count, 2);
    EXPECT_EQ(mainTable().tablePieceCount, 0);
    EXPECT_EQ(mainTable().selectedCount, 0);
}

// Nothing found: what was selected before still moves, on either table and
// in every other container; the target's own selected pieces stay and are
// deselected.
TEST_F(GatheringTest, EarlierSelectionsMoveWithNothingFound) {
    lay(mainTable(), 5, 10);
    lay(supportTable(), 7, 10);
    lay(supportTable(), 8, 100);
    selectOnTable(supportTable(), 8);
    putInContainer(2, 9);
    putInContainer(2, 10);
    putInContainer(1, 12);
    piece(1).selected = 1;  // main container
    piece(10).selected = 1; // container 2
    piece(12).selected = 1; // the target
    gatherIntoContainer(app(), {}, 1);
    EXPECT_EQ(members(1), (std::vector<std::int32_t>{12, 8, 1, 10}));
    EXPECT_EQ(members(2), std::vector<std::int32_t>{9});
    EXPECT_EQ(container(2).count, 1);
    EXPECT_EQ(supportTable().tablePieces.values, (std::vector<PieceIndex>{7}));
    EXPECT_EQ(piece(5).place, placeMainTable);
    for (std::int32_t p : {12, 8, 1, 10})
        EXPECT_EQ(piece(p).selected, 0) << p;
}

} // namespace
} // namespace tasselio
