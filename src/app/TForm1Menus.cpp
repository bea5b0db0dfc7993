// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The menus of MainMenu1 and the tool bars, built from one table each: name,
// caption or hint, handler and the state at start-up. The "&" in a caption
// marks its mnemonic letter, drawn underlined.
#include "app/TForm1.h"

#include "ui/DropDownButton.h"
#include "ui/TForm13.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace tasselio {
namespace {

using Handler = void (TForm1::*)();
using MenuField = QMenu* TForm1::*;
using ActionField = QAction* TForm1::*;
using ToolBarField = QToolBar* TForm1::*;
using ButtonField = QToolButton* TForm1::*;

// Start-up state of menu items and buttons.
enum Flags : unsigned {
    // Zero, so it only names the lack of the other bits in a table row and can't be tested with &.
    // The others are single bits joined with |: off | puzzle is 3, checkable | checked is 12.
    on = 0,
    off = 1,       // disabled
    // Puts the command on the list that enablePuzzleCommands switches. The bit does not disable
    // anything by itself, so rows of the group also carry off to start disabled. Annulla1 and
    // Ripeti1 stay out of the group, because updateUndoCommands sets them from the undo history.
    puzzle = 2,    // member of the puzzle-command group
    checkable = 4, // carries a check mark
    checked = 8,   // ... set at start-up
    // Read by buildToolBars alone; on a menu row it has no effect. In the same way checkable and
    // checked count only in buildMenus.
    separatorBefore = 16,
};

// An item of a menu, or a menu itself (submenu set); menu is the menu it
// sits in, or none for the top level of MainMenu1. Menus come before their items.
struct MenuItemDesign {
    // Null is allowed only together with submenu: an item row is added through this pointer
    // without a test. The field it names must already be filled by an earlier row.
    MenuField menu;
    // The field that receives the new action. A row sets either this or submenu, and buildMenus
    // takes the row for a menu as soon as submenu is set.
    ActionField action;
    MenuField submenu;
    // Becomes the Qt object name. For a menu row both the QMenu and its action get it, so a search
    // by name must also give the type.
    const char* name;
    // The untranslated source text. QT_TRANSLATE_NOOP only marks it for the translation tools,
    // since a constexpr table can't call tr(); buildMenus does the lookup, and the context given
    // here must be that of TForm1 for the lookup to match.
    const char* caption;
    // Connected for item rows only; a handler given on a menu row would be ignored.
    Handler handler;
    // Plain unsigned, because joining two Flags with | gives an integer that does not convert back
    // to Flags by itself.
    unsigned flags;
    const char* hint;
};

// Row order is also the order on screen, since each row is appended to its menu. For example, the
// File1 row creates the menu and fills the field File1, then the ApriPuzzle1 row reads that field
// to add its action. Visualizzazionepuzzleselezionati1 and Lingua1 set both menu and submenu and
// so become menus inside Opzioni1.
constexpr MenuItemDesign menuDesign[] = {
    {nullptr, nullptr, &TForm1::File1, "File1", QT_TRANSLATE_NOOP("tasselio::TForm1", "&File"),
     nullptr, on, nullptr},
    {&TForm1::File1, &TForm1::ApriPuzzle1, nullptr, "ApriPuzzle1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Nuovo Puzzle"), &TForm1::newPuzzle, on, nullptr},
    {&TForm1::File1, &TForm1::ApriPuzzle2, nullptr, "ApriPuzzle2",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Apri Puzzle"), &TForm1::openPuzzle, on, nullptr},
    {&TForm1::File1, &TForm1::SalvaPuzzle1, nullptr, "SalvaPuzzle1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Salva Puzzle"), &TForm1::savePuzzle, off | puzzle,
     nullptr},
    {&TForm1::File1, &TForm1::Salvacome1, nullptr, "Salvacome1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Salva Puzzle &con nome..."), &TForm1::savePuzzleAs,
     off | puzzle, nullptr},
    {&TForm1::File1, &TForm1::Clhiudi1, nullptr, "Clhiudi1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Esci"), &TForm1::exitProgram, on, nullptr},

    {nullptr, nullptr, &TForm1::VisualizzaTavolo1, "VisualizzaTavolo1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Visualizza"), nullptr, on, nullptr},
    {&TForm1::VisualizzaTavolo1, &TForm1::Tavolo1, nullptr, "Tavolo1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Tavolo  principale"), &TForm1::Tavolo1Click, on,
     nullptr},
    {&TForm1::VisualizzaTavolo1, &TForm1::Tavololavoro1, nullptr, "Tavololavoro1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Tavolo &d'appoggio"), &TForm1::Tavololavoro1Click, on,
     nullptr},
    {&TForm1::VisualizzaTavolo1, &TForm1::Scatole1, nullptr, "Scatole1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Gestore scatole"), &TForm1::Scatole1Click,
     off | puzzle, nullptr},
    {&TForm1::VisualizzaTavolo1, &TForm1::Immaginediriferimento1, nullptr, "Immaginediriferimento1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Immagine di riferimento"),
     &TForm1::Immaginediriferimento1Click, off | puzzle, nullptr},
    {&TForm1::VisualizzaTavolo1, &TForm1::Panoramicatavolocorrente1, nullptr,
     "Panoramicatavolocorrente1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Panoramica tavolo corrente"),
     &TForm1::Panoramicatavolocorrente1Click, off | puzzle, nullptr},
    {&TForm1::VisualizzaTavolo1, &TForm1::Ingrandisci1, nullptr, "Ingrandisci1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "I&ngrandisci"), &TForm1::Ingrandisci1Click,
     off | puzzle, nullptr},
    {&TForm1::VisualizzaTavolo1, &TForm1::Riduci1, nullptr, "Riduci1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Riduci"), &TForm1::Riduci1Click, off | puzzle,
     nullptr},
    {&TForm1::VisualizzaTavolo1, &TForm1::Zoomcento1, nullptr, "Zoomcento1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Zoom 100 %"), &TForm1::Zoomcento1Click, off | puzzle,
     nullptr},
    {&TForm1::VisualizzaTavolo1, &TForm1::Adattaaltavolo1, nullptr, "Adattaaltavolo1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Adatta al tavolo"), &TForm1::Adattaaltavolo1Click,
     off | puzzle, nullptr},

    {nullptr, nullptr, &TForm1::Tavoli, "Tavoli", QT_TRANSLATE_NOOP("tasselio::TForm1", "&Tavoli"),
     nullptr, on, nullptr},
    {&TForm1::Tavoli, &TForm1::Sovrapponi1, nullptr, "Sovrapponi1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Sovrapponi"), &TForm1::Sovrapponi1Click, on, nullptr},
    {&TForm1::Tavoli, &TForm1::Disponiinverticale1, nullptr, "Disponiinverticale1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Disponi in &verticale"),
     &TForm1::Disponiinverticale1Click, on, nullptr},
    {&TForm1::Tavoli, &TForm1::Disponiinorizzontale1, nullptr, "Disponiinorizzontale1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Disponi in &orizzontale"),
     &TForm1::Disponiinorizzontale1Click, on, nullptr},

    {nullptr, nullptr, &TForm1::Strumenti, "Strumenti",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Strumenti"), nullptr, on, nullptr},
    {&TForm1::Strumenti, &TForm1::Selezionepezzicontenutinelretino1, nullptr,
     "Selezionepezzicontenutinelretino1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Seleziona  i puzzle contenuti nel retino"),
     &TForm1::Selezionepezzicontenutinelretino1Click, off | puzzle, nullptr},
    {&TForm1::Strumenti, &TForm1::Ricercapezzi1, nullptr, "Ricercapezzi1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Ricerca pezzi"), &TForm1::ToolButton18Click,
     off | puzzle, nullptr},
    // On while there is a move to take back or to make again.
    {&TForm1::Strumenti, &TForm1::Annulla1, nullptr, "Annulla1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Annulla"), &TForm1::Annulla1Click, off, nullptr},
    {&TForm1::Strumenti, &TForm1::Ripeti1, nullptr, "Ripeti1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "R&ipeti"), &TForm1::Ripeti1Click, off, nullptr},

    {nullptr, nullptr, &TForm1::Opzioni1, "Opzioni1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Opzioni"), nullptr, on, nullptr},
    {&TForm1::Opzioni1, &TForm1::Scheglicoloresfondo, nullptr, "Scheglicoloresfondo",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Scegli &colore sfondo"),
     &TForm1::ScheglicoloresfondoClick, on, nullptr},
    {&TForm1::Opzioni1, nullptr, &TForm1::Visualizzazionepuzzleselezionati1,
     "Visualizzazionepuzzleselezionati1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Visualizzazione puzzle selezionati"), nullptr, on,
     nullptr},
    {&TForm1::Visualizzazionepuzzleselezionati1, &TForm1::Coloriinvertiti1, nullptr,
     "Coloriinvertiti1", QT_TRANSLATE_NOOP("tasselio::TForm1", "Colori &invertiti"),
     &TForm1::Coloriinvertiti1Click, checkable | checked, nullptr},
    {&TForm1::Visualizzazionepuzzleselezionati1, &TForm1::Retinatura1, nullptr, "Retinatura1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Retinatura"), &TForm1::Retinatura1Click,
     checkable | checked, nullptr},
    {&TForm1::Visualizzazionepuzzleselezionati1, &TForm1::Coloreretinatura1, nullptr,
     "Coloreretinatura1", QT_TRANSLATE_NOOP("tasselio::TForm1", "&Colore retinatura"),
     &TForm1::Coloreretinatura1Click, on, nullptr},
    {&TForm1::Opzioni1, &TForm1::Suoni1, nullptr, "Suoni1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Suoni"), &TForm1::Suoni1Click, checkable, nullptr},
    {&TForm1::Opzioni1, &TForm1::Inpostastampante1, nullptr, "Inpostastampante1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Imposta stampante"), &TForm1::Inpostastampante1Click,
     on, nullptr},
    // Each language by its own name, the same in every language.
    {&TForm1::Opzioni1, nullptr, &TForm1::Lingua1, "Lingua1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Lingua"), nullptr, on, nullptr},
    {&TForm1::Lingua1, &TForm1::Automatica1, nullptr, "Automatica1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Automatica"), &TForm1::Automatica1Click, checkable,
     nullptr},
    {&TForm1::Lingua1, &TForm1::Italiano1, nullptr, "Italiano1", "&Italiano",
     &TForm1::Italiano1Click, checkable, nullptr},
    {&TForm1::Lingua1, &TForm1::English1, nullptr, "English1", "&English", &TForm1::English1Click,
     checkable, nullptr},

    {nullptr, nullptr, &TForm1::N1, "N1", QT_TRANSLATE_NOOP("tasselio::TForm1", "&?"), nullptr, on,
     nullptr},
    {&TForm1::N1, &TForm1::Guidainlinea1, nullptr, "Guidainlinea1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Guida in linea"), &TForm1::Guidainlinea1Click, on,
     nullptr},
    {&TForm1::N1, &TForm1::Informazionisulprogramma1, nullptr, "Informazionisulprogramma1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Informazioni sul programma"),
     &TForm1::Informazionisulprogramma1Click, on, nullptr},

    {nullptr, nullptr, &TForm1::Sel1, "Sel1", QT_TRANSLATE_NOOP("tasselio::TForm1", "Sel"), nullptr,
     off | puzzle, QT_TRANSLATE_NOOP("tasselio::TForm1", "Seleziona/Deseleziona pezzi")},
    {&TForm1::Sel1, &TForm1::Selezionatuttiipezzi1, nullptr, "Selezionatuttiipezzi1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Seleziona tutti i pezzi"),
     &TForm1::Selezionatuttiipezzi1Click, on, nullptr},
    {&TForm1::Sel1, &TForm1::Deselezionatuttiipezzi1, nullptr, "Deselezionatuttiipezzi1",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "&Deseleziona tutti i pezzi"),
     &TForm1::Deselezionatuttiipezzi1Click, on, nullptr},
};

