// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The double-click: the selection of this table, or else that of the other
// table, comes to the pointer, its reference piece possibly snapping to a
// fitting neighbour; with no selection anywhere the piece shown selected in
// the container manager is dealt there.
#include "tables/TableWindow.h"

#include "app/PlaySound.h"
#include "containers/TForm5.h"
#include "platform/WaitCursor.h"
#include "rules/BroughtSelection.h"
#include "rules/SelectionMove.h"

#include <vector>

namespace tasselio {

void TableWindow::DoubleClickAction(std::int32_t x, std::int32_t y) {
    PuzzleModel& m = model();
    WaitCursor hourglass;
    bool joined = false;
    TableWindow* source = nullptr;
    if (selectedCount != 0)
        source = this;
    else if (otherTable && otherTable->selectedCount != 0)
        source = otherTable;
    else if (app.form5 && app.form5->shownSelected == 1)
        app.form5->DealShownPiece(*this, x - m.sizeUnit3, y - m.sizeUnit3);
    if (source) joined = bringSelection(*source, x, y);
    endGroupSelection();
    if (source && (joined || source == otherTable)) showCompletionIfWhole();
}

bool TableWindow::bringSelection(TableWindow& source, std::int32_t x, std::int32_t y) {
    PuzzleModel& m = model();
    const std::vector<PieceIndex> moving = source.selectionList.values;
    const PieceRecord& first = m.pieces[moving.front()];
    const Offset offset{x + source.grabOffsetX - first.x, y + source.grabOffsetY - first.y};
    BroughtSelection brought;
    const auto leaving = [&](std::int32_t s) {
        const PieceRecord& piece = m.pieces[s];
        if (!piece.backgroundCache) return;
        if (piece.coverCount != 0) source.RaiseOnScreen(s, true);
        source.ErasePiece(s);
    };
    const auto allLeft = [&] {
        brought = placeBrought(m, area(), moving, offset);
        if (&source == otherTable) {
            source.rebuildPieceOrder();
            source.clearDragFlags();
        }
    };
    const auto arriving = [&](std::size_t k, std::int32_t s) {
        settleBrought(m, play, area(), k, s, brought);
        // One sound for the whole action.
        if (k == 0)
            playSound(app, m,
                      brought.snapped() ? QStringLiteral("attacca.wav")
                                        : QStringLiteral("sposta.wav"));
        DrawPieceFresh(s, false);
    };
    // Pieces left behind by a partly selected group no longer lie where
    // their links say, so those joins end with the move.
    movePieces(m, moving, description.place,
               {.leaving = leaving, .allLeft = allLeft, .arriving = arriving}, true);
    rebuildPieceOrder();
    if (&source == this) {
        clearDragFlags();
    } else {
        TableCaption();
        otherTable->TableCaption();
    }
    // A snap beyond an edge takes the group it made back inside.
    for (PieceIndex s : moving)
        if (!insideTable(m.pieces[s].x, m.pieces[s].y)) keepGroupInside(s);
    return brought.joined;
}

} // namespace tasselio
