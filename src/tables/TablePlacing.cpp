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

#include <QScrollBar>

#include <vector>

namespace tasselio {

void TableWindow::PlacePieceOnTable(std::int32_t p, bool keepLinks, bool forceRebuild) {
    layPieceOnTable(p, keepLinks, forceRebuild);
    finishPlacing();
}

void TableWindow::layPieceOnTable(std::int32_t p, bool keepLinks, bool forceRebuild) {
    PieceRecord& piece = model().pieces[p];
    ClampIntoTable(p);
    DrawPieceFresh(p, forceRebuild);
    CoverDrop(p);
    piece.place = description.place;
    piece.coverCount = 0;
    listClear(piece.coverList); // kept equal to the count
    piece.selected = 0;
    if (!keepLinks) piece.links = {-1, -1, -1, -1};
    ++tablePieceCount;
    listAppend(tablePieces, PieceIndex(p));
}

void TableWindow::finishPlacing() {
    rebuildPieceOrder();
    TableCaption();
}

void TableWindow::MoveSelectionToContainer(std::int32_t k) {
    PuzzleModel& m = model();
    const std::vector<PieceIndex> moving = selectionList.values;
    for (auto s = moving.rbegin(); s != moving.rend(); ++s) {
        PieceRecord& piece = m.pieces[*s];
        if (piece.backgroundCache) {
            if (piece.coverCount != 0) RaiseOnScreen(*s, true);
            buildPieceMask(m, *s);
            drawMasked(canvas, piece.x, piece.y, m.pieceMask, *piece.backgroundCache, m.pieceBox);
            piece.backgroundCache.reset();
        }
        piece.selected = 0;
        CoverLift(*s);
        tablePieceCount = std::int16_t(tablePieceCount - listRemove(tablePieces, *s));
        piece.cacheComplete = 0;
    }
    for (PieceIndex s : moving)
        app.form5->AddToContainer(k, s);
    listClear(selectionList);
    selectedCount = 0;
    singleDragActive = 0;
    shiftPressActive = 0;
    rebuildPieceOrder();
    TableCaption();
    showChanges();
}

void TableWindow::ResetTable() {
    tablePieceCount = 0;
    listClear(tablePieces);
    listClear(selectionList);
    selectedCount = 0;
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