// The usual keys of the file commands and of undo and redo. The keys are the menu items' own, so
// they do what the item does and only while it is enabled.
struct ShortcutDesign {
    // Must name an item of menuDesign, as buildMenus uses the pointer without a test. The same
    // action may stand in several rows, one for each key.
    ActionField action;
    // A QKeyCombination can be a compile-time constant, which a QKeySequence can't; it turns into
    // a key sequence when buildMenus appends it to the action's list.
    QKeyCombination key;
};

// The first row of an action gives its primary key, the one Qt shows beside the menu item. Ripeti1
// therefore shows Ctrl+Y, and Ctrl+Shift+Z works as a second key.
constexpr ShortcutDesign shortcutDesign[] = {
    {&TForm1::ApriPuzzle1, Qt::CTRL | Qt::Key_N},
    {&TForm1::ApriPuzzle2, Qt::CTRL | Qt::Key_O},
    {&TForm1::SalvaPuzzle1, Qt::CTRL | Qt::Key_S},
    {&TForm1::Salvacome1, Qt::CTRL | Qt::SHIFT | Qt::Key_S},
    {&TForm1::Clhiudi1, Qt::CTRL | Qt::Key_Q},
    {&TForm1::Annulla1, Qt::CTRL | Qt::Key_Z},
    {&TForm1::Ripeti1, Qt::CTRL | Qt::Key_Y},
    {&TForm1::Ripeti1, Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
    {&TForm1::Ingrandisci1, Qt::CTRL | Qt::Key_Plus},
    {&TForm1::Ingrandisci1, Qt::CTRL | Qt::Key_Equal}, // + without Shift where it shares a key
    {&TForm1::Riduci1, Qt::CTRL | Qt::Key_Minus},
    {&TForm1::Zoomcento1, Qt::CTRL | Qt::Key_0},
};

// The flat caption buttons of ToolBar1, each dropping down one menu.
struct CaptionButtonDesign {
    // Prefixed with the bar's name to keep it apart from the object name of the menu and its
    // action, which is the bare "File1".
    const char* name;
    // The same source text and context as the menu's own row in menuDesign, so one translation
    // serves both. A caption changed in one table has to be changed in the other.
    const char* caption;
    MenuField menu;
};

// The buttons stand in the order of the rows. Sel1 has no row here although it is a top-level
// menu: it drops down from ToolButton21 instead.
constexpr CaptionButtonDesign captionButtonDesign[] = {
    {"ToolBar1_File1", QT_TRANSLATE_NOOP("tasselio::TForm1", "&File"), &TForm1::File1},
    {"ToolBar1_VisualizzaTavolo1", QT_TRANSLATE_NOOP("tasselio::TForm1", "&Visualizza"),
     &TForm1::VisualizzaTavolo1},
    {"ToolBar1_Tavoli", QT_TRANSLATE_NOOP("tasselio::TForm1", "&Tavoli"), &TForm1::Tavoli},
    {"ToolBar1_Strumenti", QT_TRANSLATE_NOOP("tasselio::TForm1", "&Strumenti"), &TForm1::Strumenti},
    {"ToolBar1_Opzioni1", QT_TRANSLATE_NOOP("tasselio::TForm1", "&Opzioni"), &TForm1::Opzioni1},
    {"ToolBar1_N1", QT_TRANSLATE_NOOP("tasselio::TForm1", "&?"), &TForm1::N1},
};

// A bar of ControlBar2. ToolBar1 is built apart, as it sits in ControlBar1 and holds captions
// instead of icons.
struct ToolBarDesign {
    ToolBarField field;
    const char* name;
};

// Each bar named in toolButtonDesign needs a row here, because the buttons are placed through the
// field that this table fills.
constexpr ToolBarDesign toolBarDesign[] = {
    {&TForm1::ToolBar2, "ToolBar2"},
    {&TForm1::ToolBar3, "ToolBar3"},
    {&TForm1::ToolBar4, "ToolBar4"},
    {&TForm1::ToolBar5, "ToolBar5"},
};

// An icon button; with dropDown set it drops down that menu instead of
// having a handler.
struct ToolButtonDesign {
    ToolBarField bar;
    ButtonField field;
    const char* name;
    const char* hint;
    // Used as an index into ImageList1, so it must be one of the images that buildImageList loads.
    ImageListImage image;
    Handler handler;
    unsigned flags;
    // When set, handler is null, as in the row of ToolButton21; the button then only opens the
    // menu.
    MenuField dropDown;
};

// Apart from ToolButton12, each button doubles a menu item or menu of menuDesign. The off and
// puzzle bits of the two rows must agree, or one would stay usable while the other is grey:
// SalvaPuzzle1 and ToolButton11 both have off | puzzle and change together.
constexpr ToolButtonDesign toolButtonDesign[] = {
    {&TForm1::ToolBar2, &TForm1::ToolButton3, "ToolButton3",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Nuovo Puzzle"), imageNewPuzzle, &TForm1::newPuzzle, on,
     nullptr},
    {&TForm1::ToolBar2, &TForm1::ToolButton10, "ToolButton10",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Apri puzzle"), imageOpenPuzzle, &TForm1::openPuzzle, on,
     nullptr},
    {&TForm1::ToolBar2, &TForm1::ToolButton11, "ToolButton11",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Salva puzzle"), imageSavePuzzle, &TForm1::savePuzzle,
     off | puzzle, nullptr},

    {&TForm1::ToolBar3, &TForm1::ToolButton4, "ToolButton4",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Visualizza il tavolo principale"), imageMainTable,
     &TForm1::Tavolo1Click, on, nullptr},
    {&TForm1::ToolBar3, &TForm1::ToolButton8, "ToolButton8",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Visualizza il tavolo d'appoggio"), imageSupportTable,
     &TForm1::Tavololavoro1Click, on, nullptr},
    {&TForm1::ToolBar3, &TForm1::ToolButton7, "ToolButton7",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Visualizza il gestore contenitori"), imageContainers,
     &TForm1::Scatole1Click, off | puzzle | separatorBefore, nullptr},
    {&TForm1::ToolBar3, &TForm1::ToolButton16, "ToolButton16",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Visualizza l'immagine di riferimento"),
     imageReferenceImage, &TForm1::Immaginediriferimento1Click, off | puzzle, nullptr},
    {&TForm1::ToolBar3, &TForm1::ToolButton17, "ToolButton17",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Visualizza la panoramica del tavolo corrente"),
     imageOverview, &TForm1::Panoramicatavolocorrente1Click, off | puzzle, nullptr},

    {&TForm1::ToolBar4, &TForm1::ToolButton12, "ToolButton12",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Deseleziona strumenti"), imageDeselectTools,
     &TForm1::ToolButton12Click, on, nullptr},
    {&TForm1::ToolBar4, &TForm1::ToolButton13, "ToolButton13",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Seleziona i puzzle contenuti nel retino"), imageLasso,
     &TForm1::Selezionepezzicontenutinelretino1Click, off | puzzle | separatorBefore, nullptr},
    {&TForm1::ToolBar4, &TForm1::ToolButton18, "ToolButton18",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Ricerca puzzle"), imageSearch,
     &TForm1::ToolButton18Click, off | puzzle, nullptr},
    {&TForm1::ToolBar4, &TForm1::ToolButton21, "ToolButton21",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Seleziona/Deseleziona pezzi"), imageSelection, nullptr,
     off | puzzle | separatorBefore, &TForm1::Sel1},

    {&TForm1::ToolBar5, &TForm1::ToolButton15, "ToolButton15",
     QT_TRANSLATE_NOOP("tasselio::TForm1", "Aiuto in linea"), imageHelp,
     &TForm1::Guidainlinea1Click, on, nullptr},
};

// The parent must already have a layout, which is used without a test. Bars are appended to it, so
// the order of the calls is their order in the window. The parent owns the bar.
QToolBar* makeToolBar(QWidget* parent, const char* name) {
    auto* bar = new QToolBar(parent);
    bar->setObjectName(name);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(imageListSize, imageListSize));
    parent->layout()->addWidget(bar);
    return bar;
}

} // namespace

