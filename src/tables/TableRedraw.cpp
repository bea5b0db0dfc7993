// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The incremental redraw of a table: drawing, erasing, moving and raising one
// piece through the background saves, touching only the boxes involved.
#include "tables/TableWindow.h"

#include "model/PieceLinks.h"
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "platform/raster/ZoomCopy.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"
#include "views/TForm6.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tasselio {
namespace {

Rect boxOf(const PuzzleModel& m, const PieceRecord& piece) {
    return m.pieceBox.translated(piece.x, piece.y);
}

void buildLook(PuzzleModel& m, std::int32_t p, bool selectedLook) {
    selectedLook ? buildSelectedPieceImage(m, p) : buildPieceImage(m, p);
}

} // namespace

void TableWindow::drawPieceLook(std::int32_t p, bool selectedLook) {
    PuzzleModel& m = model();
    buildPieceMask(m, p);
    buildLook(m, p, selectedLook);
    drawMasked(canvas, m.pieces[p].x, m.pieces[p].y, m.pieceMask, *m.pieceImage, m.pieceBox);
}

void TableWindow::limitSaveToView(std::int32_t p) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    const Rect box = boxOf(m, piece);
    if (intersectRect(box, clientRect()) == box) return;
    piece.cachedRect = intersectRect(box, clientRect()).translated(-piece.x, -piece.y);
    piece.cacheComplete = 0;
}

void TableWindow::DrawPieceFresh(std::int32_t p, bool forceRebuild) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    const Rect visible = intersectRect(boxOf(m, piece), clientRect());
    if (visible.isEmpty()) {
        piece.backgroundCache.reset();
        piece.cacheComplete = 0;
        return;
    }
    if (!piece.backgroundCache)
        piece.backgroundCache = std::make_unique<Bitmap>(m.sizeUnit6, m.sizeUnit6);
    if (forceRebuild || referenceOverlap(p)) {
        RebuildBackground(p);
        buildPieceMask(m, p);
    } else {
        buildPieceMask(m, p);
        captureMasked(*piece.backgroundCache, m.pieceMask, canvas, piece.x, piece.y, m.pieceBox);
    }
    buildPieceImage(m, p);
    drawMasked(canvas, piece.x, piece.y, m.pieceMask, *m.pieceImage, m.pieceBox);
    const Rect part = visible.translated(-piece.x, -piece.y);
    piece.cachedRect = part;
    piece.cacheComplete = part == m.pieceBox ? 1 : 0;
    showChanges();
}

void TableWindow::ErasePiece(std::int32_t p) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    if (!piece.backgroundCache) return;
    buildPieceMask(m, p);
    drawMasked(canvas, piece.x, piece.y, m.pieceMask, *piece.backgroundCache, m.pieceBox);
    showChanges();
}

void TableWindow::MoveSprite(std::int32_t p, std::int32_t newX, std::int32_t newY,
                             const Bitmap& mask, const Bitmap& image) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    // The canvas is itself off screen: the screen only takes the finished
    // change, so the piece can leave and arrive on it directly.
    Bitmap* save = piece.backgroundCache.get();
    if (save) drawMasked(canvas, piece.x, piece.y, mask, *save, m.pieceBox);
    piece.x = newX;
    piece.y = newY;
    if (save) captureMasked(*save, mask, canvas, piece.x, piece.y, m.pieceBox);
    drawMasked(canvas, piece.x, piece.y, mask, image, m.pieceBox);
    showChanges();
}

