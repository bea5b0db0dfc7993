// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "model/UndoHistory.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace tasselio {
namespace {

// Checks that undo and redo give back exact play states, that steps are merged or dropped when
// they should be, and that the clean mark follows the state it was set on. A seeded builder makes
// a starting state and a second helper derives the next one as a move would. Tests record such
// before and after pairs, then walk a separate current state through undo and redo and compare it
// with the kept copies. That current state must match the history's position, since undo and redo
// change it in place.
PlayState stateOf(std::int32_t pieces, std::uint32_t seed) {
    std::mt19937 random(seed);
    PlayState s;
    s.pieces.resize(std::size_t(pieces));
    for (std::int32_t p = 0; p < pieces; ++p) {
        s.pieces[std::size_t(p)].x = std::int32_t(random() % 1000);
        s.pieces[std::size_t(p)].place = std::uint8_t(random() % 3);
    }
    s.lists.resize(3);
    for (std::int32_t p = 0; p < pieces; ++p)
        s.lists[0].push_back(PieceIndex(p));
    s.lists[1] = {3, 1, 2};
    s.values = {1, 0, 7};
    return s;
}

// What a move does: a piece raised to the top of a list and moved, covers
// changed, a list emptied, a value counted up.
PlayState moved(PlayState s, PieceIndex p) {
    auto& order = s.lists[0];
    // The piece must be in list 0, because erasing at end() is undefined. The builder puts each
    // piece there once, and moves only reorder the list.
    order.erase(std::find(order.begin(), order.end(), p));
    order.push_back(p);
    s.pieces[std::size_t(p)].x += 30;
    s.pieces[std::size_t(p)].links[2] = PieceIndex(p + 1);
    // The piece after p is changed too, so p must be below the last index: with 10 pieces, at most
    // 8.
    s.pieces[std::size_t(p + 1)].coverList.values.push_back(p);
    // The entries are copied to the front of list 2 before list 1 is cleared; the other order
    // would lose them. From the second move in a chain on, list 1 is already empty and nothing is
    // copied.
    s.lists[2].insert(s.lists[2].begin(), s.lists[1].begin(), s.lists[1].end());
    s.lists[1].clear();
    ++s.values[0];
    return s;
}

// Two moves in a row that the player makes as one: one undo takes both back,
// one redo makes both again.
TEST(UndoHistoryTest, AMoveRecordedWithTheLastBecomesOneStepWithIt) {
    UndoHistory history;
    const PlayState first = stateOf(40, 2);
    const PlayState second = moved(first, 4), third = moved(second, 10);
    ASSERT_TRUE(history.record(first, second));
    EXPECT_TRUE(history.recordWithLast(second, third));
    EXPECT_EQ(history.size(), 1u);
    PlayState now = third;
    ASSERT_TRUE(history.undo(now));
    EXPECT_EQ(now, first);
    EXPECT_FALSE(history.canUndo());
    ASSERT_TRUE(history.redo(now));
    EXPECT_EQ(now, third);
}

TEST(UndoHistoryTest, TwoMovesThatCancelOutLeaveNoStepAndWithoutAStepTheMoveStandsAlone) {
    UndoHistory history;
    const PlayState first = stateOf(40, 3), second = moved(first, 7);
    ASSERT_TRUE(history.record(first, second));
    // The merged step would run from first back to first, so it changes nothing: the call returns
    // false and the existing step goes as well.
    EXPECT_FALSE(history.recordWithLast(second, first));
    EXPECT_FALSE(history.canUndo());
    // With no step left to merge into, this call records an ordinary step.
    EXPECT_TRUE(history.recordWithLast(first, second));
    PlayState now = second;
    ASSERT_TRUE(history.undo(now));
    EXPECT_EQ(now, first);
}

TEST(UndoHistoryTest, UndoGivesBackEachEarlierStateAndRedoEachLaterOne) {
    UndoHistory history;
    std::vector<PlayState> states{stateOf(40, 1)};
    // Piece 4 moves twice with another move between, so undo must return to the right one of its
    // two positions.
    for (PieceIndex p : {4, 10, 4, 0, 30}) {
        states.push_back(moved(states.back(), p));
        history.record(states[states.size() - 2], states.back());
    }
    PlayState now = states.back();
    // Entry k is the state after move k, so undoing move k must give entry k - 1. The loop stops
    // at entry 0, the starting state.
    for (std::size_t k = states.size() - 1; k > 0; --k) {
        ASSERT_TRUE(history.undo(now));
        EXPECT_EQ(now, states[k - 1]) << "after undoing move " << k;
    }
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.undo(now));
    for (std::size_t k = 1; k < states.size(); ++k) {
        ASSERT_TRUE(history.redo(now));
        EXPECT_EQ(now, states[k]) << "after redoing move " << k;
    }
    EXPECT_FALSE(history.canRedo());
}

