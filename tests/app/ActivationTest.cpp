// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The main window's activations: the first reads the configuration, places
// the tables and opens the command line's puzzle or the quick start; later
// ones change nothing.
#include "ProgramFixture.h"

#include "platform/raster/BmpWriter.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm13.h"
#include "ui/TForm8.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace tasselio {
namespace {

// Expected word for word in the first panel of form8 from the activation that accepts a puzzle
// file until Timer2Timer has run, when the panel is empty again.
constexpr const char* loadingPuzzle = "Tasselio sta caricando il puzzle selezionato!";

// Tests lay out the configuration and any puzzle first, then call start, then FormActivate. They
// call FormActivate and Timer2Timer directly, so none of them waits for a real window activation
// or for the timer to run out.
class ActivationTest : public ProgramFixture {
  protected:
    // Both tables share one rectangle, its top edge at y 40 and its last row at 540 (40 + 501 -
    // 1); only form2 shows at first. The caller runs placeMainWindowAndStrip before the
    // activation.
    void expectTablesPlaced() {
        EXPECT_EQ(app().form2->frameGeometry(), QRect(0, 40, 800, 501));
        EXPECT_EQ(app().form3->frameGeometry(), QRect(0, 40, 800, 501));
        EXPECT_TRUE(app().form2->isVisible());
        EXPECT_FALSE(app().form3->isVisible());
    }
    // Makes an empty file, enough to exist but not to load. It is created by its relative name and
    // returned by its path in workDir, so the two agree only while workDir is the current folder.
    QString existingFile(const char* name) {
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return workDir.filePath(name);
    }
    // Qt returns a null pointer when no override cursor is set, so the pointer is tested before
    // its shape.
    bool waitCursorShown() {
        return QApplication::overrideCursor() &&
               QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    }
};

TEST_F(ActivationTest, FirstActivationReadsTheConfigurationAndPlacesTheTables) {
    setConfigurationFile("0\n");
    start();
    placeMainWindowAndStrip();
    form1().FormActivate();
    EXPECT_EQ(program->state.activationCounter, 1);
    EXPECT_EQ(model().quickStartAtStart, 0);
    // The configuration written above holds only the 0 for the quick start; sounds are on without
    // being mentioned in it.
    EXPECT_EQ(model().soundsOn, 1);
    EXPECT_TRUE(form1().Suoni1->isChecked());
    expectTablesPlaced();
    EXPECT_FALSE(app().form13->isVisible());
}

// No configuration is written before start, so the activation itself has to create the per-user
// file. The 1 found in it goes with the quick start being open.
TEST_F(ActivationTest, WithoutAConfigurationFileThePerUserOneIsCreatedAndTheQuickStartOpens) {
    start();
    form1().FormActivate();
    QFile file(configHome.configurationFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed(), "1");
    EXPECT_FALSE(QFileInfo::exists(configurationFileName)) << "a stray file in the working folder";
    EXPECT_TRUE(app().form13->isVisible());
}

// Later activations leave alone what the user did since: the tables' layout,
// the sounds, the quick start closed by a new puzzle.
TEST_F(ActivationTest, OnlyTheFirstActivationStartsTheProgramUp) {
    setConfigurationFile("0\n");
    start();
    placeMainWindowAndStrip();
    form1().FormActivate();

    // The file now says 1 where the first activation read 0. If a later activation read it again,
    // quickStartAtStart or form13 would give it away.
    setConfigurationFile("1\n");
    form1().Disponiinverticale1->trigger();
    // Taken after the new layout is applied, so the loop compares with what the user chose and not
    // with the starting position. The layout also brings up form3, which the first activation
    // leaves hidden.
    const QRect mainTable = app().form2->frameGeometry();
    form1().Suoni1->trigger();
    for (int later = 0; later < 2; ++later) {
        form1().FormActivate();
        EXPECT_EQ(program->state.activationCounter, 1);
        EXPECT_EQ(model().quickStartAtStart, 0);
        EXPECT_FALSE(app().form13->isVisible());
        EXPECT_EQ(app().form2->frameGeometry(), mainTable);
        EXPECT_TRUE(app().form3->isVisible());
        EXPECT_EQ(model().soundsOn, 0);
        EXPECT_FALSE(form1().Suoni1->isChecked());
    }
}

TEST_F(ActivationTest, AQuickStartClosedDuringTheRunStaysClosedOnLaterActivations) {
    setConfigurationFile("1\n");
    start();
    form1().FormActivate();
    ASSERT_TRUE(app().form13->isVisible());
    QTest::keyClick(app().form13, Qt::Key_Escape);
    EXPECT_FALSE(app().form13->isVisible());
    form1().FormActivate();
    // The file said 1, yet the model's setting reads 0 by now, and the second activation leaves
    // form13 hidden.
    EXPECT_EQ(model().quickStartAtStart, 0);
    EXPECT_FALSE(app().form13->isVisible());
}

// The quick start greets a program started without a puzzle; it never
// comes over the puzzle the command line opened.
TEST_F(ActivationTest, AfterACommandLineLoadTheQuickStartNeverShows) {
    // The puzzle and the picture are both in the working folder before start, ready for the load
    // that Timer2Timer carries out.
    ASSERT_TRUE(QFile::copy(TASSELIO_TEST_DATA "/piccolo.pzl", "mio.pzl"));
    ASSERT_TRUE(writeBmpFile("quadro.bmp", Bitmap(80, 72, PixelFormat::Bits24)));
    setConfigurationFile("1\n");
    start({workDir.filePath("mio.pzl")});
    form1().FormActivate();
    EXPECT_FALSE(app().form13->isVisible());
    // Stands in for the timer running out. The load must succeed, or the activations below would
    // prove nothing about a quick start over an open puzzle.
    form1().Timer2Timer();
    ASSERT_EQ(model().pictureLoaded, 1);
    for (int later = 0; later < 2; ++later) {
        form1().FormActivate();
        EXPECT_FALSE(app().form13->isVisible());
    }
}

TEST_F(ActivationTest, AnExistingPuzzleFileStartsTheDeferredLoad) {
    const QString path = existingFile("mio.pzl");
    start({path});
    form1().FormActivate();
    // The activation only prepares the load: it marks the parameter as handled, starts the
    // one-second timer and shows the wait. The file's contents are not judged until Timer2Timer.
    EXPECT_EQ(program->state.commandLineHandled, 1);
    EXPECT_TRUE(form1().Timer2->isActive());
    EXPECT_EQ(form1().Timer2->interval(), 1000);
    EXPECT_TRUE(waitCursorShown());
    EXPECT_EQ(app().form8->panelText(0), loadingPuzzle);
    EXPECT_FALSE(app().form13->isVisible());

    // An empty file is no puzzle: the wait ends and the user is told why.
    dialogs.expectMessage(
        "Tasselio",
        QString::fromUtf8("Non è stato possibile portare a termine il caricamento del puzzle!\n"
                          "Il file è danneggiato: finisce prima della riga 1 (dimensioni del "
                          "puzzle)."),
        MessageIcon::Information, MessageButtons::Ok);
    // The message is queued before this call because the load fails inside it. With zero bytes in
    // the file not even the first line can be read, hence "riga 1" in the text.
    form1().Timer2Timer();
    EXPECT_FALSE(form1().Timer2->isActive());
    EXPECT_FALSE(waitCursorShown());
    EXPECT_EQ(app().form8->panelText(0), "");
    EXPECT_EQ(model().pictureLoaded, 0);
    EXPECT_FALSE(form1().Scatole1->isEnabled());
}

// The puzzle named on the command line opens as it was saved; nothing has
// changed since, so it is not marked modified.
TEST_F(ActivationTest, ThePuzzleNamedOnTheCommandLineIsLoadedUnmodified) {
    ASSERT_TRUE(QFile::copy(TASSELIO_TEST_DATA "/piccolo.pzl", "mio.pzl"));
    ASSERT_TRUE(writeBmpFile("quadro.bmp", Bitmap(80, 72, PixelFormat::Bits24)));
    start({workDir.filePath("mio.pzl")});
    form1().FormActivate();
    form1().Timer2Timer();
    EXPECT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(model().total, 4);
    EXPECT_EQ(model().modified, 0);
    EXPECT_EQ(model().puzzleFilePath, workDir.filePath("mio.pzl").toStdString());
    // Only two of the four pieces lie on the main table, so this count is not the total.
    EXPECT_EQ(app().form2->tablePieceCount, 2);
    EXPECT_FALSE(waitCursorShown());
    EXPECT_EQ(app().form8->panelText(0), "");
    EXPECT_EQ(app().form8->running, 1);
    EXPECT_TRUE(form1().Scatole1->isEnabled());
    EXPECT_TRUE(form1().Sel1->isEnabled());
    EXPECT_TRUE(form1().ToolButton21->isEnabled());
    // Commands that need a puzzle are enabled above, but these two stay disabled after an
    // unmodified load.
    EXPECT_FALSE(form1().SalvaPuzzle1->isEnabled());
    EXPECT_FALSE(form1().ToolButton11->isEnabled());
}

// What stands on the disk under the parameter's name. It decides what the test creates and which
// of the two messages it expects.
enum class Named { Nothing, File, Folder };

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct IgnoredParameterCase {
    const char* name;
    const char* parameter;
    Named names;
};

class IgnoredParameterTest : public ActivationTest,
                             public ::testing::WithParamInterface<IgnoredParameterCase> {};

// A parameter that is no puzzle file is looked at once: the player is told
// why, nothing is loaded, and the program starts as without one, with the
// quick start.
TEST_P(IgnoredParameterTest, IsReportedOnceWithoutLoading) {
    const IgnoredParameterCase& c = GetParam();
    // For Named::Nothing the bare name is passed on, and the message quotes it as given: "Il file
    // «manca.pzl» non esiste." The other kinds replace it with the full path of what they create.
    QString parameter = QString(c.parameter);
    if (c.names == Named::File) parameter = existingFile(c.parameter);
    if (c.names == Named::Folder) {
        ASSERT_TRUE(QDir(workDir.path()).mkdir(c.parameter));
        parameter = workDir.filePath(c.parameter);
    }
    setConfigurationFile("1\n");
    start({parameter});
    const QString why =
        c.names == Named::Nothing
            ? QString::fromUtf8("Il file «%1» non esiste.").arg(parameter)
            : QString::fromUtf8("«%1» non è un file di puzzle (.pzl).").arg(parameter);
    // Queued before the activation, since the message comes up during FormActivate itself and not
    // after the timer as for a damaged puzzle.
    dialogs.expectMessage("Tasselio", why, MessageIcon::Warning, MessageButtons::Ok);
    form1().FormActivate();
    dialogs.verifyDone();
    EXPECT_EQ(program->state.commandLineHandled, 1);
    EXPECT_FALSE(form1().Timer2->isActive());
    EXPECT_FALSE(waitCursorShown());
    EXPECT_EQ(app().form8->panelText(0), "");
    EXPECT_TRUE(app().form13->isVisible());

    // The parameter is already marked as handled, and no second message is queued for this
    // activation.
    form1().FormActivate();
    EXPECT_FALSE(form1().Timer2->isActive());
}

// MIO.PZL differs from an accepted name only in its capitals, and the folder only in not being a
// file. The name a.p has three characters, fewer than the four of ".pzl".
INSTANTIATE_TEST_SUITE_P(
    CommandLine, IgnoredParameterTest,
    ::testing::Values(IgnoredParameterCase{"CapitalExtension", "MIO.PZL", Named::File},
                      IgnoredParameterCase{"MissingFile", "manca.pzl", Named::Nothing},
                      IgnoredParameterCase{"FolderNamedLikeAPuzzle", "raccolta.pzl", Named::Folder},
                      IgnoredParameterCase{"ShorterThanAnExtension", "a.p", Named::File},
                      IgnoredParameterCase{"OtherExtension", "foto.bmp", Named::File}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActivationTest, WithoutParametersTheQuickStartFollowsTheConfiguration) {
    setConfigurationFile("0\n");
    start();
    form1().FormActivate();
    EXPECT_FALSE(app().form13->isVisible());
    // Stays 0 because there was no parameter to handle; a rejected parameter sets it to 1.
    EXPECT_EQ(program->state.commandLineHandled, 0);
}

TEST_F(ActivationTest, WindowActivationRunsTheActivationHandler) {
    start();
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers the event before it returns, so the counter can be checked at once.
    QApplication::sendEvent(&form1(), &activate);
    EXPECT_EQ(program->state.activationCounter, 1);
}

} // namespace
} // namespace tasselio
