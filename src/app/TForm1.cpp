// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main window's construction and layout: a strip as wide as the screen
// along its top, as high as its two bands of tool bars.
#include "app/TForm1.h"

#include "app/Startup.h"
#include "app/WindowPlacement.h"
#include "platform/FramePlacement.h"
#include "platform/HelpContext.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace tasselio {
namespace {

constexpr int mainWindowHelpContext = 125;
constexpr int commandLineDelayMs = 1000; // lets the windows appear first

QFrame* makeControlBar(QWidget* parent, const char* name) {
    auto* bar = new QFrame(parent);
    bar->setObjectName(name);
    bar->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(6);
    return bar;
}

} // namespace

TForm1::TForm1(AppContext& app, ProgramState& program)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      app(app), program(program), model(*program.model), undoHistory(program.undoHistory) {
    setObjectName("TForm1");
    setWindowTitle("Tasselio");

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(100);
    Timer2 = new QTimer(this);
    Timer2->setObjectName("Timer2");
    Timer2->setInterval(commandLineDelayMs);
    connect(Timer2, &QTimer::timeout, this, &TForm1::Timer2Timer);

    ControlBar1 = makeControlBar(this, "ControlBar1");
    ControlBar2 = makeControlBar(this, "ControlBar2");
    buildImageList();
    buildMenus();
    buildToolBars();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ControlBar1);
    layout->addWidget(ControlBar2);
    fitToScreenTop();

    installHelpContext(this, mainWindowHelpContext, *app.help);
}

TForm1::~TForm1() = default;

// Across the top of the work area by its frame, once the window manager
// has framed it: its title bar stays on the screen.
void TForm1::fitToScreenTop() {
    const QRect work = QApplication::primaryScreen()->availableGeometry();
    placeByFrame(this, {}, [this, work](const QMargins& frame) {
        const QRect client = mainStripFrame(work, sizeHint().height(), frame).marginsRemoved(frame);
        setFixedSize(client.size());
        setGeometry(client);
    });
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    // As high as its bands in the new font, once its buttons have taken it.
    if (event->type() == QEvent::FontChange)
        QMetaObject::invokeMethod(this, &TForm1::fitToScreenTop, Qt::QueuedConnection);
    return QWidget::event(event);
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    activateWindow();
}

} // namespace tasselio
