// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The double-click: the selection of this table, or else that of the other
// table, comes to the pointer, its reference piece possibly snapping to a
// fitting neighbour; with no selection anywhere the piece shown selected in
// the container manager is dealt there.
#include "tables/TableWindow.h"

#include "app/PlaySound.h"
#include "app/TForm1.h"
#include "containers/TForm5.h"
#include "model/PieceLinks.h"
#include "platform/WaitCursor.h"

#include <vector>

namespace tasselio {
namespace {

// The bounds of the linked pieces moved, which keep their shape.
struct GroupBounds {
    std::int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    void widen(const PieceRecord& piece) {
        if (piece.x > maxX)
            maxX = piece.x;
        else if (piece.x < minX)
            minX = piece.x;
        if (piece.y > maxY)
            maxY = piece.y;
        else if (piece.y < minY)
            minY = piece.y;
    }
};

} // namespace

void TableWindow::liftForTransfer(TableWindow& source, std::int32_t s,
                                  const std::vector<PieceIndex>& sourcePieces) {
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[s];
    piece.place = description.place;
    piece.selected = 0;
    if (piece.backgroundCache) {
        if (piece.coverCount != 0) source.RaiseOnScreen(s, true);
        source.ErasePiece(s);
    }
    piece.coverCount = 0;
    listClear(piece.coverList);
    const auto value = PieceIndex(s);
    for (PieceIndex c : sourcePieces) {
        if (c == s || !source.piecesOverlap(c, s)) continue;
        PieceRecord& other = m.pieces[c];
        other.coverCount = std::int16_t(other.coverCount - listRemove(other.coverList, value));
    }
    source.tablePieceCount =
        std::int16_t(source.tablePieceCount - listRemove(source.tablePieces, value));
}

void TableWindow::DoubleClickAction(std::int32_t x, std::int32_t y) {
    PuzzleModel& m = model();
    WaitCursor hourglass;
    bool joined = false, soundPlayed = false;
    TableWindow* source = nullptr;
    std::int32_t reference = -1;
    if (selectedCount != 0)
        source = this;
    else if (otherTable && otherTable->selectedCount != 0)
        source = otherTable;
    else if (app.form5 && app.form5->shownSelected == 1)
        app.form5->DealShownPiece(*this, x - m.sizeUnit3, y - m.sizeUnit3);

    if (source) {
        const std::vector<PieceIndex> moving = source->selectionList.values;
        const std::vector<PieceIndex> sourcePieces = source->tablePieces.values;
        reference = moving.front();
        const PieceRecord& first = m.pieces[reference];
        const std::int32_t ox = x + source->grabOffsetX - first.x;
        const std::int32_t oy = y + source->grabOffsetY - first.y;
        // Pieces left behind by a partly selected group no longer lie where
        // their links say, so those joins end before the move.
        unlinkFromOutside(m.pieces, moving);
        GroupBounds bounds;
        for (auto s = moving.rbegin(); s != moving.rend(); ++s) {
            liftForTransfer(*source, *s, sourcePieces);
            PieceRecord& piece = m.pieces[*s];
            piece.x += ox;
            piece.y += oy;
            if (!hasLinks(m.pieces, *s))
                ClampIntoTable(*s);
            else
                bounds.widen(piece);
        }
        const std::int32_t gx = shiftInside(bounds.minX, bounds.maxX, true);
        const std::int32_t gy = shiftInside(bounds.minY, bounds.maxY, false);
        if (source == otherTable) {
            source->rebuildPieceOrder();
            listClear(source->selectionList);
            source->selectedCount = 0;
            source->clearDragFlags();
        }
        std::vector<std::int32_t> order(tablePieces.values.begin(), tablePieces.values.end());
        order.reserve(order.size() + moving.size());
        std::int32_t jx = 0, jy = 0;
        for (std::size_t k = 0; k < moving.size(); ++k) {
            const std::int32_t s = moving[k];
            PieceRecord& piece = m.pieces[s];
            if (hasLinks(m.pieces, s)) {
                piece.x += gx;
                piece.y += gy;
            }
            // Only the reference piece tries a join; the others follow its
            // snap offset, so the selection keeps its shape instead of each
            // piece snapping to a different neighbour.
            if (k == 0) {
                const std::int32_t sx = piece.x, sy = piece.y;
                if (JoinQuiet(s) == 1) {
                    jx = sx - piece.x;
                    jy = sy - piece.y;
                    joined = true;
                }
            } else {
                piece.x -= jx;
                piece.y -= jy;
                if (!hasLinks(m.pieces, s)) ClampIntoTable(s);
            }
            const bool snapped = jx != 0 || jy != 0;
            if (snapped) LinkExactNeighbours(s);
            // One sound for the whole action.
            if (!soundPlayed)
                playSound(app, m,
                          snapped ? QStringLiteral("attacca.wav") : QStringLiteral("sposta.wav"));
            soundPlayed = true;
            DrawPieceFresh(s, false);
            // s lies on every piece laid before it, moved ones included.
            const auto value = PieceIndex(s);
            for (std::int32_t c : order) {
                if (c == s || !piecesOverlap(c, s)) continue;
                listAppend(m.pieces[c].coverList, value);
                ++m.pieces[c].coverCount;
            }
            order.push_back(s);
            listAppend(tablePieces, value);
            ++tablePieceCount;
        }
        rebuildPieceOrder();
        if (source == this) {
            clearDragFlags();
            listClear(selectionList);
            selectedCount = 0;
        } else {
            TableCaption();
            otherTable->TableCaption();
            listClear(otherTable->selectionList);
            otherTable->selectedCount = 0;
        }
        // A snap beyond an edge takes the group it made back inside.
        for (PieceIndex s : moving)
            if (!insideTable(m.pieces[s].x, m.pieces[s].y)) keepGroupInside(s);
    }
    endGroupSelection();
    if (joined) ++m.joinedCount;
    if (source && (joined || source == otherTable)) showCompletionIfWhole();
}

} // namespace tasselio
