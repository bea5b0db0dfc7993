// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The selection of a table on the game alone: select-all, the net,
// Shift-clicks and a group, with the flags and the count that follow the
// list, and the grab offset each leaves.
#include "PlayFixture.h"

#include "rules/Selection.h"

#include <gtest/gtest.h>

namespace tasselio {
namespace {

using Pieces = std::vector<PieceIndex>;

// Every piece of the list and no other piece of the table is flagged, and
// the count is the list's length.
void expectFlagsFollowTheList(Play& play, std::uint8_t place) {
    const TablePlay& table = play.table(place);
    EXPECT_EQ(table.selectedCount, std::int32_t(table.selectionList.values.size()));
    for (PieceIndex p : table.tablePieces.values)
        EXPECT_EQ(play.piece(p).selected, listContains(table.selectionList, p)) << p;
}

// Loose 0, 1 and 4 (out of sight), the joined pair 2 and 3.
struct SelectAllPlay : Play {
    TablePlay& main = table(placeMainTable);
    SelectAllPlay() {
        lay(placeMainTable,
            {{0, 50, 40}, {1, 200, 20}, {2, 120, 150}, {3, 160, 150}, {4, 900, 900}});
        join(2, sideRight, 3);
    }
};

TEST(SelectionTest, SelectAllTakesTheLoosePiecesInDrawingOrder) {
    SelectAllPlay play;
    const SelectionGrowth growth = selectAllLoose(*play.m, play.main);
    EXPECT_EQ(growth.joined, (std::vector<std::int32_t>{0, 1, 4}));
    EXPECT_EQ(play.main.selectionList.values, (Pieces{0, 1, 4}));
    expectFlagsFollowTheList(play, placeMainTable);
    // From the first piece to the corner of the boxes caught: (50, 20).
    ASSERT_TRUE(growth.grabbed);
    EXPECT_EQ(growth.grabX, 0);
    EXPECT_EQ(growth.grabY, 20);
}

TEST(SelectionTest, SelectAllAddsOnlyWhatIsNotSelectedYet) {
    SelectAllPlay play;
    selectPiece(*play.m, play.main, 1);
    play.join(0, sideTop, 9);
    play.join(4, sideTop, 8);
    const SelectionGrowth growth = selectAllLoose(*play.m, play.main);
    EXPECT_TRUE(growth.joined.empty());
    EXPECT_EQ(play.main.selectionList.values, (Pieces{1}));
    EXPECT_EQ(play.main.selectedCount, 1);
    // One piece selected: its box is centred on the pointer.
    ASSERT_TRUE(growth.grabbed);
    EXPECT_EQ(growth.grabX, -30);
    EXPECT_EQ(growth.grabY, -30);
}

TEST(SelectionTest, AnEmptyTableSelectsNothingAndAsksForNoGrab) {
    Play play;
    const SelectionGrowth growth = selectAllLoose(*play.m, play.table(placeMainTable));
    EXPECT_TRUE(growth.joined.empty());
    EXPECT_FALSE(growth.grabbed);
}

TEST(SelectionTest, ClearingUnflagsEveryMemberAndEmptiesTheList) {
    SelectAllPlay play;
    selectAllLoose(*play.m, play.main);
    EXPECT_EQ(clearSelection(*play.m, play.main), (std::vector<std::int32_t>{0, 1, 4}));
    EXPECT_TRUE(play.main.selectionList.values.empty());
    expectFlagsFollowTheList(play, placeMainTable);
}

// Loose 0, 1 and 2, the joined pair 3 and 4.
struct NetPlay : Play {
    TablePlay& main = table(placeMainTable);
    NetPlay() {
        lay(placeMainTable,
            {{0, 50, 50}, {1, 200, 50}, {2, 50, 200}, {3, 300, 200}, {4, 340, 200}});
        join(3, sideRight, 4);
    }
    SelectionGrowth net(Rect frame) { return selectInNet(*m, main, netCatch(*m, frame)); }
};

TEST(SelectionTest, TheNetCatchesTheLoosePiecesReachingMoreThanOneUnitIntoIt) {
    struct Case {
        Rect frame; // as dragged: from (left, top) to (right, bottom)
        Pieces caught;
    } cases[] = {
        {{40, 40, 150, 150}, {0}},
        {{40, 40, 400, 300}, {0, 1, 2}}, // never the joined pair
        // Dragged up, left or both, it catches what the same frame dragged
        // down and right catches.
        {{150, 150, 40, 40}, {0}},
        {{150, 40, 40, 150}, {0}},
        {{40, 150, 150, 40}, {0}},
        {{400, 300, 40, 40}, {0, 1, 2}},
        {{100, 100, 115, 300}, {}}, // narrower than two units
        {{115, 300, 100, 100}, {}},
        {{99, 40, 121, 150}, {0}}, // its inner part reaches a pixel into 0
        {{100, 40, 130, 150}, {}}, // its inner part starts where 0 ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frame.left << ", " << c.frame.right);
        NetPlay play;
        const SelectionGrowth growth = play.net(c.frame);
        EXPECT_EQ(play.main.selectionList.values, c.caught);
        EXPECT_EQ(growth.grabbed, !c.caught.empty());
        expectFlagsFollowTheList(play, placeMainTable);
    }
}

TEST(SelectionTest, TheNetsGrabCentresOnePieceAndKeepsTheInnerCornerForMore) {
    struct Case {
        Rect frame;
        std::int32_t grabX, grabY;
    } cases[] = {
        {{40, 40, 150, 150}, -30, -30},
        // From the first piece, 0 at (50, 50), to the inner corner (40, 30).
        {{30, 20, 400, 300}, 10, 20},
        {{400, 300, 30, 20}, 10, 20},
    };
    for (const Case& c : cases) {
        NetPlay play;
        const SelectionGrowth growth = play.net(c.frame);
        EXPECT_EQ(growth.grabX, c.grabX) << c.frame.left;
        EXPECT_EQ(growth.grabY, c.grabY) << c.frame.left;
    }
}

TEST(SelectionTest, TheNetAddsToTheSelectionAndLeavesTheOtherTableAlone) {
    NetPlay play;
    play.lay(placeSupportTable, 5, 50, 50);
    selectPiece(*play.m, play.table(placeSupportTable), 5);
    selectPiece(*play.m, play.main, 1);
    play.net({40, 40, 150, 150});
    EXPECT_EQ(play.main.selectionList.values, (Pieces{1, 0}));
    EXPECT_EQ(play.table(placeSupportTable).selectionList.values, (Pieces{5}));
}

TEST(SelectionTest, ShiftClicksAddAndRemoveOnePieceAtATime) {
    NetPlay play;
    selectPiece(*play.m, play.main, 1);
    selectPiece(*play.m, play.main, 0);
    EXPECT_EQ(play.main.selectionList.values, (Pieces{1, 0}));
    expectFlagsFollowTheList(play, placeMainTable);
    deselectPiece(*play.m, play.main, 1);
    EXPECT_EQ(play.main.selectionList.values, (Pieces{0}));
    expectFlagsFollowTheList(play, placeMainTable);
    deselectPiece(*play.m, play.main, 2); // not selected: the count stays
    EXPECT_EQ(play.main.selectedCount, 1);
}

// A square of four joined pieces: 0 1 over 5 6.
struct GroupPlay : Play {
    TablePlay& main = table(placeMainTable);
    GroupPlay() {
        join(0, sideRight, 1);
        join(0, sideBottom, 5);
        join(1, sideBottom, 6);
        join(5, sideRight, 6);
        lay(placeMainTable, {{0, 0, 0}, {1, 40, 0}, {5, 0, 40}, {6, 40, 40}});
    }
};

TEST(SelectionTest, AGroupIsWalkedBreadthFirstRightLeftTopBottom) {
    struct Case {
        std::int32_t from;
        std::vector<std::int32_t> walk;
    } cases[] = {{0, {0, 1, 5, 6}}, {6, {6, 5, 1, 0}}, {1, {1, 0, 6, 5}}};
    for (const Case& c : cases) {
        GroupPlay play;
        EXPECT_EQ(selectGroup(*play.m, play.main, c.from), c.walk) << c.from;
        EXPECT_EQ(play.main.selectionList.values, Pieces(c.walk.begin(), c.walk.end()));
        expectFlagsFollowTheList(play, placeMainTable);
    }
}

TEST(SelectionTest, ARaisedGroupMemberLiesOverWhatCoveredIt) {
    GroupPlay play;
    play.lay(placeMainTable, 9, 20, 20); // loose, over the whole square
    ASSERT_EQ(play.piece(0).coverList.values, (Pieces{9}));
    selectGroup(*play.m, play.main, 0);
    for (std::int32_t twice = 0; twice < 2; ++twice)
        raiseOverTable(*play.m, play.main, 0);
    EXPECT_EQ(play.main.tablePieces.values.back(), 0);
    EXPECT_EQ(play.piece(0).coverCount, 0);
    EXPECT_TRUE(play.piece(0).coverList.values.empty());
    // 0 lies on 9 once; on its own group's pieces never, as they are joined
    // to it or meet it only at a corner.
    EXPECT_EQ(play.piece(9).coverList.values, (Pieces{0}));
    EXPECT_EQ(play.piece(9).coverCount, 1);
    EXPECT_EQ(play.piece(6).coverList.values, (Pieces{9}));
}

} // namespace
} // namespace tasselio
