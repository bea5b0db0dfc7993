// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The puzzle commands: a new puzzle made through the wizard, the save prompt
// of new, open, exit and closing the window with real saving and loading,
// the picture of a moved puzzle looked for, the discard and the save commands.
#include "ProgramFixture.h"

#include "ModalDriver.h"
#include "containers/TForm5.h"
#include "create/TAutocomposizione.h"
#include "create/UpDown.h"
#include "platform/raster/BmpWriter.h"
#include "support/PictureFiles.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm13.h"
#include "ui/TForm8.h"
#include "views/TForm6.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tasselio {
namespace {

// One question for all four commands that can drop a puzzle; they differ in the buttons, with
// Cancel offered by new and open but not by closing the window or exit.
const QString savePromptText = "Salvare il Puzzle prima di chiudere?";
// A save into a folder that is not there.
const QString cannotSave = QString::fromUtf8("Non è possibile salvare!\nLa cartella non esiste.");
// First line of the load failure messages; the tests append a newline and the particular reason to
// it.
const QString loadFailed =
    QString::fromUtf8("Non è stato possibile portare a termine il caricamento del puzzle!");

// What a prompt must leave as it was.
struct PuzzleSnapshot {
    // The members hold copies, not references into the model, so a snapshot taken before a command
    // can still be compared after the command has replaced the puzzle.
    std::int16_t total = 0;
    std::vector<std::array<std::int32_t, 4>> pieces; // place, rotation, x, y
    // Vectors compare in order, so pieces that stay on the same table but are reordered also count
    // as a change.
    std::vector<PieceIndex> mainTable, supportTable;
    std::vector<std::int32_t> containers; // their counts
    std::int32_t modified = 0;
    bool undo = false;
    std::int32_t clock = 0;
    std::string file;
    // Defaulted, so a member added above takes part in the comparison without further code.
    bool operator==(const PuzzleSnapshot&) const = default;
};

// Starts a shown program for each test and lends it helpers. Those that name a dialog queue its
// answer and must run before the command that opens it, because a modal dialog holds the command
// until it is answered; the others check the model, the windows and the commands afterwards.
class PuzzleCommandsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        startShown();
        // At a piece size of 60, 300 / 60 gives 5 columns and 200 / 60 gives 3 rows with 20 pixels
        // over, hence the 15 pieces expected throughout.
        Bitmap picture(300, 200, PixelFormat::Bits24); // 5 x 3 pieces of 60
        picturePath = workDir.filePath("quadro.bmp");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its picture.
        ASSERT_TRUE(writeBmpFile(picturePath.toStdString(), picture));
    }

    // The wizard opens the picture and is accepted.
    void acceptPictureInWizard() {
        // The callback runs later, while newPuzzle() is inside the wizard, so it must be
        // registered before the command is started.
        whenModal<TAutocomposizione>([this](TAutocomposizione& wizard) {
            // Queued before the click on Apri, since that click is what opens the file dialog.
            dialogs.expectOpenFile(picturePath);
            QTest::mouseClick(wizard.Apri, Qt::LeftButton);
            QTest::mouseClick(wizard.Ok, Qt::LeftButton);
        });
    }
    void cancelWizard() {
        whenModal<TAutocomposizione>(
            [](TAutocomposizione& wizard) { QTest::mouseClick(wizard.Annulla, Qt::LeftButton); });
    }
    // Leaves a puzzle that has never been saved: modified is 1, so a following new, open, close or
    // exit meets the save prompt. A failed ASSERT here ends this helper, not the test that called
    // it.
    void makePuzzle() {
        acceptPictureInWizard();
        form1().newPuzzle();
        ASSERT_EQ(model().pictureLoaded, 1);
    }
    // Queue it before the dialogs that the answer leads to, in the order the user would meet them.
    void expectSavePrompt(MessageButtons buttons, Answer answer) {
        dialogs.expectMessage("Tasselio", savePromptText, MessageIcon::Warning, buttons, answer);
    }
    void expectCannotSave() {
        dialogs.expectMessage("", cannotSave, MessageIcon::None, MessageButtons::Ok);
    }
    // Its pieces dealt onto the main table: a move that can be taken back.
    void makePlayedPuzzle() {
        makePuzzle();
        // Moves the 15 pieces out of the container and onto the main table, which also switches
        // the undo command on; both are things a lost puzzle would no longer show.
        app().form5->Sultavolo3->trigger();
        ASSERT_EQ(app().form2->tablePieceCount, 15);
        ASSERT_TRUE(form1().Annulla1->isEnabled());
        // Time is driven by hand: the ticks go on by 3000 milliseconds and the timer's handler is
        // called directly, with no real waiting. A discard sets running back to 0, and the
        // snapshot records running so that such a reset can show.
        ticks.advance(3000);
        app().form8->Timer1Timer();
    }
    PuzzleSnapshot snapshot() {
        PuzzleSnapshot s;
        s.total = model().total;
        // Goes by total, not by the size of the record store, so a model without a puzzle gives an
        // empty list of pieces.
        for (std::int32_t p = 0; p < model().total; ++p) {
            const PieceRecord& r = model().pieces[p];
            s.pieces.push_back({r.place, r.rotation, r.x, r.y});
        }
        s.mainTable = app().form2->tablePieces.values;
        s.supportTable = app().form3->tablePieces.values;
        for (const Container& c : app().form5->containers)
            s.containers.push_back(c.count);
        s.modified = model().modified;
        // Whether a move can be taken back is read from the menu command, as the user would see
        // it.
        s.undo = form1().Annulla1->isEnabled();
        s.clock = app().form8->running;
        s.file = model().puzzleFilePath;
        return s;
    }
    // The prompt comes when there is something to save, and then saving is offered.
    void expectSaveCommandsAsModified() {
        // Checks that the command and the flag agree, not that either has a certain value: with
        // modified 0 the menu entry and the button must both be off, with 1 both on.
        EXPECT_EQ(form1().SalvaPuzzle1->isEnabled(), model().modified == 1);
        EXPECT_EQ(form1().ToolButton11->isEnabled(), model().modified == 1);
    }
    // The file holds the puzzle: its first line names its size.
    void expectPuzzleSavedIn(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Total, columns and rows of the wizard's puzzle. The space after the 3 belongs to the
        // check: without it a line beginning 15 5 30 would pass too.
        EXPECT_TRUE(file.readLine().startsWith("15 5 3 "));
    }

    // The small puzzle of the test data, over the picture in the working folder.
    QString fixturePuzzle(const QByteArray& picture = "quadro.bmp",
                          const QString& name = "piccolo.pzl") {
        // Failures are reported with EXPECT because ASSERT can be used only in functions returning
        // void, and this one returns the path.
        QFile fixture(TASSELIO_TEST_DATA "/piccolo.pzl");
        EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
        QByteArray text = fixture.readAll();
        // With the default argument the name is replaced by itself and the text stays as it is;
        // another name makes the puzzle point to a picture that need not exist.
        text.replace("quadro.bmp", picture);
        const QString path = workDir.filePath(name);
        // Written anew at each call, so calling again with the same arguments gives the same path
        // and the same content, and also undoes a damage done to that file.
        EXPECT_TRUE(test::writeBytesFile(path, text));
        return path;
    }
    // The same puzzle, whose picture is no longer where the file says.
    QString movedPicturePuzzle() { return fixturePuzzle("sparita.bmp", "spostato.pzl"); }
    // The dialog that looks for the picture is the usual picture dialog, but it must start in the
    // puzzle's folder with the missing file's name filled in.
    FileDialogRequest movedPictureDialog() {
        FileDialogRequest request = pictureFileRequest();
        request.directory = workDir.path();
        request.fileName = "sparita.bmp";
        return request;
    }
    // Writes the moved puzzle and queues the two dialogs that come first: the choice of the
    // puzzle, then the question. With Yes the caller must still queue the picture dialog that
    // follows.
    void expectPictureMissing(Answer lookForIt) {
        dialogs.expectOpenFile(movedPicturePuzzle(), openDialog);
        dialogs.expectMessage(
            "Tasselio",
            QString::fromUtf8("Non è possibile caricare l'immagine: sparita.bmp!\n"
                              "Cercare l'immagine in un'altra posizione?"),
            MessageIcon::Question, MessageButtons::YesNo, lookForIt);
    }
    // The chosen file exists but holds plain text, so finding it succeeds and reading it fails.
    // The message must give the path of the chosen file, not the name stored in the puzzle.
    void expectUnreadablePictureChosen() {
        const QString broken = workDir.filePath("rotta.bmp");
        ASSERT_TRUE(test::writeBytesFile(broken, "non sono una bitmap"));
        dialogs.expectOpenFile(broken, movedPictureDialog());
        dialogs.expectMessage("Tasselio",
                              loadFailed + QString::fromUtf8("\nL'immagine %1 non è leggibile: il "
                                                             "file non contiene un'immagine.")
                                               .arg(broken),
                              MessageIcon::Information, MessageButtons::Ok);
    }
    // For a path that cannot be opened at all: the message differs from loadFailed, which is for
    // files that were opened but could not be loaded.
    void expectOpenRefused(const QString& path) {
        dialogs.expectOpenFile(path, openDialog);
        dialogs.expectMessage("Tasselio",
                              QString::fromUtf8("Non è possibile aprire il file: %1!").arg(path),
                              MessageIcon::None, MessageButtons::Ok);
    }
    // A piece linked to itself, which no play makes.
    void expectOpenDamaged() {
        const QString path = fixturePuzzle();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        // Closed before the same path is written again below.
        file.close();
        text.replace("0 0 0 3 -5 0 -1 -1 1 -1 100 60", "0 0 0 3 -5 0 -1 -1 0 -1 100 60");
        ASSERT_TRUE(test::writeBytesFile(path, text));
        dialogs.expectOpenFile(path, openDialog);
        dialogs.expectMessage(
            "Tasselio",
            loadFailed + QString::fromUtf8("\nIl file è danneggiato: alla riga 7, il pezzo 0 è "
                                           "collegato a se stesso."),
            MessageIcon::Information, MessageButtons::Ok);
    }
    // Nothing here creates the folder manca, so a save to this path is refused.
    QString unwritablePath() { return workDir.filePath("manca/nuovo.pzl"); }
    // Describes a puzzle just made: unsaved, with its 15 pieces still in the first container.
    // After the pieces are dealt this no longer fits, and PuzzleSnapshot is compared instead.
    void expectPuzzleKept() {
        EXPECT_EQ(model().pictureLoaded, 1);
        EXPECT_EQ(model().total, 15);
        EXPECT_EQ(model().modified, 1);
        EXPECT_EQ(app().form5->containers[0].count, 15);
        EXPECT_TRUE(model().pieceImage);
        EXPECT_TRUE(form1().SalvaPuzzle1->isEnabled());
    }
    // Checks the model, the images and the commands together, since a discard that missed one of
    // them would leave a command on for a puzzle that is gone.
    void expectNoPuzzle() {
        EXPECT_EQ(model().pictureLoaded, 0);
        EXPECT_EQ(model().total, 0);
        EXPECT_EQ(model().nx, 0);
        EXPECT_EQ(model().ny, 0);
        EXPECT_EQ(app().form5->containers[0].count, 0);
        EXPECT_FALSE(model().pieceImage);
        EXPECT_FALSE(model().tableWork1);
        EXPECT_FALSE(form1().SalvaPuzzle1->isEnabled());
        EXPECT_FALSE(form1().Scatole1->isEnabled());
        EXPECT_FALSE(form1().ToolButton7->isEnabled());
    }

    QString picturePath;
};

