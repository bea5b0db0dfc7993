// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Outlines of neighbouring pieces, laid 4u apart, cover the space between them
// exactly once at every piece size and with both shrinking rules, also where
// four pieces meet at a corner; the body, border and rotation rules of a single
// mask; and the rules the template pictures themselves keep.
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "render/EdgeTemplates.h"
#include "render/PieceMask.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace tasselio {
namespace {

using Edges = std::array<std::int8_t, 4>; // stored order: left, top, right, bottom
// Screen order of shownEdges: right, top, left, bottom.
enum Shown { shownRight, shownTop, shownLeft, shownBottom };

constexpr std::array<std::int16_t, 13> sizeUnits = {8,  9,  10, 11, 12, 13, 14,
                                                    15, 16, 17, 18, 19, 20};
constexpr std::array<StretchMode, 2> stretchModes = {StretchMode::BlackOnWhite,
                                                     StretchMode::ColorOnColor};

std::unique_ptr<PuzzleModel> makeMaskModel(std::int16_t u, StretchMode mode) {
    auto m = std::make_unique<PuzzleModel>();
    TemplateFailure failure;
    EXPECT_TRUE(loadEdgeTemplates(*m, &failure)) << failure.picture << ": " << failure.reason;
    m->setPieceSizeUnit(u);
    m->pieceMask.canvas.stretchMode = mode;
    return m;
}

bool isBlack(const Bitmap& b, int x, int y) {
    return b.row(y)[x] == blackPixel;
}

// A little puzzle laid out as solved: piece (column c, row r) has its box at
// (4u c, 4u r). Every piece carries its stored edges and rotation.
struct Block {
    int columns = 0, rows = 0;
    std::vector<Edges> edges;
    std::vector<std::uint8_t> rotations;

    Block(int c, int r) : columns(c), rows(r), edges(c * r), rotations(c * r, 0) {}
    int at(int c, int r) const { return r * columns + c; }
};

// Lays the masks of every piece of the block on a board and returns a
// description of the pixels not covered exactly once inside the puzzle, or not
// left empty outside it; empty when the pieces fit.
std::string coverageFault(PuzzleModel& m, const Block& block) {
    const int u = m.sizeUnit, w = 4 * u * block.columns + 2 * u, h = 4 * u * block.rows + 2 * u;
    std::vector<std::uint8_t> count(std::size_t(w) * h, 0);
    for (int r = 0; r < block.rows; ++r)
        for (int c = 0; c < block.columns; ++c) {
            const int i = block.at(c, r);
            buildMaskForEdges(m, block.edges[i], block.rotations[i]);
            for (int y = 0; y < 6 * u; ++y)
                for (int x = 0; x < 6 * u; ++x)
                    if (isBlack(m.pieceMask, x, y)) ++count[(4 * u * r + y) * w + 4 * u * c + x];
        }
    const Rect puzzle{u, u, w - u, h - u};
    int wrong = 0;
    std::string first;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int expected = puzzle.contains(x, y) ? 1 : 0;
            const int got = count[std::size_t(y) * w + x];
            if (got == expected) continue;
            if (wrong++ == 0)
                first = std::string("(") + std::to_string(x) + ", " + std::to_string(y) +
                        ") covered " + std::to_string(got) + " times";
        }
    return wrong ? std::to_string(wrong) + " pixels wrong, first " + first : std::string();
}

std::string codes(const Block& b) {
    std::string s;
    for (std::size_t i = 0; i < b.edges.size(); ++i) {
        s += "[";
        for (int e : b.edges[i])
            s += std::to_string(e) + " ";
        s += std::string("r") + std::to_string(b.rotations[i]) + "] ";
    }
    return s;
}

// Stored edges that, under the rotation, show the given codes (screen order).
Edges storedForShown(const std::array<std::int8_t, 4>& shown, std::uint8_t rotation) {
    const auto where = shownEdges({0, 1, 2, 3}, rotation); // stored side shown at each place
    Edges stored{};
    for (int place = 0; place < 4; ++place)
        stored[where[place]] = shown[place];
    return stored;
}

