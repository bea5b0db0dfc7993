// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Turning pieces with the right button: a loose piece turns in its box, a
// joined group turns about the pressed piece with its links, unless a
// member would leave the table. A group that a join left reaching beyond an
// edge moves back inside the same way, all of it at once. The rotation and
// group rules move the pieces; the table erases and draws them.
#include "tables/TableWindow.h"

#include "app/PlaySound.h"
#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "rules/Group.h"
#include "rules/Rotation.h"
#include "rules/Selection.h"

#include <vector>

namespace tasselio {

void TableWindow::RotateAt(std::int32_t x, std::int32_t y, std::int32_t d) {
    PuzzleModel& m = model();
    // A press that finds the flag at 0 just sets it again and turns nothing.
    if (readyForPress == 0) {
        readyForPress = 1;
        return;
    }
    const std::int32_t p = PieceAtPoint(x, y);
    if (p < 0) return;
    m.draggedPiece = PieceIndex(p);
    if (hasLinks(m.pieces, p)) return RotateGroup(p, d);
    DeselectAll();
    playSound(app, m, QStringLiteral("gira.wav"));
    // RotateSingle erases the piece through its save, which is right for a piece with nothing on
    // it, so a covered one is raised and its covers renewed first.
    if (m.pieces[p].coverCount > 0) {
        RaiseOnScreen(p, true);
        CoverLift(p);
        CoverDrop(p);
    }
    RotateSingle(p, d);
}

void TableWindow::RotateSingle(std::int32_t p, std::int32_t d) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    buildPieceMask(m, p);
    turnSingle(m, play, p, d);
    const Rect box = m.pieceBox.translated(piece.x, piece.y);
    Bitmap& work = *m.tableWork1;
    work.setSize(m.sizeUnit6, m.sizeUnit6);
    work.canvas.copyMode = CopyMode::SourceCopy;
    copyRect(work, work.bounds(), canvas, box);
    if (piece.backgroundCache)
        drawMasked(work, 0, 0, m.pieceMask, *piece.backgroundCache, m.pieceBox);
    if (!referenceOverlap(p)) {
        buildPieceMask(m, p);
        if (!piece.backgroundCache)
            piece.backgroundCache = std::make_unique<Bitmap>(m.sizeUnit6, m.sizeUnit6);
        captureMasked(*piece.backgroundCache, m.pieceMask, work, 0, 0, m.pieceBox);
        // Only what is in view was taken from the screen; the paint that
        // brings the rest into view takes that part.
        piece.cachedRect = intersectRect(box, clientRect()).translated(-piece.x, -piece.y);
        piece.cacheComplete = piece.cachedRect == m.pieceBox ? 1 : 0;
    } else {
        RebuildBackground(p);
        buildPieceMask(m, p);
        piece.cachedRect = m.pieceBox;
        piece.cacheComplete = 1;
    }
    buildPieceImage(m, p);
    drawMasked(work, 0, 0, m.pieceMask, *m.pieceImage, m.pieceBox);
    canvas.canvas.copyMode = CopyMode::SourceCopy;
    copyRect(canvas, box, work, work.bounds());
    showChanges();
}

void TableWindow::RotateGroup(std::int32_t p, std::int32_t d) {
    PuzzleModel& m = model();
    // The group borrows the selection; what it held is deselected first.
    DeselectAll();
    SelectGroup(p, false);
    const std::vector<PieceIndex> group = selectionList.values;
    if (!groupTurnFits(m, area(), group, p, d)) {
        clearSelection(m, play);
        return endGroupBorrow();
    }
    playSound(app, m, QStringLiteral("sposta.wav"));
    relayGroup(group, [&] { turnGroup(m, group, p, d); });
}

void TableWindow::keepGroupInside(std::int32_t p) {
    PuzzleModel& m = model();
    DeselectAll();
    SelectGroup(p, false);
    const std::vector<PieceIndex> group = selectionList.values;
    const Offset shift = shiftIntoTable(m, area(), boundsOf(m, group));
    relayGroup(group, [&] { moveGroup(m, group, shift); });
}

void TableWindow::relayGroup(const std::vector<PieceIndex>& group,
                             const std::function<void()>& move) {
    PuzzleModel& m = model();
    const Rect client = clientRect();
    clearSelection(m, play);
    for (auto c = group.rbegin(); c != group.rend(); ++c) {
        const PieceRecord& member = m.pieces[*c];
        if (!intersectRect(m.pieceBox.translated(member.x, member.y), client).isEmpty())
            ErasePiece(*c);
        CoverLift(*c);
    }
    move();
    for (PieceIndex c : group) {
        BringToTop(c);
        DrawPieceFresh(c, false);
        CoverDrop(c);
    }
    endGroupBorrow();
}

// The borrowed selection was never a group selection of the player's: one
// held on the other table keeps its mode.
void TableWindow::endGroupBorrow() {
    forgetSelection(play);
    clearDragFlags();
}

} // namespace tasselio
