// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// modified says whether the game differs from the one last saved or opened:
// a press that changes nothing leaves it, Annulla back to the saved game
// clears it and Ripeti away from it sets it again, a change the history does
// not hold keeps it, and the save prompt comes exactly when it is set.
#include "TableFixture.h"

#include "containers/TForm5.h"
#include "support/SmallPuzzleFile.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace tasselio::test {
namespace {

// Plays a puzzle opened from a file through drags, typed notes and the form's own save, Annulla
// and Ripeti commands, and checks model().modified after each action. SetUp hands the tests the
// freshly opened game. The rows of a step list act on one game, each starting where the one before
// ended, so their order matters. The prompt tests queue the expected message in dialogs before
// calling savePrompt.
const QString savePromptText = "Salvare il Puzzle prima di chiudere?";

class TableModifiedTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        form1().enablePuzzleCommands(true);
        savedFile = copySmallPuzzleFile(workDir.path());
        // The answer has to be queued before openPuzzle asks for a file.
        dialogs.expectOpenFile(savedFile);
        form1().openPuzzle();
        dialogs.verifyDone();
        ASSERT_EQ(model().pictureLoaded, 1);
        showTable(mainTable(), 500, 360);
        showTable(supportTable(), 420, 320);
        app().form5->show();
        // dragPiece reads entries 0 and 1 of this list without a check; a fatal failure here keeps
        // the test body from running.
        ASSERT_GE(mainTable().tablePieces.values.size(), 2u);
    }
    TForm1& form1() { return *app().form1; }
    void clickOnEmptyTable() {
        // The point lies inside the 500 x 360 client area, near its right edge; no piece may lie
        // there, or this becomes a press on a piece.
        press(mainTable(), {460, 20});
        release(mainTable(), {460, 20});
    }
    // The nth piece on the main table dragged a little.
    void dragPiece(std::size_t n) {
        const QPoint from = centreOf(mainTable().tablePieces.values[n]);
        drag(mainTable(), from, {from + QPoint(7, 5), from + QPoint(23, 17)});
    }
    void typeNote(const char* text) {
        app().form5->Memo1->setFocus();
        QTest::keyClicks(app().form5->Memo1, text);
    }
    // modified, with both save commands on exactly when it is set.
    ::testing::AssertionResult modifiedIs(bool expected) {
        const bool modified = model().modified == 1;
        const bool toolOn = form1().ToolButton11->isEnabled();
        const bool menuOn = form1().SalvaPuzzle1->isEnabled();
        // modified counts as set at the value 1 alone, and a single one of the three out of step
        // is a failure.
        if (modified == expected && toolOn == expected && menuOn == expected)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "modified " << model().modified << ", save button "
                                             << toolOn << ", save command " << menuOn;
    }
    QString savedFile;
};

// Step's action takes this class by reference while run takes Steps, so the name is needed ahead
// of both.
class TableModifiedSequence;
struct Step {
    const char* what;
    std::function<void(TableModifiedSequence&)> act;
    bool modified;
};

// Makes the protected helpers public, because the step actions are free functions and lambdas, not
// members.
class TableModifiedSequence : public TableModifiedTest {
  public:
    using TableModifiedTest::clickOnEmptyTable;
    using TableModifiedTest::dragPiece;
    using TableModifiedTest::form1;
    using TableModifiedTest::typeNote;

    void run(const std::vector<Step>& steps) {
        ASSERT_TRUE(modifiedIs(false)) << "just opened";
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act(*this);
            EXPECT_TRUE(modifiedIs(step.modified));
        }
    }
};

void undo(TableModifiedSequence& t) {
    t.form1().Annulla1->trigger();
}
void redo(TableModifiedSequence& t) {
    t.form1().Ripeti1->trigger();
}
void save(TableModifiedSequence& t) {
    t.form1().SalvaPuzzle1->trigger();
}
void emptyClick(TableModifiedSequence& t) {
    t.clickOnEmptyTable();
}
void dragFirst(TableModifiedSequence& t) {
    t.dragPiece(0);
}
void dragSecond(TableModifiedSequence& t) {
    t.dragPiece(1);
}

