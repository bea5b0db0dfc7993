// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// How far the picture has come: the largest group of pieces joined to their
// true picture neighbours, turned alike, on the main table.
#include "rules/Progress.h"

#include <gtest/gtest.h>

#include <memory>

namespace tasselio {
namespace {

// A picture of 3 x 2 pieces:  0 1 2
//                             3 4 5   every piece upright on the main table.
struct Puzzle {
    std::unique_ptr<PuzzleModel> m = std::make_unique<PuzzleModel>();
    Puzzle() {
        m->nx = 3;
        m->ny = 2;
        m->total = 6;
        for (std::int32_t p = 0; p < m->total; ++p)
            piece(p).place = placeMainTable;
    }
    PieceRecord& piece(std::int32_t p) { return m->pieces[std::size_t(p)]; }
    // a's screen side s holds b, and b's opposite side holds a.
    void link(std::int32_t a, Side s, std::int32_t b) {
        piece(a).links[s] = std::int16_t(b);
        piece(b).links[oppositeSide(s)] = std::int16_t(a);
    }
};

TEST(ProgressTest, CountsTheLargestGroupOfTrueNeighbours) {
    Puzzle t;
    EXPECT_EQ(piecesInPlace(*t.m), 1); // loose pieces: each a group of one
    t.link(0, sideRight, 1);
    t.link(1, sideBottom, 4);
    t.link(2, sideBottom, 5);
    EXPECT_EQ(piecesInPlace(*t.m), 3);
    t.link(4, sideRight, 5);
    EXPECT_EQ(piecesInPlace(*t.m), 5);
    for (std::int32_t p = 0; p < t.m->total; ++p)
        t.piece(p).place = placeMainContainer;
    EXPECT_EQ(piecesInPlace(*t.m), 0);
}

// Turned a quarter clockwise, the picture's right neighbour lies below.
TEST(ProgressTest, AGroupTurnedAsOneStillCounts) {
    Puzzle t;
    t.piece(0).rotation = t.piece(1).rotation = 1;
    t.link(0, sideBottom, 1);
    EXPECT_EQ(piecesInPlace(*t.m), 2);
    t.piece(1).rotation = 2; // turned unlike its neighbour
    EXPECT_EQ(piecesInPlace(*t.m), 1);
}

// Codes that fit can join pieces that are not neighbours, or neighbours on
// the wrong sides; neither is in place. Nor is a link held at one end only.
TEST(ProgressTest, JoinsThatAreNotThePictureDoNotCount) {
    struct Case {
        const char* what;
        std::int32_t a;
        Side side;
        std::int32_t b;
    };
    for (const Case& c :
         {Case{"not neighbours", 0, sideRight, 2}, Case{"the wrong side", 0, sideLeft, 1},
          Case{"across the wrong way", 0, sideTop, 3}}) {
        Puzzle t;
        t.link(c.a, c.side, c.b);
        EXPECT_EQ(piecesInPlace(*t.m), 1) << c.what;
    }
    Puzzle t;
    t.piece(0).links[sideRight] = 1;
    EXPECT_EQ(piecesInPlace(*t.m), 1) << "linked one way";
}

TEST(ProgressTest, OnlyTheMainTableCounts) {
    Puzzle t;
    t.link(0, sideRight, 1);
    t.link(1, sideRight, 2);
    t.link(3, sideRight, 4);
    for (std::int32_t p : {0, 1, 2})
        t.piece(p).place = placeSupportTable;
    EXPECT_EQ(piecesInPlace(*t.m), 2);
}

} // namespace
} // namespace tasselio