// Takes the path of the toolbar button rather than calling newPuzzle() directly. No save prompt is
// queued, as there is no puzzle yet.
TEST_F(PuzzleCommandsTest, ANewPuzzleIsCutGeneratedAndShownInTheContainerManager) {
    // Shown first, so that finding it hidden after the command means something.
    app().form13->show();
    acceptPictureInWizard();
    QTest::mouseClick(form1().ToolButton3, Qt::LeftButton);
    EXPECT_FALSE(app().form13->isVisible());
    EXPECT_EQ(model().quickStartAtStart, 0);
    expectPuzzleKept();
    EXPECT_TRUE(form1().Scatole1->isEnabled());
    EXPECT_TRUE(form1().ToolButton21->isEnabled());
    EXPECT_TRUE(app().form5->isVisible());
    // The table is empty because a new puzzle's pieces start in the container, not on the table.
    EXPECT_EQ(app().form2->windowTitle(), "Puzzle: 15 pezzi (5 X 3) - Tavolo: vuoto");
    EXPECT_EQ(model().picturePath, picturePath.toStdString());
    // Must hold before the next line reads through the pointer.
    ASSERT_TRUE(model().puzzlePicture);
    EXPECT_EQ(model().puzzlePicture->width(), 300);
}

// Here the prompt must not come either: without a puzzle there is nothing it could save.
TEST_F(PuzzleCommandsTest, WithoutAPuzzleACancelledWizardLeavesNoneAndNothingToSave) {
    cancelWizard();
    form1().ApriPuzzle1->trigger();
    expectNoPuzzle();
    EXPECT_EQ(model().modified, 0);
}

