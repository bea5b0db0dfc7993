// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The option commands: the tables' background colour, the look of selected
// pieces, sounds, printer set-up and help.
#include "ModalDriver.h"
#include "ProgramFixture.h"

#include "create/TAutocomposizione.h"
#include "platform/raster/BmpWriter.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"

#include <QAction>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace tasselio {
namespace {

// Triggers the main window's option actions and compares the model's option fields with the menus'
// check marks and enabled states. The program is started with its windows created but not shown,
// so a test that needs the start-up activation calls it directly. Answers for colour, file and
// printer dialogs are queued in the scripted dialogs before the action that opens them. What was
// answered is then looked for in the model, the tables' palettes or the pieces' saved backgrounds.
constexpr Colour chosen = rgb(0x40, 0x80, 0x20);

class OptionsTest : public ProgramFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first: it makes the temporary folder current before the program is
        // created.
        ProgramFixture::SetUp();
        start();
    }
    // A piece on each table with a saved background.
    void layPieces() {
        for (auto [table, piece] : {std::pair<TableWindow*, PieceIndex>{app().form2, 3},
                                    std::pair<TableWindow*, PieceIndex>{app().form3, 7}}) {
            // The list and its count are separate fields, so both are set by hand and must agree.
            listAppend(table->tablePieces, piece);
            table->tablePieceCount = 1;
            model().pieces[piece].backgroundCache = std::make_unique<Bitmap>(90, 90);
            model().pieces[piece].cacheComplete = 1;
        }
    }
};

TEST_F(OptionsTest, ChosenBackgroundColourGoesToBothTablesAndDropsTheSavedBackgrounds) {
    layPieces();
    // The first argument is the answer, the second the colour the dialog must start on.
    dialogs.expectColour(chosen, clWhite);
    form1().Scheglicoloresfondo->trigger();
    EXPECT_EQ(model().tableColour, chosen);
    for (TableWindow* table :
         {static_cast<TableWindow*>(app().form2), static_cast<TableWindow*>(app().form3)})
        EXPECT_EQ(table->palette().color(QPalette::Window), QColor(0x40, 0x80, 0x20));
    // Piece 3 lies on the main table and 7 on the other, so both tables' pieces must lose the
    // bitmap and its complete flag.
    for (PieceIndex piece : {3, 7}) {
        EXPECT_EQ(model().pieces[piece].backgroundCache, nullptr);
        EXPECT_EQ(model().pieces[piece].cacheComplete, 0);
    }
    EXPECT_EQ(model().modified, 0);

    dialogs.expectColour(std::nullopt, chosen); // the next dialog starts on the colour
    form1().Scheglicoloresfondo->trigger();
}

