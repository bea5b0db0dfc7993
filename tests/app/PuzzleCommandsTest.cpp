// The puzzle commands: a new puzzle made through the wizard, the save prompt
// of new, open, exit and closing the window with real saving, the discard,
// and the save commands.
#include "ProgramFixture.h"

#include "ModalDriver.h"
#include "containers/TForm5.h"
#include "create/TAutocomposizione.h"
#include "platform/raster/BmpWriter.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm13.h"
#include "views/TForm6.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace tasselio {
namespace {

const QString savePromptText = "Salvare il Puzzle prima di chiudere?";
// A save into a folder that is not there.
const QString cannotSave = QString::fromUtf8("Non è possibile salvare!\nLa cartella non esiste.");
const FileDialogRequest saveDialog{"Salva puzzle", "Tasselio (*.pzl)", "pzl", "", "", false};
const FileDialogRequest openDialog{"Apri puzzle", "Tasselio (*.pzl)", "", "*.pzl", "", true};

class PuzzleCommandsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        startShown();
        Bitmap picture(300, 200, PixelFormat::Bits24); // 5 x 3 pieces of 60
        picturePath = workDir.filePath("quadro.bmp");
        ASSERT_TRUE(writeBmpFile(picturePath.toStdString(), picture));
    }

    // The wizard opens the picture and is accepted.
    void acceptPictureInWizard() {
        whenModal<TAutocomposizione>([this](TAutocomposizione& wizard) {
            dialogs.expectOpenFile(picturePath);
            QTest::mouseClick(wizard.Apri, Qt::LeftButton);
            QTest::mouseClick(wizard.Ok, Qt::LeftButton);
        });
    }
    void cancelWizard() {
        whenModal<TAutocomposizione>(
            [](TAutocomposizione& wizard) { QTest::mouseClick(wizard.Annulla, Qt::LeftButton); });
    }
    void makePuzzle() {
        acceptPictureInWizard();
        form1().newPuzzle();
        ASSERT_EQ(model().pictureLoaded, 1);
    }
    void expectSavePrompt(MessageButtons buttons, Answer answer) {
        dialogs.expectMessage("Tasselio", savePromptText, MessageIcon::Warning, buttons, answer);
    }
    void expectCannotSave() {
        dialogs.expectMessage("", cannotSave, MessageIcon::None, MessageButtons::Ok);
    }
    // The file holds the puzzle: its first line names its size.
    void expectPuzzleSavedIn(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readLine(), "15 5 3 0 0\r\n");
    }
    QString unwritablePath() { return workDir.filePath("manca/nuovo.pzl"); }
    void expectPuzzleKept() {
        EXPECT_EQ(model().pictureLoaded, 1);
        EXPECT_EQ(model().total, 15);
        EXPECT_EQ(model().modified, 1);
        EXPECT_EQ(app().form5->containers[0].count, 15);
        EXPECT_TRUE(model().pieceImage);
        EXPECT_TRUE(form1().SalvaPuzzle1->isEnabled());
    }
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

TEST_F(PuzzleCommandsTest, ANewPuzzleIsCutGeneratedAndShownInTheContainerManager) {
    app().form13->show();
    acceptPictureInWizard();
    QTest::mouseClick(form1().ToolButton3, Qt::LeftButton);
    EXPECT_FALSE(app().form13->isVisible());
    EXPECT_EQ(model().quickStartAtStart, 0);
    expectPuzzleKept();
    EXPECT_TRUE(form1().Scatole1->isEnabled());
    EXPECT_TRUE(form1().ToolButton21->isEnabled());
    EXPECT_TRUE(app().form5->isVisible());
    EXPECT_EQ(app().form2->windowTitle(), "Puzzle: 15 pezzi (5 X 3) - Tavolo: vuoto");
    EXPECT_EQ(model().picturePath, picturePath.toStdString());
    ASSERT_TRUE(model().puzzlePicture);
    EXPECT_EQ(model().puzzlePicture->width(), 300);
}

TEST_F(PuzzleCommandsTest, ACancelledWizardLeavesNoPuzzleAndNothingToSave) {
    makePuzzle();
    expectSavePrompt(MessageButtons::YesNoCancel, Answer::No);
    cancelWizard();
    form1().ApriPuzzle1->trigger();
    expectNoPuzzle();
    EXPECT_EQ(model().modified, 0);
}