// A cancelled wizard's piece size is offered by the next wizard, while the
// puzzle kept meanwhile keeps its own size.
TEST_F(PuzzleCommandsTest, TheNextWizardShowsThePieceSizeOfACancelledOne) {
    makePuzzle();
    // The new puzzle is still unsaved, so the next wizard opens only after this prompt; No lets
    // the command go on.
    expectSavePrompt(MessageButtons::YesNoCancel, Answer::No);
    whenModal<TAutocomposizione>([this](TAutocomposizione& wizard) {
        dialogs.expectOpenFile(picturePath);
        QTest::mouseClick(wizard.Apri, Qt::LeftButton);
        // One step up takes the wizard's size from 60 to 64, the value the third wizard must show,
        // while the model's pieceSize stays at 60 because this wizard is cancelled.
        QTest::mouseClick(wizard.UpDown3->upButton, Qt::LeftButton);
        QTest::mouseClick(wizard.Annulla, Qt::LeftButton);
    });
    form1().newPuzzle();
    EXPECT_EQ(model().pieceSize, 60);
    // Filled by the callback through a reference. If the wizard did not open, the text would stay
    // empty and the comparison with 64 would fail.
    QString shown;
    expectSavePrompt(MessageButtons::YesNoCancel, Answer::No);
    whenModal<TAutocomposizione>([&shown](TAutocomposizione& wizard) {
        shown = wizard.Pixel->text();
        QTest::mouseClick(wizard.Annulla, Qt::LeftButton);
    });
    form1().newPuzzle();
    EXPECT_EQ(shown, "64");
    EXPECT_EQ(model().pieceSize, 60);
}

