// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The piece size: the arrows beside Pixel, or a size typed into it, set the
// size unit, the counts follow the selection as last converted, and the
// sample piece is drawn anew.
#include "create/TAutocomposizione.h"

#include "create/Rounding.h"
#include "create/UpDown.h"
#include "model/PuzzleGeometry.h"
#include "model/PuzzleModel.h"
#include "render/PieceMask.h"
#include "ui/BitmapImage.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace tasselio {
namespace {

// Left, top, right, bottom: a piece with a tab or a socket on every side.
constexpr std::array<std::int8_t, 4> sampleEdges{7, 8, 2, 5};

// A typed size becomes the nearest step of 4 within the limits (a half step
// rounds up); text that is not a number keeps the size in force.
std::int32_t typedPieceSize(const QString& text, std::int32_t inForce) {
    bool isNumber = false;
    const int typed = text.trimmed().toInt(&isNumber);
    if (!isNumber) return inForce;
    const int within = std::clamp<int>(typed, minPieceSize, maxPieceSize);
    return minPieceSize + 4 * rnd(double(within - minPieceSize) / 4);
}

} // namespace

void TAutocomposizione::UpDown3Click() {
    // The arrows have just written their position, within the limits, into Pixel.
    applyPieceSize(UpDown3->position());
}

// A size equal to the one in force changes nothing but the text, so that the
// keyboard merely passing through Pixel never recounts the selection.
void TAutocomposizione::PixelExit() {
    const std::int32_t size = typedPieceSize(Pixel->text(), model().pieceSize);
    if (size == model().pieceSize) {
        Pixel->setText(QString::number(size));
        return;
    }
    UpDown3->setPosition(size);
    applyPieceSize(size);
}

// Return applies the size without reaching the dialog's buttons. Losing the
// keyboard to another control applies it too; to the edit's own menu or to
// another window it does not, since the keyboard comes back (and the wizard
// may be closing).
bool TAutocomposizione::pixelEvent(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        PixelExit();
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) PixelExit();
    }
    return false;
}

// Without a picture (before one is opened or after a refusal) there is no
// selection to follow: only the size and the sample change.
void TAutocomposizione::applyPieceSize(std::int32_t size) {
    PuzzleModel& m = model();
    const bool withPicture = m.pictureLoaded != 0;
    if (withPicture) toggleFocusRect();
    m.setPieceSizeUnit(std::int16_t(size / 4));
    if (withPicture) {
        m.nx = std::int16_t(rnd(double(m.selectionWidth) / m.pieceSize));
        m.ny = std::int16_t(rnd(double(m.selectionHeight) / m.pieceSize));
        snapInsidePicture();
        toggleFocusRect();
        showCounts();
    }
    Pixel->setText(QString::number(m.pieceSize));
    drawSamplePiece();
}

// From now on every mask is shrunk by dropping rows and columns.
void TAutocomposizione::drawSamplePiece() {
    PuzzleModel& m = model();
    m.pieceMask.setSize(m.sizeUnit6, m.sizeUnit6);
    m.pieceMask.canvas.stretchMode = StretchMode::ColorOnColor;
    m.pieceMask.canvas.copyMode = CopyMode::SourceCopy;
    buildMaskForEdges(m, sampleEdges, 0);
    samplePiece = m.pieceMask;
    AnteprimaP->update();
}

} // namespace tasselio
