// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The container manager's window: its controls, menus and tool bar, built from
// tables, and the window events.
#include "containers/TForm5.h"

#include "app/TForm1.h"
#include "containers/ContainerIcons.h"
#include "model/PuzzleModel.h"
#include "platform/HelpContext.h"
#include "ui/DropDownButton.h"
#include "ui/TForm13.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <initializer_list>

namespace tasselio {
namespace {

bool isReturn(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// No Shift, Ctrl or Alt held; the keypad's Enter counts as Return.
bool unmodified(const QKeyEvent& key) {
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// What Space does to the button: a drop-down button drops its menu.
void pressByKeyboard(QToolButton& button) {
    if (button.menu())
        button.showMenu();
    else
        button.click();
}

// Builds the tool window from design tables and turns its window and mouse events into updates of
// the container it shows. The constructor creates the menus, then the controls, then the tool bar,
// and FormCreate fills in the starting state, which needs all of them. Showing or activating the
// window redraws the current container's piece, and closing it stores the note. Each edit of the
// note passes through keepNoteInSlot, which trims it, while the document's modified flag tells
// FormActivate whether unsaved typing must be left alone.
constexpr QSize clientSize{267, 152};
constexpr QRect panelGeometry{4, 4, 105, 105};
// Relative to Panel1, not to the window: 2 + 101 + 2 fills the panel's 105 pixels, which leaves
// two pixels on each side for the sunken frame.
constexpr QRect pieceViewGeometry{2, 2, 101, 101};
constexpr QRect comboGeometry{114, 4, 149, 22};
constexpr QRect editGeometry{114, 30, 149, 22};
constexpr QRect memoGeometry{114, 56, 149, 53};
constexpr QRect toolBarGeometry{0, 116, 267, 32};

using Handler = void (TForm5::*)();
using ButtonField = QToolButton* TForm5::*;
using MenuField = QMenu* TForm5::*;
using ActionField = QAction* TForm5::*;

// One button of the bar. A row sets either handler or dropDown, and buildToolBar picks the
// button's class by which one it finds.
struct ToolButtonDesign {
    ButtonField field;
    const char* name;
    const char* hint;
    ContainerIcon icon;
    Handler handler; // none for the drop-down buttons
    MenuField dropDown;
    bool separatorBefore;
};

constexpr ToolButtonDesign toolButtonDesign[] = {
    {&TForm5::ToolButton1, "ToolButton1", QT_TRANSLATE_NOOP("tasselio::TForm5", "Precedente"),
     iconPrevious, &TForm5::ToolButton1Click, nullptr, false},
    {&TForm5::ToolButton2, "ToolButton2", QT_TRANSLATE_NOOP("tasselio::TForm5", "Successivo"),
     iconNext, &TForm5::ToolButton2Click, nullptr, false},
    {&TForm5::ToolButton3, "ToolButton3", QT_TRANSLATE_NOOP("tasselio::TForm5", "Ruota a destra"),
     iconTurnRight, &TForm5::ToolButton3Click, nullptr, true},
    {&TForm5::ToolButton4, "ToolButton4", QT_TRANSLATE_NOOP("tasselio::TForm5", "Ruota a sinistra"),
     iconTurnLeft, &TForm5::ToolButton4Click, nullptr, false},
    {&TForm5::ToolButton7, "ToolButton7", QT_TRANSLATE_NOOP("tasselio::TForm5", "Mischia puzzle"),
     iconShuffle, &TForm5::ToolButton7Click, nullptr, true},
    {&TForm5::ToolButton9, "ToolButton9",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Seleziona/Deseleziona"), iconSelection, nullptr,
     &TForm5::Selezione, true},
    {&TForm5::ToolButton11, "ToolButton11", QT_TRANSLATE_NOOP("tasselio::TForm5", "Esporta"),
     iconExport, nullptr, &TForm5::Esporta, true},
    {&TForm5::ToolButton13, "ToolButton13",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Nuovo contenitore"), iconNewContainer,
     &TForm5::ToolButton13Click, nullptr, true},
    {&TForm5::ToolButton14, "ToolButton14",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Elimina contenitore"), iconDeleteContainer,
     &TForm5::ToolButton14Click, nullptr, false},
};

// A menu (submenu set) or an item of one; menu is where it sits, none for the
// two drop-down menus themselves. Menus come before their items.
struct MenuItemDesign {
    MenuField menu;
    MenuField submenu;
    // Set when submenu is null, and then menu and handler must be set too, because buildMenus uses
    // both without a check.
    ActionField action;
    const char* name;
    const char* caption;
    Handler handler;
};

constexpr MenuItemDesign menuDesign[] = {
    {nullptr, &TForm5::Selezione, nullptr, "Selezione",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Selezione"), nullptr},
    {&TForm5::Selezione, nullptr, &TForm5::Selezionatuttiipezzi1, "Selezionatuttiipezzi1",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Seleziona tutti i pezzi"),
     &TForm5::Selezionatuttiipezzi1Click},
    {&TForm5::Selezione, nullptr, &TForm5::Deselezionatuttiipezzi1, "Deselezionatuttiipezzi1",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Deseleziona tutti i pezzi"),
     &TForm5::Deselezionatuttiipezzi1Click},
    {nullptr, &TForm5::Esporta, nullptr, "Esporta",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Esporta"), nullptr},
    {&TForm5::Esporta, &TForm5::Ipezziselezionati1, nullptr, "Ipezziselezionati1",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "I pezzi selezionati"), nullptr},
    {&TForm5::Ipezziselezionati1, nullptr, &TForm5::Sultavolo1, "Sultavolo1",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Sul tavolo"), &TForm5::Sultavolo1Click},
    {&TForm5::Ipezziselezionati1, nullptr, &TForm5::Sultavolodappoggio1, "Sultavolodappoggio1",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Sul tavolo d'appoggio"),
     &TForm5::Sultavolodappoggio1Click},
    {&TForm5::Esporta, &TForm5::Ipezzidelbordo1, nullptr, "Ipezzidelbordo1",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "I pezzi del bordo"), nullptr},
    {&TForm5::Ipezzidelbordo1, nullptr, &TForm5::Sultavolo2, "Sultavolo2",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Sul tavolo"), &TForm5::Sultavolo2Click},
    {&TForm5::Ipezzidelbordo1, nullptr, &TForm5::Sultavolodappoggio2, "Sultavolodappoggio2",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Sul tavolo d'appoggio"),
     &TForm5::Sultavolodappoggio2Click},
    {&TForm5::Esporta, &TForm5::Tuttiipezzi1, nullptr, "Tuttiipezzi1",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Tutti i pezzi"), nullptr},
    {&TForm5::Tuttiipezzi1, nullptr, &TForm5::Sultavolo3, "Sultavolo3",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Sul tavolo"), &TForm5::Sultavolo3Click},
    {&TForm5::Tuttiipezzi1, nullptr, &TForm5::Sultavolodappoggio3, "Sultavolodappoggio3",
     QT_TRANSLATE_NOOP("tasselio::TForm5", "Sul tavolo d'appoggio"),
     &TForm5::Sultavolodappoggio3Click},
};

} // namespace

// A tool window of the main strip: the window manager keeps it with the
// main strip, and it stays above the tables while the program is in use.
TForm5::TForm5(AppContext& app)
    : QWidget(app.form1, Qt::Tool | Qt::WindowStaysOnTopHint), app(app),
      containers(app.model->game.containers) {
    setObjectName("TForm5");
    setWindowTitle(tr("Gestore contenitori"));
    setAttribute(Qt::WA_QuitOnClose, false); // the program ends with the main window
    setFixedSize(clientSize);
    buildMenus();
    buildControls();
    buildToolBar();
    setKeyboardOrder();
    installHelpContext(this, containerManagerHelpContext, *app.help);
    FormCreate();
}

TForm5::~TForm5() = default;

void TForm5::buildControls() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(panelGeometry);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName("Image1");
    Image1->setGeometry(pieceViewGeometry);
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFocusPolicy(Qt::StrongFocus); // Space selects, Return gathers
    Image1->setAccessibleName(tr("Pezzo visualizzato"));
    Image1->installEventFilter(this);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setGeometry(comboGeometry);
    // One point smaller than the window's text, so that the longest entry,
    // "Contenitore principale", shows whole in the narrow list.
    QFont listFont = ComboBox1->font();
    listFont.setPointSizeF(listFont.pointSizeF() - 1);
    ComboBox1->setFont(listFont);
    setHint(ComboBox1, tr("Selezione del contenitore"));
    addContainerEntry(0);
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->setGeometry(editGeometry);
    Edit1->setReadOnly(true);
    Edit1->setText(tr("Non contiene pezzi"));
    setHint(Edit1, tr("Informazioni sul contenitore"));
    Edit1->setAccessibleName(tr("Informazioni sul contenitore")); // no caption: its hint

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(memoGeometry);
    setHint(Memo1, tr("Note per il contenitore"));
    Memo1->setAccessibleName(tr("Note per il contenitore"));
    Memo1->setTabChangesFocus(true); // a note is one line: Tab goes on to the buttons
    connect(Memo1->document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) {
                noteEditStart_ = position;
                noteEditLength_ = added;
            });
    connect(Memo1, &QPlainTextEdit::textChanged, this, &TForm5::keepNoteInSlot);
}

void TForm5::buildToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setGeometry(toolBarGeometry);
    ToolBar1->setMovable(false);
    ToolBar1->setIconSize(QSize(containerIconSize, containerIconSize));
    for (const ToolButtonDesign& design : toolButtonDesign) {
        if (design.separatorBefore) ToolBar1->addSeparator();
        auto* button = design.dropDown ? new DropDownButton(ToolBar1, this->*design.dropDown)
                                       : new QToolButton(ToolBar1);
        this->*design.field = button;
        button->setObjectName(design.name);
        setIconButtonHint(button, tr(design.hint));
        button->setAutoRaise(true);
        if (design.handler) connect(button, &QToolButton::clicked, this, design.handler);
        button->setFocusPolicy(Qt::TabFocus); // a click leaves the keyboard where it was
        button->installEventFilter(this);     // Return presses it, as Space does
        ToolBar1->addWidget(button);
    }
    drawToolIcons();
}

void TForm5::drawToolIcons() {
    for (const ToolButtonDesign& design : toolButtonDesign)
        (this->*design.field)->setIcon(containerIcon(design.icon, palette()));
}

// Left to right, then the buttons below: the order the window reads in.
void TForm5::setKeyboardOrder() {
    QWidget* previous = Image1;
    for (QWidget* next : std::initializer_list<QWidget*>{ComboBox1, Edit1, Memo1}) {
        setTabOrder(previous, next);
        previous = next;
    }
    for (const ToolButtonDesign& design : toolButtonDesign) {
        setTabOrder(previous, this->*design.field);
        previous = this->*design.field;
    }
}

void TForm5::buildMenus() {
    for (const MenuItemDesign& item : menuDesign) {
        const QString caption = tr(item.caption);
        if (item.submenu) {
            QMenu* menu = new QMenu(caption, this);
            menu->setObjectName(item.name);
            menu->setAccessibleName(caption); // a dropped-down menu's name
            this->*item.submenu = menu;
            if (item.menu) (this->*item.menu)->addMenu(menu)->setObjectName(item.name);
            continue;
        }
        QAction* action = (this->*item.menu)->addAction(caption);
        action->setObjectName(item.name);
        this->*item.action = action;
        connect(action, &QAction::triggered, this, item.handler);
    }
}

// Of what was just typed or pasted, line breaks become spaces and only what
// fits the slot stays, so the note already written is never pushed out.
void TForm5::keepNoteInSlot() {
    const QString text = Memo1->toPlainText();
    const qsizetype start = std::clamp<qsizetype>(noteEditStart_, 0, text.size());
    const qsizetype length = std::clamp<qsizetype>(noteEditLength_, 0, text.size() - start);
    const QString typed = text.mid(start, length);
    const std::int32_t room =
        noteCapacity - noteCharacters(text.left(start)) - noteCharacters(text.mid(start + length));
    const QString kept = leftNoteCharacters(noteLine(typed), std::max(room, 0));
    const QSignalBlocker blocker(Memo1);
    if (kept != typed) {
        // One step with the typing, so the editor's undo never brings back
        // what the note cannot keep.
        QTextCursor cursor(Memo1->document());
        cursor.joinPreviousEditBlock();
        cursor.setPosition(int(start));
        cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
        cursor.insertText(kept);
        cursor.endEditBlock();
        Memo1->setTextCursor(cursor);
    }
    // Whatever the edit was, the editor shows only what the note can keep.
    const QString shown = Memo1->toPlainText();
    const QString note = QString::fromStdString(noteFromText(shown));
    if (note != shown) {
        Memo1->setPlainText(note);
        Memo1->document()->setModified(true);
        Memo1->moveCursor(QTextCursor::End);
    }
    // A note typed is kept by the next save, which the prompt must offer.
    if (note.toStdString() != containers[currentContainer].note) app.form1->markModified();
}

void TForm5::FormCreate() {
    containers[0].cursor = 0;
    viewBitmap.setSize(app.model->sizeUnit6, app.model->sizeUnit6);
    currentContainer = 0;
    containers[0].note = tr("Contiene il Puzzle dopo la creazione.").toStdString();
    showNote();
    for (std::int32_t k = 0; k < containerCount; ++k)
        containers[k].inUse = k == 0 ? 1 : 0;
    ComboBox1->setCurrentIndex(0);
}

void TForm5::FormShow() {
    // An empty container has no piece to draw, so the view is left as it is.
    if (containers[currentContainer].count > 0) ShowContainerPiece();
}

// A note being typed is kept: it reaches the model when it is stored, and
// coming back from another window must not throw it away.
void TForm5::FormActivate() {
    // The search window also calls this directly after gathering pieces, since this window may be
    // open without being activated again.
    ShowContainerPiece();
    Edit1->setText(CountText(currentContainer));
    if (!Memo1->document()->isModified()) showNote();
}

void TForm5::FormClose() {
    storeNote();
}

bool TForm5::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) FormActivate();
    if (event->type() == QEvent::PaletteChange) drawToolIcons(); // the desktop's theme changed
    return QWidget::event(event);
}

void TForm5::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimising, and
    // does not count as opening the window.
    if (!event->spontaneous()) FormShow();
}

void TForm5::closeEvent(QCloseEvent* event) {
    // Stores the note while Memo1 still holds the text of the current container.
    FormClose();
    event->accept(); // only hidden: the containers live as long as the main window
}

bool TForm5::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Image1) return pieceViewEvent(event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        auto* button = qobject_cast<QToolButton*>(watched);
        if (button && isReturn(*key) && unmodified(*key)) {
            if (!key->isAutoRepeat()) pressByKeyboard(*button);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool TForm5::pieceViewEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        Image1MouseDown(mouse->button(), mouse->modifiers());
        return true;
    }
    // The second press of a double-click is a press too, as on the first
    // one; the left button's double-click gathers pieces first.
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) Image1DblClick();
        Image1MouseDown(mouse->button(), mouse->modifiers());
        return true;
    }
    // With the keyboard on the view, Space is the Shift-click that selects
    // the shown piece and Return the double-click that gathers pieces.
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!unmodified(*key) || key->isAutoRepeat()) return false;
        if (key->key() == Qt::Key_Space)
            Image1MouseDown(Qt::LeftButton, Qt::ShiftModifier);
        else if (isReturn(*key))
            Image1DblClick();
        else
            return false;
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // The sunken frame rises while the view has the keyboard.
        Panel1->setFrameShadow(Image1->hasFocus() ? QFrame::Raised : QFrame::Sunken);
        return false;
    default: return false;
    }
}

} // namespace tasselio