// Screen codes of every piece of a solved block: zero on the border, and the
// two pieces of each inner side holding c and -c.
struct ShownGrid {
    int columns, rows;
    std::vector<std::array<std::int8_t, 4>> shown;
    ShownGrid(int c, int r) : columns(c), rows(r), shown(c * r) {}
    void setVertical(int c, int r, std::int8_t code) { // between (c, r) and (c + 1, r)
        shown[r * columns + c][shownRight] = code;
        shown[r * columns + c + 1][shownLeft] = std::int8_t(-code);
    }
    void setHorizontal(int c, int r, std::int8_t code) { // between (c, r) and (c, r + 1)
        shown[r * columns + c][shownBottom] = code;
        shown[(r + 1) * columns + c][shownTop] = std::int8_t(-code);
    }
    Block withRotations(const std::vector<std::uint8_t>& rotations) const {
        Block b(columns, rows);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            b.rotations[i] = rotations[i];
            b.edges[i] = storedForShown(shown[i], rotations[i]);
        }
        return b;
    }
};

std::vector<std::int8_t> allCodes() {
    std::vector<std::int8_t> v;
    for (int k = 1; k <= edgeShapeCount; ++k) {
        v.push_back(std::int8_t(k));
        v.push_back(std::int8_t(-k));
    }
    return v;
}

class MaskFit : public ::testing::TestWithParam<std::tuple<std::int16_t, StretchMode>> {
  protected:
    std::unique_ptr<PuzzleModel> m =
        makeMaskModel(std::get<0>(GetParam()), std::get<1>(GetParam()));
};

TEST_P(MaskFit, FacingSidesOfEveryShapeFillTheirStripOnce) {
    for (std::int8_t code : allCodes()) {
        ShownGrid across(2, 1), down(1, 2);
        across.setVertical(0, 0, code);
        down.setHorizontal(0, 0, code);
        const Block side = across.withRotations({0, 0}), below = down.withRotations({0, 0});
        EXPECT_EQ(coverageFault(*m, side), "") << "side by side, code " << int(code);
        EXPECT_EQ(coverageFault(*m, below), "") << "one below the other, code " << int(code);
    }
}

// At a corner each quarter of the square around the meeting point is reached by
// the ends of one vertical and one horizontal side; two passes over every pair
// of codes put every pair at every quarter.
TEST_P(MaskFit, FourPiecesMeetAtACornerWithEveryPairOfCodes) {
    const auto all = allCodes();
    for (bool swapped : {false, true})
        for (std::int8_t a : all)
            for (std::int8_t b : all) {
                ShownGrid g(2, 2);
                g.setVertical(0, 0, a);
                g.setVertical(0, 1, b);
                g.setHorizontal(0, 0, swapped ? a : b);
                g.setHorizontal(1, 0, swapped ? b : a);
                const Block block = g.withRotations({0, 0, 0, 0});
                const std::string fault = coverageFault(*m, block);
                ASSERT_EQ(fault, "") << codes(block);
            }
}

// Small solved puzzles with random shapes: every shape is used in every run of
// nineteen sides, and the pieces lie turned at random with stored edges that
// show the intended codes.
void checkRandomPuzzles(PuzzleModel& m, bool turned) {
    std::mt19937 random(20240611u + m.sizeUnit);
    std::vector<std::int8_t> shapes;
    auto nextCode = [&] {
        if (shapes.empty()) {
            for (int k = 1; k <= edgeShapeCount; ++k)
                shapes.push_back(std::int8_t(k));
            std::shuffle(shapes.begin(), shapes.end(), random);
        }
        const std::int8_t k = shapes.back();
        shapes.pop_back();
        return random() % 2 ? k : std::int8_t(-k);
    };
    for (int run = 0; run < 12; ++run) {
        ShownGrid g(4, 4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                if (c < 3) g.setVertical(c, r, nextCode());
                if (r < 3) g.setHorizontal(c, r, nextCode());
            }
        std::vector<std::uint8_t> rotations(16, 0);
        if (turned)
            for (auto& r : rotations)
                r = std::uint8_t(random() % 4);
        const Block block = g.withRotations(rotations);
        const std::string fault = coverageFault(m, block);
        ASSERT_EQ(fault, "") << codes(block);
    }
}

