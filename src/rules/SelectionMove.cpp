// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
#include "rules/SelectionMove.h"

#include "model/PieceLinks.h"
#include "rules/ContainerMembers.h"
#include "rules/Deal.h"
#include "rules/Selection.h"

#include <algorithm>
#include <array>

namespace tasselio {
namespace {

// Moves pieces between tables and containers through movePieces, which runs in fixed phases: leave
// the old places, drop out of the table selections, arrive, then tidy the containers left. The
// caller's steps are called between these phases so that a window can draw along.
// gatherSelectedMembers repeats that move for each container but the target, while selectFound and
// unselectMembers only change what is selected.
bool onTable(std::uint8_t place) {
    return place == placeMainTable || place == placeSupportTable;
}

TablePlay& tableAt(PuzzleModel& m, std::uint8_t place) {
    // The place must be a table's, as the index is its distance from placeMainTable; callers test
    // onTable first.
    return m.game.tables[std::size_t(place - placeMainTable)];
}

std::int32_t containerAt(std::uint8_t place) {
    // The main container's place is handled apart because it is not counted from
    // placeOfContainer(0) as the others are.
    return place == placeMainContainer ? 0 : place - placeOfContainer(0);
}

// The moved pieces that were selected on a table leave its list.
void leaveSelections(PuzzleModel& m, const std::vector<PieceIndex>& pieces) {
    std::vector<bool> moved(std::size_t(maxPieces), false);
    for (PieceIndex p : pieces)
        moved[std::size_t(p)] = true;
    for (TablePlay& table : m.game.tables) {
        // Erasing keeps the order of the rest, so the first piece left becomes the reference
        // piece.
        const auto left = std::erase_if(table.selectionList.values,
                                        [&](PieceIndex p) { return moved[std::size_t(p)]; });
        table.selectedCount -= std::int32_t(left);
    }
}

} // namespace

void movePieces(PuzzleModel& m, std::vector<PieceIndex> pieces, std::uint8_t to,
                const MoveSteps& steps, bool keepLinks) {
    if (keepLinks) unlinkFromOutside(m.pieces, pieces);
    std::array<bool, containerCount> leftContainer{};
    // Of three pieces, the leaving order is 2, 1, 0 and the arriving order 0, 1, 2.
    for (auto p = pieces.rbegin(); p != pieces.rend(); ++p) {
        const std::uint8_t from = m.pieces[std::size_t(*p)].place;
        if (!onTable(from)) {
            // Only noted here, so that dropDepartedMembers runs once per container at the end,
            // however many pieces left it.
            leftContainer[std::size_t(containerAt(from))] = true;
            continue;
        }
        if (steps.leaving) steps.leaving(*p);
        liftFromTable(m, tableAt(m, from), *p);
    }
    leaveSelections(m, pieces);
    if (steps.allLeft) steps.allLeft();
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const std::int32_t p = pieces[k];
        if (onTable(to)) {
            // Runs before layOnTable, so a position set by the step is in force when the piece is
            // laid.
            if (steps.arriving) steps.arriving(k, p);
            layOnTable(m, tableAt(m, to), to, p, keepLinks);
        } else {
            m.pieces[std::size_t(p)].selected = 0;
            addToContainer(m, containerAt(to), p);
        }
    }
    for (std::int32_t k = 0; k < containerCount; ++k)
        if (leftContainer[std::size_t(k)]) dropDepartedMembers(m, k);
}

std::int32_t gatherSelectedMembers(PuzzleModel& m, std::int32_t target) {
    std::int32_t moved = 0;
    for (std::int32_t k = 0; k < containerCount; ++k) {
        if (k == target) continue;
        Container& container = m.game.containers[std::size_t(k)];
        const std::uint8_t here = placeOfMember(k);
        std::vector<PieceIndex> selected;
        for (std::int32_t p : container.browseOrder) {
            const PieceRecord& piece = m.pieces[std::size_t(p)];
            // The place test passes over entries of the browse order whose piece no longer lies in
            // this container.
            if (piece.selected == 1 && piece.place == here) selected.push_back(PieceIndex(p));
        }
        movePieces(m, selected, placeOfMember(target));
        // movePieces leaves browse orders alone, so each source is rebuilt here; the target's is
        // left to the caller.
        rebuildBrowseOrder(container);
        moved += std::int32_t(selected.size());
    }
    return moved;
}

void selectFound(PuzzleModel& m, const std::vector<std::int32_t>& found) {
    for (std::int32_t p : found) {
        PieceRecord& piece = m.pieces[std::size_t(p)];
        // Containers keep no selection list or count, so setting the flag again changes nothing;
        // on a table the flag test keeps a piece found twice from being counted twice.
        if (!onTable(piece.place))
            piece.selected = 1;
        else if (piece.selected == 0)
            selectPiece(m, tableAt(m, piece.place), p);
    }
}

void unselectMembers(PuzzleModel& m, std::int32_t k) {
    for (PieceIndex p : m.game.containers[std::size_t(k)].members.values)
        m.pieces[std::size_t(p)].selected = 0;
}

} // namespace tasselio
