// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The quick-start window and the program-wide hint display. Hints travel as
// Qt status tips; a filter on the widgets that carry them, and on nothing
// else, brings them to the window, so no other event passes through it.
#include "ui/TForm13.h"

#include "app/AppContext.h"
#include "io/Configuration.h"
#include "model/PuzzleModel.h"
#include "platform/HelpContext.h"
#include "platform/HelpViewer.h"
#include "ui/ProgramResources.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tasselio {

namespace {

// Builds the quick-start window and carries hints to its status bar. setHint stores a hint on a
// widget and puts the shared HintRelay on it; a status tip event reaching that widget then goes
// through the relay to DisplayHint, which shows the long part. The relay knows one window at a
// time, entered by FormCreate once the controls exist and taken out by the destructor. The two big
// buttons call callbacks, while the check box and the closing paths change quickStartAtStart in
// the model.
constexpr int windowHelpContext = 100;
constexpr int checkBoxHelpContext = 125;

QFrame* panel(const char* name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return frame;
}

QLabel* picture(const char* name, const QString& resource, QSize size, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    // The minimum size holds the picture's place in the layout even if the resource yields an
    // empty pixmap.
    label->setMinimumSize(size);
    label->setPixmap(QPixmap(resource));
    return label;
}

QToolButton* bigButton(const char* name, const QString& icon, const QString& hint,
                       QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFixedSize(87, 89);
    button->setIconSize(QSize(80, 80));
    button->setIcon(QIcon(icon));
    setIconButtonHint(button, hint);
    return button;
}

// Hands the status tips of the widgets it watches to the quick-start window.
class HintRelay : public QObject {
  public:
    // Null while no quick-start window exists; hints are then dropped. Not owned.
    TForm13* display = nullptr;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::StatusTip && display)
            display->DisplayHint(static_cast<QStatusTipEvent*>(event)->tip());
        // The event is only observed: returning true would keep the status tip from the widget
        // itself.
        return false;
    }
};

HintRelay& hintRelay() {
    // Built on first use and kept until the program ends, so widgets can be given hints before the
    // window exists and after it is gone.
    static HintRelay relay;
    return relay;
}

} // namespace

void relayHints(QWidget* widget) {
    // Qt keeps a filter once per object, so giving a widget a new hint does not make its tips
    // arrive twice.
    widget->installEventFilter(&hintRelay());
}

QString hintShortPart(const QString& hint) {
    // Without a bar, section returns the whole text.
    return hint.section('|', 0, 0);
}

QString hintLongPart(const QString& hint) {
    const qsizetype bar = hint.indexOf('|');
    // Cuts at the first bar only: "A|B|C" gives "B|C", and "A" stays "A".
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hintShortPart(hint));
    // The whole hint is kept here because DisplayHint cuts it later and buildLayout measures its
    // long part.
    widget->setStatusTip(hint);
    relayHints(widget);
}

void setIconButtonHint(QAbstractButton* button, const QString& hint) {
    setHint(button, hint);
    button->setAccessibleName(hintShortPart(hint));
}

TForm13::TForm13(AppContext& app, PuzzleModel& model)
    : QDialog(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), app_(app), model_(model) {
    setObjectName("TForm13");
    setWindowTitle(tr("Avvio rapido"));
    // The layout comes first, since the help context below needs CheckBox1, and FormCreate comes
    // last, so that no hint arrives before StatusBar1 exists.
    buildLayout();
    installHelpContext(this, windowHelpContext, *app_.help);
    installHelpContext(CheckBox1, checkBoxHelpContext, *app_.help);
    FormCreate();
}