TEST_F(OptionsTest, CancelledBackgroundColourChangesNothing) {
    layPieces();
    // An empty answer stands for Cancel; the bitmap and its flag must then survive along with the
    // colour.
    dialogs.expectColour(std::nullopt);
    form1().Scheglicoloresfondo->trigger();
    EXPECT_EQ(model().tableColour, clWhite);
    EXPECT_EQ(app().form2->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_NE(model().pieces[3].backgroundCache, nullptr);
    EXPECT_EQ(model().pieces[3].cacheComplete, 1);
}

TEST_F(OptionsTest, InvertedColoursFollowTheCheckMark) {
    // Both options start on, so the first trigger switches off and the second restores the start.
    ASSERT_TRUE(form1().Coloriinvertiti1->isChecked());
    form1().Coloriinvertiti1->trigger();
    EXPECT_FALSE(form1().Coloriinvertiti1->isChecked());
    EXPECT_EQ(model().invertedColours, 0);
    form1().Coloriinvertiti1->trigger();
    EXPECT_TRUE(form1().Coloriinvertiti1->isChecked());
    EXPECT_EQ(model().invertedColours, 1);
}

struct SavedLookCase {
    int invertedColours;
    int screening;
};

// A puzzle file carries the look of selected pieces, a new puzzle starts with
// both options on: the menus show what is in force, whatever was chosen there
// before.
TEST_F(OptionsTest, MenusShowTheOptionsOfAnOpenedOrANewPuzzle) {
    // Each case differs from the state before it, beginning with both options on: 1 1 to 0 0, then
    // 1 0, 0 1, 1 1 and 0 0. A menu left as it was would therefore show.
    const SavedLookCase cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 0}};
    Bitmap picture(80, 72, PixelFormat::Bits24);
    ASSERT_TRUE(writeBmpFile(workDir.filePath("quadro.bmp").toStdString(), picture));
    QFile fixture(TASSELIO_TEST_DATA "/piccolo.pzl");
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = fixture.readAll().split('\n');
    form1().FormActivate();    // sounds on, with their mark
    form1().Suoni1->trigger(); // sounds off: no puzzle turns them on again
    // Compares menus with the model, not with fixed values, so it serves opened and new puzzles
    // alike; only sounds must be off throughout.
    const auto expectMenusAsModel = [this] {
        EXPECT_EQ(form1().Coloriinvertiti1->isChecked(), model().invertedColours == 1);
        EXPECT_EQ(form1().Retinatura1->isChecked(), model().screening == 1);
        EXPECT_EQ(form1().Coloreretinatura1->isEnabled(), model().screening == 1);
        EXPECT_EQ(form1().Suoni1->isChecked(), model().soundsOn == 1);
        EXPECT_EQ(model().soundsOn, 0);
    };
    for (const SavedLookCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.invertedColours << " " << c.screening);
        // The file's third line holds the look: case {1, 0} writes "1 0 255 65280 125 2", and its
        // first two numbers must come back in the model.
        lines[2] = QByteArray::number(c.invertedColours) + ' ' + QByteArray::number(c.screening) +
                   " 255 65280 125 2";
        const QString path = workDir.filePath("aspetto.pzl");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
        // Closing flushes the buffered text before the program reads the file.
        file.close();
        dialogs.expectOpenFile(path); // an opened puzzle has nothing to save
        form1().ApriPuzzle2->trigger();
        dialogs.verifyDone();
        ASSERT_EQ(model().pictureLoaded, 1);
        EXPECT_EQ(model().invertedColours, c.invertedColours);
        EXPECT_EQ(model().screening, c.screening);
        expectMenusAsModel();
    }

    // Set up before the trigger, because the wizard's modal loop holds up the test until it
    // closes.
    whenModal<TAutocomposizione>([this](TAutocomposizione& wizard) {
        dialogs.expectOpenFile(workDir.filePath("quadro.bmp"));
        QTest::mouseClick(wizard.Apri, Qt::LeftButton); // 2 x 2 pieces of the last size
        QTest::mouseClick(wizard.Ok, Qt::LeftButton);
    });
    form1().ApriPuzzle1->trigger();
    dialogs.verifyDone();
    ASSERT_EQ(model().pictureLoaded, 1);
    // The last file left both options at 0, so these ones come from the new puzzle.
    EXPECT_EQ(model().invertedColours, 1);
    EXPECT_EQ(model().screening, 1);
    expectMenusAsModel();
}

TEST_F(OptionsTest, ScreeningEnablesItsColourOnlyWhileSet) {
    form1().Retinatura1->trigger();
    EXPECT_FALSE(form1().Retinatura1->isChecked());
    EXPECT_EQ(model().screening, 0);
    EXPECT_FALSE(form1().Coloreretinatura1->isEnabled());
    form1().Retinatura1->trigger();
    EXPECT_EQ(model().screening, 1);
    EXPECT_TRUE(form1().Coloreretinatura1->isEnabled());
}

TEST_F(OptionsTest, ScreeningColourIsKeptOnlyWhenConfirmed) {
    dialogs.expectColour(std::nullopt, clWhite);
    form1().Coloreretinatura1->trigger();
    EXPECT_EQ(model().screeningColour, clWhite);
    // Still starts on white, as the cancelled dialog changed nothing.
    dialogs.expectColour(chosen, clWhite);
    form1().Coloreretinatura1->trigger();
    EXPECT_EQ(model().screeningColour, chosen);
    EXPECT_EQ(model().tableColour, clWhite);
}

TEST_F(OptionsTest, SoundsFollowTheCheckMark) {
    // Switches sounds on, so that the first trigger below turns them off.
    form1().FormActivate();
    ASSERT_TRUE(form1().Suoni1->isChecked());
    form1().Suoni1->trigger();
    EXPECT_EQ(model().soundsOn, 0);
    form1().Suoni1->trigger();
    EXPECT_EQ(model().soundsOn, 1);
}

TEST_F(OptionsTest, PrinterSetupRunsThePrinterDialog) {
    dialogs.expectPrinterSetup();
    form1().Inpostastampante1->trigger();
}

TEST_F(OptionsTest, HelpCommandsOpenTheContents) {
    form1().Guidainlinea1->trigger();
    form1().ToolButton15->click();
    // One opening from the menu item and one from the tool button, neither asking for a particular
    // topic.
    EXPECT_EQ(help.contentsShown, 2);
    EXPECT_TRUE(help.topics.empty());
}

} // namespace
} // namespace tasselio
