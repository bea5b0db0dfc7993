// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Showing new looks of many pieces at once (select all, the net, deselect
// all): each changed box is painted again from the table up, so a piece
// whose look changed never shows over a piece that covers it, and every
// piece reaching into the box takes the part of its background save there
// anew: the saves of the covering pieces hold the new look beneath them.
#include "tables/TableWindow.h"

#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "render/PieceImage.h"
#include "render/PieceMask.h"

#include <algorithm>
#include <vector>

namespace tasselio {
namespace {

// The changed boxes sorted into square cells of the client area, so that each
// piece only looks at the boxes near it.
class AreaGrid {
  public:
    AreaGrid(const std::vector<Rect>& areas, std::int32_t cell, const Rect& client)
        : areas_(areas), cell_(std::max(cell, 1)), columns_(client.width() / cell_ + 1),
          rows_(client.height() / cell_ + 1), cells_(std::size_t(columns_ * rows_)),
          seen_(areas.size(), -1) {
        for (std::size_t i = 0; i < areas.size(); ++i)
            forEachCell(areas[i],
                        [&](std::vector<std::int32_t>& c) { c.push_back(std::int32_t(i)); });
    }

    // f(area) once for every changed box that meets r; visit tells calls apart.
    template <class F> void forEachArea(const Rect& r, std::int32_t visit, F&& f) {
        forEachCell(r, [&](std::vector<std::int32_t>& c) {
            for (std::int32_t i : c) {
                if (seen_[std::size_t(i)] == visit) continue;
                seen_[std::size_t(i)] = visit;
                const Rect common = intersectRect(r, areas_[std::size_t(i)]);
                if (!common.isEmpty()) f(common);
            }
        });
    }

  private:
    template <class F> void forEachCell(const Rect& r, F&& f) {
        const std::int32_t x0 = std::clamp(r.left / cell_, 0, columns_ - 1);
        const std::int32_t x1 = std::clamp((r.right - 1) / cell_, 0, columns_ - 1);
        const std::int32_t y0 = std::clamp(r.top / cell_, 0, rows_ - 1);
        const std::int32_t y1 = std::clamp((r.bottom - 1) / cell_, 0, rows_ - 1);
        for (std::int32_t y = y0; y <= y1; ++y)
            for (std::int32_t x = x0; x <= x1; ++x)
                f(cells_[std::size_t(y * columns_ + x)]);
    }

    const std::vector<Rect>& areas_;
    std::int32_t cell_, columns_, rows_;
    std::vector<std::vector<std::int32_t>> cells_;
    std::vector<std::int32_t> seen_;
};

} // namespace

void TableWindow::redrawLooks(const std::vector<std::int32_t>& changed) {
    PuzzleModel& m = model();
    const Rect client = clientRect();
    forgetLooksOutOfView(changed);
    std::vector<Rect> areas;
    for (std::int32_t p : changed) {
        const Rect area =
            intersectRect(m.pieceBox.translated(m.pieces[p].x, m.pieces[p].y), client);
        if (!area.isEmpty()) areas.push_back(area);
    }
    if (areas.empty()) return;
    canvas.canvas.brushStyle = BrushStyle::Solid;
    canvas.canvas.brushColour = m.tableColour;
    for (const Rect& area : areas)
        fillRect(canvas, area);
    AreaGrid grid(areas, m.sizeUnit6, client);
    rebuildPieceOrder();
    std::vector<Rect> parts;
    for (std::int32_t q : pieceOrder) {
        PieceRecord& piece = m.pieces[q];
        parts.clear();
        grid.forEachArea(m.pieceBox.translated(piece.x, piece.y), q, [&](const Rect& common) {
            parts.push_back(common.translated(-piece.x, -piece.y));
        });
        if (parts.empty()) continue;
        buildPieceMask(m, q);
        piece.selected ? buildSelectedPieceImage(m, q) : buildPieceImage(m, q);
        // What lies under q in the boxes is on the canvas now: the table and
        // the pieces below, already in their new looks. Boxes may overlap,
        // so every capture comes before q is drawn in any of them.
        if (piece.backgroundCache)
            for (const Rect& part : parts)
                captureMasked(*piece.backgroundCache, m.pieceMask, canvas, piece.x, piece.y, part);
        for (const Rect& part : parts)
            drawMasked(canvas, piece.x, piece.y, m.pieceMask, *m.pieceImage, part);
    }
}

// Beyond the client area the saves still hold the old looks: the pieces
// reaching there over a changed piece take that part at the next paint.
void TableWindow::forgetLooksOutOfView(const std::vector<std::int32_t>& changed) {
    PuzzleModel& m = model();
    const Rect client = clientRect();
    auto boxOf = [&](std::int32_t p) {
        return m.pieceBox.translated(m.pieces[p].x, m.pieces[p].y);
    };
    std::vector<Rect> straddling;
    for (std::int32_t p : changed)
        if (intersectRect(boxOf(p), client) != boxOf(p)) straddling.push_back(boxOf(p));
    if (straddling.empty()) return;
    for (PieceIndex q : tablePieces.values) {
        if (!m.pieces[q].backgroundCache) continue;
        const Rect box = boxOf(q);
        for (const Rect& r : straddling)
            if (!intersectRect(box, r).isEmpty()) {
                limitSaveToView(q);
                break;
            }
    }
}

} // namespace tasselio
