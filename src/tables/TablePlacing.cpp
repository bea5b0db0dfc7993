// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Filling and emptying a table: a piece laid on it from a file or a
// container, the selection sent into a container, the table emptied, and
// the caption that counts its pieces.
#include "tables/TableWindow.h"

#include "containers/TForm5.h"
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "render/PieceMask.h"
#include "rules/ContainerMembers.h"
#include "rules/Deal.h"
#include "rules/Selection.h"
#include "rules/SelectionMove.h"

#include <QScrollBar>

#include <vector>

namespace tasselio {

// Lays one piece and brings order and caption up to date; code that calls layPieceOnTable directly
// has to call finishPlacing afterwards.
void TableWindow::PlacePieceOnTable(std::int32_t p, bool keepLinks, bool forceRebuild) {
    layPieceOnTable(p, keepLinks, forceRebuild);
    finishPlacing();
}

void TableWindow::layPieceOnTable(std::int32_t p, bool keepLinks, bool forceRebuild) {
    showArrival(p, forceRebuild);
    layOnTable(model(), play, description.place, p, keepLinks);
}

void TableWindow::showArrival(std::int32_t p, bool forceRebuild) {
    ClampIntoTable(p);
    DrawPieceFresh(p, forceRebuild);
}

void TableWindow::finishPlacing() {
    rebuildPieceOrder();
    TableCaption();
}

void TableWindow::takeOffCanvas(std::int32_t p) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    if (piece.backgroundCache) {
        if (piece.coverCount != 0) RaiseOnScreen(p, true);
        buildPieceMask(m, p);
        drawMasked(canvas, piece.x, piece.y, m.pieceMask, *piece.backgroundCache, m.pieceBox);
        piece.backgroundCache.reset();
    }
    piece.cacheComplete = 0;
}

void TableWindow::MoveSelectionToContainer(std::int32_t k) {
    const bool any = selectedCount != 0;
    movePieces(model(), selectionList.values, placeOfMember(k),
               {.leaving = [this](std::int32_t p) { takeOffCanvas(p); }});
    if (any) app.form5->showCount(k);
    // A group gone into the container leaves no group selection behind.
    if (any) endGroupSelection();
    singleDragActive = 0;
    shiftPressActive = 0;
    rebuildPieceOrder();
    TableCaption();
    showChanges();
}

void TableWindow::ResetTable() {
    tablePieceCount = 0;
    listClear(tablePieces);
    forgetSelection(play);
    listClear(joinCandidates);
    joinCandidateCount = 0;
    setExtent(0, 0);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    lastScrollX = 0;
    lastScrollY = 0;
    repaintTable();
    setWindowTitle(tr(description.caption));
    pieceOrder.clear();
    pieceOrder.shrink_to_fit();
    dragSprite_.piece = -1; // the next puzzle's piece of that number looks different
}

void TableWindow::TableCaption() {
    const PuzzleModel& m = model();
    const QString caption =
        tablePieceCount < 1
            ? tr("Puzzle: %1 pezzi (%2 X %3) - %4: vuoto")
            : tr("Puzzle: %1 pezzi (%2 X %3) - %4: contiene %n pezzi", nullptr, tablePieceCount);
    setWindowTitle(caption.arg(m.total).arg(m.nx).arg(m.ny).arg(tr(description.name)));
}

} // namespace tasselio