// Whatever the answer to the prompt and whatever follows it, a puzzle goes
// only when another one has been made or loaded in its place, or the
// program ends as asked.
TEST_F(PuzzleCommandsTest, APromptNeverLosesThePuzzle) {
    enum class Command { New, Open, Close, Exit };
    // Kept means equal in the whole snapshot; KeptSaved the same except for the modified flag and
    // the file name; Created and Opened that another puzzle is there; Ended that the window is
    // closed.
    enum class Outcome { Kept, KeptSaved, Created, Opened, Ended };
    struct Case {
        const char* what;
        Command command;
        Answer answer;
        // Called before the command starts: it only queues the answers and wizard actions, which
        // take effect when the command reaches them.
        std::function<void()> follow; // what the user meets after the answer
        Outcome outcome;
    };
    // One path for all cases, removed before each of them, so its existence tells what the current
    // case did.
    const QString saved = workDir.filePath("salvato.pzl");
    // No file name stands for a cancelled dialog. A Yes whose save dialog is cancelled must stop
    // the whole command, as nothing has been saved.
    const auto saveCancelled = [this] { dialogs.expectSaveFile(std::nullopt, saveDialog); };
    const auto saveRefused = [this] {
        dialogs.expectSaveFile(unwritablePath(), saveDialog);
        expectCannotSave();
    };
    const auto save = [this, saved] { dialogs.expectSaveFile(saved, saveDialog); };
    const auto openCancelled = [this] { dialogs.expectOpenFile(std::nullopt, openDialog); };
    // Ok without a picture opened first: no new puzzle can come of it, so the old one must stay.
    const auto wizardWithoutPicture = [] {
        whenModal<TAutocomposizione>(
            [](TAutocomposizione& wizard) { QTest::mouseClick(wizard.Ok, Qt::LeftButton); });
    };
    // One row for each path from the prompt to an end of the command. Rows for close and exit have
    // no Annulla, as their prompt lacks that button; a new path belongs here with its outcome.
    const Case cases[] = {
        {"new, Annulla", Command::New, Answer::Cancel, [] {}, Outcome::Kept},
        {"new, Sì, save dialog cancelled", Command::New, Answer::Yes, saveCancelled, Outcome::Kept},
        {"new, Sì, save refused", Command::New, Answer::Yes, saveRefused, Outcome::Kept},
        {"new, Sì, saved, wizard cancelled", Command::New, Answer::Yes,
         [&] {
             // The save comes first and succeeds, so the puzzle counts as saved even though the
             // wizard after it is cancelled.
             save();
             cancelWizard();
         },
         Outcome::KeptSaved},
        {"new, No, wizard cancelled", Command::New, Answer::No, [this] { cancelWizard(); },
         Outcome::Kept},
        {"new, No, wizard ended without a picture", Command::New, Answer::No, wizardWithoutPicture,
         Outcome::Kept},
        {"new, No, wizard accepted", Command::New, Answer::No, [this] { acceptPictureInWizard(); },
         Outcome::Created},
        {"open, Annulla", Command::Open, Answer::Cancel, [] {}, Outcome::Kept},
        {"open, Sì, save dialog cancelled", Command::Open, Answer::Yes, saveCancelled,
         Outcome::Kept},
        {"open, Sì, save refused", Command::Open, Answer::Yes, saveRefused, Outcome::Kept},
        {"open, Sì, saved, open dialog cancelled", Command::Open, Answer::Yes,
         [&] {
             save();
             openCancelled();
         },
         Outcome::KeptSaved},
        {"open, No, open dialog cancelled", Command::Open, Answer::No, openCancelled,
         Outcome::Kept},
        {"open, No, a file that cannot be opened", Command::Open, Answer::No,
         [this] { expectOpenRefused(workDir.filePath("sparito.pzl")); }, Outcome::Kept},
        {"open, No, a damaged file", Command::Open, Answer::No, [this] { expectOpenDamaged(); },
         Outcome::Kept},
        {"open, No, missing picture not looked for", Command::Open, Answer::No,
         [this] { expectPictureMissing(Answer::No); }, Outcome::Kept},
        {"open, No, missing picture, its dialog cancelled", Command::Open, Answer::No,
         [this] {
             expectPictureMissing(Answer::Yes);
             // The second file dialog comes only after Yes to the question; cancelling it must
             // give up the open and leave the old puzzle alone.
             dialogs.expectOpenFile(std::nullopt, movedPictureDialog());
         },
         Outcome::Kept},
        {"open, No, missing picture, an unreadable one chosen", Command::Open, Answer::No,
         [this] {
             expectPictureMissing(Answer::Yes);
             expectUnreadablePictureChosen();
         },
         Outcome::Kept},
        {"open, No, file opened", Command::Open, Answer::No,
         [this] { dialogs.expectOpenFile(fixturePuzzle(), openDialog); }, Outcome::Opened},
        {"close, Sì, save dialog cancelled", Command::Close, Answer::Yes, saveCancelled,
         Outcome::Kept},
        {"close, Sì, save refused", Command::Close, Answer::Yes, saveRefused, Outcome::Kept},
        {"close, Sì, saved", Command::Close, Answer::Yes, save, Outcome::Ended},
        {"close, No", Command::Close, Answer::No, [] {}, Outcome::Ended},
        {"exit, Sì, save dialog cancelled", Command::Exit, Answer::Yes, saveCancelled,
         Outcome::Kept},
        {"exit, Sì, save refused", Command::Exit, Answer::Yes, saveRefused, Outcome::Kept},
        {"exit, Sì, saved", Command::Exit, Answer::Yes, save, Outcome::Ended},
        {"exit, No", Command::Exit, Answer::No, [] {}, Outcome::Ended},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The program of the case before, or the one from SetUp, must be gone before a new one
        // starts, so that no case inherits a puzzle or a closed window.
        program.reset();
        // Without this, the file written by "close, Sì, saved" would still be there for "close,
        // No", which expects none.
        QFile::remove(saved);
        startShown();
        // A played puzzle has pieces on the table, a move to take back and time on the clock, so
        // more can be seen to get lost than with one just made.
        makePlayedPuzzle();
        // Taken before the command and before any answer is queued; it is what the Kept outcomes
        // are compared with.
        const PuzzleSnapshot before = snapshot();
        const bool withCancel = c.command == Command::New || c.command == Command::Open;
        expectSavePrompt(withCancel ? MessageButtons::YesNoCancel : MessageButtons::YesNo,
                         c.answer);
        // Must come before the switch below, since the command returns only after its dialogs have
        // been answered.
        c.follow();
        switch (c.command) {
        case Command::New: form1().ApriPuzzle1->trigger(); break;
        case Command::Open: form1().ApriPuzzle2->trigger(); break;
        case Command::Close: form1().close(); break;
        case Command::Exit: form1().Clhiudi1->trigger(); break;
        }
        dialogs.verifyDone();
        // A null cursor means that no wait cursor is left over, on the refused and cancelled paths
        // as well as on the successful ones.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(form1().isVisible(), c.outcome != Outcome::Ended);
        if (c.outcome == Outcome::Ended) {
            // The file must be there exactly when the answer was Yes. The checks below need a
            // program still open, so the case ends here.
            EXPECT_EQ(QFileInfo::exists(saved), c.answer == Answer::Yes);
            continue;
        }
        expectSaveCommandsAsModified();
        PuzzleSnapshot after = snapshot();
        switch (c.outcome) {
        case Outcome::Kept: EXPECT_EQ(after, before); break;
        case Outcome::KeptSaved:
            expectPuzzleSavedIn(saved);
            EXPECT_EQ(after.modified, 0);
            EXPECT_EQ(after.file, saved.toStdString());
            // Saving may change these two and nothing else. They are set back to their earlier
            // values, and the comparison of the whole snapshot then covers the rest.
            after.modified = before.modified;
            after.file = before.file;
            EXPECT_EQ(after, before);
            break;
        case Outcome::Created:
            // The old and the new puzzle both have 15 pieces, so the total cannot tell them apart.
            // The full container, the empty table and the missing undo do, as the old one had its
            // pieces dealt.
            EXPECT_EQ(after.modified, 1);
            EXPECT_EQ(app().form5->containers[0].count, 15);
            EXPECT_TRUE(after.mainTable.empty());
            EXPECT_FALSE(after.undo);
            break;
        case Outcome::Opened:
            // The small puzzle has 4 pieces against the 15 of the old one, and just opened it has
            // nothing to save.
            EXPECT_EQ(after.total, 4);
            EXPECT_EQ(after.modified, 0);
            EXPECT_EQ(after.file, fixturePuzzle().toStdString());
            EXPECT_FALSE(after.undo);
            break;
        // Cannot be reached, as such a case has already gone on to the next; it is listed so that
        // the switch names every outcome.
        case Outcome::Ended: break;
        }
    }
}

