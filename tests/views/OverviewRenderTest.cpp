// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The overview picture: where each piece lands and at what size, in full
// definition (outline and look, stretched) and medium definition (the body
// square turned), and the drawing order.
#include "views/OverviewRender.h"

#include "RectPrinting.h"
#include "model/PuzzleModel.h"
#include "render/PieceMask.h"
#include "support/PieceFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace tasselio {
namespace {

constexpr Colour background = rgb(10, 120, 30);

class OverviewRenderTest : public ::testing::Test {
  protected:
    // Pieces of 32 pixels (boxes of 48) in a 2 x 2 puzzle, every side a border.
    OverviewRenderTest() : model(test::makePieceModel(8)) { model->tableColour = background; }

    void render(const std::vector<std::int32_t>& order, OverviewDefinition definition, float scale,
                bool roundBoxes = true, std::int32_t scrollX = 0, std::int32_t scrollY = 0) {
        renderOverview(*model, picture, {order, scrollX, scrollY, roundBoxes}, definition, scale,
                       48 / scale + 0.5f);
    }
    void lay(std::int32_t p, std::int32_t x, std::int32_t y, std::uint8_t rotation = 0) {
        model->pieces[p].x = x;
        model->pieces[p].y = y;
        model->pieces[p].rotation = rotation;
    }

    // The smallest rectangle holding every pixel that is not the background.
    Rect drawnArea() const {
        Rect area;
        for (std::int32_t y = 0; y < picture.height(); ++y)
            for (std::int32_t x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != background) area = unionRect(area, {x, y, x + 1, y + 1});
        return area;
    }

    // Piece p (unturned, normal look) sampled into target: each target pixel
    // shows the box pixel its position falls on, the picture inside the
    // outline and the background outside.
    ::testing::AssertionResult showsPieceIn(std::int32_t p, const Rect& target) {
        buildPieceMask(*model, p);
        const Rect cell = model->pictureCell(p);
        for (std::int32_t y = target.top; y < target.bottom; ++y)
            for (std::int32_t x = target.left; x < target.right; ++x) {
                const std::int32_t i = (x - target.left) * 48 / target.width();
                const std::int32_t j = (y - target.top) * 48 / target.height();
                const Colour expected = model->pieceMask.pixel(i, j) == clBlack
                                            ? test::testPictureColour(cell.left + i, cell.top + j)
                                            : background;
                if (picture.pixel(x, y) != expected)
                    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ")";
            }
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<PuzzleModel> model;
    Bitmap picture{200, 150};
};

TEST_F(OverviewRenderTest, AnEmptyTableIsThePlainBackground) {
    render({}, fullDefinition, 2.0f);
    EXPECT_TRUE(drawnArea().isEmpty());
    EXPECT_EQ(picture.pixel(0, 0), background);
}

struct FullCase {
    const char* what;
    std::int32_t x, y, scrollX, scrollY;
    float scale;
    bool roundBoxes;
    Rect target;
};

TEST_F(OverviewRenderTest, FullDefinitionShrinksThePieceIntoItsBox) {
    const FullCase cases[] = {
        // 100 / 2 + 0.5 and 100 / 2 + 24.5 + 0.5, truncated.
        {"main table", 100, 60, 0, 0, 2.0f, true, {50, 30, 75, 55}},
        {"support table truncates", 100, 60, 0, 0, 2.0f, false, {50, 30, 74, 54}},
        {"the scroll counts", 40, 10, 60, 50, 2.0f, true, {50, 30, 75, 55}},
        {"odd position on the main table", 101, 61, 0, 0, 2.0f, true, {51, 31, 75, 55}},
        {"odd position on the support table", 101, 61, 0, 0, 2.0f, false, {50, 30, 75, 55}},
        // box 48 / 3 + 0.5 = 16.5
        {"a third", 100, 60, 0, 0, 3.0f, true, {33, 20, 50, 37}},
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(c.what);
        lay(0, c.x, c.y);
        render({0}, fullDefinition, c.scale, c.roundBoxes, c.scrollX, c.scrollY);
        EXPECT_TRUE(showsPieceIn(0, c.target));
        const Rect drawn = drawnArea();
        EXPECT_FALSE(drawn.isEmpty());
        EXPECT_EQ(intersectRect(drawn, c.target), drawn) << "nothing drawn outside the box";
    }
}

struct TurnCase {
    std::uint8_t rotation;
    // The body pixel (from its top-left corner) shown at (i, j) of a body
    // drawn at half size.
    std::function<std::pair<int, int>(int, int)> source;
};

TEST_F(OverviewRenderTest, MediumDefinitionDrawsTheTurnedBodySquare) {
    const TurnCase cases[] = {
        {0,
         [](int i, int j) {
             return std::pair{2 * i, 2 * j};
         }},
        {1,
         [](int i, int j) {
             return std::pair{2 * j, 31 - 2 * i};
         }},
        {2,
         [](int i, int j) {
             return std::pair{31 - 2 * i, 31 - 2 * j};
         }},
        {3,
         [](int i, int j) {
             return std::pair{31 - 2 * j, 2 * i};
         }},
    };
    // Piece 3's body is the picture's square (32, 32, 64, 64); at (100, 60)
    // its body (108, 68, 140, 100) halves to (54, 34, 70, 50).
    const Rect target{54, 34, 70, 50};
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(int(c.rotation));
        lay(3, 100, 60, c.rotation);
        render({3}, mediumDefinition, 2.0f);
        EXPECT_EQ(drawnArea(), target);
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 16; ++i) {
                const auto [sx, sy] = c.source(i, j);
                ASSERT_EQ(picture.pixel(54 + i, 34 + j), test::testPictureColour(32 + sx, 32 + sy))
                    << "at (" << i << ", " << j << ")";
            }
    }
}

