// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Start-up: the installation key decides whether the program runs; the
// long-lived windows exist in order with their design properties.
#include "ProgramFixture.h"

#include "ModalDriver.h"
#include "containers/TForm5.h"
#include "create/TAutocomposizione.h"
#include "platform/HelpContext.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm10.h"
#include "ui/TForm13.h"
#include "ui/TForm14.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"

#include <QAction>
#include <QPalette>
#include <QScreen>
#include <QWindow>

namespace tasselio {
namespace {

constexpr const char* setupMissing =
    "Il setup non è stato eseguito correttamente!\nRipetere l'installazione!";

using StartupTest = ProgramFixture;

// Started from a shell, the refusal is also on standard error.
TEST_F(StartupTest, WithoutTheInstallationKeyTheProgramRefuses) {
    key = FakeInstallationKey();
    dialogs.expectMessage("Tasselio", QString::fromUtf8(setupMissing), MessageIcon::Stop,
                          MessageButtons::Ok);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(create());
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(app().form8, nullptr); // nothing after the main window is created
    EXPECT_EQ(printed, "tasselio: " + std::string(setupMissing) + "\n");
}

TEST_F(StartupTest, WithoutGruppoTheProgramRefuses) {
    key = FakeInstallationKey();
    // Cartella alone does not get the program past the check. With the next test, where Gruppo
    // alone is enough, this shows that Gruppo is the value that decides.
    key.set("Cartella", "/opt/tasselio");
    dialogs.expectMessage("Tasselio", QString::fromUtf8(setupMissing), MessageIcon::Stop,
                          MessageButtons::Ok);
    EXPECT_FALSE(create());
}

TEST_F(StartupTest, WithoutCartellaTheProgramRunsWithAnEmptyFolder) {
    key = FakeInstallationKey();
    key.set("Gruppo", "Tasselio");
    // An ASSERT, because the model read on the next line needs a program that was really created.
    ASSERT_TRUE(create());
    EXPECT_EQ(model().installFolder, "");
}

TEST_F(StartupTest, CreationReadsTheFolderSetsTheSizeUnitAndLoadsTheTemplates) {
    start();
    EXPECT_EQ(model().installFolder, "/opt/tasselio");
    // The sizes are whole multiples of sizeUnit: 2 x 15 = 30, 3 x 15 = 45, 4 x 15 = 60 for a
    // piece, 5 x 15 = 75 and 6 x 15 = 90. The piece mask is a square of the largest one, and the
    // body template is two pieces wide.
    EXPECT_EQ(model().sizeUnit, 15);
    EXPECT_EQ(model().sizeUnit2, 30);
    EXPECT_EQ(model().sizeUnit3, 45);
    EXPECT_EQ(model().pieceSize, 60);
    EXPECT_EQ(model().sizeUnit5, 75);
    EXPECT_EQ(model().sizeUnit6, 90);
    EXPECT_EQ(model().pieceMask.width(), 90);
    EXPECT_EQ(model().pieceMask.height(), 90);
    EXPECT_EQ(model().pictureLoaded, 0);
    EXPECT_EQ(model().bodyTemplate.width(), 120);
    EXPECT_EQ(model().verticalEdgeTemplates.height(), 320);
    EXPECT_EQ(model().horizontalEdgeTemplates.width(), 320);
}

TEST_F(StartupTest, EveryLongLivedWindowIsKnownToTheOthers) {
    start();
    const AppContext& a = app();
    const std::pair<QWidget*, const char*> windows[] = {
        {a.form1, "TForm1"}, {a.form8, "TForm8"}, {a.form2, "TForm2"},   {a.form3, "TForm3"},
        {a.form5, "TForm5"}, {a.form6, "TForm6"}, {a.form13, "TForm13"}, {a.form14, "TForm14"},
    };
    for (const auto& [window, name] : windows) {
        // Stops the test at a missing window, since the next line dereferences the pointer.
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->objectName(), name);
    }
    // The tables refer to each other, so both links can be complete only once both windows exist.
    EXPECT_EQ(a.form2->otherTable, a.form3);
    EXPECT_EQ(a.form3->otherTable, a.form2);
}

TEST_F(StartupTest, TablesAreWhiteTopLevelWindowsWithTheHandCursor) {
    start();
    const std::pair<TableWindow*, const char*> tables[] = {{app().form2, "Tavolo"},
                                                           {app().form3, "Tavolo d'appoggio"}};
    for (const auto& [table, caption] : tables) {
        EXPECT_EQ(table->windowTitle(), caption);
        EXPECT_TRUE(table->isWindow());
        EXPECT_EQ(table->palette().color(QPalette::Window), QColor(Qt::white));
        EXPECT_EQ(table->cursor().shape(), Qt::PointingHandCursor);
        EXPECT_EQ(helpContextFor(table, table), 100);
        EXPECT_FALSE(table->isVisible()); // placed and shown by the first activation
    }
}

TEST_F(StartupTest, ToolWindowsCarryTheirCaptionsAndHelp) {
    start();
    EXPECT_EQ(app().form5->windowTitle(), "Gestore contenitori");
    // windowType() leaves out the hint flags, so the comparison holds whatever hints are combined
    // with Qt::Tool.
    EXPECT_EQ(app().form5->windowType(), Qt::Tool);
    EXPECT_EQ(helpContextFor(app().form5, app().form5), 105);
    EXPECT_EQ(app().form6->windowTitle(), "Anteprima Immagine");
    EXPECT_EQ(app().form6->windowType(), Qt::Tool);
    EXPECT_EQ(helpContextFor(app().form6, app().form6), 110);
}

// Tool windows of the main strip: the window manager keeps them with it
// (one program on the taskbar) and above the tables while the program is in use.
TEST_F(StartupTest, TheContainerManagerAndTheReferenceImageBelongToTheMainStrip) {
    startShown();
    for (QWidget* tool : {static_cast<QWidget*>(app().form5), static_cast<QWidget*>(app().form6)}) {
        EXPECT_EQ(tool->parentWidget(), &form1());
        EXPECT_TRUE(tool->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        tool->show();
        EXPECT_EQ(tool->windowHandle()->transientParent(), form1().windowHandle());
    }
}

TEST_F(StartupTest, HelpOnTheMainWindowOpensTopic125) {
    start();
    EXPECT_EQ(helpContextFor(&form1(), &form1()), 125);
}

TEST_F(StartupTest, QuickStartButtonsRunTheNewAndOpenCommands) {
    start();
    // Both callbacks are checked before the test calls them.
    ASSERT_TRUE(app().form13->onNewPuzzle);
    ASSERT_TRUE(app().form13->onOpenPuzzle);
    bool wizardShown = false;
    // Registered before onNewPuzzle(), because the wizard runs modally and the call returns only
    // after it has closed.
    whenModal<TAutocomposizione>([&](TAutocomposizione&) { wizardShown = true; });
    app().form13->onNewPuzzle();
    EXPECT_TRUE(wizardShown);
    // The file box answers with no file, as if the user had cancelled, so the command is followed
    // only as far as its question.
    dialogs.expectOpenFile(std::nullopt);
    app().form13->onOpenPuzzle();
}

// Placed by their frames, which the window system draws around them: the
// main strip's frame along the top of the work area, the main table's frame
// from just below it down to the status strip, nothing off the screen.
TEST_F(StartupTest, TheFirstActivationPlacesTheWindowsByTheirFrames) {
    setConfigurationFile("0\n");
    startShown();
    // The placement is done by the first activation; without it the rectangles below would be
    // those from creation.
    ASSERT_EQ(program->state.activationCounter, 1);
    const QRect work = form1().screen()->availableGeometry();
    const QRect strip = form1().frameGeometry();
    const QRect table = app().form2->frameGeometry();
    // Where no frames are drawn, frameGeometry() equals geometry(), and the checks below could not
    // tell a placement by frames from one by contents.
    ASSERT_NE(strip, form1().geometry()) << "the platform draws frames";
    EXPECT_EQ(strip.topLeft(), work.topLeft());
    EXPECT_EQ(strip.width(), work.width());
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. A strip at top 0 with
    // height 89 has bottom() 88, and the table starts at row 89.
    EXPECT_EQ(table.top(), strip.bottom() + 1);
    EXPECT_EQ(table.left(), strip.left());
    EXPECT_EQ(table.width(), strip.width());
    EXPECT_EQ(table.bottom() + 1, app().form8->frameGeometry().top());
    EXPECT_TRUE(work.contains(table));
}

// A window kept on top must not hide a modal window opened after it, which
// it cannot be clicked past: the modal window joins it in the top layer.
TEST_F(StartupTest, AModalWindowJoinsTheWindowsOnTop) {
    startShown();
    QWidget* onTop[] = {app().form13, app().form5, app().form6};
    auto isOnTop = [](const QWidget* window) {
        return window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    for (QWidget* window : onTop) {
        window->show();
        ASSERT_TRUE(isOnTop(window));
    }
    bool allOnTop = false;
    whenModal<TForm10>([&](TForm10& about) {
        allOnTop = isOnTop(&about);
        for (QWidget* window : onTop)
            allOnTop &= isOnTop(window);
        about.accept();
    });
    form1().Informazionisulprogramma1->trigger();
    EXPECT_TRUE(allOnTop);
    for (QWidget* window : onTop) {
        EXPECT_TRUE(isOnTop(window));
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgram) {
    start();
    // Shown first, so that being invisible afterwards is the result of the close command.
    form1().show();
    form1().Clhiudi1->trigger();
    EXPECT_FALSE(form1().isVisible());
    EXPECT_TRUE(form1().testAttribute(Qt::WA_QuitOnClose));
    // Qt ends the event loop when the last visible window with WA_QuitOnClose is closed. A table,
    // TForm8 or TForm13 that carried the attribute could keep the program running after the main
    // window had gone.
    for (QWidget* other : {static_cast<QWidget*>(app().form2), static_cast<QWidget*>(app().form8),
                           static_cast<QWidget*>(app().form13)})
        EXPECT_FALSE(other->testAttribute(Qt::WA_QuitOnClose)) << other->objectName().toStdString();
}

} // namespace
} // namespace tasselio
