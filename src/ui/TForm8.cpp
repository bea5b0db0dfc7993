// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The status strip: its panels, its placement and the elapsed-time clock.
#include "ui/TForm8.h"

#include "app/AppContext.h"
#include "io/PuzzleFileFormat.h"
#include "model/PuzzleModel.h"
#include "platform/OffTaskbar.h"
#include "platform/TickSource.h"
#include "rules/Progress.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace tasselio {
namespace {

// Shows a two-panel strip along the bottom of the primary screen and keeps the playing clock.
// startClock notes the tick count and sets running; once a second Timer1Timer stores the elapsed
// time in the model and writes it to panel 1. Timer1 itself runs from construction on, and running
// decides whether a tick counts. The constructor reads app_.ticks and shows the strip, so the tick
// source must exist before it.
constexpr int clockIntervalMs = 1000;

QLabel* makePanel(QWidget* parent, const char* name) {
    auto* panel = new QLabel(parent);
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setContentsMargins(2, 1, 2, 1);
    return panel;
}

QString twoDigits(std::int64_t value) {
    return QString::number(value).rightJustified(2, '0');
}

} // namespace

QString progressReadout(std::int32_t inPlace, std::int32_t total) {
    // Rounded, but never to all of it before the last piece is in.
    std::int64_t percent = (std::int64_t(inPlace) * 100 + total / 2) / total;
    if (inPlace < total) percent = std::min<std::int64_t>(percent, 99);
    return QCoreApplication::translate("tasselio::TForm8", "Pezzi al loro posto: %1 / %2 (%3 %)")
        .arg(inPlace)
        .arg(total)
        .arg(percent);
}

QString elapsedTimeText(std::int64_t seconds) {
    const std::int64_t hours = seconds / 3600;
    const std::int64_t minutes = (seconds - 3600 * hours) / 60;
    const std::int64_t rest = seconds - 3600 * hours - 60 * minutes;
    return QCoreApplication::translate("tasselio::TForm8", "Tempo trascorso: %1.%2.%3")
        .arg(hours)
        .arg(twoDigits(minutes), twoDigits(rest));
}

TForm8::TForm8(AppContext& app, PuzzleModel& model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), app_(app), model_(model) {
    setObjectName("TForm8");
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    StatusBar1 = new QWidget(Panel1);
    StatusBar1->setObjectName("StatusBar1");
    panels_[0] = makePanel(StatusBar1, "StatusPanel0");
    panels_[1] = makePanel(StatusBar1, "StatusPanel1");
    // The readouts sit in panel 0's right end, so that its messages keep
    // the panel's whole width.
    auto* readouts = new QHBoxLayout(panels_[0]);
    readouts->setContentsMargins(0, 0, 4, 0);
    readouts->setSpacing(16);
    readouts->addStretch();
    progress_ = new QLabel(panels_[0]);
    progress_->setObjectName("StatusProgress");
    zoom_ = new QLabel(panels_[0]);
    zoom_->setObjectName("StatusZoom");
    readouts->addWidget(progress_);
    readouts->addWidget(zoom_);

    startTick = app_.ticks->tickCount();
    running = 0;
    placeAtScreenBottom();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(clockIntervalMs);
    connect(Timer1, &QTimer::timeout, this, &TForm8::Timer1Timer);
    Timer1->start();
    keepOffTaskbar(this);
    show();
}

void TForm8::placeAtScreenBottom() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // As tall as one line of panel text.
    const QLabel& panel = *panels_[0];
    const int height = std::max(panel.sizeHint().height(),
                                panel.fontMetrics().size(Qt::TextSingleLine, "0").height() +
                                    panel.height() - panel.contentsRect().height());
    setGeometry(area.left(), area.bottom() + 1 - height, area.width(), height);
    setPanelWidths(area.width());
}

// A puzzle made or opened starts the clock; a discarded one stops it.
void TForm8::startClock() {
    startTick = app_.ticks->tickCount();
    running = 1;
    showProgress();
}

void TForm8::stopClock() {
    running = 0;
    setPanelText(1, QString());
    progress_->clear(); // the puzzle goes
}

void TForm8::showProgress() {
    // The clock runs from a puzzle's start until it is discarded.
    if (running == 0 || model_.pictureLoaded == 0 || model_.total <= 0) return progress_->clear();
    progress_->setText(progressReadout(piecesInPlace(model_), model_.total));
    placeReadouts();
}

void TForm8::setZoomText(const QString& text) {
    if (zoom_->text() == text) return;
    zoom_->setText(text);
    placeReadouts();
}

// Laid out now, not at the next turn of the event loop: a long operation
// repaints the strip before that.
void TForm8::placeReadouts() {
    panels_[0]->layout()->activate();
}

QString TForm8::progressText() const {
    return progress_->text();
}

QString TForm8::zoomText() const {
    return zoom_->text();
}

void TForm8::setPanelText(int panel, const QString& text) {
    panels_[panel]->setText(text);
    if (panel == 1) setPanelWidths(width()); // the time may need more room
}

QString TForm8::panelText(int panel) const {
    return panels_[panel]->text();
}

int TForm8::panelWidth(int panel) const {
    return panels_[panel]->width();
}

void TForm8::repaintNow() {
    // Draws before returning, where update() would wait for the event loop.
    repaint();
}

void TForm8::Timer1Timer() {
    if (running == 0) {
        setPanelText(1, QString());
        return;
    }
    model_.elapsedTotal = elapsedSeconds();
    setPanelText(1, elapsedTimeText(model_.elapsedTotal));
}

std::int32_t TForm8::elapsedSeconds() const {
    // Unsigned subtraction keeps the difference right across a wrap of the count.
    const std::uint32_t elapsedMs = app_.ticks->tickCount() - startTick;
    // The sum is made in 64 bits and capped before it is narrowed, so a large base cannot
    // overflow. With 2500 ms elapsed and a base of 60, the result is 62.
    const std::int64_t seconds = std::int64_t(elapsedMs / 1000) + model_.elapsedBase;
    return std::int32_t(std::min<std::int64_t>(seconds, maxElapsedSeconds));
}

// As tall as its text in the new font, and the time as wide.
void TForm8::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) placeAtScreenBottom();
}

void TForm8::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormResize();
}

void TForm8::FormResize() {
    setPanelWidths(width());
    // The next tick writes the time again.
    setPanelText(1, QString());
}

// Panel and status bar fill the window; the panels share it 8 : 2, unless
// the time needs more in the strip's font and language.
void TForm8::setPanelWidths(int windowWidth) {
    const int h = height();
    Panel1->setGeometry(0, 0, windowWidth, h);
    StatusBar1->setGeometry(0, 0, windowWidth, h);
    const int timeWidth =
        std::min(windowWidth, std::max(windowWidth * 2 / 10, panels_[1]->sizeHint().width()));
    panels_[0]->setGeometry(0, 0, windowWidth - timeWidth, h);
    panels_[1]->setGeometry(windowWidth - timeWidth, 0, timeWidth, h);
}

} // namespace tasselio
