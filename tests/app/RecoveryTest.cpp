// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Autosave and recovery: the recovery file is written only while there are
// unsaved changes, a few seconds after the last one and never while a move
// is under way, and goes with a save, a discard or a normal end; after a
// crash, simulated or a real kill of another process, the next start offers
// the puzzle back exactly as it was, with its file and its unsaved state,
// and a recovery that cannot be restored is offered only once.
#include "ProgramFixture.h"

#include "app/PlayerAction.h"
#include "app/PuzzleFileCommands.h"
#include "app/Recovery.h"
#include "containers/TForm5.h"
#include "io/AtomicSave.h"
#include "io/PuzzleFile.h"
#include "platform/raster/BmpWriter.h"
#include "support/PictureFiles.h"
#include "support/SmallPuzzleFile.h"
#include "tables/TForm2.h"
#include "ui/TForm13.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLockFile>
#include <QMouseEvent>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <climits>

#include <csignal>

#include <sys/types.h>

namespace tasselio {
namespace {

const QString restoreQuestion = QString::fromUtf8(
    "L'ultima volta Tasselio non è stato chiuso normalmente e un puzzle non salvato è stato "
    "conservato.\nRipristinarlo?");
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
        {
            const PlayerAction move(app()); // as a double-click on the table holds it
            manager.DealShownPiece(*app().form2, 300, 200);
        }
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
    QByteArray recoveryFile() {
        QFile file(recovery().filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The recovery a crashed run would leave in this program's slot, with
    // the given puzzle text; the program is gone afterwards.
    QString leaveRecovery(const QByteArray& puzzleText) {
        start();
        const QString path = recovery().filePath();
        program.reset();
        EXPECT_TRUE(test::writeBytesFile(path, recoveryText(puzzleText)));
        return path;
    }
    // A modified puzzle whose own file is piccolo.pzl in the working folder.
    static QByteArray recoveryText(const QByteArray& puzzleText) {
        return "Tasselio recupero\r\n1\r\n" +
               QUrl::toPercentEncoding(QDir::current().filePath("piccolo.pzl")) + "\r\n" +
               puzzleText;
    }
    // Where earlier versions kept their recovery files: the per-user data folder.
    static QString oldFolder() {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    // What a crashed run of an earlier version left in its slot there.
    static QString leaveOldRecovery(const QByteArray& puzzleText, int slot = 0) {
        EXPECT_TRUE(QDir().mkpath(oldFolder()));
        const QString path = oldFolder() + QString("/recupero-%1.pzl").arg(slot);
        EXPECT_TRUE(test::writeBytesFile(path, recoveryText(puzzleText)));
        return path;
    }
    void expectKeptAside(const QString& aside) {
        dialogs.expectMessage(
            "Tasselio",
            QString::fromUtf8("Il puzzle non ripristinato è stato conservato nel file %1.")
                .arg(aside),
            MessageIcon::Information, MessageButtons::Ok);
    }
    void expectRestoreQuestion(Answer answer) {
        dialogs.expectMessage("Tasselio", restoreQuestion, MessageIcon::Question,
                              MessageButtons::YesNo, answer);
    }
};

QByteArray fixtureText() {
    QFile file(TASSELIO_TEST_DATA "/piccolo.pzl");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The small puzzle, damaged so that reading it fails.
QByteArray damagedText() {
    QByteArray damaged = fixtureText();
    damaged.replace("2 4 0 5 -2 0 3", "7 4 0 5 -2 0 3");
    return damaged;
}

QString readFailureOf(const QByteArray& text) {
    return readPuzzleBytes(std::string_view(text.constData(), std::size_t(text.size()))).reason;
}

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
    dialogs.expectMessage("Tasselio", restoreQuestion, MessageIcon::Question, MessageButtons::YesNo,
                          Answer::Yes);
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
    for (const std::optional<QString>& chosen : {std::optional<QString>(), std::optional(path)}) {
        dialogs.expectMessage("Tasselio", "Salvare il Puzzle prima di chiudere?",
                              MessageIcon::Warning, MessageButtons::YesNoCancel, Answer::No);
        dialogs.expectOpenFile(chosen, openDialog);
        form1().openPuzzle();
        dialogs.verifyDone();
        // Kept while no other file is open; discarded once one is.
        EXPECT_EQ(recoveryFileExists(), !chosen);
    }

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

// A recovery whose puzzle cannot be restored is said once, kept as a puzzle
// file of its own that the message names, and not offered again.
TEST_F(RecoveryTest, ARecoveryThatCannotBeRestoredIsOfferedOnlyOnce) {
    const QByteArray damaged = damagedText();
    const QString damagedReason = readFailureOf(damaged);
    ASSERT_FALSE(damagedReason.isEmpty());
    const struct {
        const char* what;
        QByteArray puzzleText;
        QString failure;
        MessageIcon icon = MessageIcon::Information;
        MessageButtons buttons = MessageButtons::Ok;
        Answer answer = Answer::Ok;
    } cases[] = {
        {"damaged puzzle", damaged,
         QString::fromUtf8("Non è stato possibile portare a termine il caricamento del puzzle!\n") +
             damagedReason},
        {"picture missing, not looked for", fixtureText(),
         QString::fromUtf8("Non è possibile caricare l'immagine: quadro.bmp!\n"
                           "Cercare l'immagine in un'altra posizione?"),
         MessageIcon::Question, MessageButtons::YesNo, Answer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = leaveRecovery(c.puzzleText);
        const QString aside = QFileInfo(path).dir().filePath("recupero-0-non-ripristinato.pzl");
        QFile::remove(aside);
        expectRestoreQuestion(Answer::Yes);
        dialogs.expectMessage("Tasselio", c.failure, c.icon, c.buttons, c.answer);
        expectKeptAside(aside);
        startShown();
        dialogs.verifyDone();
        EXPECT_EQ(model().pictureLoaded, 0);
        EXPECT_FALSE(QFileInfo::exists(path));
        QFile kept(aside);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.puzzleText);

        program.reset();
        startShown(); // no question this time
        dialogs.verifyDone();
        EXPECT_TRUE(app().form13->isVisible());
        program.reset();
    }
}

// A few quiet seconds after a change it is safe, with the regular autosave
// minutes away.
TEST_F(RecoveryTest, AChangeIsWrittenWithinSecondsOfIt) {
    startShown();
    ASSERT_GE(recovery().timer.interval(), 60 * 1000);
    QElapsedTimer clock;
    openAndPlay(writePuzzle());
    clock.start();
    EXPECT_FALSE(recoveryFileExists());
    EXPECT_TRUE(QTest::qWaitFor([&] { return recoveryFileExists(); }, 20 * 1000));
    EXPECT_GE(clock.elapsed(), (autosaveAfterChangeSeconds - 1) * 1000);
    const QByteArray written = recoveryFile();
    EXPECT_TRUE(
        written.endsWith(QByteArray::fromStdString(formatPuzzleFile(contentsOfModel(app())))));
}

// Nothing is written while a piece is held, whichever timer comes; the
// drop is written shortly after.
TEST_F(RecoveryTest, NoAutosaveRunsWhileAPieceIsHeld) {
    startShown();
    for (QTimer* each : {&recovery().timer, &recovery().afterChange, &recovery().retry})
        each->setInterval(20);
    openAndPlay(writePuzzle());
    ASSERT_TRUE(QTest::qWaitFor([&] { return recoveryFileExists(); }, 5000));
    const QByteArray beforeDrag = recoveryFile();

    TForm2& table = *app().form2;
    const PieceRecord& held = model().pieces[table.tablePieces.values.back()];
    const QPoint grip(held.x + 3 * model().sizeUnit, held.y + 3 * model().sizeUnit);
    QTest::mousePress(table.viewport(), Qt::LeftButton, {}, grip);
    const QPoint drop = grip + QPoint(40, 30);
    QMouseEvent move(QEvent::MouseMove, QPointF(drop), QPointF(table.viewport()->mapToGlobal(drop)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table.viewport(), &move);
    QTest::qWait(300);
    const QByteArray whileHeld =
        QByteArray::fromStdString(formatPuzzleFile(contentsOfModel(app())));
    ASSERT_FALSE(beforeDrag.endsWith(whileHeld)); // the piece has moved
    EXPECT_EQ(recoveryFile(), beforeDrag);

    QTest::mouseRelease(table.viewport(), Qt::LeftButton, {}, drop);
    EXPECT_TRUE(QTest::qWaitFor([&] { return recoveryFile() != beforeDrag; }, 5000));
    EXPECT_TRUE(recoveryFile().endsWith(
        QByteArray::fromStdString(formatPuzzleFile(contentsOfModel(app())))));
}

// What killed saves left beside the recovery files and beside the puzzle a
// recovery names goes at the next start; the user's own files stay.
TEST_F(RecoveryTest, TheNextStartClearsWhatKilledSavesLeft) {
    const QString recoveryPath = leaveRecovery(fixtureText());
    const QDir folder = QFileInfo(recoveryPath).dir();
    const QStringList leftovers = {folder.filePath(temporaryNameFor("recupero-0.pzl")),
                                   folder.filePath(temporaryNameFor("recupero-5.pzl")),
                                   QDir::current().filePath(temporaryNameFor("piccolo.pzl"))};
    const QString own = QDir::current().filePath("piccolo.pzl.backup");
    for (const QString& file : leftovers + QStringList{own}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a metà");
    }
    start();
    for (const QString& file : leftovers)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_TRUE(QFileInfo::exists(own));
    EXPECT_TRUE(recoveryFileExists());
}

// A recovery an earlier version left in the old data folder is offered at
// the next start, once, and from then on lives in the state folder as any
// other: kept while unsaved, set aside when it cannot be restored, gone
// when let go. The old folder goes with it.
TEST_F(RecoveryTest, ARecoveryInTheOldFolderIsOfferedOnceFromTheStateFolder) {
    const QByteArray damaged = damagedText();
    const QString damagedReason = readFailureOf(damaged);
    const QString slot = userHome.stateFolder() + "/recupero-0.pzl";
    const QString aside = userHome.stateFolder() + "/recupero-0-non-ripristinato.pzl";
    const struct {
        const char* what;
        QByteArray puzzleText;
        Answer answer;
        bool restored, kept, setAside;
    } cases[] = {
        {"restored", fixtureText(), Answer::Yes, true, true, false},
        {"let go", fixtureText(), Answer::No, false, false, false},
        {"cannot be restored", damaged, Answer::Yes, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writePuzzle(); // the picture the recovered puzzle needs
        leaveOldRecovery(c.puzzleText);
        expectRestoreQuestion(c.answer);
        if (c.setAside) {
            dialogs.expectMessage("Tasselio",
                                  QString::fromUtf8("Non è stato possibile portare a termine il "
                                                    "caricamento del puzzle!\n") +
                                      damagedReason,
                                  MessageIcon::Information, MessageButtons::Ok);
            expectKeptAside(aside);
        }
        startShown();
        dialogs.verifyDone();
        EXPECT_EQ(model().pictureLoaded, c.restored ? 1 : 0);
        EXPECT_EQ(recovery().filePath(), slot);
        EXPECT_EQ(QFileInfo::exists(slot), c.kept);
        EXPECT_EQ(QFileInfo::exists(aside), c.setAside);
        EXPECT_FALSE(QFileInfo::exists(oldFolder()));

        program.reset();
        if (c.kept)
            expectRestoreQuestion(Answer::No); // the same unsaved puzzle, from its new place
        startShown();
        dialogs.verifyDone();
        program.reset();
        QFile::remove(aside);
    }
}

// A lock file as a program that died while holding it leaves it.
void leaveDeadProgramsLock(const QString& path) {
    QByteArray text;
    {
        QLockFile lock(path);
        ASSERT_TRUE(lock.tryLock(0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        text = file.readAll();
    }
    // No process has the largest number a process could be given.
    text = QByteArray::number(INT_MAX - 1) + text.mid(text.indexOf('\n'));
    ASSERT_TRUE(test::writeBytesFile(path, text));
}

// Only the slots' own files leave the old folder, and only those of slots
// no running program holds; the folder goes once nothing else is there.
TEST_F(RecoveryTest, TheOldFolderLosesOnlyOurFilesAndGoesOnceEmpty) {
    leaveOldRecovery(fixtureText(), 1);
    leaveOldRecovery(fixtureText(), 2);
    QDir old(oldFolder());
    QLockFile running(old.filePath("recupero-2.lock")); // an earlier version still running
    ASSERT_TRUE(running.tryLock(0));
    leaveDeadProgramsLock(old.filePath("recupero-3.lock"));
    const QStringList setAside = {"recupero-0-non-ripristinato.pzl",
                                  "recupero-0-non-ripristinato-2.pzl"};
    const QStringList leftovers = {temporaryNameFor("recupero-4.pzl"),
                                   temporaryNameFor("recupero-0-non-ripristinato-3.pzl")};
    const QStringList users = {"appunti.txt", "recupero-1.pzl.backup", "recupero-9.pzl",
                               ".recupero-1.pzl.copia.salvataggio-in-corso"};
    for (const QString& name : setAside + leftovers + users)
        ASSERT_TRUE(test::writeBytesFile(old.filePath(name), name.toUtf8()));

    expectRestoreQuestion(Answer::No); // slot 1's, brought into this program's slot
    startShown();
    dialogs.verifyDone();
    const QDir state(userHome.stateFolder());
    for (const QString& name : setAside) {
        EXPECT_FALSE(old.exists(name)) << name.toStdString();
        QFile moved(state.filePath(name));
        EXPECT_TRUE(moved.open(QIODevice::ReadOnly) && moved.readAll() == name.toUtf8())
            << name.toStdString();
    }
    for (const QString& name : leftovers + QStringList{"recupero-1.pzl", "recupero-3.lock"})
        EXPECT_FALSE(old.exists(name)) << name.toStdString();
    for (const QString& name : users + QStringList{"recupero-2.pzl", "recupero-2.lock"})
        EXPECT_TRUE(old.exists(name)) << name.toStdString();

    program.reset();
    for (const QString& name : users)
        ASSERT_TRUE(old.remove(name));
    running.unlock();
    expectRestoreQuestion(Answer::No); // slot 2's, now that its program has ended
    startShown();
    dialogs.verifyDone();
    EXPECT_FALSE(QFileInfo::exists(oldFolder()));
}

// The state folder is $XDG_STATE_HOME/tasselio, or ~/.local/state/tasselio
// when that is unset, empty or relative; the folders made for it are the
// user's alone.
TEST_F(RecoveryTest, RecoveryFilesLiveInTheStateFolder) {
    const QString home = workDir.path();
    const struct {
        const char* what;
        std::optional<QByteArray> stateHome;
        QString folder;
    } cases[] = {
        {"set", (home + "/altrove/stato").toLocal8Bit(), home + "/altrove/stato/tasselio"},
        {"unset", std::nullopt, home + "/.local/state/tasselio"},
        {"empty", "", home + "/.local/state/tasselio"},
        {"relative", "stato", home + "/.local/state/tasselio"},
    };
    const QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const EnvironmentVariable stateHome("XDG_STATE_HOME", c.stateHome);
        start();
        EXPECT_EQ(recovery().filePath(), c.folder + "/recupero-0.pzl");
        for (QString made = c.folder; made != home; made = QFileInfo(made).path())
            EXPECT_EQ(QFileInfo(made).permissions() & othersMay, 0) << made.toStdString();
        program.reset();
    }
    EXPECT_FALSE(QFileInfo::exists(home + "/stato"));
}

// The process the next test kills: it plays, lets the real autosave timer
// write, and waits for its end. Skipped when run on its own.
TEST_F(RecoveryTest, PlaysUntilKilled) {
    const QByteArray folder = qgetenv(childVariable);
    if (folder.isEmpty()) GTEST_SKIP() << "only as the process the kill test starts";
    QDir::setCurrent(QString::fromLocal8Bit(folder));
    const UserHome parentsHome(QString::fromLocal8Bit(folder));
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
    // The recovery file of the same program in the same state folder.
    const QString recoveryFile = userHome.stateFolder() + "/recupero-0.pzl";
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