// Every way the prompt of new and open can stop the command: the old puzzle
// stays as it was. A file that cannot be written stops the command too, so
// the unsaved puzzle is not thrown away.
struct StopCase {
    const char* what;
    Answer answer;
    bool saveDialogShown;
    bool unwritableFileChosen;
};

const StopCase stopCases[] = {
    {"Annulla", Answer::Cancel, false, false},
    {"Sì, save dialog cancelled", Answer::Yes, true, false},
    {"Sì, a file that cannot be written", Answer::Yes, true, true},
};

TEST_F(PuzzleCommandsTest, APromptThatStopsNewOrOpenKeepsTheOldPuzzle) {
    makePuzzle();
    for (void (TForm1::*command)() : {&TForm1::newPuzzle, &TForm1::openPuzzle}) {
        for (const StopCase& c : stopCases) {
            expectSavePrompt(MessageButtons::YesNoCancel, c.answer);
            if (c.saveDialogShown)
                dialogs.expectSaveFile(c.unwritableFileChosen ? std::optional(unwritablePath())
                                                              : std::nullopt,
                                       saveDialog);
            if (c.unwritableFileChosen) expectCannotSave();
            (form1().*command)();
            dialogs.verifyDone();
            SCOPED_TRACE(c.what);
            expectPuzzleKept();
            EXPECT_TRUE(model().puzzleFilePath.empty());
        }
    }
}

TEST_F(PuzzleCommandsTest, OpenAnsweredNoThenCancelledLeavesNoPuzzleAndModifiedAsItWas) {
    makePuzzle();
    expectSavePrompt(MessageButtons::YesNoCancel, Answer::No);
    dialogs.expectOpenFile(std::nullopt, openDialog);
    QTest::mouseClick(form1().ToolButton10, Qt::LeftButton);
    expectNoPuzzle();
    EXPECT_EQ(model().modified, 1);
    form1().close(); // no puzzle: nothing to ask
    EXPECT_FALSE(form1().isVisible());
}

TEST_F(PuzzleCommandsTest, NewAnsweredYesSavesThroughTheDialogAndGoesOn) {
    makePuzzle();
    const QString path = workDir.filePath("nuovo.pzl");
    expectSavePrompt(MessageButtons::YesNoCancel, Answer::Yes);
    dialogs.expectSaveFile(path, saveDialog);
    cancelWizard();
    form1().ApriPuzzle1->trigger();
    dialogs.verifyDone();
    expectPuzzleSavedIn(path);
    expectNoPuzzle();
    EXPECT_EQ(model().modified, 0);
}

TEST_F(PuzzleCommandsTest, OpenAnsweredYesSavesUnderTheKnownNameWithoutADialog) {
    makePuzzle();
    const QString path = workDir.filePath("noto.pzl");
    model().puzzleFilePath = path.toStdString();
    expectSavePrompt(MessageButtons::YesNoCancel, Answer::Yes);
    dialogs.expectOpenFile(std::nullopt, openDialog);
    form1().openPuzzle();
    dialogs.verifyDone();
    expectPuzzleSavedIn(path);
    expectNoPuzzle();
}

TEST_F(PuzzleCommandsTest, OpeningAChosenFileThatCannotBeReadLeavesNoPuzzle) {
    const QString path = workDir.filePath("vecchio.pzl");
    dialogs.expectOpenFile(path, openDialog);
    dialogs.expectMessage("Tasselio",
                          QString::fromUtf8("Non è possibile aprire il file: %1!").arg(path),
                          MessageIcon::None, MessageButtons::Ok);
    form1().ApriPuzzle2->trigger();
    expectNoPuzzle();
    EXPECT_EQ(model().puzzleFilePath, path.toStdString());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PuzzleCommandsTest, DiscardingReturnsTablesToolsAndWindowsToTheirStartingState) {
    makePuzzle();
    app().form2->setBackgroundColour(0x00FF00);
    model().lassoToolState = 1;
    model().searchToolState = 2;
    model().joinedCount = 7;
    app().form6->show();
    model().pieces[3].backgroundCache = std::make_unique<Bitmap>(90, 90);
    model().pieces[3].cacheComplete = 1;
    listAppend(model().pieces[3].coverList, 4);
    model().modified = 0;
    dialogs.expectOpenFile(std::nullopt);
    form1().openPuzzle();
    EXPECT_EQ(model().tableColour, clWhite);
    EXPECT_EQ(model().lassoToolState, 0);
    EXPECT_EQ(model().searchToolState, 0);
    EXPECT_EQ(model().joinedCount, 1);
    EXPECT_EQ(app().form8->running, 0);
    EXPECT_FALSE(model().pieces[3].backgroundCache);
    EXPECT_EQ(model().pieces[3].cacheComplete, 0);
    EXPECT_TRUE(model().pieces[3].coverList.values.empty());
    EXPECT_EQ(app().form2->windowTitle(), "Tavolo");
    EXPECT_EQ(app().form3->windowTitle(), "Tavolo d'appoggio");
    EXPECT_FALSE(app().form5->isVisible());
    EXPECT_FALSE(app().form6->isVisible());
    expectNoPuzzle();
}

