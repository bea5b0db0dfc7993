// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The mouse front end of a table: the viewport's events dispatched by button,
// tool and Shift, and the hit tests that find the piece under the pointer.
#include "tables/TableWindow.h"

#include "app/TForm1.h"

namespace tasselio {
namespace {

std::int32_t clientX(const QMouseEvent* event) {
    return std::int32_t(event->position().x());
}

std::int32_t clientY(const QMouseEvent* event) {
    return std::int32_t(event->position().y());
}

} // namespace

// A press begins a move for the undo history and its release ends it; a
// press whose release never came ends with the next one.
void TableWindow::mousePressEvent(QMouseEvent* event) {
    app.form1->beginPressAction();
    FormMouseDown(event->button(), event->modifiers(), clientX(event), clientY(event));
}

void TableWindow::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove(event->modifiers(), clientX(event), clientY(event));
}

void TableWindow::mouseReleaseEvent(QMouseEvent* event) {
    FormMouseUp(event->button(), event->modifiers(), clientX(event), clientY(event));
    app.form1->endPlayerAction();
}

// The second press of a double-click is a press too, after the action; the
// two presses make one move.
void TableWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    app.form1->continuePressAction();
    if (event->button() == Qt::LeftButton) FormDblClick(clientX(event), clientY(event));
    FormMouseDown(event->button(), event->modifiers(), clientX(event), clientY(event));
}

void TableWindow::clearDragFlags() {
    singleDragActive = 0;
    shiftPressActive = 0;
}

void TableWindow::FormMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, std::int32_t x,
                                std::int32_t y) {
    PuzzleModel& m = model();
    const bool shiftHeld = shift.testFlag(Qt::ShiftModifier);
    if (button == Qt::RightButton && m.groupSelectionActive == 0) {
        RotateAt(x, y, shiftHeld ? -1 : 1);
    } else if (button == Qt::LeftButton) {
        if (m.lassoToolState == 1)
            LassoPress(x, y);
        else if (m.searchToolState == 1)
            SearchPress();
        else
            LeftPress(x, y, shiftHeld);
    }
}

void TableWindow::FormMouseMove(Qt::KeyboardModifiers, std::int32_t x, std::int32_t y) {
    if (model().lassoToolState == 2)
        LassoMove(x, y);
    else if (tablePieceCount > 0 && singleDragActive)
        DragMove(x, y);
}

void TableWindow::FormMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers, std::int32_t x,
                              std::int32_t y) {
    PuzzleModel& m = model();
    if (m.searchToolState == 2) {
        SearchRelease(x, y);
    } else if (m.lassoToolState == 2) {
        LassoRelease();
    } else if (button == Qt::LeftButton) {
        if (singleDragActive) {
            singleDragActive = 0;
            Drop(m.draggedPiece);
        } else if (shiftPressActive && m.groupSelectionActive == 0) {
            ShiftRelease(m.draggedPiece);
        }
    }
}

void TableWindow::FormDblClick(std::int32_t x, std::int32_t y) {
    DoubleClickAction(x, y);
}

template <class Inside> std::int32_t TableWindow::leastCoveredAt(Inside&& inside) const {
    const PuzzleModel& m = model();
    std::int32_t best = -1, fewest = m.total;
    for (PieceIndex p : tablePieces.values) {
        const PieceRecord& piece = m.pieces[p];
        if (!inside(piece)) continue;
        if (best < 0 || piece.coverCount < fewest) {
            best = p;
            fewest = piece.coverCount;
        }
    }
    return best;
}

std::int32_t TableWindow::PieceAtBody(std::int32_t x, std::int32_t y) const {
    const std::int32_t u = model().sizeUnit, u5 = model().sizeUnit5;
    return leastCoveredAt([=](const PieceRecord& r) {
        return r.x + u < x && x < r.x + u5 && r.y + u < y && y < r.y + u5;
    });
}

std::int32_t TableWindow::PieceAtPoint(std::int32_t x, std::int32_t y) const {
    const std::int32_t u = model().sizeUnit, u5 = model().sizeUnit5;
    return leastCoveredAt([=](const PieceRecord& r) {
        return r.x + u <= x && x < r.x + u5 && r.y + u <= y && y < r.y + u5;
    });
}

} // namespace tasselio
