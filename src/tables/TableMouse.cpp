// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The mouse front end of a table: the viewport's events dispatched by button,
// tool and Shift, and the hit tests that find the piece under the pointer.
#include "tables/TableWindow.h"

#include "app/TForm1.h"
#include "model/PuzzleModel.h"

#include <QScrollBar>

#include <cmath>

namespace tasselio {

// A press begins a move for the undo history and its release ends it; a
// press whose release never came ends with the next one. The middle button
// only drags the view. The handlers see client positions, whatever the zoom.
void TableWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        panFrom_ = event->position();
        panScrollFrom_ = {horizontalPosition(), verticalPosition()};
        return;
    }
    app.form1->beginPressAction();
    const QPoint at = clientFromViewport(event->position());
    FormMouseDown(event->button(), event->modifiers(), at.x(), at.y());
    netHeld_ = model().lassoToolState == 2;
}

void TableWindow::mouseMoveEvent(QMouseEvent* event) {
    if (panFrom_) return panTo(event->position());
    const QPoint at = clientFromViewport(event->position());
    FormMouseMove(event->modifiers(), at.x(), at.y());
}

void TableWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        panFrom_.reset();
        return;
    }
    const QPoint at = clientFromViewport(event->position());
    FormMouseUp(event->button(), event->modifiers(), at.x(), at.y());
    app.form1->endPlayerAction();
    netHeld_ = false;
}

// The second press of a double-click is a press too, after the action; the
// two presses make one move.
void TableWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) return mousePressEvent(event);
    app.form1->continuePressAction();
    const QPoint at = clientFromViewport(event->position());
    if (event->button() == Qt::LeftButton) FormDblClick(at.x(), at.y());
    FormMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

// The spot of the table the press grabbed stays under the pointer.
void TableWindow::panTo(QPointF at) {
    const QPointF moved = (at - *panFrom_) * 100.0 / zoomPercent;
    horizontalScrollBar()->setValue(panScrollFrom_.x() - int(std::lround(moved.x())));
    verticalScrollBar()->setValue(panScrollFrom_.y() - int(std::lround(moved.y())));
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
    // Both tools finish on the release of any button, since the button is checked only in the last
    // branch.
    if (m.searchToolState == 2) {
        SearchRelease(x, y);
    } else if (m.lassoToolState == 2) {
        LassoRelease();
    } else if (button == Qt::LeftButton) {
        // A right-button release during a drag never gets here, so a piece turned in mid-drag
        // stays in hand.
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
    // The first hit is taken whatever its count; after that the strict comparison keeps the
    // earlier piece on a tie, so cover counts 2, 0, 0 give the second piece.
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
    // With sizeUnit 10 and sizeUnit5 50, a piece at x 100 is hit from 111 to 149; PieceAtPoint
    // also accepts 110.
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
