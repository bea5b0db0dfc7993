// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The zoom of a table: its levels, the step about the pointer and the view
// of the whole table, and the way between viewport and client positions.
// The table itself, its pieces and every drawing keep the table's own size;
// only the trip to the screen scales.
#include "tables/TableWindow.h"

#include "model/PuzzleModel.h"
#include "platform/raster/ZoomCopy.h"
#include "ui/TForm8.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tasselio {
namespace {

// Steps of about 1.25 from a tenth to twice the table's size.
constexpr std::int32_t zoomLevels[] = {10, 13, 16, 20, 25, 32, 40, 50, 64, 80, 100, 125, 160, 200};
constexpr std::int32_t smallestZoom = zoomLevels[0];
constexpr std::int32_t largestZoom = std::end(zoomLevels)[-1];
// The most pixels a canvas may hold (320 MB): the whole of a table of 5000
// of the largest pieces fits in it; a larger table cannot be shrunk as far.
constexpr std::int64_t canvasPixelBudget = 80'000'000;
constexpr int wheelNotch = 120;

} // namespace

QSize TableWindow::canvasSizeFor(QSize viewportSize, std::int32_t percent) const {
    const Rect shown = zoomSourceArea({0, 0, viewportSize.width(), viewportSize.height()}, percent);
    return {std::min(shown.width(), std::max(extentWidth, viewportSize.width())),
            std::min(shown.height(), std::max(extentHeight, viewportSize.height()))};
}

std::int32_t TableWindow::minimumZoom() const {
    const QSize whole = wholeViewportSize();
    for (std::int32_t percent : zoomLevels) {
        const QSize size = canvasSizeFor(whole, percent);
        if (std::int64_t(size.width()) * size.height() <= canvasPixelBudget) return percent;
    }
    return 100;
}

void TableWindow::setZoom(std::int32_t percent) {
    setZoom(percent, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

void TableWindow::setZoom(std::int32_t percent, QPointF about) {
    percent = std::clamp(percent, minimumZoom(), largestZoom);
    if (percent == zoomPercent) return;
    // The spot of the table under about stays there.
    const double tableX = horizontalPosition() + about.x() * 100 / zoomPercent;
    const double tableY = verticalPosition() + about.y() * 100 / zoomPercent;
    zoomPercent = percent;
    screenStale_ = true;
    resizingClient_ = true; // the canvas follows once, at the end
    settleScrollRanges();
    horizontalScrollBar()->setValue(int(std::lround(tableX - about.x() * 100 / percent)));
    verticalScrollBar()->setValue(int(std::lround(tableY - about.y() * 100 / percent)));
    resizingClient_ = false;
    followScroll();
    showZoom();
}

void TableWindow::stepZoom(std::int32_t direction) {
    stepZoom(direction, QPointF(viewport()->width() / 2.0, viewport()->height() / 2.0));
}

void TableWindow::stepZoom(std::int32_t direction, QPointF about) {
    const auto* level =
        direction > 0 ? std::upper_bound(std::begin(zoomLevels), std::end(zoomLevels), zoomPercent)
                      : std::lower_bound(std::begin(zoomLevels), std::end(zoomLevels), zoomPercent);
    if (direction > 0 && level != std::end(zoomLevels)) setZoom(*level, about);
    if (direction < 0 && level != std::begin(zoomLevels)) setZoom(level[-1], about);
}

void TableWindow::zoomToFit() {
    const QSize whole = wholeViewportSize();
    std::int32_t percent = 100;
    if (extentWidth > 0 && extentHeight > 0)
        percent = std::int32_t(std::min(std::int64_t(whole.width()) * 100 / extentWidth,
                                        std::int64_t(whole.height()) * 100 / extentHeight));
    setZoom(std::clamp(percent, smallestZoom, largestZoom), QPointF(0, 0));
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

QPoint TableWindow::clientFromViewport(QPointF at) const {
    return {zoomSourceAt(at.x(), zoomPercent), zoomSourceAt(at.y(), zoomPercent)};
}

QPoint TableWindow::viewportFromClient(QPoint at) const {
    const Rect r = zoomedArea({at.x(), at.y(), at.x(), at.y()}, zoomPercent);
    return {r.right, r.bottom};
}

void TableWindow::wheelEvent(QWheelEvent* event) {
    if (!event->modifiers().testFlag(Qt::ControlModifier))
        return QAbstractScrollArea::wheelEvent(event);
    // A notch of a common wheel turns 120; finer wheels and touch pads send
    // parts of it, which gather into one step. A turn back starts afresh.
    const int turn = event->angleDelta().y();
    if ((turn > 0 && zoomWheelTurn_ < 0) || (turn < 0 && zoomWheelTurn_ > 0)) zoomWheelTurn_ = 0;
    zoomWheelTurn_ += turn;
    for (; zoomWheelTurn_ >= wheelNotch; zoomWheelTurn_ -= wheelNotch)
        stepZoom(1, event->position());
    for (; zoomWheelTurn_ <= -wheelNotch; zoomWheelTurn_ += wheelNotch)
        stepZoom(-1, event->position());
    event->accept();
}

void TableWindow::showZoom() {
    if (!app.form8 || model().currentTable != tableNumber()) return;
    // At the table's own size there is nothing to say, and the strip keeps
    // its room for the messages.
    app.form8->setZoomText(zoomPercent == 100 ? QString() : tr("Zoom: %1 %").arg(zoomPercent));
}

} // namespace tasselio
