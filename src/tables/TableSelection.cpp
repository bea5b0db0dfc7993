// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Selecting: every loose piece of a table at once, one by Shift-click, a
// joined group as a whole; deselecting them all; and the option changes
// that alter how the pieces look.
#include "tables/TableWindow.h"

#include "app/TForm1.h"
#include "model/PieceLinks.h"
#include "platform/WaitCursor.h"
#include "rules/Selection.h"

#include <QAction>
#include <QColor>
#include <QPalette>
#include <QToolButton>

namespace tasselio {

void TableWindow::SelectAll() {
    if (tablePieceCount == 0) return;
    WaitCursor hourglass;
    rebuildPieceOrder();
    const SelectionGrowth growth = selectAllLoose(model(), play);
    redrawLooks(growth.joined);
    holdSelection(growth);
    singleDragActive = 0;
    shiftPressActive = 0;
    showChanges();
}

void TableWindow::holdSelection(const SelectionGrowth& growth) {
    if (!growth.grabbed) return;
    grabOffsetX = growth.grabX;
    grabOffsetY = growth.grabY;
}

void TableWindow::DeselectAll() {
    if (selectedCount == 0) return;
    redrawLooks(clearSelection(model(), play));
    singleDragActive = 0;
    shiftPressActive = 0;
    showChanges();
}

// Group-selection mode keeps the net, the search and select-all off.
void TableWindow::endGroupSelection() {
    app.form1->showGroupSelectionMode(0);
}

void TableWindow::ShiftRelease(std::int32_t p) {
    TForm1& form1 = *app.form1;
    PuzzleModel& m = model();
    PieceRecord& piece = m.pieces[p];
    const bool joined = hasLinks(m.pieces, p) != 0;
    if (!piece.selected) {
        if (otherTable) otherTable->DeselectAll();
        if (!joined) {
            selectPiece(m, play, p);
            BringToTop(p);
            drawPieceLook(p, true);
        } else {
            form1.showGroupSelectionMode(1);
            DeselectAll();
            SelectGroup(p, true);
        }
    } else if (!joined) {
        deselectPiece(m, play, p);
        BringToTop(p);
        drawPieceLook(p, false);
    }
    showChanges();
}

// Covered members come to the top, in the order of the walk: each raise
// changes what lies on the members after it.
void TableWindow::SelectGroup(std::int32_t p, bool draw) {
    PuzzleModel& m = model();
    const std::vector<std::int32_t> group = selectGroup(m, play, p);
    for (std::int32_t c : group) {
        if (m.pieces[c].coverCount == 0) continue;
        RaiseOnScreen(c, false);
        raiseOverTable(m, play, c);
    }
    if (!draw) return;
    redrawLooks(group);
    showChanges();
}

void TableWindow::setBackgroundColour(Colour colour) {
    PuzzleModel& m = model();
    m.tableColour = colour;
    // The saves hold pixels of the old colour, and erasing a piece would bring them back. Without
    // them the next paint captures afresh, even if the table is hidden now and repaintTable does
    // nothing.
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
    // Flags and list stay as they are; the selected pieces are just drawn again in their current
    // look.
    redrawLooks(
        std::vector<std::int32_t>(selectionList.values.begin(), selectionList.values.end()));
    showChanges();
}

} // namespace tasselio
