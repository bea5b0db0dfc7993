// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Which user actions leave the puzzle with unsaved changes: the modified flag
// and the save commands go together, saving clears both, a press that
// changes nothing marks nothing, and without a puzzle nothing is marked.
#include "containers/ContainerFixture.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace tasselio {
namespace {

// Runs user actions on a small puzzle and checks the model's modified flag together with the two
// save controls, ToolButton11 and SalvaPuzzle1. Each check starts from a known state: unmarked()
// clears flag and controls by hand, or a press on a table sets them. The action then runs through
// the real windows.
class ModifiedMarkTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        makePuzzle(3, 2);
        // Switches the save controls on along with the rest of the group; unmarked() turns just
        // those two off again.
        form1().enablePuzzleCommands(true);
        for (TableWindow* table : tables())
            table->show();
    }
    void unmarked() {
        model().modified = 0;
        form1().ToolButton11->setEnabled(false);
        form1().SalvaPuzzle1->setEnabled(false);
    }
    bool saveOffered() {
        return form1().ToolButton11->isEnabled() && form1().SalvaPuzzle1->isEnabled();
    }
    // The press goes to the viewport, at a fixed point inside the table.
    void pressOn(TableWindow& table) {
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, {400, 300});
    }
};

struct MarkCase {
    // Printed by SCOPED_TRACE to tell which case failed.
    const char* what;
    std::function<void()> act;
    bool marks;
};

TEST_F(ModifiedMarkTest, ChangesWorthSavingMarkThePuzzleAndNothingElseDoes) {
    // In this order: the container view still shows pieces, and the
    // container made is the one deleted.
    const MarkCase cases[] = {
        {"piece turned in the container view", [this] { click(form5().ToolButton3); }, true},
        {"pieces selected in the container view",
         [this] { form5().Selezionatuttiipezzi1->trigger(); }, true},
        {"note edited",
         [this] {
             typeNote("bordi");
             form5().close();
             form5().show();
         },
         true},
        {"look option", [this] { form1().Coloriinvertiti1->trigger(); }, true},
        {"press on the empty main table", [this] { pressOn(mainTable()); }, false},
        {"press on the empty support table", [this] { pressOn(supportTable()); }, false},
        {"new container", [this] { click(form5().ToolButton13); }, true},
        {"container deleted", [this] { click(form5().ToolButton14); }, true},
        {"export onto a table", [this] { form5().Sultavolo3->trigger(); }, true},
        {"select all",
         [this] {
             mainTable().tableActive = 1;
             form1().Selezionatuttiipezzi1->trigger();
         },
         true},
    };
    form5().show();
    for (const MarkCase& c : cases) {
        SCOPED_TRACE(c.what);
        unmarked();
        c.act();
        EXPECT_EQ(model().modified, c.marks ? 1 : 0);
        EXPECT_EQ(saveOffered(), c.marks);
    }
}

TEST_F(ModifiedMarkTest, SavingClearsTheMark) {
    form5().Sultavolo3->trigger();
    ASSERT_TRUE(puzzleMarkedModified());
    dialogs.expectSaveFile(workDir.filePath("salvato.pzl"));
    form1().SalvaPuzzle1->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(model().modified, 0);
    EXPECT_FALSE(saveOffered());
}

TEST_F(ModifiedMarkTest, WithoutAPuzzleAPressMarksNothing) {
    unmarked();
    // The same press marks a table when a puzzle exists, so the discarded puzzle makes the
    // difference here.
    form1().discardPuzzle();
    for (TableWindow* table : tables()) {
        table->show();
        pressOn(*table);
    }
    EXPECT_EQ(model().modified, 0);
    EXPECT_FALSE(saveOffered());
}

} // namespace
} // namespace tasselio
