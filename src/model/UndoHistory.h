// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The player's moves taken back and made again. A PlayState is the game as
// plain values; the history keeps, for each move, only
// what differs between the state before and after it, so that a hundred moves
// on a crowded table cost little memory.
#pragma once

#include "IndexList.h"
#include "PieceRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace tasselio {

struct PlayState {
    // On a table, a piece's box is held at its position on the whole table,
    // not on the view, so that scrolling between a move and its undo changes
    // nothing.
    std::vector<PiecePlay> pieces;
    // The ordered lists (table orders, selections, container members and
    // browse orders) and the single values, in slots the caller fixes.
    std::vector<std::vector<PieceIndex>> lists;
    std::vector<std::int32_t> values;
    bool operator==(const PlayState&) const = default;
};

// One move: the pieces and lists it changed, each before and after.
// A list keeps only the stretch between the common start and end, or a piece
// raised or sunk as two splices of one piece, applied in turn.
struct UndoStep {
    struct PieceChange {
        PieceIndex piece;
        PiecePlay before, after;
    };
    struct ListChange {
        std::int32_t list;
        std::int32_t at;
        std::vector<PieceIndex> before, after;
    };
    std::vector<PieceChange> pieces;
    std::vector<ListChange> lists;
    // Only the single values the move changed: one changed since by what
    // the history does not hold (the piece a container shows) stays.
    struct ValueChange {
        std::int32_t slot;
        std::int32_t before, after;
    };
    std::vector<ValueChange> values;
};

class UndoHistory {
  public:
    static constexpr std::size_t defaultLimit = 100;
    explicit UndoHistory(std::size_t limit = defaultLimit) : limit_(limit) {}

    // A move from before to after; nothing is kept when it changed nothing.
    // A new move drops what was undone; beyond the limit the oldest goes.
    // True when it kept a step.
    bool record(const PlayState& before, const PlayState& after);
    // The move from before to after continues the last step kept, which
    // ended at before: the two become one step (none when together they
    // changed nothing). As record when there is no step.
    bool recordWithLast(PlayState before, const PlayState& after);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    // Turns state, the state after the last move, into the state before it;
    // false when there is nothing to undo.
    bool undo(PlayState& state);
    // The undone move made again on state.
    bool redo(PlayState& state);
    // Empties the history; no state in it is the saved one.
    void clear();
    std::size_t size() const { return done_.size(); }
    // The state reached now is the one saved (or loaded): undo and redo
    // report whether they come back to it. A change the history does not
    // hold, or a new move after undoing below it, leaves it out of reach.
    void markClean() { cleanAt_ = position_; }
    void loseClean() { cleanAt_ = unreachable; }
    bool atClean() const { return position_ == cleanAt_; }
    // The bytes the kept steps hold, their vectors' capacity included.
    std::size_t bytesHeld() const;

  private:
    bool keep(UndoStep step);
    static constexpr std::int64_t unreachable = -1;
    std::size_t limit_;
    // How many steps lie behind the current state since the history began,
    // the oldest dropped ones included, and where the saved state lay.
    std::int64_t position_ = 0;
    std::int64_t cleanAt_ = unreachable;
    std::deque<UndoStep> done_;
    std::vector<UndoStep> undone_;
};

} // namespace tasselio
