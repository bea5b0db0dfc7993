// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main window's menus, caption buttons and icon tool bars as the program
// presents them at start-up, and the puzzle-command group.
#include "InEnglish.h"
#include "ModalDriver.h"
#include "ProgramFixture.h"
#include "ui/TForm13.h"

#include <QAction>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace tasselio {
namespace {

// Each row is checked by two tests: one compares every field except puzzleCommand with the program
// just after start, the other toggles the puzzle commands and reads enabled or puzzleCommand to
// know what to expect.
struct MenuItemCase {
    // Object name of the holding menu, as entriesOf() takes it; "MainMenu1" stands for the top
    // level, which is not looked up as a QMenu.
    const char* menu;
    // Object name given to item(), so it may belong to an action or to a submenu. Submenus such as
    // Lingua1 appear here as an entry and again in the menu field of their own items.
    const char* name;
    // UTF-8 text without the "&", compared exactly, so the double space in "Tavolo  principale"
    // counts.
    const char* caption;
    // State at start-up. For rows outside the puzzle group it is also the state that must survive
    // enablePuzzleCommands().
    bool enabled;
    bool checkable;
    bool checked;
    // True when the item follows enablePuzzleCommands(). Such rows have enabled false, as the
    // group starts disabled; Annulla1 and Ripeti1 start disabled too but are not in the group.
    bool puzzleCommand;
};

// The rows hold the action's own enabled flag: the items of Sel1 are listed as enabled although
// the entry of Sel1 itself starts disabled. The other top-level menus have no row here; their
// captions are checked on the buttons of ToolBar1.
constexpr MenuItemCase menuItems[] = {
    {"File1", "ApriPuzzle1", "Nuovo Puzzle", true, false, false, false},
    {"File1", "ApriPuzzle2", "Apri Puzzle", true, false, false, false},
    {"File1", "SalvaPuzzle1", "Salva Puzzle", false, false, false, true},
    {"File1", "Salvacome1", "Salva Puzzle con nome...", false, false, false, true},
    {"File1", "Clhiudi1", "Esci", true, false, false, false},
    {"VisualizzaTavolo1", "Tavolo1", "Tavolo  principale", true, false, false, false},
    {"VisualizzaTavolo1", "Tavololavoro1", "Tavolo d'appoggio", true, false, false, false},
    {"VisualizzaTavolo1", "Scatole1", "Gestore scatole", false, false, false, true},
    {"VisualizzaTavolo1", "Immaginediriferimento1", "Immagine di riferimento", false, false, false,
     true},
    {"VisualizzaTavolo1", "Panoramicatavolocorrente1", "Panoramica tavolo corrente", false, false,
     false, true},
    {"VisualizzaTavolo1", "Ingrandisci1", "Ingrandisci", false, false, false, true},
    {"VisualizzaTavolo1", "Riduci1", "Riduci", false, false, false, true},
    {"VisualizzaTavolo1", "Zoomcento1", "Zoom 100 %", false, false, false, true},
    {"VisualizzaTavolo1", "Adattaaltavolo1", "Adatta al tavolo", false, false, false, true},
    {"Tavoli", "Sovrapponi1", "Sovrapponi", true, false, false, false},
    {"Tavoli", "Disponiinverticale1", "Disponi in verticale", true, false, false, false},
    {"Tavoli", "Disponiinorizzontale1", "Disponi in orizzontale", true, false, false, false},
    {"Strumenti", "Selezionepezzicontenutinelretino1", "Seleziona  i puzzle contenuti nel retino",
     false, false, false, true},
    {"Strumenti", "Ricercapezzi1", "Ricerca pezzi", false, false, false, true},
    {"Strumenti", "Annulla1", "Annulla", false, false, false, false},
    {"Strumenti", "Ripeti1", "Ripeti", false, false, false, false},
    {"Opzioni1", "Scheglicoloresfondo", "Scegli colore sfondo", true, false, false, false},
    {"Opzioni1", "Visualizzazionepuzzleselezionati1", "Visualizzazione puzzle selezionati", true,
     false, false, false},
    {"Visualizzazionepuzzleselezionati1", "Coloriinvertiti1", "Colori invertiti", true, true, true,
     false},
    {"Visualizzazionepuzzleselezionati1", "Retinatura1", "Retinatura", true, true, true, false},
    {"Visualizzazionepuzzleselezionati1", "Coloreretinatura1", "Colore retinatura", true, false,
     false, false},
    {"Opzioni1", "Suoni1", "Suoni", true, true, false, false},
    {"Opzioni1", "Inpostastampante1", "Imposta stampante", true, false, false, false},
    {"Opzioni1", "Lingua1", "Lingua", true, false, false, false},
    {"Lingua1", "Automatica1", "Automatica", true, true, true, false},
    {"Lingua1", "Italiano1", "Italiano", true, true, false, false},
    {"Lingua1", "English1", "English", true, true, false, false},
    {"N1", "Guidainlinea1", "Guida in linea", true, false, false, false},
    {"N1", "Informazionisulprogramma1", "Informazioni sul programma", true, false, false, false},
    {"MainMenu1", "Sel1", "Sel", false, false, false, true},
    {"Sel1", "Selezionatuttiipezzi1", "Seleziona tutti i pezzi", true, false, false, false},
    {"Sel1", "Deselezionatuttiipezzi1", "Deseleziona tutti i pezzi", true, false, false, false},
};

// The tool button counterpart of MenuItemCase, read by the start-state test and by the
// puzzle-command test. Separators and button order are not recorded here but checked through
// layoutOf().
struct ToolButtonCase {
    const char* bar;
    const char* name;
    // Expected both as the tool tip and as the status tip of the button.
    const char* hint;
    bool enabled;
    bool puzzleCommand;
};

constexpr ToolButtonCase toolButtons[] = {
    {"ToolBar2", "ToolButton3", "Nuovo Puzzle", true, false},
    {"ToolBar2", "ToolButton10", "Apri puzzle", true, false},
    {"ToolBar2", "ToolButton11", "Salva puzzle", false, true},
    {"ToolBar3", "ToolButton4", "Visualizza il tavolo principale", true, false},
    {"ToolBar3", "ToolButton8", "Visualizza il tavolo d'appoggio", true, false},
    {"ToolBar3", "ToolButton7", "Visualizza il gestore contenitori", false, true},
    {"ToolBar3", "ToolButton16", "Visualizza l'immagine di riferimento", false, true},
    {"ToolBar3", "ToolButton17", "Visualizza la panoramica del tavolo corrente", false, true},
    {"ToolBar4", "ToolButton12", "Deseleziona strumenti", true, false},
    {"ToolBar4", "ToolButton13", "Seleziona i puzzle contenuti nel retino", false, true},
    {"ToolBar4", "ToolButton18", "Ricerca puzzle", false, true},
    {"ToolBar4", "ToolButton21", "Seleziona/Deseleziona pezzi", false, true},
    {"ToolBar5", "ToolButton15", "Aiuto in linea", true, false},
};

// A caption as shown: the "&" before the mnemonic letter is not drawn.
QString shown(const QString& caption) {
    // remove() edits in place, so it works on a copy. It drops each ampersand: "&File" becomes
    // "File", and an escaped "&&" would vanish as well.
    return QString(caption).remove('&');
}

// Google Test builds a new fixture object for each test and SetUp() starts the program again, so a
// test may change the form's state without restoring it. The helpers look widgets up by object
// name, which makes those names part of what is tested.
class MenuDesignTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
    }

    // An item, or the entry of a submenu in its parent menu.
    QAction* item(const char* name) {
        // A submenu is tried first because its parent menu holds the action from menuAction(), not
        // the QMenu itself. If neither lookup finds the name the result is null.
        if (auto* menu = form1().findChild<QMenu*>(name)) return menu->menuAction();
        return form1().findChild<QAction*>(name);
    }
    QList<QAction*> entriesOf(const char* menu) {
        // Wrapping one side in a QString makes == compare the text; two plain char pointers would
        // compare addresses.
        if (QStringLiteral("MainMenu1") == menu) return form1().MainMenu1->actions();
        // The lookup result is used at once, so the name must be that of an existing QMenu below
        // the main window.
        return form1().findChild<QMenu*>(menu)->actions();
    }
    // The widgets of a tool bar by name, "|" for a separator.
    QStringList layoutOf(const char* bar) {
        auto* toolBar = form1().findChild<QToolBar*>(bar);
        QStringList names;
        // Separators are tested first so that they show as "|" and not by a widget name. For
        // ToolBar4 the result is ToolButton12, "|", ToolButton13, ToolButton18, "|", ToolButton21.
        for (QAction* action : toolBar->actions())
            names << (action->isSeparator() ? QStringLiteral("|")
                                            : toolBar->widgetForAction(action)->objectName());
        return names;
    }
};