TEST(UndoHistoryTest, EveryKindOfListEditIsTakenBackAndMadeAgain) {
    using List = std::vector<PieceIndex>;
    const List start{0, 1, 2, 3, 4, 5, 6, 7};
    const struct {
        const char* name;
        List after;
    } cases[] = {
        {"raised to the top", {0, 1, 3, 4, 5, 6, 7, 2}},
        {"sunk to the bottom", {6, 0, 1, 2, 3, 4, 5, 7}},
        {"two swapped", {0, 5, 2, 3, 4, 1, 6, 7}},
        {"some added", {0, 1, 2, 9, 8, 3, 4, 5, 6, 7}},
        {"some removed", {0, 1, 6, 7}},
        {"emptied", {}},
        {"raised in a short list", {1, 2, 0, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both states begin as equal copies and differ only in list 1, so the recorded step rests
        // on that list edit alone.
        PlayState before = stateOf(10, 6), after = before;
        before.lists[1] = start;
        after.lists[1] = c.after;
        UndoHistory history;
        history.record(before, after);
        PlayState now = after;
        ASSERT_TRUE(history.undo(now));
        EXPECT_EQ(now.lists[1], start);
        ASSERT_TRUE(history.redo(now));
        EXPECT_EQ(now.lists[1], c.after);
    }
}

TEST(UndoHistoryTest, AMoveThatChangesNothingIsNotKept) {
    UndoHistory history;
    const PlayState s = stateOf(10, 2);
    history.record(s, s);
    EXPECT_FALSE(history.canUndo());
}

TEST(UndoHistoryTest, ANewMoveDropsWhatWasUndone) {
    UndoHistory history;
    const PlayState a = stateOf(10, 3), b = moved(a, 1), c = moved(a, 2);
    history.record(a, b);
    PlayState now = b;
    history.undo(now);
    ASSERT_TRUE(history.canRedo());
    // The history stands at a after the undo, so a is the state the new move starts from.
    // Recording it discards the redo step to b, leaving one step.
    history.record(a, c);
    EXPECT_FALSE(history.canRedo());
    EXPECT_EQ(history.size(), 1u);
}

TEST(UndoHistoryTest, BeyondTheLimitTheOldestMovesGo) {
    UndoHistory history(3);
    std::vector<PlayState> states{stateOf(20, 4)};
    for (PieceIndex p = 0; p < 5; ++p) {
        states.push_back(moved(states.back(), p));
        history.record(states[states.size() - 2], states.back());
    }
    EXPECT_EQ(history.size(), 3u);
    PlayState now = states.back();
    while (history.undo(now)) {
    }
    // Five moves give entries 0 to 5. With a limit of 3, the steps from 2 to 3, 3 to 4 and 4 to 5
    // remain, so undo ends at entry 2.
    EXPECT_EQ(now, states[2]);
}

TEST(UndoHistoryTest, TheDefaultKeepsAHundredMoves) {
    UndoHistory history;
    std::vector<PlayState> states{stateOf(200, 5)};
    for (PieceIndex p = 0; p < 120; ++p) {
        states.push_back(moved(states.back(), p));
        history.record(states[states.size() - 2], states.back());
    }
    EXPECT_EQ(history.size(), 100u);
    PlayState now = states.back();
    while (history.undo(now)) {
    }
    // 120 moves less the 100 kept leave entry 20 as the earliest state within reach.
    EXPECT_EQ(now, states[20]);
}

// The saved state, marked clean, is found again by undo and redo until a new
// move after undoing below it, or a merge with the move after it, drops it.
TEST(UndoHistoryTest, TheCleanMarkIsMetAgainUntilTheStateItMarksIsDropped) {
    UndoHistory history;
    const PlayState a = stateOf(10, 6), b = moved(a, 1), c = moved(b, 2), d = moved(a, 3);
    EXPECT_FALSE(history.atClean()); // a new history holds no saved state
    history.markClean();
    history.record(a, b);
    EXPECT_FALSE(history.atClean());
    // This moves the mark from a to b. There is one mark at a time, so going back to a below no
    // longer counts as clean.
    history.markClean();
    history.record(b, c);
    PlayState now = c;
    history.undo(now);
    EXPECT_TRUE(history.atClean());
    history.undo(now);
    EXPECT_FALSE(history.atClean());
    history.redo(now);
    EXPECT_TRUE(history.atClean());
    history.undo(now);
    history.record(a, d); // b and c are gone
    EXPECT_FALSE(history.atClean());
    now = d;
    // Undoing d lands on a, which lost its mark when b was marked.
    history.undo(now);
    EXPECT_FALSE(history.atClean());

    UndoHistory merged;
    merged.record(a, b);
    merged.markClean();
    // The two moves become one step from a to c, so undo and redo pass over b.
    merged.recordWithLast(b, c); // b is never shown again
    now = c;
    merged.undo(now);
    EXPECT_FALSE(merged.atClean());
    merged.redo(now);
    EXPECT_FALSE(merged.atClean());
}

// A merged move that cancels the last step comes back to the state before it.
TEST(UndoHistoryTest, AMergeThatCancelsTheLastStepReturnsToTheCleanStateBeforeIt) {
    UndoHistory history;
    const PlayState a = stateOf(10, 7), b = moved(a, 1);
    // Marking before any move is recorded makes the starting state a the clean one.
    history.markClean();
    history.record(a, b);
    EXPECT_FALSE(history.recordWithLast(b, a));
    EXPECT_TRUE(history.atClean());
}

TEST(UndoHistoryTest, ChangesBeyondTheLimitNeverMeetACleanMarkTheyDropped) {
    UndoHistory history(2);
    std::vector<PlayState> states{stateOf(20, 8)};
    history.markClean();
    for (PieceIndex p = 0; p < 4; ++p) {
        states.push_back(moved(states.back(), p));
        history.record(states[states.size() - 2], states.back());
    }
    PlayState now = states.back();
    // Four moves with a limit of 2 leave entry 2 as the earliest state. It now sits at the start
    // of the history, where entry 0 was when marked, and must not be taken for it.
    while (history.undo(now))
        EXPECT_FALSE(history.atClean());
}

// Every value a piece holds makes a step when it alone changes, and undo
// brings it back.
TEST(UndoHistoryTest, AChangeOfAnyValueOfOnePieceIsKept) {
    // Each change must differ from what the builder sets, or no step is made. For example, place
    // starts between 0 and 2, so 7 is always new.
    const std::function<void(PiecePlay&)> changes[] = {
        [](PiecePlay& p) { p.x += 1; },
        [](PiecePlay& p) { p.y -= 1; },
        [](PiecePlay& p) { p.links[3] = 2; },
        [](PiecePlay& p) { p.selected = 1; },
        [](PiecePlay& p) { p.edges[1] = -4; },
        [](PiecePlay& p) { p.coverCount = 1; },
        [](PiecePlay& p) { p.rotation = 2; },
        [](PiecePlay& p) { p.place = 7; },
        [](PiecePlay& p) { p.coverList.values.push_back(3); },
    };
    for (std::size_t k = 0; k < std::size(changes); ++k) {
        const PlayState before = stateOf(6, 3);
        PlayState after = before;
        changes[k](after.pieces[4]);
        UndoHistory history;
        ASSERT_TRUE(history.record(before, after)) << k;
        PlayState now = after;
        ASSERT_TRUE(history.undo(now)) << k;
        EXPECT_EQ(now, before) << k;
    }
}

// A single value changed after a move by what the history does not hold,
// such as the piece a container shows, stays when the move is taken back.
TEST(UndoHistoryTest, UndoTakesBackOnlyTheValuesTheMoveChanged) {
    const PlayState before = stateOf(6, 4);
    PlayState after = before;
    ++after.values[0];
    UndoHistory history;
    ASSERT_TRUE(history.record(before, after));
    PlayState now = after;
    // This entry was 7 in both recorded states, so the step has no change for it. Putting back the
    // whole list of values would turn 42 into 7 again.
    now.values[2] = 42; // browsed since
    ASSERT_TRUE(history.undo(now));
    EXPECT_EQ(now.values[0], before.values[0]);
    EXPECT_EQ(now.values[2], 42);
    ASSERT_TRUE(history.redo(now));
    EXPECT_EQ(now.values[0], after.values[0]);
    EXPECT_EQ(now.values[2], 42);
}

} // namespace
} // namespace tasselio