// Creates the menus and actions row by row and stores them in the window's fields. It has to run
// once, before buildToolBars, which hands these menus to its buttons, and before anything that
// sets a check mark or enables a command. The captions are translated here and not again later, so
// the program's language must be set by then.
void TForm1::buildMenus() {
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName("MainMenu1");
    // Without this, a desktop with a global menu bar, such as macOS, could take the menus out of
    // the window.
    MainMenu1->setNativeMenuBar(false);
    // The menus are reached through the buttons of ToolBar1 and ToolButton21; the hidden bar only
    // holds them together.
    MainMenu1->hide();
    for (const MenuItemDesign& item : menuDesign) {
        QAction* action = nullptr;
        if (item.submenu) {
            // A reference to the window's field, so the assignment below fills the field itself,
            // where later rows look for their menu.
            QMenu*& menu = this->*item.submenu;
            // The window is the parent because addMenu does not take ownership of a menu passed to
            // it.
            menu = new QMenu(tr(item.caption), this);
            menu->setObjectName(item.name);
            // addMenu returns the menu's own action. The common steps after the branch thus act on
            // the whole menu: for Sel1, with off | puzzle, they disable the entry and put it in
            // the puzzle group.
            action = item.menu ? (this->*item.menu)->addMenu(menu) : MainMenu1->addMenu(menu);
            // A screen reader names a dropped-down menu by this, not by
            // its title; the icon text is the caption without its "&".
            menu->setAccessibleName(action->iconText());
        } else {
            action = (this->*item.menu)->addAction(tr(item.caption));
            this->*item.action = action;
            // triggered comes from the user's choice and not from setChecked, so
            // showOptionsInMenus and showLanguageChoice can set check marks without running a
            // handler. Qt flips the mark of a checkable item before the signal, which is why
            // Retinatura1Click can read the new state from isChecked().
            if (item.handler) connect(action, &QAction::triggered, this, item.handler);
        }
        action->setObjectName(item.name);
        action->setEnabled(!(item.flags & off));
        // Comes before setChecked, since a check mark has a meaning only on a checkable action.
        // Suoni1 has the flags 4 and starts unchecked until FormActivate checks it; Retinatura1
        // has 12 and starts checked.
        action->setCheckable(item.flags & checkable);
        action->setChecked(item.flags & checked);
        if (item.hint) {
            action->setToolTip(tr(item.hint));
            action->setStatusTip(tr(item.hint));
        }
        // The list keeps only pointers and is never emptied here, so a second run would add to it
        // again.
        if (item.flags & puzzle) puzzleActions_.push_back(action);
    }
    // Needs the loop to be done, as it sets the marks of Automatica1, Italiano1 and English1.
    // These three are independent check items with no QActionGroup, so showLanguageChoice is what
    // keeps exactly one of them marked, also when the user clicks the one already marked.
    showLanguageChoice(savedLanguageChoice());
    // MainMenu1 is never shown, so the main window carries the keys; they
    // also work while a table, a window of its own, is active, but not
    // under a modal window.
    for (const ShortcutDesign& design : shortcutDesign) {
        QAction* action = this->*design.action;
        // Appends to the keys set so far; setShortcut would replace them. For Ripeti1 the first
        // pass leaves Ctrl+Y and the second Ctrl+Y and Ctrl+Shift+Z.
        action->setShortcuts(action->shortcuts() << design.key);
        action->setShortcutContext(Qt::ApplicationShortcut);
        // An action with two keys comes here twice; Qt keeps an action only once in a widget's
        // list, so this does no harm.
        addAction(action);
    }
}