// Call the game opened G0 and the one after the first drag G1. The save moves the unmodified state
// from G0 to G1, so Annulla to G0 gives false before it and true after it.
TEST_F(TableModifiedSequence, UndoAndRedoComeBackToTheSavedGame) {
    run({
        {"click on the empty table", emptyClick, false},
        {"drag", dragFirst, true},
        {"Annulla to the game opened", undo, false},
        {"Ripeti", redo, true},
        {"save", save, false},
        {"Annulla away from the game saved", undo, true},
        {"Ripeti back to it", redo, false},
        {"click on the empty table again", emptyClick, false},
        {"another drag", dragSecond, true},
        {"Annulla to the game saved", undo, false},
        {"Annulla to the game opened, no longer the one saved", undo, true},
    });
}

// After the second drag the history again holds one move, as at the save, but a different one;
// comparing the number of moves would not tell the two games apart.
TEST_F(TableModifiedSequence, ANewMoveAfterUndoingPutsTheSavedGameOutOfReach) {
    run({
        {"drag", dragFirst, true},
        {"save", save, false},
        {"Annulla below the game saved", undo, true},
        {"another drag drops the move undone", dragSecond, true},
        {"Annulla of that drag", undo, true},
    });
}

// Annulla takes back the drag but not the note, so even the position that was saved counts as
// modified until the next save.
TEST_F(TableModifiedSequence, ANoteTypedStaysModifiedThroughAnUndo) {
    run({
        {"drag", dragFirst, true},
        {"save", save, false},
        {"note typed", [](TableModifiedSequence& t) { t.typeNote("bordi"); }, true},
        {"drag", dragSecond, true},
        {"Annulla of the drag", undo, true},
        {"Annulla below the game saved", undo, true},
        {"Ripeti to the game saved but the note", redo, true},
        {"save", save, false},
    });
}

// A press whose release never came is a move all the same when the
// program asks about saving.
TEST_F(TableModifiedTest, APressStillHeldIsAMoveForTheSavePrompt) {
    const QPoint from = centreOf(mainTable().tablePieces.values[0]);
    press(mainTable(), from);
    moveTo(mainTable(), from + QPoint(30, 20));
    dialogs.expectMessage("Tasselio", savePromptText, MessageIcon::Warning, MessageButtons::YesNo,
                          Answer::No);
    EXPECT_TRUE(form1().savePrompt(false));
    dialogs.verifyDone();
    EXPECT_TRUE(modifiedIs(true));
    // The held drag has become a move in the history, and answering No has not taken it back.
    EXPECT_TRUE(form1().Annulla1->isEnabled());
}

// The prompt of closing comes exactly when modified says so; answered No it
// changes nothing.
TEST_F(TableModifiedTest, TheSavePromptComesExactlyWhenModified) {
    const struct {
        std::function<void()> act;
        bool asks;
    } steps[] = {
        {[this] { clickOnEmptyTable(); }, false},
        {[this] { dragPiece(0); }, true},
        {[this] { form1().Annulla1->trigger(); }, false},
        {[this] { form1().Ripeti1->trigger(); }, true},
        {[this] { form1().SalvaPuzzle1->trigger(); }, false},
        {[this] { form1().Annulla1->trigger(); }, true},
        {[this] { form1().Ripeti1->trigger(); }, false},
        {[this] { typeNote("x"); }, true},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].act();
        if (steps[i].asks)
            dialogs.expectMessage("Tasselio", savePromptText, MessageIcon::Warning,
                                  MessageButtons::YesNo, Answer::No);
        // True both when the question was answered No and when there was nothing to ask.
        EXPECT_TRUE(form1().savePrompt(false));
        dialogs.verifyDone();
        EXPECT_TRUE(modifiedIs(steps[i].asks));
    }
}

} // namespace
} // namespace tasselio::test
