// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The shared table window: construction, scroll state and extent, the canvas
// following the client area, activation, resizing and the minimised place.
#include "tables/TableWindow.h"

#include "app/TForm1.h"
#include "platform/HelpContext.h"
#include "platform/raster/ZoomCopy.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"

#include <QEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace tasselio {
namespace {

// The size a minimised window takes on the desktop.
constexpr int minimisedWidth = 160, minimisedHeight = 28;
constexpr int scrollLineStep = 8;

} // namespace

TableWindow::TableWindow(AppContext& app, const TableDescription& description)
    : QAbstractScrollArea(nullptr), app(app), description(description),
      play(app.model->game.tables[std::size_t(description.number - 1)]) {
    setWindowFlags(Qt::Window);
    setObjectName(description.objectName);
    setWindowTitle(tr(description.caption));
    // The surface keeps the table's own name while the caption counts pieces.
    viewport()->setAccessibleName(tr(description.caption));
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with the main window
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setCursor(Qt::PointingHandCursor);
    move(description.designFrame.topLeft());
    resize(description.designFrame.size());
    canvas.setSize(viewport()->width(), viewport()->height());
    screenPacer_ = new QTimer(this);
    screenPacer_->setSingleShot(true);
    screenPacer_->setTimerType(Qt::PreciseTimer);
    connect(screenPacer_, &QTimer::timeout, this, &TableWindow::sendChangesToScreen);
    setExtent(0, 0);
    setBackgroundColour(clWhite);
    model().pictureLoaded = 0;
    installHelpContext(this, tableHelpContext, *app.help);
}

TableWindow::~TableWindow() = default;

PuzzleModel& TableWindow::model() const {
    return *app.model;
}

std::int32_t TableWindow::tableNumber() const {
    return description.number;
}

std::int32_t TableWindow::horizontalPosition() const {
    return horizontalScrollBar()->value();
}

std::int32_t TableWindow::verticalPosition() const {
    return verticalScrollBar()->value();
}

// A zoom the new extent no longer allows goes; the canvas covers what the
// view now shows.
void TableWindow::setExtent(std::int32_t width, std::int32_t height) {
    extentWidth = width;
    extentHeight = height;
    updateScrollRanges();
    if (zoomPercent < minimumZoom()) return setZoom(minimumZoom());
    if (zoomPercent != 100) followScroll();
}

// As a scrolled window does: a bar appears only when the extent, as large as
// the zoom shows it, does not fit beside the other bar, and its range is the
// extent, so the position goes up to the extent less the part shown. The
// positions and steps count pixels of the table.
void TableWindow::updateScrollRanges() {
    QScrollBar* across = horizontalScrollBar();
    QScrollBar* down = verticalScrollBar();
    const QSize whole = wholeViewportSize();
    const int acrossThickness = across->sizeHint().height();
    const int downThickness = down->sizeHint().width();
    const Rect shownExtent = zoomedArea({0, 0, extentWidth, extentHeight}, zoomPercent);
    bool needAcross = shownExtent.right > whole.width();
    bool needDown = shownExtent.bottom > whole.height();
    if (needAcross && !needDown) needDown = shownExtent.bottom > whole.height() - acrossThickness;
    if (needDown && !needAcross) needAcross = shownExtent.right > whole.width() - downThickness;
    // The bars come and go now, not with the next turn of the event loop, so
    // that the canvas follows the viewport they leave at once.
    const auto policy = [](bool need) {
        return need ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    };
    if (horizontalScrollBarPolicy() != policy(needAcross))
        setHorizontalScrollBarPolicy(policy(needAcross));
    if (verticalScrollBarPolicy() != policy(needDown)) setVerticalScrollBarPolicy(policy(needDown));
    const Rect client = zoomSourceArea({0, 0, whole.width() - (needDown ? downThickness : 0),
                                        whole.height() - (needAcross ? acrossThickness : 0)},
                                       zoomPercent);
    across->setPageStep(client.width());
    down->setPageStep(client.height());
    across->setRange(0, std::max(0, extentWidth - client.width()));
    down->setRange(0, std::max(0, extentHeight - client.height()));
    const int line = std::max(1, scrollLineStep * 100 / zoomPercent);
    across->setSingleStep(line);
    down->setSingleStep(line);
}

// Qt leaves out the bars held on, so they are counted back in.
QSize TableWindow::wholeViewportSize() const {
    QSize whole = maximumViewportSize();
    if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        whole.rwidth() += verticalScrollBar()->sizeHint().width();
    if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn)
        whole.rheight() += horizontalScrollBar()->sizeHint().height();
    return whole;
}

