// The licence text of Tasselio: a short permissive licence in Italian.
#include "ui/TForm11.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tasselio {

// Holds the licence as one string and shows it read-only above an OK button. The adjacent literals
// join, so a paragraph runs on until its \n and the text box wraps it to its own width. The
// constructor builds the whole window; OK ends the creator's exec through Button1Click.
const char* const licenceText =
    "TASSELIO - CONTRATTO DI LICENZA\n"
    "\n"
    "Tasselio è un programma di Orvanti. Leggete con attenzione queste "
    "condizioni: installando o usando il programma le accettate.\n"
    "\n"
    "1. Uso. Potete usare Tasselio gratuitamente, su tutti i computer che "
    "volete, per scopi personali, didattici o commerciali.\n"
    "\n"
    "2. Copie. Potete copiare e distribuire il programma liberamente, anche "
    "insieme ad altri programmi, purché ogni copia contenga questo contratto "
    "senza modifiche.\n"
    "\n"
    "3. Modifiche. Potete modificare il programma e distribuirne le versioni "
    "modificate, a condizione di indicare chiaramente che si tratta di "
    "versioni diverse dall'originale.\n"
    "\n"
    "4. Nessuna garanzia. Tasselio è fornito così com'è, senza garanzie di "
    "alcun tipo, esplicite o implicite, comprese quelle di idoneità a uno "
    "scopo particolare.\n"
    "\n"
    "5. Responsabilità. In nessun caso l'autore risponde di danni, diretti o "
    "indiretti, derivanti dall'uso del programma o dall'impossibilità di "
    "usarlo.\n"
    "\n"
    "6. Immagini. I puzzle che create restano vostri; le immagini da cui li "
    "ricavate restano dei rispettivi proprietari.\n";

// Has no parent, so its creator owns it; the about box keeps it on the stack while exec runs.
TForm11::TForm11() : QDialog(nullptr, Qt::Tool) {
    setObjectName("TForm11");
    setWindowTitle("Contratto");

    // Decoded as UTF-8 because of accented letters such as è; this source must keep that encoding
    // or they come out garbled.
    Memo1 = new QPlainTextEdit(QString::fromUtf8(licenceText), this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A minimum, not a fixed size: when the window is enlarged the text box takes the extra
    // height, as the line below it has a fixed one.
    Memo1->setMinimumSize(420, 260);

    GroupBox1 = new QFrame(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    GroupBox1->setFixedHeight(7);

    Button1 = new QPushButton("OK", this);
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