// The picture of a moved puzzle is looked for and found: the puzzle opens
// with it and is marked modified, so the next save names the new place.
TEST_F(PuzzleCommandsTest, AMissingPictureFoundElsewhereIsSavedWithThePuzzle) {
    const QString puzzle = movedPicturePuzzle();
    // Another folder and another name, so the picture can be found only through the dialog.
    const QString found = workDir.filePath("altrove/trovata.bmp");
    // Needed before the copy, which does not create folders.
    ASSERT_TRUE(QDir().mkpath(workDir.filePath("altrove")));
    ASSERT_TRUE(QFile::copy(picturePath, found));
    expectPictureMissing(Answer::Yes);
    dialogs.expectOpenFile(found, movedPictureDialog());
    form1().ApriPuzzle2->trigger();
    dialogs.verifyDone();
    ASSERT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(model().total, 4);
    EXPECT_EQ(model().picturePath, found.toStdString());
    // The puzzle keeps its own file although its picture moved, which is why the save below needs
    // no dialog.
    EXPECT_EQ(model().puzzleFilePath, puzzle.toStdString());
    EXPECT_EQ(model().modified, 1);
    expectSaveCommandsAsModified();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    QTest::mouseClick(form1().ToolButton11, Qt::LeftButton); // under its own name
    dialogs.verifyDone();
    EXPECT_EQ(model().modified, 0);
    QFile file(puzzle);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The fifth line holds the picture's path. Lines end in a carriage return and a newline, so
    // splitting at the newline leaves the carriage return at the end of each. If there were fewer
    // lines, value() would give an empty one and the check would fail.
    EXPECT_EQ(file.readAll().split('\n').value(4), found.toUtf8() + '\r');
    dialogs.expectOpenFile(puzzle, openDialog); // found where the file says now
    form1().ApriPuzzle2->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(model().picturePath, found.toStdString());
    // This time no path had to be corrected, so the puzzle opens unmodified.
    EXPECT_EQ(model().modified, 0);
}

