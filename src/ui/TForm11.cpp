// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The licence window's text: the program's licence, the GNU GPL version 3 or
// later, told in Italian, and where its full text is.
#include "ui/TForm11.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tasselio {

const char* const licenceText =
    "TASSELIO - CONTRATTO DI LICENZA\n"
    "\n"
    "Copyright gli sviluppatori di Tasselio.\n"
    "Licenza: GPL-3.0-or-later.\n"
    "\n"
    "Tasselio è software libero: è distribuito con la GNU General Public "
    "License della Free Software Foundation, nella versione 3 oppure, a vostra "
    "scelta, in una qualsiasi versione successiva.\n"
    "\n"
    "Che cosa vi permette. Potete usare il programma per qualsiasi scopo, "
    "studiare come funziona e modificarlo, e darne copie ad altri, modificate "
    "o no, gratis o a pagamento. Chi passa ad altri il programma, sorgente o "
    "compilato, passa anche le stesse libertà: con il codice sorgente completo "
    "da cui è stato compilato, con la stessa licenza e con questo avviso.\n"
    "\n"
    "Nessuna garanzia. Tasselio è fornito senza alcuna garanzia, nei limiti "
    "consentiti dalla legge: nemmeno che sia commerciabile o adatto a uno "
    "scopo particolare.\n"
    "\n"
    "Il testo completo. Quello che la licenza permette e chiede lo dice il suo "
    "testo integrale, non questo riassunto. Sui sistemi Debian si trova nel "
    "file /usr/share/common-licenses/GPL-3; la Free Software Foundation lo "
    "pubblica all'indirizzo https://www.gnu.org/licenses/.\n";

TForm11::TForm11() : QDialog(nullptr, Qt::Tool) {
    setObjectName("TForm11");
    setWindowTitle(tr("Contratto"));

    Memo1 = new QPlainTextEdit(QString::fromUtf8(licenceText), this);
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