TEST_F(OverviewRenderTest, AQuarterTurnFillsATargetThatIsNotSquare) {
    // At a third, (108, 68, 140, 100) becomes (36, 23, 47, 33): 11 x 10.
    const Rect target{36, 23, 47, 33};
    struct Corner {
        std::uint8_t rotation;
        std::int32_t x, y; // the picture pixel shown at the target's top-left
    };
    for (const Corner c : {Corner{1, 32, 63}, Corner{3, 63, 32}}) {
        SCOPED_TRACE(int(c.rotation));
        lay(3, 100, 60, c.rotation);
        render({3}, mediumDefinition, 3.0f);
        EXPECT_EQ(drawnArea(), target);
        EXPECT_EQ(picture.pixel(target.left, target.top), test::testPictureColour(c.x, c.y));
    }
}

TEST_F(OverviewRenderTest, OnlyFullDefinitionShowsTheSelectedLook) {
    model->invertedColours = 1;
    model->screening = 0;
    model->pieces[0].selected = 1;
    lay(0, 100, 60);
    // (62, 42) falls on box pixel (23, 23): picture pixel (15, 15).
    render({0}, fullDefinition, 2.0f);
    EXPECT_EQ(picture.pixel(62, 42), complementColour(test::testPictureColour(15, 15)));
    // The body (108, 68) halves to 54, 34: (62, 42) shows body pixel (16, 16).
    render({0}, mediumDefinition, 2.0f);
    EXPECT_EQ(picture.pixel(62, 42), test::testPictureColour(16, 16));
}

TEST_F(OverviewRenderTest, LaterPiecesLieOnTop) {
    lay(0, 100, 60);
    lay(1, 100, 60);
    render({0, 1}, fullDefinition, 2.0f);
    EXPECT_EQ(picture.pixel(62, 42), test::testPictureColour(24 + 23, 15));
    render({1, 0}, fullDefinition, 2.0f);
    EXPECT_EQ(picture.pixel(62, 42), test::testPictureColour(15, 15));
}

} // namespace
} // namespace tasselio
