// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Pieces laid on a table and lifted off it, on the game alone.
#include "PlayFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace tasselio {
namespace {

using Pieces = std::vector<PieceIndex>;
using Links = std::array<std::int16_t, 4>;

TEST(DealTest, APieceLaidLiesOnTopUnselectedAndCoveredByNothing) {
    struct Case {
        bool keepLinks;
        Links links;
    } cases[] = {{true, {-1, -1, 7, -1}}, {false, {-1, -1, -1, -1}}};
    for (const Case& c : cases) {
        Play play;
        TablePlay& support = play.table(placeSupportTable);
        play.lay(placeSupportTable, 0, 50, 50);
        PieceRecord& piece = play.piece(3);
        piece.x = 80, piece.y = 60, piece.selected = 1, piece.links[sideRight] = 7;
        listAppend(piece.coverList, 12), piece.coverCount = 1; // from where it lay before
        layOnTable(*play.m, support, placeSupportTable, 3, c.keepLinks);
        EXPECT_EQ(support.tablePieces.values, (Pieces{0, 3}));
        EXPECT_EQ(support.tablePieceCount, 2);
        EXPECT_EQ(piece.place, placeSupportTable);
        EXPECT_EQ(piece.selected, 0);
        EXPECT_EQ(piece.coverCount, 0);
        EXPECT_TRUE(piece.coverList.values.empty());
        EXPECT_EQ(play.piece(0).coverList.values, (Pieces{3}));
        EXPECT_EQ(piece.links, c.links) << c.keepLinks;
        EXPECT_EQ(piece.x, 80); // where the caller put it
    }
}

TEST(DealTest, APieceLiftedLeavesTheTableAndTheCoversOfItsPieces) {
    Play play;
    TablePlay& main = play.table(placeMainTable);
    play.lay(placeMainTable, 0, 50, 50);
    play.lay(placeMainTable, 1, 70, 60); // on 0
    play.lay(placeMainTable, 2, 90, 70); // on 0 and 1
    play.piece(1).selected = 1;
    play.piece(1).links[sideTop] = 9;
    liftFromTable(*play.m, main, 1);
    EXPECT_EQ(main.tablePieces.values, (Pieces{0, 2}));
    EXPECT_EQ(main.tablePieceCount, 2);
    EXPECT_EQ(play.piece(0).coverList.values, (Pieces{2}));
    EXPECT_EQ(play.piece(0).coverCount, 1);
    EXPECT_TRUE(play.piece(1).coverList.values.empty());
    EXPECT_EQ(play.piece(1).selected, 0);
    // Where it goes next decides its place and its links.
    EXPECT_EQ(play.piece(1).place, placeMainTable);
    EXPECT_EQ(play.piece(1).links[sideTop], 9);
}

// Wherever the view lies, the spot is one of the whole extent, or of its
// top-left part for a divisor above 1, and the box lies wholly inside it.
TEST(DealTest, ARandomSpotLiesOnTheTableOrItsTopLeftPart) {
    struct Case {
        TableArea area;
        std::int32_t divisor;
    } cases[] = {{{0, 0, 400, 300}, 1},
                 {{150, 90, 400, 300}, 1},
                 {{150, 90, 400, 300}, 4},
                 {{0, 0, 50, 40}, 1}}; // smaller than a box: its corner
    for (const Case& c : cases) {
        Play play;
        const TableArea& area = c.area;
        std::int32_t right = 0, bottom = 0;
        for (std::int32_t draw = 0; draw < 500; ++draw) {
            placeAtRandom(*play.m, area, 0, c.divisor);
            const std::int32_t x = play.piece(0).x + area.viewX, y = play.piece(0).y + area.viewY;
            ASSERT_GE(x, 0);
            ASSERT_GE(y, 0);
            right = std::max(right, x + 60);
            bottom = std::max(bottom, y + 60);
        }
        EXPECT_LE(right, std::max(60, area.width / c.divisor)) << c.divisor;
        EXPECT_LE(bottom, std::max(60, area.height / c.divisor)) << c.divisor;
        // The draws spread over the part, not over a corner of it.
        EXPECT_GT(right, area.width / c.divisor * 3 / 4) << c.divisor;
    }
}

} // namespace
} // namespace tasselio
