// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The about box. Its links go to the desktop's own URL opener: no command
// line is ever built from settings text.
#include "ui/TForm10.h"

#include "ui/TForm11.h"
#include "ui/TForm7.h"

#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace tasselio {

namespace {

// Drawn in the palette's link colour, so that the links read on a dark
// palette as on a light one.
QLabel* linkLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(true);
    label->setFont(font);
    label->setForegroundRole(QPalette::Link);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

TForm10::TForm10() : QDialog(nullptr) {
    setObjectName("TForm10");
    setWindowTitle(tr("Informazioni programma"));
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFrameStyle(QFrame::Box | QFrame::Plain);
    auto* panelLayout = new QVBoxLayout(Panel2);
    panelLayout->setContentsMargins(3, 3, 3, 3);
    const TitlePicture title = makeTitlePicture(Panel2);
    Image1 = title.image;
    Image1->setObjectName("Image1");
    Label3 = title.version;
    Label3->setObjectName("Label3");
    panelLayout->addWidget(Image1);

    Label2 = linkLabel("Orvanti", this);
    Label2->setObjectName("Label2");
    Label1 = linkLabel("Orvanti Software", this);
    Label1->setObjectName("Label1");
    Label2->installEventFilter(this);
    Label1->installEventFilter(this);

    GroupBox1 = new QFrame(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    GroupBox1->setFixedHeight(7);

    Button1 = button(tr("OK"), "Button1", this);
    Button1->setDefault(true);
    Button2 = button(tr("Contratto"), "Button2", this);
    connect(Button1, &QPushButton::clicked, this, &TForm10::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm10::Button2Click);

    auto* links = new QHBoxLayout;
    links->addWidget(Label2);
    links->addStretch();
    links->addWidget(Label1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Panel2);
    layout->addLayout(links);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
}

void TForm10::Button1Click() {
    done(1);
}

void TForm10::Button2Click() {
    // A window of its own would open under this modal box, where the window
    // manager keeps it, and take the keys and the mouse from it unseen.
    TForm11 licence(this);
    licence.exec();
}

void TForm10::Label1Click() {
    openUrl(QUrl(companyPage));
}

void TForm10::Label2Click() {
    openUrl(QUrl(makerPage));
}

bool TForm10::eventFilter(QObject* watched, QEvent* event) {
    // The type is tested first, since the cast is valid only for a mouse event.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == Label1)
            Label1Click();
        else if (watched == Label2)
            Label2Click();
    }
    // The event is not consumed, so the label still gets its normal handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace tasselio
