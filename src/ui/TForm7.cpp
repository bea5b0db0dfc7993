// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The splash: borderless, sized to its picture, closed by its timer only.
// Its sound ignores the sounds option, which is not set yet when the program
// starts.
#include "ui/TForm7.h"

#include "app/AppContext.h"
#include "platform/FramePlacement.h"
#include "platform/SoundPlayer.h"
#include "ui/ProgramResources.h"
#include "ui/ProgramVersion.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace tasselio {

namespace {

constexpr int titleWidth = 400;
constexpr int titleHeight = 228;
constexpr int splashMilliseconds = 5000;
constexpr const char* welcomeSound = "presentazione.wav";

} // namespace

QString welcomeSoundFile(const QString& soundFolder) {
    const QString here = QDir::current().absoluteFilePath(welcomeSound);
    if (QFileInfo::exists(here)) return here;
    return soundFolder + '/' + welcomeSound;
}

TitlePicture makeTitlePicture(QWidget* parent) {
    auto* image = new QLabel(parent);
    image->setFixedSize(titleWidth, titleHeight);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(QPixmap(wordedPicturePath("title")));
    auto* version = new QLabel(programVersionCaption(), image);
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    version->setFont(font);
    version->setStyleSheet("QLabel { color: white; background: black; padding: 1px 3px; }");
    version->adjustSize();
    version->move(0, titleHeight - version->height());
    return {image, version};
}

TForm7::TForm7(AppContext& app, const QString& soundFolder)
    : QDialog(nullptr, Qt::FramelessWindowHint) {
    setObjectName("TForm7");

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(3, 3, 3, 3);

    const TitlePicture title = makeTitlePicture(Panel1);
    Image1 = title.image;
    Image1->setObjectName("Image1");
    Label1 = title.version;
    Label1->setObjectName("Label1");
    panelLayout->addWidget(Image1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Panel1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(splashMilliseconds);
    // A coarse timer may fire up to 5 % early or late; the splash lasts five seconds.
    Timer1->setTimerType(Qt::PreciseTimer);
    connect(Timer1, &QTimer::timeout, this, &TForm7::Timer1Timer);
    // The dialog's own placement allows for a frame this window does not have.
    whenFirstShown(this, [this] {
        const QRect work = workAreaOf(this);
        move(centredOn(size(), work, work).topLeft());
    });

    FormCreate(app, soundFolder);
}

void TForm7::FormCreate(AppContext& app, const QString& soundFolder) {
    app.soundPlayer->play(welcomeSoundFile(soundFolder));
    Timer1->start();
}

void TForm7::Timer1Timer() {
    Timer1->stop();
    done(1);
}

} // namespace tasselio
