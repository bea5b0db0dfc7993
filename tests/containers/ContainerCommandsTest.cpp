// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Creating, choosing and deleting containers, their messages, and the notes.
#include "ContainerFixture.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include <functional>

namespace tasselio {
namespace {

// Clicks through the container window as a user would and compares three things: the model's
// containers, the list of entries and the note editor. Each test starts with a 2 x 2 puzzle, whose
// four pieces lie in the main container, number 0. The note editor is a buffer: its text reaches
// the current container's note when another container is created or chosen, or the window closes.
// Several tests clear the modified flag just before a command, so that the flag tells of that
// command alone.
constexpr const char* tooManyContainers =
    "Non è possibile creare più di nove contenitori ausiliari!";
constexpr const char* cannotDelete = "Non è possibile eliminare il contenitore selezionato in "
                                     "quanto contiene dei pezzi o è il contenitore principale!";

QString name(int k) {
    return TForm5::containerName(k);
}

class ContainerCommandsTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        makePuzzle(2, 2);
        form5().show();
    }
    void newContainer() { click(form5().ToolButton13); }
    void deleteContainer() { click(form5().ToolButton14); }
    // Number and text are both checked because a container's number is not its place in the list:
    // the main container is number 0 but comes last.
    void expectCurrent(std::int32_t k) {
        EXPECT_EQ(form5().currentContainer, k);
        EXPECT_EQ(form5().ComboBox1->currentText(), name(k));
    }
};

TEST_F(ContainerCommandsTest, NewContainersComeFirstInNumericOrder) {
    newContainer();
    EXPECT_TRUE(puzzleMarkedModified());
    expectCurrent(1);
    EXPECT_EQ(form5().Edit1->text(), "Contenitore vuoto");
    newContainer();
    newContainer();
    EXPECT_EQ(comboEntries(), (QStringList{name(1), name(2), name(3), name(0)}));
    expectCurrent(3);
    for (std::int32_t k : {1, 2, 3})
        EXPECT_EQ(form5().containers[k].inUse, 1);
}

// With entries 1, 2, 3, 0 the index 1 is container 2. Deleting it falls back to index 0, container
// 1; the next one created fills the gap as number 2 and returns to index 1 instead of being added
// after 3.
TEST_F(ContainerCommandsTest, ANewContainerTakesTheLowestFreeNumber) {
    newContainer();
    newContainer();
    newContainer();
    chooseEntry(1);
    expectCurrent(2);
    deleteContainer();
    EXPECT_EQ(form5().containers[2].inUse, 0);
    expectCurrent(1); // the entry before the deleted one
    newContainer();
    expectCurrent(2);
    EXPECT_EQ(form5().ComboBox1->currentIndex(), 1);
    EXPECT_EQ(comboEntries(), (QStringList{name(1), name(2), name(3), name(0)}));
}

// Nine auxiliary containers take the numbers 1 to 9 and make ten entries with the main one, so the
// next request is the one refused.
TEST_F(ContainerCommandsTest, TheTenthContainerIsRefused) {
    for (int i = 0; i < 9; ++i)
        newContainer();
    // Creating the nine set the flag; once cleared, only the storing of the note can set it, as
    // the refused command creates nothing.
    model().modified = 0;
    typeNote("ultima");
    expectNoteMessage(tooManyContainers);
    newContainer();
    dialogs.verifyDone();
    EXPECT_EQ(form5().containers[9].note, "ultima"); // stored before the refusal
    EXPECT_TRUE(puzzleMarkedModified());
    EXPECT_EQ(form5().ComboBox1->count(), 10);
    expectCurrent(9);
}

TEST_F(ContainerCommandsTest, TheMainContainerAndFullContainersAreNotDeleted) {
    model().modified = 0;
    expectNoteMessage(cannotDelete);
    deleteContainer(); // the main container, even with its pieces
    dialogs.verifyDone();
    newContainer();
    form5().AddToContainer(1, 0);
    // Creating the container marked the puzzle modified, so the flag is cleared to show that a
    // refused deletion leaves it alone.
    model().modified = 0;
    expectNoteMessage(cannotDelete);
    deleteContainer();
    dialogs.verifyDone();
    EXPECT_EQ(model().modified, 0);
    EXPECT_EQ(form5().containers[1].inUse, 1);
    expectCurrent(1);
}

TEST_F(ContainerCommandsTest, DeletingTheFirstEntryFallsBackToTheNewFirst) {
    newContainer();
    typeNote("da buttare");
    model().modified = 0;
    deleteContainer();
    EXPECT_TRUE(puzzleMarkedModified());
    // The slot's note is emptied with the deletion, as its number can be given out again.
    EXPECT_EQ(form5().containers[1].note, "");
    expectCurrent(0);
    EXPECT_EQ(comboEntries(), QStringList{name(0)});
    EXPECT_EQ(form5().Edit1->text(), "Contiene 4 pezzi");
    EXPECT_EQ(form5().Memo1->toPlainText(), "Contiene il Puzzle dopo la creazione.");
    EXPECT_FALSE(form5().Image1->pixmap().isNull());
}

