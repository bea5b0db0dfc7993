// Selecting every loose piece of a table at once and deselecting them all,
// and the option changes that alter how the pieces look.
#include "tables/TableWindow.h"

#include "app/TForm1.h"
#include "model/PieceLinks.h"
#include "platform/WaitCursor.h"

#include <QColor>
#include <QPalette>

namespace tasselio {

void TableWindow::SelectAll() {
    if (tablePieceCount == 0) return;
    PuzzleModel& m = model();
    WaitCursor hourglass;
    rebuildPieceOrder();
    Rect caught;
    for (std::int32_t p : pieceOrder) {
        PieceRecord& piece = m.pieces[p];
        if (hasLinks(m.pieces, p) || piece.selected) continue;
        listAppend(selectionList, PieceIndex(p));
        ++selectedCount;
        piece.selected = 1;
        if (piece.backgroundCache) drawPieceLook(p, true);
        caught = unionRect(caught, m.pieceBox.translated(piece.x, piece.y));
    }
    if (selectedCount > 0) {
        const PieceRecord& first = m.pieces[listFirst(selectionList)];
        grabOffsetX = selectedCount == 1 ? -m.sizeUnit3 : first.x - caught.left;
        grabOffsetY = selectedCount == 1 ? -m.sizeUnit3 : first.y - caught.top;
    }
    singleDragActive = 0;
    shiftPressActive = 0;
    showChanges();
}

void TableWindow::DeselectAll() {
    if (selectedCount == 0) return;
    PuzzleModel& m = model();
    for (PieceIndex p : selectionList.values) {
        m.pieces[p].selected = 0;
        if (m.pieces[p].backgroundCache) drawPieceLook(p, false);
    }
    selectedCount = 0;
    listClear(selectionList);
    singleDragActive = 0;
    shiftPressActive = 0;
    showChanges();
}

void TableWindow::setBackgroundColour(Colour colour) {
    PuzzleModel& m = model();
    m.tableColour = colour;
    for (PieceIndex p : tablePieces.values) {
        m.pieces[p].backgroundCache.reset();
        m.pieces[p].cacheComplete = 0;
    }
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(redOf(colour), greenOf(colour), blueOf(colour)));
    setPalette(colours);
    repaintTable();
}

void TableWindow::repaintIfSelection() {
    if (selectedCount > 0) repaintTable();
}

} // namespace tasselio