// The prompt comes exactly when the save command is on: an opened puzzle,
// however long it lies untouched, has nothing to save; the first move has.
// An open whose dialog is cancelled shows whether the prompt comes.
TEST_F(PuzzleCommandsTest, AnOpenedPuzzleAsksToBeSavedOnlyOnceItIsPlayed) {
    for (const bool fromCommandLine : {false, true}) {
        SCOPED_TRACE(fromCommandLine ? "command line" : "open dialog");
        program.reset();
        if (fromCommandLine) {
            startShown({fixturePuzzle()});
            // The handler is run by hand rather than waited for, and no dialog is queued: the file
            // named on the command line must open without one.
            form1().Timer2Timer();
        } else {
            startShown();
            dialogs.expectOpenFile(fixturePuzzle(), openDialog);
            form1().ApriPuzzle2->trigger();
        }
        ASSERT_EQ(model().pictureLoaded, 1);
        // Five seconds of clock, with pending events handled after each, give timers and repaints
        // the chance to mark the puzzle modified by mistake.
        for (int second = 0; second < 5; ++second) {
            ticks.advance(1000);
            app().form8->Timer1Timer();
            QApplication::processEvents();
        }
        EXPECT_EQ(model().modified, 0);
        expectSaveCommandsAsModified();
        dialogs.expectOpenFile(std::nullopt, openDialog); // and no prompt before it
        form1().ApriPuzzle2->trigger();
        dialogs.verifyDone();

        QTest::mouseClick(app().form2->viewport(), Qt::LeftButton, {}, {150, 100});
        EXPECT_EQ(model().modified, 0); // a click on the top piece changes nothing
        // With Shift held the click does change the puzzle, so from here on the save commands are
        // on and the prompt comes.
        QTest::mouseClick(app().form2->viewport(), Qt::LeftButton, Qt::ShiftModifier, {150, 90});
        EXPECT_EQ(model().modified, 1);
        expectSaveCommandsAsModified();
        // After Cancel no open dialog may follow, so none is queued.
        expectSavePrompt(MessageButtons::YesNoCancel, Answer::Cancel);
        form1().ApriPuzzle2->trigger();
        dialogs.verifyDone();
        EXPECT_EQ(model().pictureLoaded, 1);
    }
}

