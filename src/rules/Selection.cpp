// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/Selection.h"

#include "rules/Group.h"

#include "model/PieceLinks.h"
#include "rules/Stacking.h"

namespace tasselio {
namespace {

// Grows and empties a table's selection, keeping its list, count and piece flags in step: pieces
// enter through selectPiece, which updates all three. The bulk selections walk the table's pieces,
// hand the eligible ones to selectPiece and then let holdAt derive the grab offset from the head
// of the list. raiseOverTable leaves the selection alone and rewrites the drawing order and cover
// lists.
PieceRecord& pieceOf(PuzzleModel& m, std::int32_t p) {
    return m.pieces[std::size_t(p)];
}

Rect boxOf(const PuzzleModel& m, std::int32_t p) {
    const PieceRecord& piece = m.pieces[std::size_t(p)];
    return m.pieceBox.translated(piece.x, piece.y);
}

// Loose pieces not yet selected that pass join the selection.
template <class Catches>
SelectionGrowth selectLoose(PuzzleModel& m, TablePlay& table, Catches&& catches) {
    SelectionGrowth growth;
    for (PieceIndex p : table.tablePieces.values) {
        // The selected test matters because selectPiece counts without checking: a piece passed
        // twice would be counted twice.
        if (!catches(p) || hasLinks(m.pieces, p) || pieceOf(m, p).selected) continue;
        selectPiece(m, table, p);
        growth.joined.push_back(p);
    }
    return growth;
}

void holdAt(const PuzzleModel& m, const TablePlay& table, std::int32_t left, std::int32_t top,
            SelectionGrowth& growth) {
    // An empty list has no first piece to measure from, so grabbed stays false.
    if (table.selectedCount == 0) return;
    const PieceRecord& first = m.pieces[std::size_t(listFirst(table.selectionList))];
    const bool single = table.selectedCount == 1;
    growth.grabbed = true;
    // With several members, a first piece at x 130 and a corner at 100 give 30: the pointer stands
    // where the corner was.
    growth.grabX = single ? -m.sizeUnit3 : first.x - left;
    growth.grabY = single ? -m.sizeUnit3 : first.y - top;
}

} // namespace

void selectPiece(PuzzleModel& m, TablePlay& table, std::int32_t p) {
    listAppend(table.selectionList, PieceIndex(p));
    ++table.selectedCount;
    pieceOf(m, p).selected = 1;
}

void deselectPiece(PuzzleModel& m, TablePlay& table, std::int32_t p) {
    table.selectedCount -= listRemove(table.selectionList, PieceIndex(p));
    pieceOf(m, p).selected = 0;
}

std::vector<std::int32_t> clearSelection(PuzzleModel& m, TablePlay& table) {
    // Copied first, since forgetSelection empties the list that both the flag loop and the result
    // need.
    std::vector<std::int32_t> members(table.selectionList.values.begin(),
                                      table.selectionList.values.end());
    for (std::int32_t p : members)
        pieceOf(m, p).selected = 0;
    forgetSelection(table);
    return members;
}

void forgetSelection(TablePlay& table) {
    listClear(table.selectionList);
    table.selectedCount = 0;
}

SelectionGrowth selectAllLoose(PuzzleModel& m, TablePlay& table) {
    SelectionGrowth growth = selectLoose(m, table, [](std::int32_t) { return true; });
    Rect caught;
    for (std::int32_t p : growth.joined)
        caught = unionRect(caught, boxOf(m, p));
    holdAt(m, table, caught.left, caught.top, growth);
    return growth;
}

Rect netCatch(const PuzzleModel& m, const Rect& frame) {
    const Rect net = frame.normalized();
    const std::int32_t u = m.sizeUnit;
    // With a unit of 5, a frame dragged from x 200 back to 100 is normalized to 100..200 and
    // catches within 105..195.
    return {net.left + u, net.top + u, net.right - u, net.bottom - u};
}

SelectionGrowth selectInNet(PuzzleModel& m, TablePlay& table, const Rect& net) {
    SelectionGrowth growth = selectLoose(
        m, table, [&](std::int32_t p) { return !intersectRect(boxOf(m, p), net).isEmpty(); });
    holdAt(m, table, net.left, net.top, growth);
    return growth;
}

std::vector<std::int32_t> selectGroup(PuzzleModel& m, TablePlay& table, std::int32_t p) {
    const std::vector<PieceIndex> group = groupOf(m, p);
    // No member may be selected yet, for the same reason: the count rises for each one.
    for (PieceIndex c : group)
        selectPiece(m, table, c);
    return {group.begin(), group.end()};
}

void raiseOverTable(PuzzleModel& m, TablePlay& table, std::int32_t c) {
    bringToTop(table, c);
    PieceRecord& member = pieceOf(m, c);
    // Nothing lies over c once it is on top; overlapping pieces that used to cover it get c in
    // their own lists below.
    member.coverCount = 0;
    listClear(member.coverList);
    for (PieceIndex d : table.tablePieces.values) {
        PieceRecord& under = pieceOf(m, d);
        // A piece that c already covered keeps its entry, so its coverCount does not rise a second
        // time.
        if (d == c || listContains(under.coverList, PieceIndex(c)) || !piecesOverlap(m, d, c))
            continue;
        listAppend(under.coverList, PieceIndex(c));
        ++under.coverCount;
    }
}

} // namespace tasselio
