// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The selection on the preview: moved or resized with the mouse, moved with
// the arrow keys, shown as a focus rectangle, converted to picture pixels and
// snapped to whole pieces. Without a loaded picture the preview ignores the
// mouse and the keys.
#include "create/TAutocomposizione.h"

#include "create/Rounding.h"
#include "model/PuzzleModel.h"
#include "platform/raster/Canvas.h"
#include "ui/BitmapImage.h"
#include "ui/TForm13.h"

#include <QFrame>
#include <QLabel>

#include <QCoreApplication>
#include <algorithm>

namespace tasselio {
namespace {

bool near(std::int32_t v, std::int32_t edge) {
    return edge - grabMargin <= v && v < edge + grabMargin;
}

// One axis of the cut in picture pixels: it starts at -offset (offsets are
// never positive) and spans count pieces. A selection snapped in preview
// pixels can end up to a preview pixel, that is scale picture pixels, past
// the picture; then the cut moves back to end at the picture's edge, and
// only pieces that outgrow the whole picture are given up. True when the
// cut moved.
bool keepCutInside(std::int32_t& offset, std::int16_t& count, std::int32_t pieceSize,
                   std::int32_t extent) {
    while (count > 0 && std::int32_t(count) * pieceSize > extent)
        --count;
    const std::int32_t earliest = std::int32_t(count) * pieceSize - extent;
    if (offset >= earliest) return false;
    offset = earliest;
    return true;
}

// Shown as the preview's tool tip, not over the picture.
constexpr const char* previewHint =
    QT_TRANSLATE_NOOP("tasselio::TAutocomposizione",
                      "Trascinare i bordi del riquadro per usare solo una parte dell'immagine.\n"
                      "I tasti freccia spostano il riquadro, con Maiusc a passi più lunghi.");

struct KeyMove {
    int key;
    std::int32_t dx, dy;
};
constexpr KeyMove keyMoves[] = {
    {Qt::Key_Left, -1, 0}, {Qt::Key_Right, 1, 0}, {Qt::Key_Up, 0, -1}, {Qt::Key_Down, 0, 1}};

} // namespace

// The preview takes the keyboard on a click and with Tab; its border takes
// the highlight colour meanwhile, since nothing else shows where the keys go.
void TAutocomposizione::prepareSelectionKeys() {
    AnteprimaI->setFocusPolicy(Qt::StrongFocus);
    setHint(AnteprimaI, QCoreApplication::translate("tasselio::TAutocomposizione", previewHint));
}

void TAutocomposizione::showPreviewFocus(bool focused) {
    Panel1->setForegroundRole(focused ? QPalette::Highlight : QPalette::WindowText);
}

// Drawn by inversion: the second call erases the first.
void TAutocomposizione::toggleFocusRect() {
    drawFocusRect(preview, selection);
    AnteprimaI->update();
}

void TAutocomposizione::offsetToPicture() {
    PuzzleModel& m = model();
    m.pictureOffsetX = rnd(double(previewBounds.left - selection.left) * scaleX);
    m.pictureOffsetY = rnd(double(previewBounds.top - selection.top) * scaleY);
}

void TAutocomposizione::selectionToPicture() {
    PuzzleModel& m = model();
    offsetToPicture();
    m.selectionWidth = rnd(double(selection.width()) * scaleX);
    m.selectionHeight = rnd(double(selection.height()) * scaleY);
}

void TAutocomposizione::snapRight() {
    const PuzzleModel& m = model();
    selection.right = std::int32_t(selection.left + double(m.nx) * m.pieceSize / scaleX);
}

void TAutocomposizione::snapBottom() {
    const PuzzleModel& m = model();
    selection.bottom = std::int32_t(selection.top + double(m.ny) * m.pieceSize / scaleY);
}

void TAutocomposizione::snapInsidePicture() {
    PuzzleModel& m = model();
    snapRight();
    if (selection.right > previewBounds.right) --m.nx;
    if (keepCutInside(m.pictureOffsetX, m.nx, m.pieceSize, sourcePicture.width()))
        selection.left = previewBounds.left + std::int32_t(double(-m.pictureOffsetX) / scaleX);
    snapRight();
    snapBottom();
    if (selection.bottom > previewBounds.bottom) --m.ny;
    if (keepCutInside(m.pictureOffsetY, m.ny, m.pieceSize, sourcePicture.height()))
        selection.top = previewBounds.top + std::int32_t(double(-m.pictureOffsetY) / scaleY);
    snapBottom();
}

QString TAutocomposizione::piecesText(int count) {
    return tr("%n pezzi", nullptr, count);
}

void TAutocomposizione::showCounts() {
    const PuzzleModel& m = model();
    Nxpezzi->setText(piecesText(m.nx));
    Nypezzi->setText(piecesText(m.ny));
    totale->setText(QString::number(std::int32_t(m.nx) * m.ny));
}

void TAutocomposizione::AnteprimaIMouseDown(std::int32_t x, std::int32_t y) {
    if (!model().pictureLoaded) return;
    lastMouseX = x;
    lastMouseY = y;
    moving = dragLeft = dragRight = dragTop = dragBottom = 0;
    if (near(x, selection.right))
        dragRight = 1;
    else if (near(x, selection.left))
        dragLeft = 1;
    if (near(y, selection.bottom))
        dragBottom = 1;
    else if (near(y, selection.top))
        dragTop = 1;
    if (!(dragLeft | dragRight | dragTop | dragBottom) && selection.contains(x, y)) moving = 1;
}

void TAutocomposizione::setPreviewCursor(std::int32_t x, std::int32_t y) {
    const Rect& s = selection;
    Qt::CursorShape shape = Qt::ArrowCursor;
    if ((near(x, s.right) && near(y, s.top)) || (near(x, s.left) && near(y, s.bottom)))
        shape = Qt::SizeBDiagCursor;
    else if ((near(x, s.right) && near(y, s.bottom)) || (near(x, s.left) && near(y, s.top)))
        shape = Qt::SizeFDiagCursor;
    else if (near(x, s.left) || near(x, s.right))
        shape = Qt::SizeHorCursor;
    else if (near(y, s.top) || near(y, s.bottom))
        shape = Qt::SizeVerCursor;
    else if (s.contains(x, y))
        shape = Qt::PointingHandCursor;
    AnteprimaI->setCursor(shape);
}

void TAutocomposizione::AnteprimaIMouseMove(std::int32_t x, std::int32_t y) {
    if (!model().pictureLoaded) return;
    setPreviewCursor(x, y);
    const std::int32_t dx = x - lastMouseX, dy = y - lastMouseY;
    if (moving) {
        toggleFocusRect();
        if (selection.right + dx <= previewBounds.right &&
            selection.left + dx >= previewBounds.left)
            selection = selection.translated(dx, 0);
        if (selection.bottom + dy <= previewBounds.bottom &&
            selection.top + dy >= previewBounds.top)
            selection = selection.translated(0, dy);
    } else if (dragLeft | dragRight | dragTop | dragBottom) {
        toggleFocusRect();
        if (dragLeft) selection.left += dx;
        if (dragRight) selection.right += dx;
        if (dragTop) selection.top += dy;
        if (dragBottom) selection.bottom += dy;
        selection.right = std::min(selection.right, previewBounds.right);
        selection.left = std::max(selection.left, previewBounds.left);
        selection.top = std::max(selection.top, previewBounds.top);
        selection.bottom = std::min(selection.bottom, previewBounds.bottom);
    } else {
        return;
    }
    lastMouseX = x;
    lastMouseY = y;
    toggleFocusRect();
}

// The left and top edges stay; the size becomes whole pieces, at least two
// each way unless that would leave the picture.
void TAutocomposizione::AnteprimaIMouseUp(std::int32_t, std::int32_t) {
    PuzzleModel& m = model();
    if (!m.pictureLoaded) return;
    toggleFocusRect();
    moving = dragLeft = dragRight = dragTop = dragBottom = 0;
    selectionToPicture();
    m.nx = std::int16_t(rnd(double(m.selectionWidth) / m.pieceSize));
    m.selectionWidth = m.nx * m.pieceSize;
    m.ny = std::int16_t(rnd(double(m.selectionHeight) / m.pieceSize));
    m.selectionHeight = m.ny * m.pieceSize;
    if (m.nx <= 2) {
        m.nx = 2;
        m.selectionWidth = 2 * m.pieceSize;
    }
    if (m.ny <= 2) {
        m.ny = 2;
        m.selectionHeight = 2 * m.pieceSize;
    }
    snapInsidePicture();
    toggleFocusRect();
    showCounts();
}

// Not during a drag with the mouse, which owns the selection until released.
bool TAutocomposizione::AnteprimaIKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (!model().pictureLoaded || (moving | dragLeft | dragRight | dragTop | dragBottom))
        return false;
    const std::int32_t step =
        modifiers & Qt::ShiftModifier ? selectionShiftKeyStep : selectionKeyStep;
    for (const KeyMove& move : keyMoves)
        if (move.key == key) {
            moveSelectionBy(move.dx * step, move.dy * step);
            return true;
        }
    return false;
}

// As far as the picture allows, and the counts stay: only where the cut
// starts changes.
void TAutocomposizione::moveSelectionBy(std::int32_t dx, std::int32_t dy) {
    dx = std::max(previewBounds.left - selection.left,
                  std::min(previewBounds.right - selection.right, dx));
    dy = std::max(previewBounds.top - selection.top,
                  std::min(previewBounds.bottom - selection.bottom, dy));
    toggleFocusRect();
    selection = selection.translated(dx, dy);
    offsetToPicture();
    snapInsidePicture();
    toggleFocusRect();
}

} // namespace tasselio