// A known name is saved under without a dialog; the puzzle, saved, stays
// when the open dialog is cancelled.
TEST_F(PuzzleCommandsTest, OpenAnsweredYesSavesUnderTheKnownNameWithoutADialog) {
    makePuzzle();
    const QString path = workDir.filePath("noto.pzl");
    // Set by hand, as if the puzzle had been saved or opened before, while modified stays 1 from
    // making it. Yes must then write to this path, and no save dialog is queued.
    model().puzzleFilePath = path.toStdString();
    expectSavePrompt(MessageButtons::YesNoCancel, Answer::Yes);
    dialogs.expectOpenFile(std::nullopt, openDialog);
    form1().openPuzzle();
    dialogs.verifyDone();
    // The file is written before the open dialog appears, so cancelling that dialog does not undo
    // the save.
    expectPuzzleSavedIn(path);
    EXPECT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(model().modified, 0);
}

TEST_F(PuzzleCommandsTest, DiscardingReturnsTablesToolsAndWindowsToTheirStartingState) {
    makePuzzle();
    // From here to the call of discardPuzzle() the state is moved away from its starting values,
    // so that the checks after it cannot pass by chance.
    app().form2->setBackgroundColour(0x00FF00);
    model().lassoToolState = 1;
    model().searchToolState = 2;
    model().joinedCount = 7;
    app().form6->show();
    model().pieces[3].backgroundCache = std::make_unique<Bitmap>(90, 90);
    model().pieces[3].cacheComplete = 1;
    listAppend(model().pieces[3].coverList, 4);
    // The discard itself asks nothing, though the puzzle is unsaved: the prompt belongs to the
    // commands that call for it.
    form1().discardPuzzle();
    EXPECT_EQ(model().tableColour, clWhite);
    EXPECT_EQ(model().lassoToolState, 0);
    EXPECT_EQ(model().searchToolState, 0);
    // The starting value is 1, not 0.
    EXPECT_EQ(model().joinedCount, 1);
    EXPECT_EQ(app().form8->running, 0);
    // The record of piece 3 is still there after the discard, with total at 0; its cached picture
    // and its lists must be emptied, or the next puzzle's piece 3 would start with them.
    EXPECT_FALSE(model().pieces[3].backgroundCache);
    EXPECT_EQ(model().pieces[3].cacheComplete, 0);
    EXPECT_TRUE(model().pieces[3].coverList.values.empty());
    EXPECT_EQ(app().form2->windowTitle(), "Tavolo");
    EXPECT_EQ(app().form3->windowTitle(), "Tavolo d'appoggio");
    EXPECT_FALSE(app().form5->isVisible());
    EXPECT_FALSE(app().form6->isVisible());
    expectNoPuzzle();
}

