// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The completion test on the value: the main table holds the whole picture
// in one group, every link between true neighbours at both ends, all turned
// alike, whatever the join count says.
#include "GridPuzzle.h"

#include "model/PieceLinks.h"
#include "rules/Completion.h"
#include "rules/Join.h"
#include "rules/Rotation.h"

#include <gtest/gtest.h>

#include <functional>
#include <numeric>
#include <vector>

namespace tasselio::test {
namespace {

// Each piece laid on the main table where order puts it in a row of boxes
// 4u apart, then linked to the neighbours it fits there.
void layInPlaces(GridPuzzle& g, const std::vector<std::int32_t>& order) {
    for (std::size_t k = 0; k < order.size(); ++k)
        g.lay(order[k], 100 + std::int32_t(k) % g.m.nx * 40, 60 + std::int32_t(k) / g.m.nx * 40);
    for (std::int32_t p : order)
        linkExactNeighbours(g.m, g.mainTable, p);
}

std::vector<std::int32_t> pictureOrder(const GridPuzzle& g) {
    std::vector<std::int32_t> order(std::size_t(g.m.total));
    std::iota(order.begin(), order.end(), 0);
    return order;
}

void moveToSupportTable(GridPuzzle& g, std::int32_t p) {
    unlinkAll(g.m.pieces, p);
    listRemove(g.mainTable.tablePieces, PieceIndex(p));
    --g.mainTable.tablePieceCount;
    g.lay(p, 100, 100, placeSupportTable);
}

TEST(CompletionTest, TheWholePictureInOneGroupOnTheMainTableAndNothingElse) {
    struct Case {
        const char* name;
        std::function<void(GridPuzzle&)> play;
        bool complete;
    };
    // A 3 x 2 puzzle laid whole in picture order, then changed.
    const Case cases[] = {
        {"whole, whatever the join count", [](GridPuzzle&) {}, true},
        {"whole and turned a quarter as one group",
         [](GridPuzzle& g) {
             const std::vector<PieceIndex> all{0, 1, 2, 3, 4, 5};
             turnGroup(g.m, all, 4, 1);
         },
         true},
        {"two groups, though the join count is full",
         [](GridPuzzle& g) {
             unlinkPieces(g.m.pieces, 1, 2);
             unlinkPieces(g.m.pieces, 4, 5);
             g.m.joinedCount = g.m.total;
         },
         false},
        {"a piece on the support table", [](GridPuzzle& g) { moveToSupportTable(g, 5); }, false},
        {"a piece turned otherwise", [](GridPuzzle& g) { g.piece(5).rotation = 2; }, false},
        {"a link held at one end only", [](GridPuzzle& g) { g.piece(2).links[sideLeft] = -1; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GridPuzzle g(10, 3, 2);
        layInPlaces(g, pictureOrder(g));
        c.play(g);
        EXPECT_EQ(pictureComplete(g.m, g.mainTable), c.complete);
    }
}

// In a row of four, 1 and 2 have the same codes: laid in each other's place
// they join, and one group holds every piece, but not the picture.
TEST(CompletionTest, PiecesJoinedByFittingCodesInTheWrongPlacesAreNotThePicture) {
    GridPuzzle g(10, 4, 1);
    g.piece(1).edges[sideRight] = std::int8_t(-g.piece(1).edges[sideLeft]);
    g.piece(2).edges = g.piece(1).edges;
    g.piece(3).edges[sideLeft] = g.piece(1).edges[sideLeft];
    layInPlaces(g, {0, 2, 1, 3});
    ASSERT_EQ(g.piece(0).links[sideRight], 2);
    ASSERT_EQ(g.piece(3).links[sideLeft], 1);
    EXPECT_FALSE(pictureComplete(g.m, g.mainTable));
}

TEST(CompletionTest, NoPuzzleIsNeverComplete) {
    GridPuzzle g(10, 0, 0);
    EXPECT_FALSE(pictureComplete(g.m, g.mainTable));
}

} // namespace
} // namespace tasselio::test