void TForm13::buildLayout() {
    Panel2 = panel("Panel2", this);
    Image2 = picture("Image2", wordedPicturePath("quickstart_banner"), QSize(342, 39), Panel2);
    (new QVBoxLayout(Panel2))->addWidget(Image2);

    Panel1 = panel("Panel1", this);
    ToolBar1 = new QToolBar(Panel1);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setOrientation(Qt::Vertical);
    ToolBar1->setIconSize(QSize(80, 80));
    ToolButton1 = bigButton(
        "ToolButton1", ":/ui/new_puzzle.png",
        tr("Nuovo puzzle|Per creare un nuovo puzzle partendo da una immagine qualsiasi"), ToolBar1);
    ToolButton2 = bigButton(
        "ToolButton2", ":/ui/open_puzzle.png",
        tr("Apri puzzle|Per aprire uno dei tanti puzzle presenti nella cartella Puzzles sul disco"),
        ToolBar1);
    ToolBar1->addWidget(ToolButton1);
    ToolBar1->addWidget(ToolButton2);
    (new QVBoxLayout(Panel1))->addWidget(ToolBar1);
    connect(ToolButton1, &QToolButton::clicked, this, &TForm13::ToolButton1Click);
    connect(ToolButton2, &QToolButton::clicked, this, &TForm13::ToolButton2Click);

    Panel3 = panel("Panel3", this);
    Image1 = picture("Image1", ":/ui/quickstart_picture.png", QSize(238, 179), Panel3);
    (new QVBoxLayout(Panel3))->addWidget(Image1);

    GroupBox1 = new QFrame(this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    GroupBox1->setFixedHeight(7);

    CheckBox1 = new QCheckBox(tr("Non visualizzare più questa finestra"), this);
    CheckBox1->setObjectName("CheckBox1");
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm13::CheckBox1Click);

    BitBtn1 = new QPushButton(QIcon(":/ui/help.png"), tr("Aiuto"), this);
    BitBtn1->setObjectName("BitBtn1");
    connect(BitBtn1, &QPushButton::clicked, this, &TForm13::BitBtn1Click);

    Panel4 = new QFrame(this);
    Panel4->setObjectName("Panel4");
    StatusBar1 = new QStatusBar(Panel4);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    // Wide enough for the long hints of the window's own buttons.
    const QFontMetrics metrics(StatusBar1->font());
    // Reads the hints back from the buttons, which must have theirs by now. If the wider long part
    // takes 300 pixels, Panel4 gets at least 324, and the fixed-size layout widens the window to
    // match.
    int hintWidth = 0;
    for (const QToolButton* button : {ToolButton1, ToolButton2})
        hintWidth = qMax(hintWidth, metrics.horizontalAdvance(hintLongPart(button->statusTip())));
    Panel4->setMinimumWidth(hintWidth + 24);
    auto* statusLayout = new QVBoxLayout(Panel4);
    statusLayout->setContentsMargins(0, 0, 0, 0);
    statusLayout->addWidget(StatusBar1);

    auto* layout = new QGridLayout(this);
    // The window follows the layout's size hint and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(Panel2, 0, 0, 1, 2);
    layout->addWidget(Panel1, 1, 0);
    layout->addWidget(Panel3, 1, 1);
    layout->addWidget(GroupBox1, 2, 0, 1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(CheckBox1);
    bottom->addStretch();
    bottom->addWidget(BitBtn1);
    layout->addLayout(bottom, 3, 0, 1, 2);
    layout->addWidget(Panel4, 4, 0, 1, 2);
    layout->setColumnStretch(1, 1);
}

void TForm13::FormCreate() {
    // A window made later takes the hints over from an earlier one.
    hintRelay().display = this;
}

TForm13::~TForm13() {
    // Only the window still entered clears the pointer, so destroying an older one does not cut
    // off its successor. Left in place, the pointer would dangle at the next status tip.
    if (hintRelay().display == this) hintRelay().display = nullptr;
}

void TForm13::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the numeric pad carries KeypadModifier, so that one is masked out; with
    // Shift, Ctrl or Alt held, the key goes to QDialog.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* focused = qobject_cast<QAbstractButton*>(focusWidget());
    // A focused check box is left out, so Return there does not toggle it and QDialog handles the
    // key as usual.
    if (enter && plain && focused && !qobject_cast<QCheckBox*>(focused)) {
        focused->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm13::DisplayHint(const QString& hint) {
    // An empty tip empties the bar.
    StatusBar1->showMessage(hintLongPart(hint));
}

void TForm13::ToolButton1Click() {
    // The callback may be unset, and calling an empty std::function would throw. The window does
    // not close itself here; that takes a call to dismiss.
    if (onNewPuzzle) onNewPuzzle();
}

void TForm13::ToolButton2Click() {
    if (onOpenPuzzle) onOpenPuzzle();
}

void TForm13::BitBtn1Click() {
    app_.help->showContents();
}

void TForm13::CheckBox1Click() {
    // A tick means "do not show": ticked stores 0, unticked 1. The slot hangs on clicked, which
    // setChecked does not emit, so setting the box from code writes no configuration.
    model_.quickStartAtStart = CheckBox1->isChecked() ? 0 : 1;
    writeConfiguration(model_, *app_.dialogs);
}

void TForm13::FormClose() {
    // Changes the model in memory only; unlike CheckBox1Click, it writes no configuration.
    model_.quickStartAtStart = 0;
}

void TForm13::dismiss() {
    // hide does not pass through reject, so the flag has to be cleared here as well.
    FormClose();
    hide();
}

void TForm13::reject() {
    FormClose();
    QDialog::reject();
}

} // namespace tasselio
