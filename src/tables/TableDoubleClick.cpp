// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The double-click: the selection of this table, or else that of the other
// table, comes to the pointer, its reference piece possibly snapping to a
// fitting neighbour; with no selection anywhere the piece shown selected in
// the container manager is dealt there.
#include "tables/TableWindow.h"

#include "app/PlaySound.h"
#include "containers/TForm5.h"
#include "model/PieceLinks.h"
#include "platform/WaitCursor.h"
#include "rules/Group.h"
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
    if (joined) ++m.joinedCount;
    if (source && (joined || source == otherTable)) showCompletionIfWhole();
}

bool TableWindow::bringSelection(TableWindow& source, std::int32_t x, std::int32_t y) {
    PuzzleModel& m = model();
    const std::vector<PieceIndex> moving = source.selectionList.values;
    const PieceRecord& first = m.pieces[moving.front()];
    const std::int32_t ox = x + source.grabOffsetX - first.x;
    const std::int32_t oy = y + source.grabOffsetY - first.y;
    Offset groupShift;
    std::int32_t jx = 0, jy = 0;
    bool joined = false;
    const auto leaving = [&](std::int32_t s) {
        const PieceRecord& piece = m.pieces[s];
        if (!piece.backgroundCache) return;
        if (piece.coverCount != 0) source.RaiseOnScreen(s, true);
        source.ErasePiece(s);
    };
    // Loose pieces are clamped one by one; a group keeps its shape and is
    // shifted inside as a whole.
    const auto allLeft = [&] {
        GroupBounds bounds;
        for (auto s = moving.rbegin(); s != moving.rend(); ++s) {
            PieceRecord& piece = m.pieces[*s];
            piece.x += ox;
            piece.y += oy;
            if (!hasLinks(m.pieces, *s))
                ClampIntoTable(*s);
            else
                bounds.widen(piece.x, piece.y);
        }
        groupShift = shiftIntoTable(m, area(), bounds);
        if (&source == otherTable) {
            source.rebuildPieceOrder();
            source.clearDragFlags();
        }
    };
    // Only the reference piece tries a join; the others follow its snap
    // offset, so the selection keeps its shape instead of each piece
    // snapping to a different neighbour.
    const auto arriving = [&](std::size_t k, std::int32_t s) {
        PieceRecord& piece = m.pieces[s];
        if (hasLinks(m.pieces, s)) {
            piece.x += groupShift.dx;
            piece.y += groupShift.dy;
        }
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
        if (k == 0)
            playSound(app, m,
                      snapped ? QStringLiteral("attacca.wav") : QStringLiteral("sposta.wav"));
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
    return joined;
}

} // namespace tasselio