TEST_F(ContainerCommandsTest, ChoosingAContainerShowsItsPieceCountAndNote) {
    newContainer();
    // Adding a piece here does not take it out of the main container, which is why that one still
    // counts 4 below.
    form5().AddToContainer(1, 2);
    form5().RebuildBrowseOrder(1);
    form5().containers[0].note = "tutti";
    chooseEntry(1);
    expectCurrent(0);
    EXPECT_EQ(form5().Edit1->text(), "Contiene 4 pezzi");
    EXPECT_EQ(form5().Memo1->toPlainText(), "tutti");
    // Container 1 is the first entry and the main one the second. A count of one takes the
    // singular "pezzo".
    chooseEntry(0);
    expectCurrent(1);
    EXPECT_EQ(form5().Edit1->text(), "Contiene 1 pezzo");
    EXPECT_FALSE(form5().Image1->pixmap().isNull());
}

TEST_F(ContainerCommandsTest, ANoteReachesTheModelOnlyWhenStored) {
    typeNote("bordi blu");
    EXPECT_EQ(form5().containers[0].note, "Contiene il Puzzle dopo la creazione.");
    newContainer(); // creating stores the note of the container that was current
    EXPECT_EQ(form5().containers[0].note, "bordi blu");
    EXPECT_EQ(form5().Memo1->toPlainText(), "");

    typeNote("cielo");
    chooseEntry(1); // so does choosing another
    EXPECT_EQ(form5().containers[1].note, "cielo");
    EXPECT_EQ(form5().Memo1->toPlainText(), "bordi blu");

    typeNote("prato");
    form5().close(); // and closing the window
    EXPECT_EQ(form5().containers[0].note, "prato");
}

TEST_F(ContainerCommandsTest, ActivationShowsTheNoteButKeepsOneBeingTyped) {
    form5().activateWindow();
    // Activation is asynchronous, so each step waits for it; otherwise the note could be checked
    // before the window has reacted.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form5()));
    typeNote("mezzo scritto");
    mainTable().show();
    mainTable().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainTable()));
    form5().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form5()));
    EXPECT_EQ(form5().Memo1->toPlainText(), "mezzo scritto");
    EXPECT_EQ(form5().containers[0].note, "Contiene il Puzzle dopo la creazione.");

    // Closing comes first because it stores the typed text, which would otherwise overwrite the
    // note set on the next line.
    form5().close();
    form5().containers[0].note = "dal file"; // as a loaded puzzle brings it
    form5().show();
    form5().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form5()));
    EXPECT_EQ(form5().Memo1->toPlainText(), "dal file");
}

struct NoteEditCase {
    const char* what;
    std::function<void(QPlainTextEdit&)> edit; // on the note editor, emptied
    QString note;                              // what it shows and the note keeps
};

// Sends one key event per character straight to the editor. The text travels in the event and the
// key code is unknown, so letters outside ASCII need no key of their own.
void typeInto(QPlainTextEdit& memo, const QString& text) {
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The editor takes no more than the note keeps, so what the user sees is
// what is stored: one line of at most 59 characters.
TEST_F(ContainerCommandsTest, TheNoteEditorHoldsWhatTheNoteKeeps) {
    const QString full(59, 'a');
    // The limit counts characters, not bytes: 61 letters of two bytes each are cut to 59, which
    // take 118 bytes in UTF-8. A line break becomes one space, and so does the pair \r\n.
    const NoteEditCase cases[] = {
        {"typed", [](QPlainTextEdit& m) { typeInto(m, "sconto 50% sui bordi"); },
         "sconto 50% sui bordi"},
        {"format signs", [](QPlainTextEdit& m) { typeInto(m, "%s %i %%"); }, "%s %i %%"},
        {"typed past the slot", [](QPlainTextEdit& m) { typeInto(m, QString(70, 'a')); }, full},
        {"two-byte characters", [](QPlainTextEdit& m) { typeInto(m, QString(61, QChar(0xE8))); },
         QString(59, QChar(0xE8))},
        {"Return between words",
         [](QPlainTextEdit& m) {
             typeInto(m, "cielo");
             QTest::keyClick(&m, Qt::Key_Return);
             typeInto(m, "e mare");
         },
         "cielo e mare"},
        {"Shift+Return between words",
         [](QPlainTextEdit& m) {
             typeInto(m, "cielo");
             QTest::keyClick(&m, Qt::Key_Return, Qt::ShiftModifier);
             typeInto(m, "e mare");
         },
         "cielo e mare"},
        {"lines pasted", [](QPlainTextEdit& m) { m.insertPlainText("uno\ndue\r\ntre"); },
         "uno due tre"},
        {"pasted past the slot",
         [](QPlainTextEdit& m) {
             typeInto(m, QString(50, 'a'));
             // Only 9 of the 20 pasted characters fit after the first 50, so the paste is cut
             // short, not refused whole.
             m.insertPlainText(QString(20, 'b'));
         },
         QString(50, 'a') + QString(9, 'b')},
        {"typed at the start of a full note",
         [full](QPlainTextEdit& m) {
             // The distinct last letter shows whether typing at the start pushes the end out: the
             // note is full, so "xy" is refused and the z stays.
             typeInto(m, full.left(58) + 'z');
             m.moveCursor(QTextCursor::Start);
             typeInto(m, "xy");
         },
         full.left(58) + 'z'},
    };
    for (const NoteEditCase& c : cases) {
        SCOPED_TRACE(c.what);
        form5().show();
        form5().Memo1->setFocus();
        form5().Memo1->clear();
        c.edit(*form5().Memo1);
        EXPECT_EQ(form5().Memo1->toPlainText(), c.note);
        // Closing stores the text, so the model is compared only afterwards; the next case shows
        // the window again.
        form5().close();
        EXPECT_EQ(form5().containers[0].note, c.note.toStdString());
    }
}

} // namespace
} // namespace tasselio
