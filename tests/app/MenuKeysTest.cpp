// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main window's keys: Alt and a letter drop a menu down, a letter picks
// an item of the open menu, and the file commands' shortcuts do what their
// menu items do, from the main window and from a table, only while enabled.
#include "ProgramFixture.h"

#include "ModalDriver.h"
#include "create/TAutocomposizione.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <tuple>

namespace tasselio {
namespace {

class MenuKeysTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // Shown rather than merely started, since shortcuts act only for an active window.
        startShown();
    }
    void activate(QWidget* window) {
        window->show();
        window->activateWindow();
        // Activation arrives through the event loop, so it is waited for; a key sent too early
        // would miss its shortcut. ASSERT needs a void function, and a failure leaves only this
        // one, not its caller.
        ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    }
    // Presses Alt+letter on the main window; inside the menu that drops down,
    // presses pick when given, else closes the menu. The menu that dropped.
    QString dropMenu(char letter, char pick = 0) {
        activate(&form1());
        QString dropped;
        // Queued before the key press so that it can run inside the menu's own event loop if the
        // press blocks there. It writes to a local by reference, so it must run before dropMenu()
        // returns.
        QTimer::singleShot(0, [&dropped, pick] {
            QWidget* popup = QApplication::activePopupWidget();
            // With no popup the name stays empty, which matches no expected menu.
            if (!popup) return;
            dropped = popup->objectName();
            if (pick)
                QTest::keyClick(popup, pick);
            else
                popup->close();
        });
        QTest::keyClick(&form1(), letter, Qt::AltModifier);
        // Gives the queued action its turn if the key press came back without running an event
        // loop.
        QApplication::processEvents();
        return dropped;
    }
};

TEST_F(MenuKeysTest, AltAndTheUnderlinedLetterDropTheMenuDown) {
    const std::pair<char, const char*> menus[] = {
        {'f', "File1"},     {'v', "VisualizzaTavolo1"}, {'t', "Tavoli"},
        {'s', "Strumenti"}, {'o', "Opzioni1"},          {'?', "N1"},
    };
    for (const auto& [letter, menu] : menus)
        EXPECT_EQ(dropMenu(letter).toStdString(), menu) << "Alt+" << letter;
}

TEST_F(MenuKeysTest, TheUnderlinedLetterInAnOpenMenuPicksItsItem) {
    struct Case {
        char menuLetter;
        char itemLetter;
        QAction* TForm1::*item;
    };
    const Case cases[] = {
        {'t', 'v', &TForm1::Disponiinverticale1},
        {'v', 'd', &TForm1::Tavololavoro1},
        {'o', 's', &TForm1::Suoni1},
        {'?', 'g', &TForm1::Guidainlinea1},
    };
    for (const Case& c : cases) {
        // A new spy for each case, so exactly one signal is expected: none means the letter
        // missed, two that the item fired twice.
        QSignalSpy triggered(form1().*c.item, &QAction::triggered);
        dropMenu(c.menuLetter, c.itemLetter);
        EXPECT_EQ(triggered.count(), 1) << (form1().*c.item)->objectName().toStdString();
    }
    // Results of two of the picks above: Tavololavoro1 shows form3, and Guidainlinea1 opens the
    // help contents once.
    EXPECT_TRUE(app().form3->isVisible());
    EXPECT_EQ(help.contentsShown, 1);
}

// The visible result by which the test recognises that a command has run.
enum class Effect { Wizard, OpenDialog, SaveDialog, ProgramEnds };

struct ShortcutCase {
    const char* name;
    QKeyCombination key;
    // A pointer to member, because the table is built before any main window exists;
    // form1().*c.item finds the action in the current one.
    QAction* TForm1::*item;
    bool puzzleCommand; // disabled until a puzzle exists
    Effect effect;
};