TEST_F(PuzzleCommandsTest, ExitAnsweredYesWithTheSaveUndoneKeepsTheProgramAndThePuzzle) {
    makePuzzle();
    expectSavePrompt(MessageButtons::YesNo, Answer::Yes);
    dialogs.expectSaveFile(std::nullopt, saveDialog);
    form1().Clhiudi1->trigger();
    EXPECT_TRUE(form1().isVisible());
    expectPuzzleKept();

    const QString path = workDir.filePath("uscita.pzl");
    expectSavePrompt(MessageButtons::YesNo, Answer::Yes);
    dialogs.expectSaveFile(path, saveDialog);
    form1().Clhiudi1->trigger();
    EXPECT_FALSE(form1().isVisible());
    expectPuzzleSavedIn(path);
}

// As the exit command: a save that did not happen must not lose the puzzle.
TEST_F(PuzzleCommandsTest, ClosingAnsweredYesWithTheSaveUndoneKeepsTheProgramRunning) {
    makePuzzle();
    expectSavePrompt(MessageButtons::YesNo, Answer::Yes);
    dialogs.expectSaveFile(std::nullopt, saveDialog);
    EXPECT_FALSE(form1().close());
    EXPECT_TRUE(form1().isVisible());
    expectPuzzleKept();

    expectSavePrompt(MessageButtons::YesNo, Answer::Yes);
    dialogs.expectSaveFile(unwritablePath(), saveDialog);
    expectCannotSave();
    EXPECT_FALSE(form1().close());
    expectPuzzleKept();

    const QString path = workDir.filePath("chiuso.pzl");
    expectSavePrompt(MessageButtons::YesNo, Answer::Yes);
    dialogs.expectSaveFile(path, saveDialog);
    EXPECT_TRUE(form1().close());
    EXPECT_FALSE(form1().isVisible());
    expectPuzzleSavedIn(path);
}

TEST_F(PuzzleCommandsTest, ClosingAnsweredNoEndsWithoutSaving) {
    makePuzzle();
    expectSavePrompt(MessageButtons::YesNo, Answer::No);
    EXPECT_TRUE(form1().close());
    EXPECT_FALSE(form1().isVisible());
    EXPECT_TRUE(QDir(workDir.path()).entryList({"*.pzl"}).isEmpty());
}

TEST_F(PuzzleCommandsTest, AnUnchangedPuzzleClosesWithoutAQuestion) {
    makePuzzle();
    model().modified = 0;
    EXPECT_TRUE(form1().close());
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
    EXPECT_TRUE(form1().Salvacome1->isEnabled());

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
    EXPECT_EQ(model().puzzleFilePath, second.toStdString());
}

// A save as that cannot be written keeps the puzzle's file, the modified
// flag and the save commands as they were.
TEST_F(PuzzleCommandsTest, ASaveAsThatCannotBeWrittenChangesNothing) {
    makePuzzle();
    model().puzzleFilePath = workDir.filePath("buono.pzl").toStdString();
    dialogs.expectSaveFile(unwritablePath(), saveDialog);
    expectCannotSave();
    form1().Salvacome1->trigger();
    dialogs.verifyDone();
    EXPECT_EQ(model().puzzleFilePath, workDir.filePath("buono.pzl").toStdString());
    EXPECT_EQ(model().modified, 1);
    EXPECT_TRUE(form1().SalvaPuzzle1->isEnabled());
    EXPECT_TRUE(form1().ToolButton11->isEnabled());
}

} // namespace
} // namespace tasselio