TEST_F(MenuDesignTest, EveryMenuItemHasItsCaptionPlaceAndStartState) {
    for (const MenuItemCase& c : menuItems) {
        // Adds the row's name to any failure below, which would otherwise not tell which item was
        // wrong.
        SCOPED_TRACE(c.name);
        QAction* action = item(c.name);
        // An assertion and not an expectation, since the next lines dereference the action; a
        // missing item ends the test and leaves the later rows unchecked.
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(shown(action->text()), QString::fromUtf8(c.caption));
        EXPECT_TRUE(entriesOf(c.menu).contains(action));
        EXPECT_EQ(action->isEnabled(), c.enabled);
        EXPECT_EQ(action->isCheckable(), c.checkable);
        EXPECT_EQ(action->isChecked(), c.checked);
    }
}

TEST_F(MenuDesignTest, MenusHoldTheirItemsInOrder) {
    // The lists are complete: each action of a menu adds a name, so an extra entry, a separator
    // included, fails the comparison as surely as a missing or moved one. A submenu's entry must
    // carry the object name of its menu, as "Lingua1" in Opzioni1 shows.
    const std::pair<const char*, QStringList> menus[] = {
        {"MainMenu1",
         {"File1", "VisualizzaTavolo1", "Tavoli", "Strumenti", "Opzioni1", "N1", "Sel1"}},
        {"File1", {"ApriPuzzle1", "ApriPuzzle2", "SalvaPuzzle1", "Salvacome1", "Clhiudi1"}},
        {"VisualizzaTavolo1",
         {"Tavolo1", "Tavololavoro1", "Scatole1", "Immaginediriferimento1",
          "Panoramicatavolocorrente1", "Ingrandisci1", "Riduci1", "Zoomcento1", "Adattaaltavolo1"}},
        {"Tavoli", {"Sovrapponi1", "Disponiinverticale1", "Disponiinorizzontale1"}},
        {"Strumenti",
         {"Selezionepezzicontenutinelretino1", "Ricercapezzi1", "Annulla1", "Ripeti1"}},
        {"Opzioni1",
         {"Scheglicoloresfondo", "Visualizzazionepuzzleselezionati1", "Suoni1", "Inpostastampante1",
          "Lingua1"}},
        {"Lingua1", {"Automatica1", "Italiano1", "English1"}},
        {"Visualizzazionepuzzleselezionati1",
         {"Coloriinvertiti1", "Retinatura1", "Coloreretinatura1"}},
        {"N1", {"Guidainlinea1", "Informazionisulprogramma1"}},
        {"Sel1", {"Selezionatuttiipezzi1", "Deselezionatuttiipezzi1"}},
    };
    for (const auto& [menu, expected] : menus) {
        QStringList names;
        for (QAction* action : entriesOf(menu))
            names << action->objectName();
        EXPECT_EQ(names, expected) << menu;
    }
    // The main menu keeps its entries but stays hidden; the user opens the menus from the buttons
    // of ToolBar1.
    EXPECT_FALSE(form1().MainMenu1->isVisible());
}