const ShortcutCase shortcutCases[] = {
    {"CtrlN", Qt::CTRL | Qt::Key_N, &TForm1::ApriPuzzle1, false, Effect::Wizard},
    {"CtrlO", Qt::CTRL | Qt::Key_O, &TForm1::ApriPuzzle2, false, Effect::OpenDialog},
    {"CtrlS", Qt::CTRL | Qt::Key_S, &TForm1::SalvaPuzzle1, true, Effect::SaveDialog},
    {"CtrlShiftS", Qt::CTRL | Qt::SHIFT | Qt::Key_S, &TForm1::Salvacome1, true, Effect::SaveDialog},
    {"CtrlQ", Qt::CTRL | Qt::Key_Q, &TForm1::Clhiudi1, false, Effect::ProgramEnds},
};

// The tables are windows of their own: the keys work there too.
enum class Window { MainWindow, MainTable };

// The fixture is already a test class, so only the parameter interface is added to it.
class ShortcutTest : public MenuKeysTest,
                     public ::testing::WithParamInterface<std::tuple<ShortcutCase, Window>> {
  protected:
    QWidget* window() {
        return std::get<Window>(GetParam()) == Window::MainWindow
                   ? static_cast<QWidget*>(&form1())
                   : static_cast<QWidget*>(app().form2);
    }
    void press(QKeyCombination key) {
        activate(window());
        QTest::keyClick(window(), key.key(), key.keyboardModifiers());
    }
};

TEST_P(ShortcutTest, DoesWhatItsMenuItemDoesWhileTheItemIsEnabled) {
    const ShortcutCase& c = std::get<ShortcutCase>(GetParam());
    QSignalSpy triggered(form1().*c.item, &QAction::triggered);
    // Puzzle commands are pressed twice, first while disabled. No dialog is expected yet, and the
    // group is then enabled without making a puzzle.
    if (c.puzzleCommand) {
        press(c.key); // no puzzle yet: nothing happens, nothing asks
        EXPECT_EQ(triggered.count(), 0);
        form1().enablePuzzleCommands(true);
    }

    bool wizardShown = false;
    switch (c.effect) {
    case Effect::Wizard:
        // Only notes that the wizard came up; whenModal then rejects it, which lets the key press
        // return.
        whenModal<TAutocomposizione>([&wizardShown](TAutocomposizione&) { wizardShown = true; });
        break;
    case Effect::OpenDialog: dialogs.expectOpenFile(std::nullopt, openDialog); break;
    case Effect::SaveDialog: dialogs.expectSaveFile(std::nullopt, saveDialog); break;
    case Effect::ProgramEnds: break;
    }
    press(c.key);
    // Covers both presses of a puzzle command: none from the disabled one, one from the enabled
    // one.
    EXPECT_EQ(triggered.count(), 1);
    dialogs.verifyDone();
    // Checked for every case, so a wizard opened by another shortcut fails as well.
    EXPECT_EQ(wizardShown, c.effect == Effect::Wizard);
    EXPECT_EQ(form1().isVisible(), c.effect != Effect::ProgramEnds);
}

INSTANTIATE_TEST_SUITE_P(FileCommands, ShortcutTest,
                         ::testing::Combine(::testing::ValuesIn(shortcutCases),
                                            ::testing::Values(Window::MainWindow,
                                                              Window::MainTable)),
                         [](const ::testing::TestParamInfo<ShortcutTest::ParamType>& info) {
                             // Makes names such as "CtrlNOnMainWindow". They must be unique and
                             // hold only letters, digits and underscores.
                             return std::string(std::get<ShortcutCase>(info.param).name) +
                                    (std::get<Window>(info.param) == Window::MainWindow
                                         ? "OnMainWindow"
                                         : "OnMainTable");
                         });

// A modal window takes the keys for itself: the shortcuts wait until it closes.
TEST_F(MenuKeysTest, ShortcutsDoNothingUnderAModalWindow) {
    // ApriPuzzle2 is enabled without a puzzle, so a count of zero is due to the modal window and
    // not to a disabled item.
    QSignalSpy opened(form1().ApriPuzzle2, &QAction::triggered);
    whenModal<TAutocomposizione>([](TAutocomposizione& wizard) {
        QTest::keyClick(&wizard, Qt::Key_O, Qt::ControlModifier);
    });
    form1().newPuzzle();
    EXPECT_EQ(opened.count(), 0);
}

} // namespace
} // namespace tasselio
