// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The window commands: showing the tables and the puzzle's windows, the
// "no puzzle" messages, the about box and the three arrangements.
#include "ModalDriver.h"
#include "ProgramFixture.h"

#include "containers/TForm5.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"
#include "views/TForm9.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QToolButton>

namespace tasselio {
namespace {

// Drives the main window's commands through their actions, buttons or handlers and checks what
// becomes of the other windows. The fixture starts the program and places the main window and
// strip so that the tables' area is 800 by 501 pixels from y = 40, the numbers that the
// arrangement tests rely on. Tests that need a puzzle create none: they set the picture flag and
// enable the puzzle commands. Commands that open a modal box block until it closes, so whatever
// closes the box is queued before the command runs.
class WindowCommandsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
        placeMainWindowAndStrip(); // H = 501 is odd
    }
    QRect mainTable() { return app().form2->frameGeometry(); }
    QRect supportTable() { return app().form3->frameGeometry(); }
};

TEST_F(WindowCommandsTest, OverlappedGivesBothTablesTheWholeArea) {
    form1().Sovrapponi1->trigger();
    EXPECT_EQ(mainTable(), QRect(0, 40, 800, 501));
    EXPECT_EQ(supportTable(), QRect(0, 40, 800, 501));
    EXPECT_TRUE(app().form2->isVisible());
    EXPECT_TRUE(app().form3->isVisible());
}

TEST_F(WindowCommandsTest, SideBySideSplitsTheWidth) {
    form1().Disponiinverticale1->trigger();
    EXPECT_EQ(mainTable(), QRect(0, 40, 400, 501));
    EXPECT_EQ(supportTable(), QRect(400, 40, 400, 501));
}

// 501 / 2 gives 250 for the main table, so the support table starts at 40 + 250 = 290 and takes
// the remaining 251, ending exactly where the area ends.
TEST_F(WindowCommandsTest, OneAboveTheOtherGivesTheOddPixelToTheSupportTable) {
    form1().Disponiinorizzontale1->trigger();
    EXPECT_EQ(mainTable(), QRect(0, 40, 800, 250));
    EXPECT_EQ(supportTable(), QRect(0, 290, 800, 251));
}

// Setting a geometry alone would leave a minimised table minimised, so the state is checked apart
// from the frame.
TEST_F(WindowCommandsTest, ArrangingRestoresMinimisedTables) {
    app().form2->showMinimized();
    app().form3->showMinimized();
    form1().Disponiinverticale1->trigger();
    EXPECT_FALSE(app().form2->isMinimized());
    EXPECT_FALSE(app().form3->isMinimized());
    EXPECT_EQ(supportTable(), QRect(400, 40, 400, 501));
}

TEST_F(WindowCommandsTest, ShowTableRestoresAndShowsIt) {
    const std::pair<QAction*, TableWindow*> commands[] = {{form1().Tavolo1, app().form2},
                                                          {form1().Tavololavoro1, app().form3}};
    for (const auto& [command, table] : commands) {
        table->showMinimized();
        command->trigger();
        EXPECT_TRUE(table->isVisible());
        EXPECT_FALSE(table->isMinimized());
    }
    // The button is tried on a hidden table, since the loop above covers only minimised ones.
    app().form3->hide();
    form1().ToolButton8->click();
    EXPECT_TRUE(app().form3->isVisible());
}

struct NoPuzzleCase {
    // The handler is called directly because triggering a disabled QAction does nothing, and the
    // message would then never be reached.
    void (TForm1::*command)();
    const char* text;
};

TEST_F(WindowCommandsTest, PuzzleWindowsNeedAPuzzle) {
    const NoPuzzleCase cases[] = {
        {&TForm1::Scatole1Click,
         "Per visualizzare il gestore delle scatole occorre prima creare o aprire un puzzle!"},
        {&TForm1::Immaginediriferimento1Click,
         "Per visualizzare l'immagine di riferimento occorre prima creare o aprire un puzzle!"},
        {&TForm1::Panoramicatavolocorrente1Click,
         "Per visualizzare la panoramica dei tavoli occorre prima creare o aprire un puzzle!"},
    };
    for (const NoPuzzleCase& c : cases) {
        dialogs.expectMessage("Tasselio", QString::fromUtf8(c.text), MessageIcon::None,
                              MessageButtons::Ok);
        (form1().*c.command)();
        // Checked inside the loop, so that a missing message is blamed on its own command and not
        // on a later one.
        dialogs.verifyDone();
    }
    EXPECT_FALSE(app().form5->isVisible());
    EXPECT_FALSE(app().form6->isVisible());
}