// Alt and the letter open a menu, the letter alone picks an item of an open
// menu: a letter used twice would pick neither.
// The captions of each menu of the main window and of its caption bar
// without a mnemonic letter or with a letter another caption has.
QStringList mnemonicFaults(TForm1& form1) {
    // The caption bar is treated as one more menu, because its buttons compete for Alt and a
    // letter just as entries compete within a menu.
    std::vector<std::pair<QString, QList<QAction*>>> menus = {
        {"ToolBar1", form1.ToolBar1->actions()}};
    // The main window's own menus, not those of its tool windows.
    for (QMenu* menu : form1.findChildren<QMenu*>())
        if (menu->parentWidget()->window() == &form1)
            menus.emplace_back(menu->objectName(), menu->actions());
    QStringList faults;
    for (const auto& [menu, entries] : menus) {
        // Started anew for each menu, so two menus may use the same letter.
        QStringList letters;
        for (QAction* entry : entries) {
            // For an entry of the caption bar this is its button, whose text is the caption on
            // screen. An entry that is not on the bar gives null, and its own text is used.
            QWidget* button = form1.ToolBar1->widgetForAction(entry);
            const QString text =
                button ? qobject_cast<QToolButton*>(button)->text() : entry->text();
            // Gives a key sequence such as Alt+X for "E&xit", and an empty one for a text without
            // a marked letter. Upper and lower case give the same sequence.
            const QString letter = QKeySequence::mnemonic(text).toString();
            // Of two captions with the same letter only the later one is reported, as the earlier
            // was checked before the letter entered the list. An entry without text, such as a
            // plain separator, counts as a fault too.
            if (letter.isEmpty() || letters.contains(letter)) faults << menu + ": " + text;
            letters << letter;
        }
    }
    return faults;
}