// Needs the menus of buildMenus and the images of buildImageList, and both control bars must have
// a QHBoxLayout. It fills ControlBar1 with the captions, then ControlBar2 with the empty icon
// bars, and last puts the buttons into those bars.
void TForm1::buildToolBars() {
    ToolBar1 = makeToolBar(ControlBar1, "ToolBar1");
    ToolBar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const CaptionButtonDesign& design : captionButtonDesign) {
        // The button opens the very menu that MainMenu1 holds, not a copy, so check marks and
        // disabled items need setting only once. No field keeps the button; it can be found by its
        // object name.
        auto* button = new DropDownButton(ToolBar1, this->*design.menu);
        button->setObjectName(design.name);
        button->setText(tr(design.caption));
        // Hides the small arrow that Qt draws on a button with a menu, so that only the caption
        // shows.
        button->setStyleSheet("QToolButton::menu-indicator { image: none; }");
        relayHints(button); // the hints of its menu's items
        ToolBar1->addWidget(button);
    }
    // The stretch takes up the width left over and so keeps the bar at the leading edge.
    qobject_cast<QHBoxLayout*>(ControlBar1->layout())->addStretch();

    for (const ToolBarDesign& design : toolBarDesign)
        this->*design.field = makeToolBar(ControlBar2, design.name);
    // Has to follow the loop: added earlier, the stretch would push the bars after it to the far
    // side.
    qobject_cast<QHBoxLayout*>(ControlBar2->layout())->addStretch();

    for (const ToolButtonDesign& design : toolButtonDesign) {
        QToolBar* bar = this->*design.bar;
        // Both the separator and the button are appended to the bar, so it must be added first to
        // stand before the button. ToolButton7, with the flags off | puzzle | separatorBefore
        // (19), is so parted from ToolButton8.
        if (design.flags & separatorBefore) bar->addSeparator();
        // Both branches give a QToolButton pointer, so the rest of the loop treats the two kinds
        // alike. With the bar as parent, the button draws its icon at the bar's icon size.
        auto* button = design.dropDown ? new DropDownButton(bar, this->*design.dropDown)
                                       : new QToolButton(bar);
        this->*design.field = button;
        button->setObjectName(design.name);
        setIconButtonHint(button, tr(design.hint));
        button->setIcon(ImageList1[design.image]);
        button->setAutoRaise(true);
        button->setEnabled(!(design.flags & off));
        if (design.handler) connect(button, &QToolButton::clicked, this, design.handler);
        if (design.flags & puzzle) puzzleButtons_.push_back(button);
        bar->addWidget(button);
    }
}

// Sets the whole group to one state, whatever single commands had before.
// Selezionepezzicontenutinelretino1, Ricercapezzi1, ToolButton13 and ToolButton18 are also set by
// showGroupSelectionMode, so the later call of the two decides, and enabling here while a group
// selection is active would turn them on again.
void TForm1::enablePuzzleCommands(bool enabled) {
    for (QAction* action : puzzleActions_)
        action->setEnabled(enabled);
    for (QWidget* button : puzzleButtons_)
        button->setEnabled(enabled);
}

} // namespace tasselio
