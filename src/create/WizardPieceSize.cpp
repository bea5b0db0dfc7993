// The piece size: the arrows beside Pixel set the size unit, the counts
// follow the selection as last converted, and the sample piece is drawn anew.
#include "create/TAutocomposizione.h"

#include "create/Rounding.h"
#include "create/UpDown.h"
#include "model/PuzzleModel.h"
#include "render/PieceMask.h"
#include "ui/BitmapImage.h"

#include <QLineEdit>

namespace tasselio {
namespace {

// Left, top, right, bottom: a piece with a tab or a socket on every side.
constexpr std::array<std::int8_t, 4> sampleEdges{7, 8, 2, 5};

} // namespace

// Without a picture (before one is opened or after a refusal) there is no
// selection to follow: only the size and the sample change.
void TAutocomposizione::UpDown3Click() {
    PuzzleModel& m = model();
    const bool withPicture = m.pictureLoaded != 0;
    if (withPicture) toggleFocusRect();
    // The arrows have just written their position, within the limits, into Pixel.
    m.setPieceSizeUnit(std::int16_t(UpDown3->position() / 4));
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