TEST_F(PuzzleCommandsTest, SaveAsksForANameOnlyForANeverSavedPuzzle) {
    makePuzzle();
    const QString first = workDir.filePath("primo.pzl");
    dialogs.expectSaveFile(first, saveDialog);
    QTest::mouseClick(form1().ToolButton11, Qt::LeftButton);
    dialogs.verifyDone();
    expectPuzzleSavedIn(first);
    EXPECT_EQ(model().modified, 0);
    EXPECT_EQ(model().puzzleFilePath, first.toStdString());
    EXPECT_FALSE(form1().SalvaPuzzle1->isEnabled());
    EXPECT_FALSE(form1().ToolButton11->isEnabled());
    // Save goes off once nothing is unsaved, but save as stays on, since a copy under another name
    // can still be wanted.
    EXPECT_TRUE(form1().Salvacome1->isEnabled());

    // With the file gone, finding it again proves that the second save wrote it. The function is
    // called directly because the commands are off now, and it writes even though modified is 0.
    QFile::remove(first);
    form1().savePuzzle(); // the known name, no dialog
    dialogs.verifyDone();
    expectPuzzleSavedIn(first);

    dialogs.expectSaveFile(std::nullopt, saveDialog); // save as always asks
    form1().Salvacome1->trigger();
    dialogs.verifyDone();

    const QString second = workDir.filePath("secondo.pzl");
    dialogs.expectSaveFile(second, saveDialog);
    form1().Salvacome1->trigger();
    expectPuzzleSavedIn(second);
    // A successful save as moves the puzzle to the new name, so later saves go there.
    EXPECT_EQ(model().puzzleFilePath, second.toStdString());
}

// A save as that cannot be written keeps the puzzle's file, the modified
// flag and the save commands as they were.
TEST_F(PuzzleCommandsTest, ASaveAsThatCannotBeWrittenChangesNothing) {
    makePuzzle();
    // A known name, so the test can tell whether the refused path has replaced it. Save as asks
    // for a name even so.
    model().puzzleFilePath = workDir.filePath("buono.pzl").toStdString();
    dialogs.expectSaveFile(unwritablePath(), saveDialog);
    expectCannotSave();
    form1().Salvacome1->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(model().puzzleFilePath, workDir.filePath("buono.pzl").toStdString());
    // Still 1 from making the puzzle: a refused save must not count as one, or the prompt would no
    // longer protect the changes.
    EXPECT_EQ(model().modified, 1);
    EXPECT_TRUE(form1().SalvaPuzzle1->isEnabled());
    EXPECT_TRUE(form1().ToolButton11->isEnabled());
}

} // namespace
} // namespace tasselio
