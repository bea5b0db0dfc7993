// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The completion window. It reads the status strip's clock directly, so the
// time it states is the one the strip shows, and it never stops that clock.
#include "ui/TForm14.h"

#include "app/AppContext.h"
#include "app/PlaySound.h"
#include "model/PuzzleModel.h"
#include "platform/FramePlacement.h"
#include "ui/CompletionText.h"
#include "ui/ProgramResources.h"
#include "ui/TForm13.h"
#include "ui/TForm8.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tasselio {

namespace {

// Shows the completion message and plays its sound a second later. Each activation of the window
// runs FormActivate, which takes the elapsed time from form8 for the two labels and starts Timer1;
// Timer1Timer then plays the sound once. The overview button hands over to onShowOverview and
// afterwards activates the window again, which repeats that sequence. Closing through withdraw
// also cancels a sound still waiting.
QLabel* centredLabel(const QString& text, const char* name, int pixelSize, bool italic,
                     QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    label->setFont(font);
    return label;
}

} // namespace

TForm14::TForm14(AppContext& app, PuzzleModel& model) : QDialog(nullptr), app_(app), model_(model) {
    setObjectName("TForm14");
    setWindowTitle(tr("Complimenti!"));
    // Later showings find it where the player left it.
    whenFirstShown(this, [this] { centreByFrame(this, workAreaOf(this)); });

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image2 = new QLabel(Panel2);
    Image2->setObjectName("Image2");
    Image2->setAlignment(Qt::AlignCenter);
    Image2->setPixmap(QPixmap(wordedPicturePath("completion_banner")));
    Image2->setMinimumSize(360, 72);
    (new QVBoxLayout(Panel2))->addWidget(Image2);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1 = centredLabel(tr("Complimenti! Hai terminato il puzzle in solo"), "Label1", 16, false,
                          Panel1);
    // Stands until FormActivate finds the clock running and replaces it.
    Label2 = centredLabel(tr("0.00 ore"), "Label2", 19, true, Panel1);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->addWidget(Label1);
    panelLayout->addWidget(Label2);

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setIcon(QIcon(":/ui/overview.png"));
    BitBtn1->setIconSize(QSize(32, 32));
    setIconButtonHint(BitBtn1, tr("Visualizza panoramica tavolo"));
    BitBtn1->setStatusTip(tr("Visualizza panoramica tavolo"));
    connect(Button1, &QPushButton::clicked, this, &TForm14::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm14::BitBtn1Click);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // The timer is a repeating one; Timer1Timer stops it after the first tick.
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TForm14::Timer1Timer);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    // Lets the window resize itself when FormActivate sets longer or shorter texts.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Panel2);
    layout->addWidget(Panel1);
    layout->addLayout(buttons);
}

void TForm14::FormActivate() {
    // With the clock not running, the labels keep their last texts, but the sound is still
    // scheduled below.
    if (app_.form8->running) {
        const CompletionText text = completionText(app_.form8->elapsedSeconds());
        Label1->setText(text.line);
        Label2->setText(text.time);
    }
    // Starting a timer that already runs begins its second anew: activated at 0 and again at 0.6
    // seconds, the window plays its sound once, at 1.6.
    Timer1->start();
}

void TForm14::Timer1Timer() {
    // Without this the sound would start again every second.
    Timer1->stop();
    playSound(app_, model_, "puzzlefinito.wav");
}

void TForm14::Button1Click() {
    close();
}

void TForm14::withdraw() {
    // Stopped before closing, so that no sound follows a window taken away. Button1Click leaves
    // the timer alone, so a tick still pending after OK does come.
    Timer1->stop();
    close();
}

// Back from the overview, this window is active again: the time is read
// anew and the sound plays again, whichever window the system activated.
void TForm14::BitBtn1Click() {
    // Without a callback nothing has covered the window, so it is not activated again either.
    if (!onShowOverview) return;
    onShowOverview();
    // The callback may have led to this window being closed; then it stays closed.
    if (isVisible()) activateWindow();
}

bool TForm14::event(QEvent* event) {
    // The labels are brought up to date first, then QDialog handles the event as usual. This also
    // runs when the user comes back from another window.
    if (event->type() == QEvent::WindowActivate) FormActivate();
    return QDialog::event(event);
}

} // namespace tasselio