TEST_P(MaskFit, SolvedPuzzleCoversItsAreaOnce) {
    checkRandomPuzzles(*m, false);
}

TEST_P(MaskFit, SolvedPuzzleOfTurnedPiecesCoversItsAreaOnce) {
    checkRandomPuzzles(*m, true);
}

TEST_P(MaskFit, BorderPieceIsThePlainBodySquare) {
    const int u = m->sizeUnit;
    buildMaskForEdges(*m, {0, 0, 0, 0}, 0);
    ASSERT_EQ(m->pieceMask.width(), 6 * u);
    ASSERT_EQ(m->pieceMask.height(), 6 * u);
    const Rect body{u, u, 5 * u, 5 * u};
    int wrong = 0;
    for (int y = 0; y < 6 * u; ++y)
        for (int x = 0; x < 6 * u; ++x)
            wrong += isBlack(m->pieceMask, x, y) != body.contains(x, y);
    EXPECT_EQ(wrong, 0);
}

std::string caseName(const ::testing::TestParamInfo<MaskFit::ParamType>& info) {
    const bool blackOnWhite = std::get<1>(info.param) == StretchMode::BlackOnWhite;
    return "size" + std::to_string(4 * std::get<0>(info.param)) +
           (blackOnWhite ? "_BlackOnWhite" : "_ColorOnColor");
}

INSTANTIATE_TEST_SUITE_P(AllSizes, MaskFit,
                         ::testing::Combine(::testing::ValuesIn(sizeUnits),
                                            ::testing::ValuesIn(stretchModes)),
                         caseName);

bool anyBlack(const Bitmap& b, const Rect& r) {
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (isBlack(b, x, y)) return true;
    return false;
}

TEST(PieceMask, CornersOfTheSmallestBoxStayWhiteWhateverTheCodes) {
    for (StretchMode mode : stretchModes) {
        auto m = makeMaskModel(8, mode);
        for (std::int8_t code : allCodes()) {
            buildMaskForEdges(*m, {code, std::int8_t(-code), code, std::int8_t(-code)}, 1);
            for (const Rect& corner :
                 {Rect{0, 0, 8, 8}, Rect{40, 0, 48, 8}, Rect{0, 40, 8, 48}, Rect{40, 40, 48, 48}})
                EXPECT_FALSE(anyBlack(m->pieceMask, corner)) << "code " << int(code);
        }
    }
}

TEST(PieceMask, RotationMovesTheTopTabClockwise) {
    const int u = 15;
    auto m = makeMaskModel(u, StretchMode::BlackOnWhite);
    // Tab margins in the order top, right, bottom, left: a quarter turn apart.
    const std::array<Rect, 4> margins = {Rect{u, 0, 5 * u, u}, Rect{5 * u, u, 6 * u, 5 * u},
                                         Rect{u, 5 * u, 5 * u, 6 * u}, Rect{0, u, u, 5 * u}};
    for (std::uint8_t rotation = 0; rotation < 4; ++rotation) {
        buildMaskForEdges(*m, {0, 3, 0, 0}, rotation);
        for (int margin = 0; margin < 4; ++margin)
            EXPECT_EQ(anyBlack(m->pieceMask, margins[margin]), margin == rotation)
                << "rotation " << int(rotation) << ", margin " << margin;
    }
}

