// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The tool commands (cursors and tool states on both tables) and the
// selection commands of the Sel menu.
#include "ProgramFixture.h"

#include "containers/TForm5.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include <functional>

namespace tasselio {
namespace {

// Runs the tool and selection commands through the main window's own actions and buttons, then
// reads the outcome from the shared model, the enabled controls and the cursors of both tables.
// SetUp first brings the program to a state where a picture counts as loaded and the puzzle
// commands are enabled. Most tests then preset the opposite of what they expect, so a command that
// does nothing fails.
class ToolCommandsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
        // Set by hand after start(), which leaves pictureLoaded at 0; no picture is really loaded.
        model().pictureLoaded = 1;
        form1().enablePuzzleCommands(true);
    }
    void expectTablesShow(const QCursor& cursor) {
        for (TableWindow* table :
             {static_cast<TableWindow*>(app().form2), static_cast<TableWindow*>(app().form3)}) {
            // Every pixmap cursor has the shape Qt::BitmapCursor, so between two of them only the
            // hot spot can tell the difference.
            EXPECT_EQ(table->cursor().shape(), cursor.shape());
            EXPECT_EQ(table->cursor().hotSpot(), cursor.hotSpot());
        }
    }
};

TEST_F(ToolCommandsTest, LassoToolArmsTheLassoOnBothTables) {
    // Begins at 1 so that the 0 expected below proves the lasso command ended the search.
    model().searchToolState = 1;
    form1().Selezionepezzicontenutinelretino1->trigger();
    EXPECT_EQ(model().lassoToolState, 1);
    EXPECT_EQ(model().searchToolState, 0);
    expectTablesShow(loadCursorResource(cursorLasso));
}

// The tool button and "Ricerca pezzi" in the Strumenti menu are one command.
TEST_F(ToolCommandsTest, SearchToolArmsTheSearchOnBothTables) {
    const std::function<void(TForm1&)> ways[] = {
        [](TForm1& form1) { form1.ToolButton18->click(); },
        [](TForm1& form1) { form1.Ricercapezzi1->trigger(); },
    };
    for (const auto& arm : ways) {
        // The first way leaves searchToolState at 1; this click comes between so that the second
        // way has to arm the search itself.
        form1().ToolButton13->click();
        arm(form1());
        EXPECT_EQ(model().searchToolState, 1);
        EXPECT_EQ(model().lassoToolState, 0);
        expectTablesShow(loadCursorResource(cursorSearch));
    }
}

TEST_F(ToolCommandsTest, DeselectToolsGivesTheHandBack) {
    form1().ToolButton18->click();
    // An explicit cursor sets Qt::WA_SetCursor on the image; the last check wants it unset, so
    // that the image takes its parent's cursor again.
    app().form5->Image1->setCursor(Qt::CrossCursor);
    form1().ToolButton12->click();
    EXPECT_EQ(model().searchToolState, 0);
    EXPECT_EQ(model().lassoToolState, 0);
    expectTablesShow(QCursor(Qt::PointingHandCursor));
    EXPECT_FALSE(app().form5->Image1->testAttribute(Qt::WA_SetCursor));
}

TEST_F(ToolCommandsTest, SelectAllWithNoActiveTableDoesNothing) {
    form1().enablePuzzleCommands(false);
    form1().Selezionatuttiipezzi1->trigger();
    EXPECT_EQ(model().modified, 0);
    EXPECT_FALSE(form1().ToolButton11->isEnabled());
    EXPECT_FALSE(form1().SalvaPuzzle1->isEnabled());
}

// With no piece on the table, selecting them all changes nothing to save.
TEST_F(ToolCommandsTest, SelectAllOnAnEmptyActiveTableLeavesThePuzzleUnmodified) {
    form1().enablePuzzleCommands(false);
    for (TableWindow* active :
         {static_cast<TableWindow*>(app().form2), static_cast<TableWindow*>(app().form3)}) {
        model().modified = 0;
        form1().ToolButton11->setEnabled(false);
        form1().SalvaPuzzle1->setEnabled(false);
        // Clearing both flags first leaves exactly one table active: form2 in the first pass,
        // form3 in the second.
        app().form2->tableActive = 0;
        app().form3->tableActive = 0;
        active->tableActive = 1;
        // Calls the handler directly, since a disabled QAction ignores trigger() and the checks
        // would then pass without running it.
        form1().Selezionatuttiipezzi1Click();
        EXPECT_EQ(model().modified, 0) << active->objectName().toStdString();
        EXPECT_FALSE(form1().ToolButton11->isEnabled());
        EXPECT_FALSE(form1().SalvaPuzzle1->isEnabled());
    }
}

TEST_F(ToolCommandsTest, DeselectAllEndsTheGroupSelectionAndEnablesTheTools) {
    model().groupSelectionActive = 1;
    for (QAction* item : {form1().Selezionatuttiipezzi1, form1().Selezionepezzicontenutinelretino1,
                          form1().Ricercapezzi1})
        item->setEnabled(false);
    form1().ToolButton13->setEnabled(false);
    form1().ToolButton18->setEnabled(false);
    form1().Deselezionatuttiipezzi1->trigger();
    EXPECT_EQ(model().groupSelectionActive, 0);
    EXPECT_TRUE(form1().Selezionatuttiipezzi1->isEnabled());
    EXPECT_TRUE(form1().Selezionepezzicontenutinelretino1->isEnabled());
    EXPECT_TRUE(form1().Ricercapezzi1->isEnabled());
    EXPECT_TRUE(form1().ToolButton13->isEnabled());
    EXPECT_TRUE(form1().ToolButton18->isEnabled());
    // Ending a selection leaves nothing to save.
    EXPECT_EQ(model().modified, 0);
}

} // namespace
} // namespace tasselio
