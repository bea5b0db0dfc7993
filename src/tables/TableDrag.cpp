// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Picking up one piece with the left button, dragging it through its
// background save and dropping it, where it may join its neighbours. A press
// on a joined piece pulls that piece alone out of its group.
#include "tables/TableWindow.h"

#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "rules/Join.h"

namespace tasselio {

void TableWindow::LeftPress(std::int32_t x, std::int32_t y, bool shift) {
    PuzzleModel& m = model();
    clearDragFlags();
    if (readyForPress == 0) {
        readyForPress = 1;
        return;
    }
    // A table holding a selection moves it by the double-click only.
    if (selectedCount != 0 && !shift) return;
    const std::int32_t p = PieceAtBody(x, y);
    if (p < 0) return;
    m.draggedPiece = PieceIndex(p);
    PieceRecord& piece = m.pieces[p];
    if (shift) {
        shiftPressActive = 1;
        if (hasLinks(m.pieces, p)) return; // the release selects the group
        pressX = x;
        pressY = y;
        grabOffsetX = piece.x - x;
        grabOffsetY = piece.y - y;
        if (piece.coverCount > 0) RaiseOnScreen(p, true);
        CoverLift(p);
        BringToTop(p); // drawn on top: the stacking says so even if no release selects it
        CoverDrop(p);
        return;
    }
    singleDragActive = 1;
    pressX = x;
    pressY = y;
    if (piece.coverCount > 0) RaiseOnScreen(p, true);
    takeDragSprite(p);
    grabOffsetX = piece.x - pressX;
    grabOffsetY = piece.y - pressY;
    // Dragged alone, a joined piece leaves its group at the press.
    leaveGroup(m, play, p);
    CoverLift(p);
    BringToTop(p);
}

void TableWindow::DragMove(std::int32_t x, std::int32_t y) {
    PuzzleModel& m = model();
    const std::int32_t p = m.draggedPiece;
    PieceRecord& piece = m.pieces[p];
    // Links to pieces lying elsewhere survive the press; the drag ends them.
    for (std::int16_t other : piece.links)
        if (other >= 0) unlinkPieces(m.pieces, p, other);
    // The box follows the pointer as far as the table reaches.
    std::int32_t newX = grabOffsetX + x, newY = grabOffsetY + y;
    newX += shiftInside(m, area(), newX, newX, true);
    newY += shiftInside(m, area(), newY, newY, false);
    // A right click during the drag may have turned the piece.
    if (dragSprite_.piece != p || dragSprite_.rotation != piece.rotation) takeDragSprite(p);
    MoveSprite(p, newX, newY, dragSprite_.mask, dragSprite_.image);
}

void TableWindow::takeDragSprite(std::int32_t p) {
    PuzzleModel& m = model();
    buildPieceMask(m, p);
    buildPieceImage(m, p);
    dragSprite_.mask = m.pieceMask;
    dragSprite_.image = *m.pieceImage;
    dragSprite_.piece = p;
    dragSprite_.rotation = m.pieces[p].rotation;
}

void TableWindow::Drop(std::int32_t p) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    if (referenceOverlap(p)) RebuildBackground(p);
    JoinOnDrop(p);
    const Rect box = m.pieceBox.translated(piece.x, piece.y);
    const Rect part = intersectRect(box, clientRect()).translated(-piece.x, -piece.y);
    piece.cachedRect = part;
    piece.cacheComplete = part == m.pieceBox ? 1 : 0;
    CoverDrop(p);
    // A join beyond an edge takes the group back inside with it.
    if (!insideTable(piece.x, piece.y)) keepGroupInside(p);
}

} // namespace tasselio
