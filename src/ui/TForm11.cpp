// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The licence window. Its text, the program's licence (the GNU GPL version 3
// or later) told in a few paragraphs and where its full text is, lies in
// resources/licence, one file per language.
#include "ui/TForm11.h"

#include "platform/PageLanguage.h"

#include <QFile>
#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tasselio {

QString licenceText(const QLocale& locale) {
    QFile file(localisedPage(QStringLiteral("licence"), QStringLiteral("contratto.txt"), locale));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TForm11::TForm11(QWidget* parent) : QDialog(parent, Qt::Tool) {
    setObjectName("TForm11");
    setWindowTitle(tr("Contratto"));

    Memo1 = new QPlainTextEdit(licenceText(), this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setMinimumSize(420, 260);

    GroupBox1 = new QFrame(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    GroupBox1->setFixedHeight(7);

    Button1 = new QPushButton(tr("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);
}

void TForm11::Button1Click() {
    done(1);
}

} // namespace tasselio
