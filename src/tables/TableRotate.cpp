// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Turning pieces with the right button: a loose piece turns in its box, a
// joined group turns about the pressed piece with its links, unless a
// member would leave the table. A group that a join left reaching beyond an
// edge moves back inside the same way, all of it at once.
#include "tables/TableWindow.h"

#include "app/PlaySound.h"
#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"

#include <algorithm>
#include <vector>

namespace tasselio {
namespace {

std::uint8_t turned(std::uint8_t rotation, std::int32_t d) {
    return std::uint8_t((rotation + d + 4) % 4);
}

// The links are held by screen side, so they turn with the piece.
void turnLinks(PieceRecord& piece, std::int32_t d) {
    const auto old = piece.links;
    for (int s = 0; s < 4; ++s)
        piece.links[std::size_t(s)] = old[std::size_t((s + (d > 0 ? 3 : 1)) % 4)];
}

} // namespace

void TableWindow::RotateAt(std::int32_t x, std::int32_t y, std::int32_t d) {
    PuzzleModel& m = model();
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
    piece.rotation = turned(piece.rotation, d);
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
    BringToTop(p);
}

void TableWindow::RotateGroup(std::int32_t p, std::int32_t d) {
    PuzzleModel& m = model();
    // The group borrows the selection; what it held is deselected first.
    DeselectAll();
    SelectGroup(p, false);
    const std::vector<PieceIndex> group = selectionList.values;
    const PieceRecord& pivot = m.pieces[p];
    const std::int32_t box = m.sizeUnit6;
    const std::int32_t h = horizontalPosition(), v = verticalPosition();
    std::vector<std::pair<std::int32_t, std::int32_t>> target;
    target.reserve(group.size());
    bool fits = true;
    for (PieceIndex c : group) {
        const std::int32_t dx = m.pieces[c].x - pivot.x, dy = m.pieces[c].y - pivot.y;
        const std::int32_t nx = d > 0 ? pivot.x - dy : pivot.x + dy;
        const std::int32_t ny = d > 0 ? pivot.y + dx : pivot.y - dx;
        if (nx + h < 0 || nx + h > extentWidth - box || ny + v < 0 || ny + v > extentHeight - box)
            fits = false;
        target.emplace_back(nx, ny);
    }
    if (!fits) {
        for (PieceIndex c : group)
            m.pieces[c].selected = 0;
        return endGroupBorrow();
    }
    playSound(app, m, QStringLiteral("sposta.wav"));
    relayGroup(group, [&](std::size_t k, PieceRecord& member) {
        member.x = target[k].first;
        member.y = target[k].second;
        turnLinks(member, d);
        member.rotation = turned(member.rotation, d);
    });
}

void TableWindow::keepGroupInside(std::int32_t p) {
    PuzzleModel& m = model();
    DeselectAll();
    SelectGroup(p, false);
    const std::vector<PieceIndex> group = selectionList.values;
    const PieceRecord& first = m.pieces[group.front()];
    std::int32_t minX = first.x, maxX = first.x, minY = first.y, maxY = first.y;
    for (PieceIndex c : group) {
        minX = std::min(minX, m.pieces[c].x);
        maxX = std::max(maxX, m.pieces[c].x);
        minY = std::min(minY, m.pieces[c].y);
        maxY = std::max(maxY, m.pieces[c].y);
    }
    const std::int32_t gx = shiftInside(minX, maxX, true), gy = shiftInside(minY, maxY, false);
    relayGroup(group, [gx, gy](std::size_t, PieceRecord& member) {
        member.x += gx;
        member.y += gy;
    });
}

void TableWindow::relayGroup(const std::vector<PieceIndex>& group,
                             const std::function<void(std::size_t, PieceRecord&)>& place) {
    PuzzleModel& m = model();
    const Rect client = clientRect();
    for (std::size_t k = group.size(); k-- > 0;) {
        const std::int32_t c = group[k];
        PieceRecord& member = m.pieces[c];
        member.selected = 0;
        if (!intersectRect(m.pieceBox.translated(member.x, member.y), client).isEmpty())
            ErasePiece(c);
        CoverLift(c);
        place(k, member);
    }
    for (PieceIndex c : group) {
        BringToTop(c);
        DrawPieceFresh(c, false);
        CoverDrop(c);
    }
    endGroupBorrow();
}

void TableWindow::endGroupBorrow() {
    listClear(selectionList);
    selectedCount = 0;
    clearDragFlags();
    model().groupSelectionActive = 0;
}

} // namespace tasselio