void TableWindow::RaiseOnScreen(std::int32_t p, bool showSelected) {
    PuzzleModel& m = model();
    std::vector<std::int32_t> covers; // the covering pieces that have been drawn
    Rect u = boxOf(m, m.pieces[p]);
    for (PieceIndex c : m.pieces[p].coverList.values) {
        if (!m.pieces[c].backgroundCache) continue;
        covers.push_back(c);
        u = unionRect(u, boxOf(m, m.pieces[c]));
    }
    if (covers.empty()) {
        // The covers lie wholly out of view; there they come to lie under p,
        // which its save does not hold.
        if (!m.pieces[p].coverList.values.empty()) limitSaveToView(p);
        return;
    }
    std::sort(covers.begin(), covers.end());
    const auto covering = [&](std::int32_t c) {
        return std::binary_search(covers.begin(), covers.end(), c);
    };
    // The covers as they lie, bottom to top, and where the lowest lies.
    const std::vector<PieceIndex>& order = tablePieces.values;
    std::vector<std::int32_t> above;
    std::size_t lowest = order.size();
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!covering(order[i])) continue;
        if (above.empty()) lowest = i;
        above.push_back(order[i]);
    }
    Bitmap& work = *m.tableWork1;
    work.setSize(u.width(), u.height());
    work.canvas.copyMode = CopyMode::SourceCopy;
    copyRect(work, work.bounds(), canvas, u);

    // Peeled off from the top down to the table, then laid again in order
    // with p last, each save taken from what lies under it now.
    auto erase = [&](std::int32_t c) {
        const PieceRecord& r = m.pieces[c];
        buildPieceMask(m, c);
        if (r.backgroundCache)
            drawMasked(work, r.x - u.left, r.y - u.top, m.pieceMask, *r.backgroundCache,
                       m.pieceBox);
    };
    auto draw = [&](std::int32_t c) {
        const PieceRecord& r = m.pieces[c];
        buildLook(m, c, r.selected && showSelected);
        drawMasked(work, r.x - u.left, r.y - u.top, m.pieceMask, *m.pieceImage, m.pieceBox);
    };
    auto lay = [&](std::int32_t c) {
        PieceRecord& r = m.pieces[c];
        buildPieceMask(m, c);
        if (r.backgroundCache) {
            captureMasked(*r.backgroundCache, m.pieceMask, work, r.x - u.left, r.y - u.top,
                          m.pieceBox);
            limitSaveToView(c);
        }
        draw(c);
    };
    for (auto c = above.rbegin(); c != above.rend(); ++c)
        erase(*c);
    erase(p);
    // Peeling a cover off also wiped the pieces lying on it that do not
    // cover p: they are drawn again in their turn, their saves still true.
    for (std::size_t i = lowest; i < order.size(); ++i) {
        const std::int32_t q = order[i];
        const PieceRecord& r = m.pieces[q];
        if (covering(q)) {
            lay(q);
        } else if (q != p && r.backgroundCache && !intersectRect(boxOf(m, r), u).isEmpty()) {
            buildPieceMask(m, q);
            draw(q);
        }
    }
    lay(p);
    canvas.canvas.copyMode = CopyMode::SourceCopy;
    copyRect(canvas, u, work, work.bounds());
    showChanges();
}

void TableWindow::RebuildBackground(std::int32_t p) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    Bitmap& work = *m.tableWork2;
    work.setSize(m.sizeUnit6, m.sizeUnit6);
    fillBitmap(work, m.tableColour);
    rebuildPieceOrder();
    for (std::int32_t c : pieceOrder) {
        if (c == p || !m.pieces[c].backgroundCache || !piecesOverlap(p, c)) continue;
        buildPieceMask(m, c);
        buildPieceImage(m, c);
        drawMasked(work, m.pieces[c].x - piece.x, m.pieces[c].y - piece.y, m.pieceMask,
                   *m.pieceImage, m.pieceBox);
    }
    buildPieceMask(m, p);
    if (!piece.backgroundCache)
        piece.backgroundCache = std::make_unique<Bitmap>(m.sizeUnit6, m.sizeUnit6);
    captureMasked(*piece.backgroundCache, m.pieceMask, work, 0, 0, m.pieceBox);
}

bool TableWindow::referenceOverlap(std::int32_t p) const {
    const TForm6* reference = app.form6;
    if (!reference || !reference->isVisible()) return false;
    const QRect frame = reference->frameGeometry();
    const QPoint topLeft = viewport()->mapFromGlobal(frame.topLeft());
    const Rect onTable = zoomSourceArea(
        {topLeft.x(), topLeft.y(), topLeft.x() + frame.width(), topLeft.y() + frame.height()},
        zoomPercent);
    const PuzzleModel& m = model();
    return !intersectRect(onTable, boxOf(m, m.pieces[p])).isEmpty();
}

} // namespace tasselio