TEST_F(WindowCommandsTest, WithAPuzzleTheContainerManagerAndTheReferenceImageOpen) {
    model().pictureLoaded = 1;
    form1().enablePuzzleCommands(true);
    form1().ToolButton7->click();
    EXPECT_TRUE(app().form5->isVisible());
    form1().Immaginediriferimento1->trigger();
    EXPECT_TRUE(app().form6->isVisible());
}

// They open inside the main table's view, below its title bar and clear of
// its scroll bars, where they cover neither the menus nor one another.
TEST_F(WindowCommandsTest, TheToolWindowsOpenWhereTheyCoverNoControls) {
    // The program from SetUp is dropped and another started, so pointers to windows must be
    // fetched after this point.
    program.reset();
    startShown();
    model().pictureLoaded = 1;
    form1().enablePuzzleCommands(true);
    form1().Scatole1->trigger();
    form1().Immaginediriferimento1->trigger();
    const QWidget* view = app().form2->viewport();
    // The viewport leaves out the title bar and the scroll bars. Its corner is mapped to the
    // screen because frameGeometry of a top-level window is in screen coordinates too.
    const QRect free(view->mapToGlobal(QPoint(0, 0)), view->size());
    const QRect manager = app().form5->frameGeometry();
    const QRect reference = app().form6->frameGeometry();
    for (const QRect& window : {manager, reference}) {
        EXPECT_TRUE(free.contains(window)) << window.x() << "," << window.y();
        EXPECT_FALSE(window.intersects(form1().frameGeometry()));
    }
    EXPECT_FALSE(manager.intersects(reference));
    EXPECT_EQ(manager.topLeft(), free.topLeft());
    EXPECT_EQ(reference.topRight(), free.topRight());

    // Moved by the user, they open there again.
    app().form5->hide();
    app().form5->move(300, 300);
    form1().Scatole1->trigger();
    EXPECT_EQ(app().form5->pos(), QPoint(300, 300));
}

TEST_F(WindowCommandsTest, WithAPuzzleTheOverviewRunsModally) {
    model().pictureLoaded = 1;
    form1().enablePuzzleCommands(true);
    // The null entry stands for the menu action, so both ways in are tried. The cast gives the two
    // entries one type, which the braced list needs.
    for (QToolButton* command : {static_cast<QToolButton*>(nullptr), form1().ToolButton17}) {
        bool modal = false;
        // Queued before the command, which returns only after the overview closes; without the
        // reject the test would hang.
        whenModal<TForm9>([&modal](TForm9& overview) {
            modal = overview.isModal() && overview.parentWidget() != nullptr;
            overview.reject();
        });
        if (command)
            command->click();
        else
            form1().Panoramicatavolocorrente1->trigger();
        EXPECT_TRUE(modal);
        EXPECT_TRUE(app().form1->findChildren<TForm9*>().isEmpty()) << "destroyed when closed";
    }
}

TEST_F(WindowCommandsTest, AboutShowsTheAboutBoxModally) {
    QString shown;
    // The zero timer fires in the event loop that the box itself runs, while trigger is still
    // waiting.
    QTimer::singleShot(0, [&shown] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QDialog*>(window);
            // topLevelWidgets lists hidden windows as well, so only a visible modal dialog counts
            // as the box.
            if (!box || !box->isModal() || !box->isVisible()) continue;
            shown = box->objectName();
            box->accept();
        }
    });
    form1().Informazionisulprogramma1->trigger();
    EXPECT_EQ(shown, "TForm10");
}

} // namespace
} // namespace tasselio