void TableWindow::settleScrollRanges() {
    QSize before;
    do {
        before = viewport()->size();
        updateScrollRanges();
    } while (viewport()->size() != before);
}

Rect TableWindow::clientRect() const {
    return canvas.bounds();
}

void TableWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The user resized the shown window through the window system: the rule
    // may take back part of it. Resizes made by the program are left alone.
    if (event->spontaneous() && event->size() == size() && event->oldSize().isValid() &&
        isVisible() && !isMinimized()) {
        const QSize frame = frameGeometry().size() - size();
        int newWidth = event->size().width() + frame.width();
        int newHeight = event->size().height() + frame.height();
        const int oldWidth = event->oldSize().width() + frame.width();
        const int oldHeight = event->oldSize().height() + frame.height();
        FormCanResize(newWidth, newHeight, oldWidth, oldHeight);
        if (QSize(newWidth, newHeight) != event->size() + frame)
            resize(QSize(newWidth, newHeight) - frame);
    }
    followScroll();
    FormResize();
}

void TableWindow::FormResize() {
    if (invalidateOnResize) repaintTable();
    invalidateOnResize = 0;
}

void TableWindow::FormCanResize(int& newWidth, int& newHeight) {
    const QRect frame = frameGeometry();
    FormCanResize(newWidth, newHeight, frame.width(), frame.height());
}

void TableWindow::FormCanResize(int& newWidth, int& newHeight, int currentWidth,
                                int currentHeight) {
    if (app.form6 && app.form6->isVisible()) app.form6->hide();
    if (app.form8) {
        const QRect strip = app.form8->frameGeometry();
        // The strip's bottom edge on the screen is the greatest height allowed: a strip at 700 and
        // 30 high limits it to 730.
        if (strip.top() + strip.height() < newHeight) newHeight = strip.top() + strip.height();
    }
    // A width equal to the whole available width counts as a maximise. Returning here skips the
    // alternation below, so both sides may grow at once.
    if (newWidth == maximisedWidth()) {
        invalidateOnResize = 1;
        return;
    }
    // When both sides grow, only one is let through per call, taking turns. From 800 x 600 with
    // the alternator at 0, a proposal of 810 x 610 becomes 810 x 600; the next, 820 x 610, becomes
    // 810 x 610. Shrinking, or growing along one side, passes unchanged.
    if (newWidth > currentWidth && newHeight > currentHeight) {
        if (resizeAlternator)
            newWidth = currentWidth;
        else
            newHeight = currentHeight;
        resizeAlternator = resizeAlternator ? 0 : 1;
    }
}

int TableWindow::maximisedWidth() const {
    const QScreen* where = screen();
    return where ? where->availableGeometry().width() : 0;
}

void TableWindow::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    followScroll();
    repaintTable();
}

bool TableWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowActivate: FormActivate(); break;
    case QEvent::WindowDeactivate: FormDeactivate(); break;
    default: break;
    }
    return QAbstractScrollArea::event(event);
}

void TableWindow::FormActivate() {
    if (otherTable) {
        otherTable->readyForPress = 0;
        otherTable->tableActive = 0;
    }
    tableActive = 1;
    model().currentTable = tableNumber();
    showZoom();
}

void TableWindow::FormDeactivate() {
    readyForPress = 0;
    if (isMinimized()) placeWhenMinimised();
}

// Side by side just above the status strip, the second one after the first.
void TableWindow::placeWhenMinimised() {
    int x = app.form1->frameGeometry().left();
    if (otherTable && otherTable->isMinimized()) x += minimisedWidth;
    const int y = app.form8->frameGeometry().top() - minimisedHeight;
    // Saved on the first move only. A second deactivation while minimised would otherwise store
    // the minimised place as the one to return to.
    if (!movedWhileMinimised_) positionBeforeMinimisedMove_ = pos();
    movedWhileMinimised_ = true;
    move(x, y);
}

void TableWindow::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Only entering the maximised state sets the flag; a later state change of a window that was
    // already maximised doesn't.
    if (isMaximized() && !(change->oldState() & Qt::WindowMaximized)) invalidateOnResize = 1;
    // Restored from the minimised place: back where the window was.
    if (!isMinimized() && movedWhileMinimised_) {
        movedWhileMinimised_ = false;
        move(positionBeforeMinimisedMove_);
    }
}

} // namespace tasselio
