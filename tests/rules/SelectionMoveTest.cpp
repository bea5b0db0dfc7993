// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The one move of pieces on the game alone: a table's selection to another
// table or into a container, a container's pieces onto a table, and the
// selected pieces of containers gathered into one.
#include "PlayFixture.h"

#include "rules/Selection.h"
#include "rules/SelectionMove.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tasselio {
namespace {

using Pieces = std::vector<PieceIndex>;
using Links = std::array<std::int16_t, 4>;
constexpr Links loose{-1, -1, -1, -1};

// 0, 2 and 7 on the main table, 0 and 2 selected in that order.
struct TablesPlay : Play {
    TablePlay& main = table(placeMainTable);
    TablePlay& support = table(placeSupportTable);
    TablesPlay() {
        lay(placeMainTable, {{0, 50, 50}, {2, 200, 60}, {7, 100, 200}});
        selectPiece(*m, main, 0);
        selectPiece(*m, main, 2);
    }
};

// What the window is asked to do, in order.
struct StepLog {
    std::vector<std::string> steps;
    MoveSteps record() {
        return {
            .leaving = [this](std::int32_t p) { steps.push_back("leaving " + std::to_string(p)); },
            .allLeft = [this] { steps.push_back("all left"); },
            .arriving =
                [this](std::size_t k, std::int32_t p) {
                    steps.push_back("arriving " + std::to_string(k) + ":" + std::to_string(p));
                }};
    }
};

TEST(SelectionMoveTest, TheSelectionLeavesLastFirstAndArrivesInOrderOnTheOtherTable) {
    TablesPlay play;
    StepLog log;
    movePieces(*play.m, play.main.selectionList.values, placeSupportTable, log.record(), true);
    EXPECT_EQ(log.steps, (std::vector<std::string>{"leaving 2", "leaving 0", "all left",
                                                   "arriving 0:0", "arriving 1:2"}));
    EXPECT_EQ(play.main.tablePieces.values, (Pieces{7}));
    EXPECT_EQ(play.main.tablePieceCount, 1);
    EXPECT_EQ(play.support.tablePieces.values, (Pieces{0, 2}));
    EXPECT_EQ(play.support.tablePieceCount, 2);
    EXPECT_TRUE(play.main.selectionList.values.empty());
    EXPECT_EQ(play.main.selectedCount, 0);
    for (std::int32_t p : {0, 2}) {
        EXPECT_EQ(play.piece(p).place, placeSupportTable) << p;
        EXPECT_EQ(play.piece(p).selected, 0) << p;
    }
}

// Laid one after the other, the moved pieces lie on each other as laid,
// wherever the window puts them.
TEST(SelectionMoveTest, PiecesMovedWithinATableCoverEachOtherInTheOrderLaid) {
    TablesPlay play;
    play.lay(placeMainTable, 3, 85, 60); // on 0
    clearSelection(*play.m, play.main);
    selectPiece(*play.m, play.main, 0);
    selectPiece(*play.m, play.main, 3);
    const std::array<Rect, 2> spots{Rect{270, 220}, Rect{305, 230}};
    movePieces(*play.m, play.main.selectionList.values, placeMainTable,
               {.arriving =
                    [&](std::size_t k, std::int32_t p) {
                        play.piece(p).x = spots[k].left, play.piece(p).y = spots[k].top;
                    }},
               true);
    EXPECT_EQ(play.main.tablePieces.values, (Pieces{2, 7, 0, 3}));
    EXPECT_EQ(play.main.tablePieceCount, 4);
    EXPECT_EQ(play.piece(0).coverList.values, (Pieces{3}));
    EXPECT_TRUE(play.piece(3).coverList.values.empty());
    EXPECT_TRUE(play.main.selectionList.values.empty());
}

// Half of a joined pair taken away: the pair's links end on both sides, so
// the piece left behind never reaches the one lying elsewhere. A whole
// group keeps its links on a table.
TEST(SelectionMoveTest, APieceTakenFromItsGroupLeavesNoLinkBehind) {
    struct Case {
        const char* name;
        std::uint8_t to;
        Pieces moved;
        Links links5, links6;
    } cases[] = {
        {"half onto the other table", placeMainTable, {6}, loose, loose},
        {"half into a container", placeOfContainer(2), {6}, loose, loose},
        {"the whole onto the other table",
         placeMainTable,
         {5, 6},
         {-1, -1, 6, -1},
         {5, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play play;
        play.join(5, sideRight, 6);
        play.lay(placeSupportTable, 5, 50, 50);
        play.lay(placeSupportTable, 6, 90, 50);
        for (PieceIndex p : c.moved)
            selectPiece(*play.m, play.table(placeSupportTable), p);
        movePieces(*play.m, c.moved, c.to, {}, true);
        EXPECT_EQ(play.piece(5).links, c.links5);
        EXPECT_EQ(play.piece(6).links, c.links6);
        EXPECT_EQ(play.piece(6).place, c.to);
    }
}

TEST(SelectionMoveTest, TheSelectionEntersAContainerInOrderAndLeavesNoCoverBehind) {
    struct Case {
        std::int32_t k;
        std::uint8_t place;
    } cases[] = {{0, 0}, {3, 5}};
    for (const Case& c : cases) {
        TablesPlay play;
        play.lay(placeMainTable, 4, 70, 60); // on 0
        play.lay(placeMainTable, 9, 60, 30); // on 0 and 4
        play.put(c.k, 11);
        movePieces(*play.m, play.main.selectionList.values, placeOfMember(c.k));
        const Container& container = play.container(c.k);
        EXPECT_EQ(container.members.values, (Pieces{11, 0, 2})) << c.k;
        EXPECT_EQ(container.count, 3);
        for (std::int32_t p : {0, 2}) {
            EXPECT_EQ(play.piece(p).place, c.place) << p;
            EXPECT_EQ(play.piece(p).selected, 0) << p;
            EXPECT_TRUE(play.piece(p).coverList.values.empty()) << p;
        }
        EXPECT_EQ(play.piece(4).coverList.values, (Pieces{9}));
        EXPECT_EQ(play.main.tablePieces.values, (Pieces{7, 4, 9}));
        EXPECT_EQ(play.main.selectedCount, 0);
    }
}

// The exports and the deal: pieces of a container go onto a table in the
// order given, each placed by the window before it is laid.
TEST(SelectionMoveTest, ContainerPiecesComeLooseAndUnselectedOntoATable) {
    Play play;
    for (std::int32_t p : {4, 8, 12, 16})
        play.put(3, p);
    play.piece(8).selected = 1;
    play.piece(8).rotation = 3;
    play.piece(12).links[sideTop] = 7; // as a damaged file might leave it
    play.container(3).cursor = 2;
    StepLog log;
    movePieces(*play.m, {12, 8}, placeMainTable, log.record());
    EXPECT_EQ(log.steps, (std::vector<std::string>{"all left", "arriving 0:12", "arriving 1:8"}));
    const Container& container = play.container(3);
    EXPECT_EQ(container.members.values, (Pieces{4, 16}));
    EXPECT_EQ(container.count, 2);
    EXPECT_EQ(container.browseOrder, (std::vector<std::int32_t>{4, 8, 12, 16})) << "the caller's";
    EXPECT_EQ(container.cursor, 2);
    EXPECT_EQ(play.table(placeMainTable).tablePieces.values, (Pieces{12, 8}));
    EXPECT_EQ(play.piece(8).selected, 0);
    EXPECT_EQ(play.piece(8).rotation, 3);
    EXPECT_EQ(play.piece(12).links, loose);
    EXPECT_EQ(play.piece(12).place, placeMainTable);
}

// Selected pieces in containers 0 and 3 and 5, 3 the target: those of the
// others move in, unselected; those already in 3 stay selected.
TEST(SelectionMoveTest, GatheringTakesTheSelectedPiecesOfEveryOtherContainer) {
    Play play;
    for (std::int32_t p : {0, 1, 2})
        play.put(0, p);
    for (std::int32_t p : {10, 11})
        play.put(3, p);
    play.put(5, 15);
    play.container(0).browseOrder = {2, 0, 1};
    play.container(0).cursor = 1;
    for (std::int32_t p : {0, 2, 11, 15})
        play.piece(p).selected = 1;
    EXPECT_EQ(gatherSelectedMembers(*play.m, 3), 3);
    EXPECT_EQ(play.container(3).members.values, (Pieces{10, 11, 2, 0, 15}));
    EXPECT_EQ(play.container(3).count, 5);
    for (std::int32_t p : {0, 2, 15}) {
        EXPECT_EQ(play.piece(p).selected, 0) << p;
        EXPECT_EQ(play.piece(p).place, placeOfContainer(3)) << p;
    }
    EXPECT_EQ(play.piece(11).selected, 1);
    EXPECT_EQ(play.container(0).members.values, (Pieces{1}));
    EXPECT_EQ(play.container(0).browseOrder, (std::vector<std::int32_t>{1}));
    EXPECT_EQ(play.container(0).cursor, 0);
    EXPECT_EQ(play.container(5).count, 0);
}

// A browse order can name a piece that has left since: a selected piece
// lying on a table is no container's to gather.
TEST(SelectionMoveTest, GatheringPassesOverAPieceThatLiesElsewhere) {
    Play play;
    play.put(1, 6);
    play.lay(placeMainTable, 6, 50, 50);
    play.piece(6).selected = 1;
    EXPECT_EQ(gatherSelectedMembers(*play.m, 0), 0);
    EXPECT_EQ(play.piece(6).place, placeMainTable);
    EXPECT_EQ(play.table(placeMainTable).tablePieces.values, (Pieces{6}));
}

TEST(SelectionMoveTest, FoundPiecesAreSelectedWhereTheyLieOnce) {
    TablesPlay play;
    play.lay(placeSupportTable, 5, 50, 50);
    play.put(4, 9);
    selectFound(*play.m, {2, 5, 7, 9});
    EXPECT_EQ(play.main.selectionList.values, (Pieces{0, 2, 7}));
    EXPECT_EQ(play.main.selectedCount, 3);
    EXPECT_EQ(play.support.selectionList.values, (Pieces{5}));
    EXPECT_EQ(play.piece(9).selected, 1);
    unselectMembers(*play.m, 4);
    EXPECT_EQ(play.piece(9).selected, 0);
}

} // namespace
} // namespace tasselio
