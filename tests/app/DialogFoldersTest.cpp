// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Where the file dialogs start: the puzzle dialogs in the folder of the
// puzzle open, else of the last one saved or opened, in this run or an
// earlier one, else in Documents; the wizard's picture dialog in the folder
// of the last picture chosen, else in Pictures; the home folder where that
// folder is not there. Never the working folder for its own sake.
#include "ProgramFixture.h"

#include "ModalDriver.h"
#include "create/TAutocomposizione.h"
#include "io/RecentFolders.h"
#include "platform/raster/BmpWriter.h"
#include "support/SmallPuzzleFile.h"

#include <QDir>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace tasselio {
namespace {

class DialogFoldersTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        // The working folder is elsewhere, so that nothing starts there by chance.
        ASSERT_TRUE(QDir().mkpath(workDir.filePath("lavoro")));
        QDir::setCurrent(workDir.filePath("lavoro"));
        startShown();
    }
    QString folder(const char* name) {
        const QString path = workDir.filePath(name);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    void restart() {
        program.reset();
        startShown();
    }
    void restartWithout(const QString& gone) {
        QDir(gone).removeRecursively();
        restart();
    }

    // The folders the open and the save-as dialogs start in, both cancelled.
    QString openFolder() {
        dialogs.expectOpenFile(std::nullopt);
        form1().openPuzzle();
        return shownFolder();
    }
    QString saveFolder() {
        dialogs.expectSaveFile(std::nullopt);
        form1().savePuzzleAs();
        return shownFolder();
    }
    // The folder the wizard's picture dialog starts in; the picture chosen,
    // if any, is opened and the wizard cancelled.
    QString pictureFolder(const std::optional<QString>& chosen = std::nullopt) {
        whenModal<TAutocomposizione>([this, chosen](TAutocomposizione& wizard) {
            dialogs.expectOpenFile(chosen);
            QTest::mouseClick(wizard.Apri, Qt::LeftButton);
            QTest::mouseClick(wizard.Annulla, Qt::LeftButton);
        });
        form1().newPuzzle();
        return shownFolder();
    }
    QString shownFolder() {
        dialogs.verifyDone();
        return dialogs.lastFileRequest() ? dialogs.lastFileRequest()->directory : "none";
    }

    // Its picture stays in the working folder, where the file's relative
    // name for it points.
    void openPuzzleIn(const QString& where) {
        const QString path = where + "/piccolo.pzl";
        QFile::remove(path);
        ASSERT_TRUE(QFile::rename(test::copySmallPuzzleFile(QDir::currentPath()), path));
        dialogs.expectOpenFile(path);
        form1().openPuzzle();
        dialogs.verifyDone();
        ASSERT_EQ(model().pictureLoaded, 1);
    }
    void saveAsIn(const QString& where) {
        dialogs.expectSaveFile(where + "/salvato.pzl");
        form1().savePuzzleAs();
        dialogs.verifyDone();
        ASSERT_TRUE(QFileInfo::exists(where + "/salvato.pzl"));
    }
    QString writePicture(const QString& where) {
        const QString path = where + "/quadro.bmp";
        EXPECT_TRUE(writeBmpFile(QFile::encodeName(path).toStdString(),
                                 Bitmap(300, 200, PixelFormat::Bits24)));
        return path;
    }

    // What a step does, and the folder the dialogs start in after it.
    struct Step {
        const char* what;
        std::function<void()> act;
        QString expected;
    };
    // Each step acts, then both puzzle dialogs must start in its folder.
    void expectPuzzleDialogsThrough(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            EXPECT_EQ(openFolder(), step.expected);
            EXPECT_EQ(saveFolder(), step.expected);
        }
    }
};

TEST_F(DialogFoldersTest, ThePuzzleDialogsStartWhereTheLastPuzzleWas) {
    const QString home = workDir.path();
    const QString documents = workDir.filePath("Documents");
    const QString games = folder("partite");
    const QString others = folder("altre partite");
    expectPuzzleDialogsThrough({
        {"no puzzle ever, no Documents folder", [] {}, home},
        {"no puzzle ever", [&] { folder("Documents"); }, documents},
        {"a puzzle open", [&] { openPuzzleIn(games); }, games},
        {"saved as into another folder", [&] { saveAsIn(others); }, others},
        {"after a restart", [&] { restart(); }, others},
        {"the remembered folder gone", [&] { restartWithout(others); }, documents},
        {"opened after the restart", [&] { openPuzzleIn(games); }, games},
    });
}

// A puzzle opened and then let go leaves its folder to the dialogs of this
// run and of the next.
TEST_F(DialogFoldersTest, ThePuzzleLetGoStillGivesItsFolder) {
    const QString games = folder("partite");
    openPuzzleIn(games);
    form1().discardPuzzle();
    EXPECT_EQ(openFolder(), games);
    restart();
    EXPECT_EQ(openFolder(), games);
}

TEST_F(DialogFoldersTest, ThePictureDialogStartsWhereTheLastPictureWasChosen) {
    const QString home = workDir.path();
    const QString pictures = workDir.filePath("Pictures");
    const QString photos = folder("foto");
    const QString puzzles = folder("partite");
    const std::vector<Step> steps = {
        {"no picture ever, no Pictures folder", [] {}, home},
        {"no picture ever", [&] { folder("Pictures"); }, pictures},
        {"a puzzle open elsewhere", [&] { openPuzzleIn(puzzles); }, pictures},
        {"a picture chosen", [&] { pictureFolder(writePicture(photos)); }, photos},
        {"after a restart", [&] { restart(); }, photos},
        {"the remembered folder gone", [&] { restartWithout(photos); }, pictures},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(pictureFolder(), step.expected);
    }
}

// The folders are kept in a small file of their own beside the per-user
// Tasselio.ini; whatever else stands in its place is passed over, and
// nothing waits on it.
TEST_F(DialogFoldersTest, ARecentFoldersFileThatIsNoFileIsPassedOver) {
    const QString games = folder("partite");
    openPuzzleIn(games);
    EXPECT_EQ(QFileInfo(recentFoldersFilePath()).path(),
              QFileInfo(configHome.configurationFile()).path());
    ASSERT_TRUE(QFileInfo(recentFoldersFilePath()).isFile());
    ASSERT_TRUE(QFile::remove(recentFoldersFilePath()));
    ASSERT_TRUE(QDir().mkdir(recentFoldersFilePath()));
    restart();
    EXPECT_EQ(openFolder(), workDir.path());
    openPuzzleIn(games); // nothing is written into it
    EXPECT_TRUE(QFileInfo(recentFoldersFilePath()).isDir());
}

} // namespace
} // namespace tasselio
