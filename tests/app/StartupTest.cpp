// Start-up: the installation key decides whether the program runs; the
// long-lived windows exist in order with their design properties.
#include "ProgramFixture.h"

#include "ModalDriver.h"
#include "containers/TForm5.h"
#include "create/TAutocomposizione.h"
#include "platform/HelpContext.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm13.h"
#include "ui/TForm14.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"

#include <QAction>
#include <QPalette>

namespace tasselio {
namespace {

constexpr const char* setupMissing =
    "Il setup non è stato eseguito correttamente!\nRipetere l'installazione!";

using StartupTest = ProgramFixture;

TEST_F(StartupTest, WithoutTheInstallationKeyTheProgramRefuses) {
    key = FakeInstallationKey();
    dialogs.expectMessage("Tasselio", QString::fromUtf8(setupMissing), MessageIcon::Stop,
                          MessageButtons::Ok);
    EXPECT_FALSE(create());
    EXPECT_EQ(app().form8, nullptr); // nothing after the main window is created
}

TEST_F(StartupTest, WithoutGruppoTheProgramRefuses) {
    key = FakeInstallationKey();
    key.set("Cartella", "/opt/tasselio");
    dialogs.expectMessage("Tasselio", QString::fromUtf8(setupMissing), MessageIcon::Stop,
                          MessageButtons::Ok);
    EXPECT_FALSE(create());
}

TEST_F(StartupTest, WithoutCartellaTheProgramRunsWithAnEmptyFolder) {
    key = FakeInstallationKey();
    key.set("Gruppo", "Tasselio");
    ASSERT_TRUE(create());
    EXPECT_EQ(model().installFolder, "");
}

TEST_F(StartupTest, CreationReadsTheFolderSetsTheSizeUnitAndLoadsTheTemplates) {
    start();
    EXPECT_EQ(model().installFolder, "/opt/tasselio");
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
        ASSERT_NE(window, nullptr) << name;
        EXPECT_EQ(window->objectName(), name);
    }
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
    EXPECT_EQ(app().form5->windowType(), Qt::Tool);
    EXPECT_EQ(helpContextFor(app().form5, app().form5), 105);
    EXPECT_EQ(app().form6->windowTitle(), "Anteprima Immagine");
    EXPECT_EQ(app().form6->windowType(), Qt::Tool);
    EXPECT_EQ(helpContextFor(app().form6, app().form6), 110);
}

TEST_F(StartupTest, HelpOnTheMainWindowOpensTopic125) {
    start();
    EXPECT_EQ(helpContextFor(&form1(), &form1()), 125);
}

TEST_F(StartupTest, QuickStartButtonsRunTheNewAndOpenCommands) {
    start();
    ASSERT_TRUE(app().form13->onNewPuzzle);
    ASSERT_TRUE(app().form13->onOpenPuzzle);
    bool wizardShown = false;
    whenModal<TAutocomposizione>([&](TAutocomposizione&) { wizardShown = true; });
    app().form13->onNewPuzzle();
    EXPECT_TRUE(wizardShown);
    dialogs.expectOpenFile(std::nullopt);
    app().form13->onOpenPuzzle();
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgram) {
    start();
    form1().show();
    form1().Clhiudi1->trigger();
    EXPECT_FALSE(form1().isVisible());
    EXPECT_TRUE(form1().testAttribute(Qt::WA_QuitOnClose));
    for (QWidget* other : {static_cast<QWidget*>(app().form2), static_cast<QWidget*>(app().form8),
                           static_cast<QWidget*>(app().form13)})
        EXPECT_FALSE(other->testAttribute(Qt::WA_QuitOnClose)) << other->objectName().toStdString();
}

} // namespace
} // namespace tasselio
