// Autosave and recovery: the recovery file is written only while there are
// unsaved changes and goes with a save, a discard or a normal end; after a
// crash, simulated or a real kill of another process, the next start offers
// the puzzle back exactly as it was, with its file and its unsaved state.
#include "ProgramFixture.h"

#include "app/PuzzleFileCommands.h"
#include "app/Recovery.h"
#include "containers/TForm5.h"
#include "support/SmallPuzzleFile.h"
#include "tables/TForm2.h"
#include "ui/TForm13.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <csignal>

#include <sys/types.h>

namespace tasselio {
namespace {

const QString restoreQuestion = QString::fromUtf8(
    "L'ultima volta Tasselio non è stato chiuso normalmente e un puzzle non salvato è stato "
    "conservato.\nRipristinarlo?");
const FileDialogRequest openDialog{"Apri puzzle", "Tasselio (*.pzl)", "", "*.pzl", "", true};
constexpr const char* childVariable = "TASSELIO_RECOVERY_CHILD";

class RecoveryTest : public ProgramFixture {
  protected:
    // The small puzzle of the test data and its picture in the working folder.
    QString writePuzzle() { return test::copySmallPuzzleFile(QDir::currentPath()); }
    // Opened, then changed: the piece of container 2 goes onto the main table.
    void openAndPlay(const QString& path) {
        dialogs.expectOpenFile(path, openDialog);
        form1().openPuzzle();
        dialogs.verifyDone();
        ASSERT_EQ(model().pictureLoaded, 1);
        TForm5& manager = *app().form5;
        manager.currentContainer = 2;
        manager.selectCurrentContainerEntry();
        manager.showNote();
        manager.DealShownPiece(*app().form2, 300, 200);
        ASSERT_EQ(app().form2->tablePieceCount, 3);
    }
    // Everything a recovery must bring back.
    QByteArray state() {
        const std::string text = formatPuzzleFile(contentsOfModel(app()));
        return QByteArray(text.data(), qsizetype(text.size())) + model().puzzleFilePath.c_str() +
               "\nmodified " + QByteArray::number(model().modified) + " save button " +
               QByteArray::number(form1().SalvaPuzzle1->isEnabled());
    }
    Recovery& recovery() { return *form1().recovery; }
    bool recoveryFileExists() { return QFileInfo::exists(recovery().filePath()); }
};

TEST_F(RecoveryTest, AnUnsavedPuzzleComesBackAfterACrashAsItWas) {
    startShown();
    const QString path = writePuzzle();
    const auto contentsOf = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray saved = contentsOf();
    openAndPlay(path);
    recovery().autosave();
    ASSERT_TRUE(recoveryFileExists());
    EXPECT_EQ(model().modified, 1);
    EXPECT_EQ(contentsOf(), saved); // the user's own file is not touched
    const QByteArray before = state();

    program.reset(); // the program dies: no close, no question
    dialogs.expectMessage("Tasselio", restoreQuestion, MessageIcon::Question, MessageButtons::YesNo,
                          Answer::Yes);
    startShown();
    dialogs.verifyDone();
    EXPECT_EQ(state().toStdString(), before.toStdString());
    EXPECT_FALSE(app().form13->isVisible());
    EXPECT_TRUE(recoveryFileExists()); // still unsaved

    // The next save goes where the puzzle's file was, and the recovery goes.
    form1().ToolButton11->click();
    EXPECT_FALSE(recoveryFileExists());
    EXPECT_EQ(model().modified, 0);
    EXPECT_EQ(contentsOf().toStdString(), formatPuzzleFile(contentsOfModel(app())));
}

TEST_F(RecoveryTest, AnsweringNoLetsTheRecoveredPuzzleGoAndTheQuickStartCome) {
    startShown();
    openAndPlay(writePuzzle());
    recovery().autosave();
    program.reset();
    dialogs.expectMessage("Tasselio", restoreQuestion, MessageIcon::Question, MessageButtons::YesNo,
                          Answer::No);
    startShown();
    dialogs.verifyDone();
    EXPECT_EQ(model().pictureLoaded, 0);
    EXPECT_FALSE(recoveryFileExists());
    EXPECT_TRUE(app().form13->isVisible());
    program.reset();
    startShown(); // no second question
}

TEST_F(RecoveryTest, ADamagedRecoveryFileIsSaidAndGoes) {
    start();
    const QString path = recovery().filePath();
    program.reset();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Tasselio recupero\r\n1\r\n");
    file.close();
    dialogs.expectMessage("Tasselio", restoreQuestion, MessageIcon::Question,
                          MessageButtons::YesNo, Answer::Yes);
    dialogs.expectMessage("Tasselio",
                          QString::fromUtf8("Non è stato possibile portare a termine il "
                                            "caricamento del puzzle!\nIl file di recupero è "
                                            "danneggiato."),
                          MessageIcon::Information, MessageButtons::Ok);
    startShown();
    dialogs.verifyDone();
    EXPECT_EQ(model().pictureLoaded, 0);
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Only unsaved changes are written, never over the puzzle's own file; a
// save, a discard and a normal end each leave nothing to recover.
TEST_F(RecoveryTest, TheRecoveryFileLivesOnlyWhileChangesAreUnsaved) {
    startShown();
    const QString path = writePuzzle();
    openAndPlay(path);
    form1().ToolButton11->click(); // saved
    recovery().autosave();
    EXPECT_FALSE(recoveryFileExists());

    const auto playAndAutosave = [&] {
        app().form5->ToolButton13Click(); // a new container: a change
        ASSERT_EQ(model().modified, 1);
        recovery().autosave();
        ASSERT_TRUE(recoveryFileExists());
    };
    playAndAutosave();
    form1().ToolButton11->click();
    EXPECT_FALSE(recoveryFileExists());

    playAndAutosave();
    dialogs.expectMessage("Tasselio", "Salvare il Puzzle prima di chiudere?", MessageIcon::Warning,
                          MessageButtons::YesNoCancel, Answer::No);
    dialogs.expectOpenFile(std::nullopt, openDialog);
    form1().openPuzzle(); // discarded
    dialogs.verifyDone();
    EXPECT_FALSE(recoveryFileExists());

    openAndPlay(path);
    playAndAutosave();
    dialogs.expectMessage("Tasselio", "Salvare il Puzzle prima di chiudere?", MessageIcon::Warning,
                          MessageButtons::YesNo, Answer::No);
    form1().close();
    dialogs.verifyDone();
    EXPECT_FALSE(recoveryFileExists());
}

TEST_F(RecoveryTest, TheRecoveryFileIsNeverThePuzzlesOwnFile) {
    startShown();
    openAndPlay(writePuzzle());
    const QString own = recovery().filePath();
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mio");
    file.close();
    model().puzzleFilePath = own.toStdString();
    recovery().autosave();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "mio");
}

TEST_F(RecoveryTest, TwoRunningProgramsKeepApartRecoveryFiles) {
    startShown();
    Recovery other(app(), nullptr);
    EXPECT_FALSE(other.filePath().isEmpty());
    EXPECT_NE(other.filePath(), recovery().filePath());
}

// The process the next test kills: it plays, lets the real autosave timer
// write, and waits for its end. Skipped when run on its own.
TEST_F(RecoveryTest, PlaysUntilKilled) {
    const QByteArray folder = qgetenv(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "only as the process the kill test starts";
    QDir::setCurrent(QString::fromLocal8Bit(folder));
    qputenv("XDG_DATA_HOME", folder);
    startShown();
    openAndPlay(writePuzzle());
    QFile expected("atteso.txt");
    ASSERT_TRUE(expected.open(QIODevice::WriteOnly));
    expected.write(state());
    expected.close();
    QTest::qWait(120 * 1000);
    FAIL() << "not killed";
}

TEST_F(RecoveryTest, AProgramKilledDuringPlayIsRecoveredByTheNextStart) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(childVariable, workDir.path());
    environment.insert("TASSELIO_AUTOSAVE_SECONDS", "1");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=RecoveryTest.PlaysUntilKilled"});
    ASSERT_TRUE(child.waitForStarted());
    // The recovery folder of the same program in the same data folder.
    const QString recoveryFile =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/recupero-0.pzl";
    QDeadlineTimer deadline(60 * 1000);
    while (!QFileInfo::exists(recoveryFile) && !deadline.hasExpired() &&
           child.state() == QProcess::Running)
        child.waitForFinished(50);
    ASSERT_TRUE(QFileInfo::exists(recoveryFile)) << child.readAll().toStdString();
    ::kill(pid_t(child.processId()), SIGKILL);
    ASSERT_TRUE(child.waitForFinished());
    EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);

    QFile expected(workDir.filePath("atteso.txt"));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    dialogs.expectMessage("Tasselio", restoreQuestion, MessageIcon::Question, MessageButtons::YesNo,
                          Answer::Yes);
    startShown();
    dialogs.verifyDone();
    EXPECT_EQ(state().toStdString(), expected.readAll().toStdString());
}

} // namespace
} // namespace tasselio
