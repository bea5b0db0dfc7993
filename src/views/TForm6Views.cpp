// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The reference image's two views and the mouse: a left click shows the
// half-size detail, a right click the fitted picture, a drag pans the detail.
#include "views/TForm6.h"

#include "model/PuzzleModel.h"
#include "platform/PaletteColour.h"
#include "platform/raster/Canvas.h"
#include "ui/BitmapImage.h"
#include "ui/FitPicture.h"

#include <QMouseEvent>

#include <algorithm>

namespace tasselio {
namespace {

// The room the picture leaves is the window's own background.
void startPicture(Bitmap& canvas, Colour background) {
    canvas.canvas.brushStyle = BrushStyle::Solid;
    canvas.canvas.brushColour = background;
    fillRect(canvas, canvas.bounds());
    canvas.canvas.stretchMode = StretchMode::ColorOnColor;
    canvas.canvas.copyMode = CopyMode::SourceCopy;
}

} // namespace

void TForm6::showFittedPicture() {
    const Bitmap& picture = *app.model->puzzlePicture;
    Bitmap& canvas = image1Canvas();
    startPicture(canvas, paletteColour(*Image1, QPalette::Window));
    const Rect target =
        fitPicture(picture.width(), picture.height(), canvas.width(), canvas.height()).bounds;
    copyRect(canvas, target, picture, picture.bounds());
    imageChanged();
}

// A detail picture smaller than the image leaves the rest of it to the
// window's background.
void TForm6::showDetailPart() {
    Bitmap& canvas = image1Canvas();
    startPicture(canvas, paletteColour(*Image1, QPalette::Window));
    const Rect part{detailOrigin.x(), detailOrigin.y(), detailOrigin.x() + canvas.width(),
                    detailOrigin.y() + canvas.height()};
    copyRect(canvas, canvas.bounds(), detailPicture, part);
    imageChanged();
}

// The detail never leaves the image partly empty when it is large enough to
// fill it, and stays at its top-left corner when it is not.
QPoint TForm6::clampedDetailOrigin(QPoint origin) const {
    const int maxX = std::max(detailPicture.width() - Image1->width(), 0);
    const int maxY = std::max(detailPicture.height() - Image1->height(), 0);
    return {std::clamp(origin.x(), 0, maxX), std::clamp(origin.y(), 0, maxY)};
}

void TForm6::Image1MouseDown(QPoint point) {
    buttonDown = 1;
    lastMouse = point;
    pointerMoved = 0;
}

void TForm6::Image1MouseMove(QPoint point) {
    pointerMoved = 1;
    if (!buttonDown || viewMode != detailView || point == lastMouse) return;
    detailOrigin = clampedDetailOrigin(detailOrigin + lastMouse - point);
    showDetailPart();
    lastMouse = point;
}

void TForm6::Image1MouseUp(Qt::MouseButton button) {
    const bool click = pointerMoved == 0 && !detailPicture.isEmpty();
    if (click && button == Qt::LeftButton && viewMode == fittedView) {
        viewMode = detailView;
        detailOrigin = {0, 0};
        showDetailPart();
    } else if (click && button == Qt::RightButton && viewMode == detailView) {
        viewMode = fittedView;
        showFittedPicture();
    }
    buttonDown = 0;
    pointerMoved = 0;
}

bool TForm6::eventFilter(QObject* watched, QEvent* event) {
    if (watched != Image1) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        Image1MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseMove:
        Image1MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        Image1MouseUp(static_cast<QMouseEvent*>(event)->button());
        return true;
    default: return QWidget::eventFilter(watched, event);
    }
}

} // namespace tasselio