TEST_F(MenuDesignTest, EveryCaptionHasAMnemonicOfItsOwnInItsMenu) {
    // Comparing the joined list with an empty string, and not just testing for emptiness, makes a
    // failure print the menu and caption of each fault.
    EXPECT_EQ(mnemonicFaults(form1()).join(", ").toStdString(), "");
}

// The English captions keep a letter of their own in each menu too.
class EnglishMenuDesignTest : public InEnglish<ProgramFixture> {
  protected:
    void SetUp() override {
        // Inside the class the bare name InEnglish means the base InEnglish<ProgramFixture>. Its
        // set-up must come before start(), so that the program starts with it in place.
        InEnglish::SetUp();
        start();
    }
};

TEST_F(EnglishMenuDesignTest, EveryCaptionHasAMnemonicOfItsOwnInItsMenu) {
    // These two captions show that English is really in use; without them the mnemonic check could
    // pass on the Italian texts.
    EXPECT_EQ(form1().File1->title(), "&File");
    EXPECT_EQ(form1().Clhiudi1->text(), "E&xit");
    EXPECT_EQ(mnemonicFaults(form1()).join(", ").toStdString(), "");
}

TEST_F(MenuDesignTest, SelMenuCarriesItsHint) {
    // The hint sits on the menu's entry action, and is the same text that ToolButton21, which
    // opens this menu, has in its table.
    EXPECT_EQ(form1().Sel1->menuAction()->toolTip(), "Seleziona/Deseleziona pezzi");
}

// The hints of the main window travel to the quick-start window's bar: a
// tool button's long part, and the empty tip of a dropped menu's item,
// which clears the bar.
TEST_F(MenuDesignTest, HintsReachTheQuickStartBar) {
    form1().show();
    // Mouse moves reach the widgets only once the window is on screen, so the test waits for it
    // before the first one.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1()));
    // The bar belongs to form13, another window than the one under the mouse.
    QStatusBar& bar = *app().form13->StatusBar1;
    QTest::mouseMove(form1().ToolButton3);
    EXPECT_EQ(bar.currentMessage(), hintLongPart(form1().ToolButton3->statusTip()));
    // Besides ruling out a match of two empty texts, this ensures there is a message for the menu
    // item to clear below.
    ASSERT_FALSE(bar.currentMessage().isEmpty());

    auto* fileButton = qobject_cast<QToolButton*>(
        form1().ToolBar1->widgetForAction(form1().ToolBar1->actions()[0]));
    ASSERT_NE(fileButton, nullptr);
    // A start value that cannot pass: if the callback never ran, the final comparison with ""
    // would fail.
    QString shownOverItem = "unchanged";
    // Must be set up before showMenu(), which does not return until the menu closes. The callback
    // therefore runs while the locals it captures by reference are still alive.
    whenMenuDrops([&](QMenu& menu) {
        QTest::mouseMove(&menu, menu.actionGeometry(menu.actions().constFirst()).center());
        // Read while the menu is still open, because the message may change once it has closed.
        shownOverItem = bar.currentMessage();
    });
    fileButton->showMenu();
    EXPECT_EQ(shownOverItem, "");
}

