// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Selecting: every loose piece of a table at once, one by Shift-click, a
// joined group as a whole; deselecting them all; and the option changes
// that alter how the pieces look.
#include "tables/TableWindow.h"

#include "app/TForm1.h"
#include "model/PieceLinks.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QColor>
#include <QPalette>
#include <QToolButton>

#include <deque>

namespace tasselio {

void TableWindow::SelectAll() {
    if (tablePieceCount == 0) return;
    PuzzleModel& m = model();
    WaitCursor hourglass;
    rebuildPieceOrder();
    Rect caught;
    std::vector<std::int32_t> changed;
    for (std::int32_t p : pieceOrder) {
        PieceRecord& piece = m.pieces[p];
        if (hasLinks(m.pieces, p) || piece.selected) continue;
        listAppend(selectionList, PieceIndex(p));
        ++selectedCount;
        piece.selected = 1;
        changed.push_back(p);
        caught = unionRect(caught, m.pieceBox.translated(piece.x, piece.y));
    }
    redrawLooks(changed);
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
    const std::vector<std::int32_t> changed(selectionList.values.begin(),
                                            selectionList.values.end());
    for (std::int32_t p : changed)
        m.pieces[p].selected = 0;
    redrawLooks(changed);
    selectedCount = 0;
    listClear(selectionList);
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
            listAppend(selectionList, PieceIndex(p));
            ++selectedCount;
            piece.selected = 1;
            BringToTop(p);
            drawPieceLook(p, true);
        } else {
            form1.showGroupSelectionMode(1);
            DeselectAll();
            SelectGroup(p, true);
        }
    } else if (!joined) {
        selectedCount -= listRemove(selectionList, PieceIndex(p));
        piece.selected = 0;
        BringToTop(p);
        drawPieceLook(p, false);
    }
    showChanges();
}

// Breadth first from p through the links; covered members come to the top.
void TableWindow::SelectGroup(std::int32_t p, bool draw) {
    PuzzleModel& m = model();
    std::deque<std::int32_t> queue{p};
    std::vector<std::int32_t> visited{p};
    listAppend(selectionList, PieceIndex(p));
    ++selectedCount;
    constexpr Side order[] = {sideRight, sideLeft, sideTop, sideBottom};
    while (!queue.empty()) {
        const std::int32_t c = queue.front();
        PieceRecord& member = m.pieces[c];
        member.selected = 1;
        for (Side side : order) {
            const std::int32_t n = member.links[side];
            if (n < 0 || listContains(selectionList, PieceIndex(n))) continue;
            queue.push_back(n);
            visited.push_back(n);
            listAppend(selectionList, PieceIndex(n));
            ++selectedCount;
        }
        if (member.coverCount > 0) {
            RaiseOnScreen(c, false);
            BringToTop(c);
            member.coverCount = 0;
            listClear(member.coverList);
            for (PieceIndex d : tablePieces.values) {
                PieceRecord& under = m.pieces[d];
                if (d == c || listContains(under.coverList, PieceIndex(c)) || !piecesOverlap(d, c))
                    continue;
                listAppend(under.coverList, PieceIndex(c));
                ++under.coverCount;
            }
        }
        queue.pop_front();
    }
    if (!draw) return;
    redrawLooks(visited);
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
    redrawLooks(
        std::vector<std::int32_t>(selectionList.values.begin(), selectionList.values.end()));
    showChanges();
}

} // namespace tasselio
