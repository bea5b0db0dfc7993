// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Piece images: the stored complement, the selected looks, the quarter turns
// and the masked draw onto a table.
#include "render/PieceImage.h"
#include "platform/raster/Canvas.h"
#include "render/PieceMask.h"
#include "support/PieceFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace tasselio {
namespace {

using test::makePieceModel;
using test::testPictureColour;

// Differs from the picture colour used below, its complement, white and the hatch red, so a pixel
// from the wrong source cannot pass for bare table.
constexpr Colour tableColour = rgb(30, 60, 90);
constexpr Colour red = rgb(255, 0, 0);

// Draws piece i the way a table does, on a fresh table bitmap, box at (0, 0).
Bitmap drawOnTable(PuzzleModel& m, int i, bool selected) {
    // The mask has to be built before the image, which is white outside the outline. Both stay in
    // the model afterwards, and the tests read them there to judge the returned table.
    buildPieceMask(m, i);
    selected ? buildSelectedPieceImage(m, i) : buildPieceImage(m, i);
    Bitmap table(m.sizeUnit6, m.sizeUnit6);
    fillBitmap(table, tableColour);
    drawPieceMasked(m, table, 0, 0);
    return table;
}

void forEachBoxPixel(const PuzzleModel& m, const std::function<void(int, int)>& f) {
    for (int y = 0; y < m.sizeUnit6; ++y)
        for (int x = 0; x < m.sizeUnit6; ++x)
            f(x, y);
}

bool insideOutline(const PuzzleModel& m, int x, int y) {
    // Answers for the mask built last, so it must be asked before another piece or rotation
    // replaces that mask.
    return m.pieceMask.pixel(x, y) == clBlack;
}

TEST(PieceImage, StoredComplementedAndShownInItsOwnColours) {
    auto m = makePieceModel(15);
    // In a flat picture every pixel inside the outline has one expected value: 255 minus each
    // channel turns 40, 120, 220 into the stored 215, 135, 35.
    fillBitmap(*m->puzzlePicture, rgb(40, 120, 220));
    m->pieces[3].edges = {-4, -9, 0, 0};
    buildPieceMask(*m, 3);
    buildPieceImage(*m, 3);
    const Bitmap table = drawOnTable(*m, 3, false);
    int inside = 0;
    forEachBoxPixel(*m, [&](int x, int y) {
        if (insideOutline(*m, x, y)) {
            ++inside;
            EXPECT_EQ(m->pieceImage->pixel(x, y), rgb(215, 135, 35));
            EXPECT_EQ(table.pixel(x, y), rgb(40, 120, 220));
        } else {
            EXPECT_EQ(m->pieceImage->pixel(x, y), clWhite);
            EXPECT_EQ(table.pixel(x, y), tableColour);
        }
    });
    // With u = 15 this is 3600 - 450 = 3150 pixels; an empty mask would otherwise satisfy the loop
    // above.
    EXPECT_GT(inside, 60 * 60 - 2 * 15 * 15); // the body minus two sockets at most
}

TEST(PieceImage, SelectedLooks) {
    auto m = makePieceModel(12);
    fillBitmap(*m->puzzlePicture, rgb(40, 120, 220));
    m->pieces[0].edges = {0, 0, 5, -6};
    m->pieces[0].rotation = 0;
    const Bitmap normal = drawOnTable(*m, 0, false);

    m->invertedColours = 0;
    m->screening = 0;
    // With inversion and hatch both off, the selected look has to equal the normal one. All three
    // drawings share one outline, since piece and rotation stay the same.
    const Bitmap plain = drawOnTable(*m, 0, true);
    m->invertedColours = 1;
    const Bitmap inverted = drawOnTable(*m, 0, true);
    forEachBoxPixel(*m, [&](int x, int y) {
        EXPECT_EQ(plain.pixel(x, y), normal.pixel(x, y));
        EXPECT_EQ(inverted.pixel(x, y), insideOutline(*m, x, y) ? rgb(215, 135, 35) : tableColour);
    });

    // The hatch shows in the chosen colour whether colours are inverted or not.
    m->screening = 1;
    m->screeningColour = red;
    for (int invert : {0, 1}) {
        m->invertedColours = invert;
        const Bitmap hatched = drawOnTable(*m, 0, true);
        const Colour body = invert ? rgb(215, 135, 35) : rgb(40, 120, 220);
        int lines = 0;
        forEachBoxPixel(*m, [&](int x, int y) {
            if (!insideOutline(*m, x, y)) {
                EXPECT_EQ(hatched.pixel(x, y), tableColour);
                return;
            }
            // Two families of diagonals, each repeating every 8 pixels: (10, 2) lies on the first
            // because 8 & 7 is 0, (3, 4) on the second because the sum is 7. The mask also works
            // for negative differences: -8 & 7 is 0 at (2, 10).
            const bool onLine = ((x - y) & 7) == 0 || ((x + y) & 7) == 7;
            const bool onFrame = x == 0 || y == 0 || x == 71 || y == 71;
            EXPECT_EQ(hatched.pixel(x, y), onLine || onFrame ? red : body) << x << "," << y;
            lines += onLine;
        });
        // The two families never share a pixel, as x - y and x + y have the same parity, so they
        // take 2 pixels of every 8 in a row. A full 48 x 48 body would give 576; the hollow side
        // may cost some of them.
        EXPECT_GT(lines, 500);
    }
}

TEST(PieceImage, FrameOfTheHatchShowsOnlyWhereATabReachesTheBoxEdge) {
    auto m = makePieceModel(20);
    fillBitmap(*m->puzzlePicture, clBlack);
    m->screeningColour = red;
    m->pieces[0].edges = {0, 0, 8, 0}; // shape 8 keeps the box edge white
    Bitmap t = drawOnTable(*m, 0, true);
    for (int y = 0; y < 120; ++y)
        EXPECT_EQ(t.pixel(119, y), tableColour);
}

// Output pixel (x, y) of a turned cell takes the cell pixel given by the turn.
struct Turn {
    std::uint8_t rotation;
    // Takes x, y and the box side n, and returns the column and row within the unturned cell.
    std::function<std::pair<int, int>(int, int, int)> source;
};

TEST(PieceImage, QuarterTurnsMapEveryPixel) {
    auto m = makePieceModel(10, 3, 3);
    const std::vector<Turn> turns = {
        {0,
         [](int x, int y, int) {
             return std::pair{x, y};
         }},
        {1,
         [](int x, int y, int n) {
             // A quarter turn clockwise: with n = 60, output (59, 0) takes cell pixel (0, 0), so
             // the top left corner moves to the top right.
             return std::pair{y, n - 1 - x};
         }},
        {2,
         [](int x, int y, int n) {
             return std::pair{n - 1 - x, n - 1 - y};
         }},
        {3,
         [](int x, int y, int n) {
             return std::pair{n - 1 - y, x};
         }},
    };
    const int n = m->sizeUnit6, piece = 4; // the middle piece: its cell lies inside the picture
    const Rect cell = m->pictureCell(piece);
    for (const auto& turn : turns) {
        m->pieces[piece].rotation = turn.rotation;
        // Filled by hand instead of built from the edges, because pixels outside an outline are
        // stored white and would hide where they came from.
        fillBitmap(m->pieceMask, clBlack); // the whole box counts as inside
        for (bool selected : {false, true}) {
            // Without inversion and hatch the selected image must hold the same pixels as the
            // normal one, so one expectation serves both.
            m->invertedColours = 0;
            m->screening = 0;
            selected ? buildSelectedPieceImage(*m, piece) : buildPieceImage(*m, piece);
            for (int y = 0; y < n; ++y)
                for (int x = 0; x < n; ++x) {
                    auto [sx, sy] = turn.source(x, y, n);
                    // The picture keeps the fixture's pattern here, whose colour is computed from
                    // the position, and the expected value is complemented because the image is
                    // stored that way.
                    ASSERT_EQ(m->pieceImage->pixel(x, y),
                              complementColour(testPictureColour(cell.left + sx, cell.top + sy)))
                        << "rotation " << int(turn.rotation) << " at " << x << "," << y;
                }
        }
    }
}

TEST(PieceImage, CornerPixelOfTheCellAfterATurn) {
    auto m = makePieceModel(10, 3, 3);
    const Rect cell = m->pictureCell(4);
    const Colour topLeft = complementColour(testPictureColour(cell.left, cell.top));
    fillBitmap(m->pieceMask, clBlack);
    m->pieces[4].rotation = 1;
    buildPieceImage(*m, 4);
    // The same corner with fixed coordinates, independent of the formulas above: the box is 60
    // wide, so one turn brings it to the top right and three turns to the bottom left.
    EXPECT_EQ(m->pieceImage->pixel(59, 0), topLeft);
    m->pieces[4].rotation = 3;
    buildPieceImage(*m, 4);
    EXPECT_EQ(m->pieceImage->pixel(0, 59), topLeft);
}

} // namespace
} // namespace tasselio