// The rules of the pictures themselves, at full size (cells 40 x 80).
class EdgeTemplatePictures : public ::testing::Test {
  protected:
    std::unique_ptr<PuzzleModel> m = makeMaskModel(20, StretchMode::BlackOnWhite);
    bool cellBlack(int k, int x, int y) const {
        const Rect c = verticalCell(k);
        return isBlack(m->verticalEdgeTemplates, c.left + x, c.top + y);
    }
    // Leftmost white and rightmost black column of a cell row.
    std::pair<int, int> rowExtent(int k, int y) const {
        int firstWhite = templateCellAcross, lastBlack = -1;
        for (int x = 0; x < templateCellAcross; ++x) {
            if (cellBlack(k, x, y))
                lastBlack = x;
            else
                firstWhite = std::min(firstWhite, x);
        }
        return {firstWhite, lastBlack};
    }
};

TEST_F(EdgeTemplatePictures, BodyIsBlackButItsCorners) {
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            const bool corner = (x < 20 || x >= 100) && (y < 20 || y >= 100);
            ASSERT_EQ(isBlack(m->bodyTemplate, x, y), !corner) << x << ", " << y;
        }
}

TEST_F(EdgeTemplatePictures, HorizontalSheetIsTheVerticalOneTurnedClockwise) {
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(m->horizontalEdgeTemplates.row(y)[x],
                      m->verticalEdgeTemplates.row(319 - x)[y])
                << x << ", " << y;
}

TEST_F(EdgeTemplatePictures, EveryCellEndsStraightAndSwingsLittleNearItsEnds) {
    for (int k = 0; k <= edgeShapeCount; ++k)
        for (int y = 0; y < templateCellAlong; ++y) {
            EXPECT_TRUE(cellBlack(k, 0, y)) << "cell " << k << " row " << y;
            const auto [firstWhite, lastBlack] = rowExtent(k, y);
            const int fromEnd = std::min(y, templateCellAlong - 1 - y);
            if (k == 0 || fromEnd < 6) {
                EXPECT_EQ(firstWhite, 20) << "cell " << k << " row " << y;
                EXPECT_EQ(lastBlack, 19) << "cell " << k << " row " << y;
            } else if (fromEnd < 20) {
                EXPECT_GE(firstWhite, 16) << "cell " << k << " row " << y;
                EXPECT_LE(lastBlack, 23) << "cell " << k << " row " << y;
            }
        }
}

// Fourteen shapes carry a head in the neighbour's half, two in the piece's own
// half, and three are waves.
TEST_F(EdgeTemplatePictures, TabsReachFarOnlyInTheMiddleOfTheSide) {
    constexpr std::array<int, 2> pieceHalfTabs = {7, 8};
    constexpr std::array<int, 3> waves = {2, 12, 14};
    for (int k = 1; k <= edgeShapeCount; ++k) {
        const bool inPiece = std::ranges::count(pieceHalfTabs, k) > 0;
        const bool wave = std::ranges::count(waves, k) > 0;
        int farthestBlack = 0, nearestWhite = templateCellAcross;
        for (int y = 0; y < templateCellAlong; ++y) {
            const auto [firstWhite, lastBlack] = rowExtent(k, y);
            farthestBlack = std::max(farthestBlack, lastBlack);
            nearestWhite = std::min(nearestWhite, firstWhite);
            if (y < 21 || y > 51) {
                EXPECT_LE(lastBlack, 25) << "cell " << k << " row " << y;
                EXPECT_GE(firstWhite, 15) << "cell " << k << " row " << y;
            }
        }
        if (wave || inPiece)
            EXPECT_LE(farthestBlack, 25) << "cell " << k;
        else
            EXPECT_TRUE(farthestBlack >= 31 && farthestBlack <= 39) << "cell " << k;
        if (wave || !inPiece)
            EXPECT_GE(nearestWhite, 15) << "cell " << k;
        else
            EXPECT_LE(nearestWhite, 8) << "cell " << k;
    }
    int nearestWhiteOf8 = templateCellAcross;
    for (int y = 0; y < templateCellAlong; ++y)
        nearestWhiteOf8 = std::min(nearestWhiteOf8, rowExtent(8, y).first);
    EXPECT_EQ(nearestWhiteOf8, 1);
}

} // namespace
} // namespace tasselio
