// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "UndoHistory.h"

#include "FieldCount.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace tasselio {
namespace {

// The stretch where two lists differ, between their longest common start
// and end, as splices applied in turn; none when they are equal. A piece
// raised to the top (or sunk to the bottom) of a long list is kept as two
// splices of one piece, not as the whole stretch it passed.
void addListChanges(const std::vector<PieceIndex>& before, const std::vector<PieceIndex>& after,
                    std::int32_t list, std::vector<UndoStep::ListChange>& changes) {
    if (before == after) return;
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t start = 0;
    while (start < shorter && before[start] == after[start])
        ++start;
    // The common end may not reach into the common start. From 5, 5 to 5, 5, 5 the start takes
    // both values, the end stays 0, and the change is one 5 inserted at 2.
    std::size_t end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end])
        ++end;
    const auto from = before.begin() + std::ptrdiff_t(start);
    const auto fromEnd = before.end() - std::ptrdiff_t(end);
    const auto to = after.begin() + std::ptrdiff_t(start);
    const auto toEnd = after.end() - std::ptrdiff_t(end);
    const std::ptrdiff_t length = fromEnd - from;
    const auto at = std::int32_t(start);
    // Only a stretch of equal length can be one piece moved; with two values, a plain swap is
    // already as short.
    if (length > 2 && toEnd - to == length) {
        // Raised: 1, 2, 3, 4 to 1, 3, 4, 2 differs from position 1 over three values. The 2 is
        // taken out at 1 and put in at 1 + 2 = 3, a position counted in the list already
        // shortened.
        if (*from == *(toEnd - 1) && std::equal(from + 1, fromEnd, to)) {
            changes.push_back({list, at, {*from}, {}});
            changes.push_back({list, at + std::int32_t(length - 1), {}, {*from}});
            return;
        }
        // Sunk: 1, 2, 3, 4 to 1, 4, 2, 3 takes the 4 out at 3 and puts it in at 1.
        if (*(fromEnd - 1) == *to && std::equal(from, fromEnd - 1, to + 1)) {
            changes.push_back({list, at + std::int32_t(length - 1), {*(fromEnd - 1)}, {}});
            changes.push_back({list, at, {}, {*to}});
            return;
        }
    }
    changes.push_back({list, at, {from, fromEnd}, {to, toEnd}});
}

// As PiecePlay's own comparison, with its plain values, which lie first and
// without gaps, compared as one block: a move compares every piece.
constexpr std::size_t plainBytes = offsetof(PiecePlay, place) + sizeof(PiecePlay::place);
static_assert(plainBytes == 2 * sizeof(std::int32_t) + sizeof(PiecePlay::links) +
                                sizeof(PiecePlay::selected) + sizeof(PiecePlay::edges) +
                                sizeof(PiecePlay::coverCount) + sizeof(PiecePlay::rotation) +
                                sizeof(PiecePlay::place),
              "the plain values of a piece lie without gaps");
static_assert(fieldCount<PiecePlay>() == 9, "a field of a piece is compared here");
bool samePiece(const PiecePlay& a, const PiecePlay& b) {
    return std::memcmp(&a, &b, plainBytes) == 0 && a.coverList == b.coverList;
}

UndoStep stepBetween(const PlayState& before, const PlayState& after) {
    UndoStep step;
    const std::size_t n = std::min(before.pieces.size(), after.pieces.size());
    for (std::size_t p = 0; p < n; ++p)
        if (!samePiece(before.pieces[p], after.pieces[p]))
            step.pieces.push_back({PieceIndex(p), before.pieces[p], after.pieces[p]});
    const std::size_t l = std::min(before.lists.size(), after.lists.size());
    for (std::size_t k = 0; k < l; ++k)
        addListChanges(before.lists[k], after.lists[k], std::int32_t(k), step.lists);
    const std::size_t v = std::min(before.values.size(), after.values.size());
    for (std::size_t k = 0; k < v; ++k)
        if (before.values[k] != after.values[k])
            step.values.push_back({std::int32_t(k), before.values[k], after.values[k]});
    return step;
}

bool changesNothing(const UndoStep& step) {
    return step.pieces.empty() && step.lists.empty() && step.values.empty();
}

// Applies one side of the step: toBefore takes the state after the move back
// to the state before it.
void apply(const UndoStep& step, PlayState& state, bool toBefore) {
    for (const UndoStep::PieceChange& change : step.pieces)
        state.pieces[std::size_t(change.piece)] = toBefore ? change.before : change.after;
    // The splices of one list build on each other: undone in reverse order.
    auto splice = [&state, toBefore](const UndoStep::ListChange& change) {
        std::vector<PieceIndex>& list = state.lists[std::size_t(change.list)];
        const std::vector<PieceIndex>& out = toBefore ? change.after : change.before;
        const std::vector<PieceIndex>& in = toBefore ? change.before : change.after;
        const auto at = list.begin() + change.at;
        list.insert(list.erase(at, at + std::ptrdiff_t(out.size())), in.begin(), in.end());
    };
    if (toBefore)
        std::for_each(step.lists.rbegin(), step.lists.rend(), splice);
    else
        std::for_each(step.lists.begin(), step.lists.end(), splice);
    for (const UndoStep::ValueChange& change : step.values)
        state.values[std::size_t(change.slot)] = toBefore ? change.before : change.after;
}

template <class T> std::size_t bytesOf(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
}

} // namespace

bool UndoHistory::record(const PlayState& before, const PlayState& after) {
    return keep(stepBetween(before, after));
}

bool UndoHistory::recordWithLast(PlayState before, const PlayState& after) {
    if (!done_.empty()) {
        apply(done_.back(), before, true);
        done_.pop_back();
        --position_;
        // The saved state was the one between the two: no undo shows it now.
        if (cleanAt_ > position_) cleanAt_ = unreachable;
    }
    return keep(stepBetween(before, after));
}

bool UndoHistory::keep(UndoStep step) {
    if (changesNothing(step)) return false;
    undone_.clear();
    if (cleanAt_ > position_) cleanAt_ = unreachable; // it was among the undone
    done_.push_back(std::move(step));
    ++position_;
    while (done_.size() > limit_)
        done_.pop_front();
    return true;
}

bool UndoHistory::undo(PlayState& state) {
    if (done_.empty()) return false;
    apply(done_.back(), state, true);
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    --position_;
    return true;
}

bool UndoHistory::redo(PlayState& state) {
    if (undone_.empty()) return false;
    apply(undone_.back(), state, false);
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    ++position_;
    return true;
}

void UndoHistory::clear() {
    done_.clear();
    undone_.clear();
    position_ = 0;
    cleanAt_ = unreachable;
}

std::size_t UndoHistory::bytesHeld() const {
    std::size_t bytes = 0;
    auto add = [&bytes](const UndoStep& step) {
        bytes +=
            sizeof(UndoStep) + bytesOf(step.pieces) + bytesOf(step.lists) + bytesOf(step.values);
        for (const UndoStep::PieceChange& c : step.pieces)
            bytes += bytesOf(c.before.coverList.values) + bytesOf(c.after.coverList.values);
        for (const UndoStep::ListChange& c : step.lists)
            bytes += bytesOf(c.before) + bytesOf(c.after);
    };
    for (const UndoStep& step : done_)
        add(step);
    for (const UndoStep& step : undone_)
        add(step);
    return bytes;
}

} // namespace tasselio