TEST_F(MenuDesignTest, CaptionButtonsDropDownTheMenus) {
    // Shown caption and object name of the menu, from left to right. Sel1 is absent because
    // ToolButton21 opens it.
    const std::pair<const char*, const char*> buttons[] = {
        {"File", "File1"},       {"Visualizza", "VisualizzaTavolo1"},
        {"Tavoli", "Tavoli"},    {"Strumenti", "Strumenti"},
        {"Opzioni", "Opzioni1"}, {"?", "N1"},
    };
    const QList<QAction*> entries = form1().ToolBar1->actions();
    // The loop uses one index for both lists, so a different length must stop the test before it
    // reads past the array.
    ASSERT_EQ(entries.size(), std::size(buttons));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        auto* button = qobject_cast<QToolButton*>(form1().ToolBar1->widgetForAction(entries[i]));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(shown(button->text()), buttons[i].first);
        ASSERT_NE(button->menu(), nullptr);
        EXPECT_EQ(button->menu()->objectName(), buttons[i].second);
        // With InstantPopup a press opens the menu at once, without a delay or an action of the
        // button's own.
        EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
        EXPECT_TRUE(button->autoRaise());
    }
}

TEST_F(MenuDesignTest, EveryToolButtonHasItsHintAndStartState) {
    for (const ToolButtonCase& c : toolButtons) {
        SCOPED_TRACE(c.name);
        auto* button = form1().findChild<QToolButton*>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parent()->objectName(), c.bar);
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(button->statusTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(button->isEnabled(), c.enabled);
    }
    // Checked first so that the next comparison cannot succeed with two null pointers.
    ASSERT_NE(form1().ToolButton21->menu(), nullptr);
    // The button shares the very menu object of the main menu, so a change to the items of Sel1
    // shows in both places.
    EXPECT_EQ(form1().ToolButton21->menu(), form1().Sel1);
    EXPECT_EQ(form1().ToolButton21->popupMode(), QToolButton::InstantPopup);
}

TEST_F(MenuDesignTest, ToolBarsHoldTheirButtonsWithTheSeparators) {
    EXPECT_EQ(layoutOf("ToolBar2"), QStringList({"ToolButton3", "ToolButton10", "ToolButton11"}));
    EXPECT_EQ(layoutOf("ToolBar3"), QStringList({"ToolButton4", "ToolButton8", "|", "ToolButton7",
                                                 "ToolButton16", "ToolButton17"}));
    EXPECT_EQ(layoutOf("ToolBar4"), QStringList({"ToolButton12", "|", "ToolButton13",
                                                 "ToolButton18", "|", "ToolButton21"}));
    EXPECT_EQ(layoutOf("ToolBar5"), QStringList({"ToolButton15"}));
    // The four icon bars sit in ControlBar2 and the caption bar in ControlBar1, so a bar moved to
    // the other one fails here.
    for (const char* bar : {"ToolBar2", "ToolBar3", "ToolBar4", "ToolBar5"})
        EXPECT_EQ(form1().findChild<QToolBar*>(bar)->parent(),
                  static_cast<QObject*>(form1().ControlBar2))
            << bar;
    EXPECT_EQ(form1().ToolBar1->parent(), static_cast<QObject*>(form1().ControlBar1));
}

TEST_F(MenuDesignTest, PuzzleCommandsAreEnabledAndDisabledTogether) {
    // The group starts disabled, so true comes first to make a real change; false then proves the
    // way back.
    for (bool enabled : {true, false}) {
        // Rows outside the group must keep their start state both times: Tavolo1 stays enabled
        // after false, Annulla1 stays disabled after true.
        form1().enablePuzzleCommands(enabled);
        for (const MenuItemCase& c : menuItems)
            EXPECT_EQ(item(c.name)->isEnabled(), c.puzzleCommand ? enabled : c.enabled) << c.name;
        for (const ToolButtonCase& c : toolButtons)
            EXPECT_EQ(form1().findChild<QToolButton*>(c.name)->isEnabled(),
                      c.puzzleCommand ? enabled : c.enabled)
                << c.name;
    }
}

TEST_F(MenuDesignTest, MainWindowIsAStripAcrossTheTopOfTheScreen) {
    // The available area leaves out space reserved by the desktop, such as a task bar, so the
    // window is expected beside it and not beneath it.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form1().objectName(), "TForm1");
    EXPECT_EQ(form1().windowTitle(), "Tasselio");
    // Position and width are measured with the window frame, while the height below is that of the
    // content alone, which must match the size hint.
    EXPECT_EQ(form1().frameGeometry().topLeft(), area.topLeft());
    EXPECT_EQ(form1().frameGeometry().width(), area.width());
    EXPECT_EQ(form1().height(), form1().sizeHint().height());
    EXPECT_EQ(form1().minimumSize(), form1().maximumSize()); // not resizable
}

} // namespace
} // namespace tasselio
