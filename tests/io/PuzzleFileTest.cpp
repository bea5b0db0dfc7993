// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Saving and loading puzzle files in the running program: a hand-written
// file loads into every field and is written back byte for byte, a played
// puzzle survives the round trip, and every failure leaves no puzzle, loses
// nothing on disk and says why.
#include "app/ProgramFixture.h"

#include "app/PuzzleFileCommands.h"
#include "containers/TForm5.h"
#include "create/Generation.h"
#include "io/AtomicSave.h"
#include "io/PictureRefusalText.h"
#include "platform/BitmapView.h"
#include "platform/PictureReader.h"
#include "platform/raster/BmpReader.h"
#include "platform/raster/BmpWriter.h"
#include "platform/raster/Canvas.h"
#include "support/BitmapCompare.h"
#include "support/PictureFiles.h"
#include "tables/TForm2.h"
#include "tables/TForm3.h"
#include "ui/TForm13.h"
#include "ui/TForm14.h"
#include "ui/TForm8.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace tasselio {
namespace {

// The first line of the message for a load given up part-way. The tests append a line break and
// the reason, so a change to this wording shows up in each of them at once.
const QString loadFailed =
    QString::fromUtf8("Non è stato possibile portare a termine il caricamento del puzzle!");

// The factor 3 shares no divisor with 256, so the cast to one byte may wrap and still give a
// different value for every coordinate below 256. In a picture 150 wide, x = 149 gives 447, stored
// as 191, and no other column has that red value. A picture shifted by one pixel is therefore
// noticed.
Colour pictureColour(std::int32_t x, std::int32_t y) {
    return rgb(std::uint8_t(3 * x), std::uint8_t(3 * y), 100);
}

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Used where only the membership of a container matters: the order inside the list may differ
// after a reload. The values are copied, so the list in the program keeps its own order.
std::vector<std::int32_t> sorted(const IndexList& list) {
    std::vector<std::int32_t> values(list.values.begin(), list.values.end());
    std::sort(values.begin(), values.end());
    return values;
}

// Runs the whole program with its windows shown and scripts the dialogs it will raise. The helpers
// put a puzzle file and its picture side by side in the work folder, because the fixture names its
// picture just "quadro.bmp", without a folder. The tests then act through the forms or through
// writePuzzleFile, and look at the model, the windows and the bytes on disk.
class PuzzleFileTest : public ProgramFixture {
  protected:
    // The main table belongs to the running program, so startShown has to come before the resize.
    void SetUp() override {
        ProgramFixture::SetUp();
        startShown();
        mainTable().resize(400, 300); // smaller than the extents, so it scrolls
    }

    // The picture of the hand-written file, every pixel its own colour.
    void writePicture(const QString& path, std::int32_t width = 80, std::int32_t height = 72) {
        Bitmap picture(width, height, PixelFormat::Bits24);
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                picture.setPixel(x, y, pictureColour(x, y));
        // A fatal assertion in a helper leaves the helper alone; the calling test still runs on,
        // with the failure recorded.
        ASSERT_TRUE(writeBmpFile(path.toStdString(), picture));
    }
    // The source is the same fixture whatever the name; the argument chooses the name of the copy.
    // QFile::copy does not overwrite, so a second copy under the same name needs the first one
    // removed.
    QString copyFixture(const char* name = "piccolo.pzl") {
        const QString path = workDir.filePath(name);
        EXPECT_TRUE(QFile::copy(TASSELIO_TEST_DATA "/piccolo.pzl", path));
        // A copied file takes over the permissions of its source, which may be read-only. Without
        // this the tests that edit the copy or save over it could fail for the wrong reason.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }
    // The fixture beside its picture, its text changed by edit.
    template <typename Edit> QString editedFixture(Edit edit) {
        // The picture is written first so that a refusal in the test comes from the edited text
        // and not from a missing picture.
        writePicture(workDir.filePath("quadro.bmp"));
        const QString path = copyFixture();
        QByteArray text = contentsOf(path);
        edit(text);
        QFile file(path);
        // Opening with WriteOnly truncates, so an edit that shortens the text leaves no old tail
        // behind. The destructor of the QFile flushes and closes the file before the caller opens
        // it in the program.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path;
    }
    // The answer to the file dialog is queued before the command runs, because openPuzzle asks for
    // it while it is running. The closing verifyDone checks that the queued answer was used.
    void open(const QString& path) {
        dialogs.expectOpenFile(path, openDialog);
        form1().openPuzzle();
        dialogs.verifyDone();
    }
    // Opening path must end with this message.
    void openRefused(const QString& path, const QString& text, MessageIcon icon) {
        // The expectations are queued in the order the user meets them: first the file dialog,
        // then the message that ends the load.
        dialogs.expectOpenFile(path, openDialog);
        dialogs.expectMessage("Tasselio", text, icon, MessageButtons::Ok);
        form1().openPuzzle();
        dialogs.verifyDone();
    }
    // A failed load must look like a program without a puzzle in the model, the menus, the tables,
    // the containers and the clock alike. Qt returns a null override cursor only when its stack is
    // empty, so that check also proves that every wait cursor set during the load was taken down
    // again, on the failing path too.
    void expectNoPuzzleAndNoWait() {
        EXPECT_EQ(model().pictureLoaded, 0);
        EXPECT_EQ(model().total, 0);
        EXPECT_FALSE(model().pieceImage);
        EXPECT_FALSE(form1().Scatole1->isEnabled());
        EXPECT_FALSE(form1().Salvacome1->isEnabled());
        EXPECT_EQ(app().form2->tablePieceCount, 0);
        EXPECT_EQ(app().form5->containers[0].count, 0);
        EXPECT_EQ(app().form8->running, 0);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(app().form8->panelText(0), "");
    }

    TableWindow& mainTable() { return *app().form2; }
    TableWindow& supportTable() { return *app().form3; }
    TForm5& form5() { return *app().form5; }
    PieceRecord& piece(std::int32_t p) { return model().pieces[p]; }
};

TEST_F(PuzzleFileTest, AHandWrittenFileLoadsIntoEveryField) {
    const QString path = copyFixture();
    writePicture(workDir.filePath("quadro.bmp"));
    open(path);
    PuzzleModel& m = model();
    EXPECT_EQ(m.pictureLoaded, 1);
    EXPECT_EQ(m.total, 4);
    EXPECT_EQ(m.nx, 2);
    EXPECT_EQ(m.ny, 2);
    EXPECT_EQ(m.sizeUnit, 8);
    // With a size unit of 8 this is 6 x 8 = 48, also the width of the mask of a piece. The pieces
    // themselves lie 32 apart: the selection of 64 over 2 columns gives 32, as the positions 100
    // and 132 of the joined pair show.
    EXPECT_EQ(m.sizeUnit6, 48);
    EXPECT_EQ(m.pieceMask.width(), 48);
    EXPECT_EQ(mainTable().extentWidth, 1024);
    EXPECT_EQ(supportTable().extentHeight, 768);
    EXPECT_EQ(m.invertedColours, 0);
    EXPECT_EQ(m.screening, 1);
    // The settings stand on one line of the file, "0 1 255 65280 125 2": inverted colours,
    // screening, the two colours in decimal, the seconds played and the joined count. 255 is
    // 0x0000FF and 65280 is 0x00FF00.
    EXPECT_EQ(m.screeningColour, 0x0000FFu);
    EXPECT_EQ(m.tableColour, 0x00FF00u);
    EXPECT_EQ(m.elapsedBase, 125);
    EXPECT_EQ(m.joinedCount, 2);
    EXPECT_EQ(m.pictureOffsetX, -8);
    EXPECT_EQ(m.selectionHeight, 64);
    EXPECT_EQ(m.picturePath, "quadro.bmp");
    ASSERT_TRUE(m.puzzlePicture && m.pieceImage);
    EXPECT_EQ(m.puzzlePicture->width(), 64);
    // The picture is drawn at offset (-8, -4), so pixel (0, 0) of the puzzle is pixel (8, 4) of
    // the source, and the last one, (63, 63), is (71, 67). Checking both corners catches a wrong
    // offset as well as a wrong size.
    EXPECT_EQ(m.puzzlePicture->pixel(0, 0), pictureColour(8, 4));
    EXPECT_EQ(m.puzzlePicture->pixel(63, 63), pictureColour(71, 67));
    EXPECT_EQ(m.pieceImage->pixelFormat(), PixelFormat::Bits24);

    EXPECT_EQ(supportTable().tablePieces.values, std::vector<PieceIndex>{3});
    EXPECT_EQ(piece(3).place, placeSupportTable);
    // Sides that meet carry opposite numbers and outer sides carry 0. Here piece 3 has 2 on its
    // left, and piece 2, its neighbour, has -2 on its right.
    EXPECT_EQ(piece(3).edges, (std::array<std::int8_t, 4>{2, -7, 0, 0}));
    EXPECT_EQ(piece(3).rotation, 1);
    EXPECT_EQ(piece(3).x, 200);
    EXPECT_EQ(piece(3).y, 150);
    EXPECT_EQ(mainTable().tablePieces.values, (std::vector<PieceIndex>{0, 1}));
    EXPECT_EQ(mainTable().pieceOrder, (std::vector<std::int32_t>{0, 1}));
    // A link names the neighbour joined on that side, with -1 for none, and is held by both
    // pieces: piece 0 points right to 1, and piece 1 points left to 0.
    EXPECT_EQ(piece(0).links, (std::array<std::int16_t, 4>{-1, -1, 1, -1}));
    EXPECT_EQ(piece(1).links, (std::array<std::int16_t, 4>{0, -1, -1, -1}));
    EXPECT_EQ(piece(1).x, 132);
    EXPECT_EQ(piece(1).y, 60);
    EXPECT_EQ(mainTable().windowTitle(), "Puzzle: 4 pezzi (2 X 2) - Tavolo: contiene 2 pezzi");

    EXPECT_EQ(piece(2).place, placeOfContainer(2));
    EXPECT_EQ(piece(2).rotation, 3);
    EXPECT_EQ(piece(2).edges, (std::array<std::int8_t, 4>{0, 5, -2, 0}));
    EXPECT_EQ(form5().containers[2].members.values, std::vector<PieceIndex>{2});
    // Container 2 comes into use because the file puts a piece in it, while container 1 stays out
    // of use. The list therefore has two entries, this one and the main container, which stays in
    // use although it is empty.
    EXPECT_EQ(form5().containers[2].inUse, 1);
    EXPECT_EQ(form5().containers[1].inUse, 0);
    EXPECT_EQ(form5().containers[0].count, 0);
    EXPECT_EQ(form5().containers[0].note, "Bordo al 100%");
    EXPECT_EQ(form5().containers[2].note, "Angoli è qui");
    EXPECT_EQ(form5().ComboBox1->count(), 2);
    EXPECT_EQ(form5().ComboBox1->itemText(0), QString::fromUtf8("2° contenitore"));
    EXPECT_EQ(form5().ComboBox1->currentText(), "Contenitore principale");
    EXPECT_EQ(form5().Memo1->toPlainText(), "Bordo al 100%");

    EXPECT_EQ(m.modified, 0); // nothing to save yet
    EXPECT_TRUE(form1().Scatole1->isEnabled());
    EXPECT_TRUE(form1().Sel1->isEnabled());
    EXPECT_FALSE(form1().SalvaPuzzle1->isEnabled());
    EXPECT_FALSE(form1().ToolButton11->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(app().form8->panelText(0), "");

    // The clock goes on from the saved time.
    ticks.advance(1000);
    // The saved 125 seconds plus the one that has just passed make 126, shown as 2 minutes and 6
    // seconds.
    app().form8->Timer1Timer();
    EXPECT_EQ(app().form8->panelText(1), "Tempo trascorso: 0.02.06");
}

// Written back after scrolling the main table: its pieces are saved at their
// table coordinates, and the text is the hand-written one byte for byte.
TEST_F(PuzzleFileTest, SavingWritesTheFileAsWrittenByHand) {
    writePicture(workDir.filePath("quadro.bmp"));
    open(copyFixture());
    // A piece's x and y are kept relative to the visible part of the table, so scrolling by (20,
    // 10) moves piece 0 from (100, 60) to (80, 50). The save has to add the scroll position back,
    // or the file would differ from the fixture in every position on this table.
    mainTable().horizontalScrollBar()->setValue(20);
    mainTable().verticalScrollBar()->setValue(10);
    ASSERT_EQ(piece(0).x, 80);
    ASSERT_EQ(piece(0).y, 50);
    // The time written to the file comes from elapsedTotal, while loading fills elapsedBase.
    // Setting it to the fixture's 125 keeps the clock out of the comparison of bytes.
    model().elapsedTotal = 125;
    const QString saved = workDir.filePath("salvato.pzl");
    model().puzzleFilePath = saved.toStdString();
    ASSERT_TRUE(writePuzzleFile(app()));
    EXPECT_EQ(contentsOf(saved), contentsOf(TASSELIO_TEST_DATA "/piccolo.pzl"));
    EXPECT_EQ(model().modified, 0);
}

TEST_F(PuzzleFileTest, ANoteStillBeingTypedIsSavedWithThePuzzle) {
    writePicture(workDir.filePath("quadro.bmp"));
    open(copyFixture());
    form5().show();
    // The text goes into the editor alone: no other container is chosen and the window is not
    // closed before the save. A save that wrote just the notes stored earlier, without the
    // editor's present text, would lose it.
    form5().Memo1->setPlainText("Angoli e bordi");
    const QString saved = workDir.filePath("salvato.pzl");
    model().puzzleFilePath = saved.toStdString();
    ASSERT_TRUE(writePuzzleFile(app()));
    EXPECT_NE(contentsOf(saved).indexOf("Angoli e bordi"), -1);
}

TEST_F(PuzzleFileTest, AFileWhoseTotalDiffersFromItsGridLoadsWithTheGrid) {
    // Replaces one byte, the leading total of 4, with 99. The grid of 2 x 2 stays as it was, and
    // the number of pieces has to follow from it.
    const QString path = editedFixture([](QByteArray& text) { text.replace(0, 1, "99"); });
    open(path);
    EXPECT_EQ(model().total, 4);
}

// A note longer than a container keeps is cut without touching the next
// ones; a note in single-byte text, as older files from Windows hold, reads
// as written there, the euro sign and typographic quotes included, and
// without the control character its one undefined byte stands for.
TEST_F(PuzzleFileTest, LongAndSingleByteNotesLoadIntoTheirOwnContainers) {
    const QString path = editedFixture([](QByteArray& text) {
        text.replace("Bordo al 100%", QByteArray(100, 'x'));
        // The byte E8 followed by a blank is not valid UTF-8, which is what marks the text as
        // single-byte. In Windows-1252, 80 is the euro sign and 92 the closing quote, while 81 is
        // undefined and vanishes, leaving the blank before it at the end of the note. A hex escape
        // runs on as long as hex digits follow, so the character after each one here must not be
        // such a digit.
        text.replace("Angoli \xC3\xA8 qui", "Angoli \xE8 qui \x80 \x92ok\x92 \x81");
    });
    open(path);
    EXPECT_EQ(form5().containers[0].note, std::string(noteCapacity, 'x'));
    EXPECT_EQ(form5().containers[1].note, "");
    EXPECT_EQ(form5().containers[2].note, "Angoli è qui € ’ok’ ");
}

// A puzzle played for a while: pieces dealt onto both tables, stacked,
// joined and sorted into containers, one container left empty with a note.
TEST_F(PuzzleFileTest, APlayedPuzzleSurvivesSavingAndOpening) {
    const QString picturePath = workDir.filePath("mare.bmp");
    writePicture(picturePath, 150, 110);
    PuzzleModel& m = model();
    // The geometry has to agree in all its parts: pieces of 32 in a grid of 4 x 3 need a selection
    // of 128 x 96. With the offsets that reaches to (133, 103), still inside the picture of 150 x
    // 110.
    m.setPieceSizeUnit(8);
    m.nx = 4;
    m.ny = 3;
    m.pictureOffsetX = -5;
    m.pictureOffsetY = -7;
    m.selectionWidth = 128;
    m.selectionHeight = 96;
    m.picturePath = picturePath.toStdString();
    // The source is read back from disk, so that the puzzle is cut from the same pixels that
    // opening the saved file will decode later.
    std::optional<Bitmap> source = readBmpFile(m.picturePath);
    ASSERT_TRUE(source);
    m.puzzlePicture = std::make_unique<Bitmap>(128, 96, PixelFormat::Bits24);
    drawBitmap(*m.puzzlePicture, -5, -7, *source);
    m.pictureLoaded = 1;
    m.modified = 1;
    form1().enablePuzzleCommands(true);
    // A fixed seed gives the same cut and shuffle on every run, so a failure can be repeated.
    generatePuzzle(app(), 4242);

    // Containers 1, 2 and 3 are wanted as targets below. Opening them moves the choice away from
    // the main container, which is why it is set back to 0 before dealing.
    for (std::int32_t k = 1; k <= 3; ++k)
        form5().ToolButton13Click();
    form5().currentContainer = 0; // deal from the main container
    form5().selectCurrentContainerEntry();
    // Pieces 0 and 1 lie side by side on the main table, joined as a drop joins them.
    for (std::int32_t p : {0, 1}) {
        // DealShownPiece deals the piece under the cursor, so the cursor is first put on the
        // wanted one. Its place is looked up afresh in each pass, since dealing a piece changes
        // the order.
        std::vector<std::int32_t>& order = form5().containers[0].browseOrder;
        form5().containers[0].cursor =
            std::int32_t(std::find(order.begin(), order.end(), p) - order.begin());
        form5().DealShownPiece(mainTable(), 40 + p * m.pieceSize, 30);
        // The pair is turned upright because a left and a right link only make sense between
        // pieces that stand the same way round.
        piece(p).rotation = 0;
    }
    piece(0).links[sideRight] = 1;
    piece(1).links[sideLeft] = 0;
    // The support table is empty again after each pass, so SelectAll takes just the two pieces
    // dealt in that pass. Container 2 is skipped on purpose and stays empty.
    for (std::int32_t k : {1, 3}) {
        form5().DealShownPiece(supportTable(), 10, 10);
        form5().DealShownPiece(supportTable(), 100, 10);
        supportTable().SelectAll();
        supportTable().MoveSelectionToContainer(k);
    }
    // This makes 9 pieces dealt out of 12: 4 on the main table, 1 on the support table and 2 each
    // in containers 1 and 3. The other 3 stay in the main container, so every kind of place has
    // something to save.
    form5().DealShownPiece(supportTable(), 300, 20);
    for (std::int32_t i = 0; i < 2; ++i)
        form5().DealShownPiece(mainTable(), 50 + 20 * i, 40 + 10 * i); // over the joined two
    ASSERT_EQ(mainTable().tablePieceCount, 4);
    ASSERT_EQ(supportTable().tablePieceCount, 1);
    piece(mainTable().tablePieces.values[3]).rotation = 2;
    form5().containers[0].note = "";
    form5().containers[1].note = "100% cielo";
    form5().containers[2].note = "vuoto, ma annotato";
    m.invertedColours = 0;
    m.screening = 0;
    // Three different bytes, so that a red and a blue swapped on the way through the file would
    // show.
    m.screeningColour = 0x123456;
    // The file holds one table colour for both tables, so both get the same.
    supportTable().setBackgroundColour(0x00AA00);
    mainTable().setBackgroundColour(0x00AA00);
    m.elapsedTotal = 3725;
    m.joinedCount = 2;
    mainTable().horizontalScrollBar()->setValue(15);

    struct Kept {
        std::array<std::int8_t, 4> edges;
        std::uint8_t rotation;
        std::array<std::int16_t, 4> links;
        std::uint8_t place;
    };
    // Copies, not references: opening the file fills the same records in the model again, and the
    // comparison needs the values from before.
    std::vector<Kept> kept;
    for (std::int32_t p = 0; p < m.total; ++p)
        kept.push_back({piece(p).edges, piece(p).rotation, piece(p).links, piece(p).place});
    const std::vector<PieceIndex> mainOrder = mainTable().tablePieces.values;
    const std::vector<PieceIndex> supportOrder = supportTable().tablePieces.values;
    // The table is scrolled by 15 at this point, so 15 is added to each x to get the table
    // coordinate. After the reload the scroll position is 0, and x must equal that sum directly.
    std::vector<std::pair<std::int32_t, std::int32_t>> mainPositions;
    for (PieceIndex p : mainOrder)
        mainPositions.emplace_back(piece(p).x + 15, piece(p).y);
    std::vector<std::vector<std::int32_t>> members;
    for (const Container& container : form5().containers)
        members.push_back(sorted(container.members));
    ASSERT_EQ(members[1].size(), 2u);
    ASSERT_EQ(members[3].size(), 2u);
    ASSERT_TRUE(members[2].empty());

    const QString path = workDir.filePath("partita.pzl");
    m.puzzleFilePath = path.toStdString();
    ASSERT_TRUE(writePuzzleFile(app()));
    open(path); // saved, so no question first

    ASSERT_EQ(m.pictureLoaded, 1);
    EXPECT_EQ(m.total, 12);
    for (std::int32_t p = 0; p < m.total; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(piece(p).edges, kept[std::size_t(p)].edges);
        EXPECT_EQ(piece(p).rotation, kept[std::size_t(p)].rotation);
        EXPECT_EQ(piece(p).links, kept[std::size_t(p)].links);
        EXPECT_EQ(piece(p).place, kept[std::size_t(p)].place);
    }
    EXPECT_EQ(mainTable().tablePieces.values, mainOrder);
    EXPECT_EQ(supportTable().tablePieces.values, supportOrder);
    EXPECT_EQ(mainTable().horizontalPosition(), 0);
    // The index runs over the stacking order, already compared above, so each position is held
    // against the piece it was taken from.
    for (std::size_t i = 0; i < mainOrder.size(); ++i) {
        EXPECT_EQ(piece(mainOrder[i]).x, mainPositions[i].first);
        EXPECT_EQ(piece(mainOrder[i]).y, mainPositions[i].second);
    }
    for (std::int32_t k = 0; k < containerCount; ++k)
        EXPECT_EQ(sorted(form5().containers[std::size_t(k)].members), members[std::size_t(k)]);
    EXPECT_EQ(form5().containers[2].inUse, 0); // empty containers do not come back
    EXPECT_EQ(form5().containers[2].note, "vuoto, ma annotato");
    EXPECT_EQ(form5().containers[1].note, "100% cielo");
    EXPECT_EQ(form5().containers[0].note, "");
    EXPECT_EQ(m.invertedColours, 0);
    EXPECT_EQ(m.screening, 0);
    EXPECT_EQ(m.screeningColour, 0x123456u);
    EXPECT_EQ(m.tableColour, 0x00AA00u);
    EXPECT_EQ(m.elapsedBase, 3725);
    EXPECT_EQ(m.joinedCount, 2);
    EXPECT_EQ(m.selectionWidth, 128);
    // The offset of (-5, -7) brings pixel (5, 7) of the source to the corner, which shows that the
    // picture was cut again at the saved place.
    EXPECT_EQ(m.puzzlePicture->pixel(0, 0), pictureColour(5, 7));
}

// Whatever a line of the file can carry comes back as it was; a picture
// path it cannot carry is refused when saving, and the old file stays.
TEST_F(PuzzleFileTest, AwkwardPicturePathsAndNotesReadBackOrAreRefused) {
    writePicture(workDir.filePath("quadro.bmp"));
    const QString path = copyFixture();
    open(path);
    // Each part stays below the usual limit of 255 bytes for one name, the file name with 244
    // included, while the whole path runs past 800 characters. It therefore tests the length of a
    // line in the file and not the file system.
    const QString longFolder =
        QString(200, 'c') + '/' + QString(200, 'd') + '/' + QString(200, 'e');
    struct Case {
        const char* what;
        QString folder, name;
        bool carried;
    };
    const Case cases[] = {
        {"tabs", "", "con\ttab.bmp", true},
        {"leading and trailing blanks", " spazi ", "  quadro  .bmp  ", true},
        {"non-ASCII", QString::fromUtf8("àèìòù"), QString::fromUtf8("€ “quadro” ß.bmp"), true},
        {"very long", longFolder, QString(240, 'x') + ".bmp", true},
        {"carriage return", "", "a\rcapo.bmp", false},
        {"line feed", "", "a\ncapo.bmp", false},
    };
    // The third note fills the capacity with a letter of two bytes in UTF-8. It must come back
    // whole, so the capacity counts characters and not bytes.
    const std::string notes[] = {
        "\t tab e spazi  ", QString::fromUtf8("€ “virgolette” è").toStdString(),
        QString(noteCapacity, QChar(0x00E8)).toStdString(), "due\r\nrighe\nqui"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = workDir.filePath(c.folder);
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString picture = QDir(folder).filePath(c.name);
        writePicture(picture);
        model().picturePath = picture.toStdString();
        for (std::size_t k = 0; k < std::size(notes); ++k)
            form5().containers[k].note = notes[k];
        // Brings the editor in line with the note just set for the container on show. A save takes
        // in the text of the editor, so stale text there would replace the note.
        form5().showNote();
        model().modified = 1;
        if (!c.carried) {
            const QByteArray before = contentsOf(path);
            // The message shows the path with its line breaks turned into blanks, as simplified()
            // does, so that the path stays on one line of the text.
            dialogs.expectMessage("",
                                  QString::fromUtf8("Non è possibile salvare!\nIl percorso "
                                                    "dell'immagine %1 non può stare su una riga "
                                                    "del file.")
                                      .arg(picture.simplified()),
                                  MessageIcon::None, MessageButtons::Ok);
            EXPECT_FALSE(writePuzzleFile(app()));
            dialogs.verifyDone();
            EXPECT_EQ(model().modified, 1);
            EXPECT_EQ(contentsOf(path), before);
            continue;
        }
        ASSERT_TRUE(writePuzzleFile(app()));
        open(path);
        ASSERT_EQ(model().pictureLoaded, 1);
        EXPECT_EQ(QString::fromStdString(model().picturePath), picture);
        EXPECT_EQ(form5().containers[0].note, "  tab e spazi  "); // the tab a blank
        EXPECT_EQ(form5().containers[1].note, notes[1]);
        EXPECT_EQ(form5().containers[2].note, notes[2]);
        // The editor never keeps a line break; one set by other means is a blank.
        EXPECT_EQ(form5().containers[3].note, "due  righe qui");
    }
}

// A save killed half-way leaves its temporary file; the next save of that
// file clears it. Other files beside the puzzle stay, whatever their names.
TEST_F(PuzzleFileTest, TheNextSaveClearsWhatAKilledSaveLeftAndNothingElse) {
    writePicture(workDir.filePath("quadro.bmp"));
    const QString path = copyFixture();
    open(path);
    // The program's own naming function supplies the name, so the test follows any change in the
    // pattern. The three other names resemble it closely enough to catch a clean-up that matches
    // too broadly.
    const QString leftover = workDir.filePath(temporaryNameFor("piccolo.pzl"));
    const QStringList others = {workDir.filePath("piccolo.pzl.backup"),
                                workDir.filePath("piccolo.pzl.AbCdEf"),
                                workDir.filePath(".piccolo.pzl.salvataggio")};
    const QStringList written = QStringList(others) << leftover;
    for (const QString& file : written) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("4 2 2 2 1\r\n1024 768");
    }
    // A pipe under a temporary's name is neither waited on nor removed.
    const QString pipe = workDir.filePath(temporaryNameFor("piccolo.pzl"));
    // The leftover made above still exists, and mkfifo fails on a name already taken. Its success
    // shows that temporaryNameFor gave a different name this time.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_TRUE(writePuzzleFile(app()));
    EXPECT_FALSE(QFileInfo::exists(leftover));
    const QStringList kept = QStringList(others) << pipe;
    for (const QString& file : kept)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    open(path);
    EXPECT_EQ(model().pictureLoaded, 1);
}

// Every name the system allows, up to its longest, in letters of one byte
// and of two, is saved and opens again.
TEST_F(PuzzleFileTest, NamesUpToTheLongestTheSystemAllowsAreSaved) {
    writePicture(workDir.filePath("quadro.bmp"));
    open(copyFixture());
    for (const qsizetype length : {1, 200, 233, 234, 255}) {
        for (const QString& letter : {QString("a"), QString::fromUtf8("è")}) {
            // The length is counted in bytes. For 255 and the letter of two bytes, 127 letters
            // make 254 and one "x" fills up the rest; for a length of 1 no letter fits and the
            // name is just "x".
            QByteArray name = letter.toUtf8().repeated(length / letter.toUtf8().size());
            name += QByteArray("x").repeated(length - name.size());
            SCOPED_TRACE(QString::fromUtf8(name).toStdString());
            const QString path = workDir.filePath(QString::fromUtf8(name));
            model().puzzleFilePath = path.toStdString();
            model().modified = 1;
            ASSERT_TRUE(writePuzzleFile(app()));
            open(path);
            EXPECT_EQ(model().pictureLoaded, 1);
            EXPECT_EQ(app().form2->tablePieceCount, 2);
            QFile::remove(path);
        }
    }
    // The fixture and its picture are what remains. Hidden files are counted too, so a temporary
    // whose name starts with a dot would be found.
    EXPECT_EQ(QDir(workDir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A file no play could have made is refused on every road into the
// program: the open command, the quick start and the command line.
TEST_F(PuzzleFileTest, APieceLinkedToItselfIsRefusedByEveryReader) {
    // Changes the right link of piece 0 from 1 to 0, its own number. The rest of the line stays
    // well formed, so it is the meaning that is refused and not the syntax.
    const QString path = editedFixture([](QByteArray& text) {
        text.replace("0 0 0 3 -5 0 -1 -1 1 -1 100 60", "0 0 0 3 -5 0 -1 -1 0 -1 100 60");
    });
    const QString refusal =
        loadFailed +
        QString::fromUtf8(
            "\nIl file è danneggiato: alla riga 7, il pezzo 0 è collegato a se stesso.");
    openRefused(path, refusal, MessageIcon::Information);
    expectNoPuzzleAndNoWait();

    dialogs.expectOpenFile(path, openDialog);
    dialogs.expectMessage("Tasselio", refusal, MessageIcon::Information, MessageButtons::Ok);
    app().form13->show();
    app().form13->ToolButton2->click();
    dialogs.verifyDone();
    expectNoPuzzleAndNoWait();

    // The third road needs a fresh program, started with the path as its argument. The file is
    // loaded when Timer2 fires, not during the start, so the message can still be queued after
    // startShown and the timer is called by hand.
    program.reset();
    startShown({path});
    dialogs.expectMessage("Tasselio", refusal, MessageIcon::Information, MessageButtons::Ok);
    form1().Timer2Timer();
    dialogs.verifyDone();
    expectNoPuzzleAndNoWait();
}

// However long the saved time, the clock stops at what a file holds, and
// the strip, the completion window and the file agree on it.
TEST_F(PuzzleFileTest, TheClockStopsAtTheLongestTimeAFileHolds) {
    // The saved time lies 7 seconds below 2147483647, the largest signed 32-bit number, and the
    // clock then advances by 3600. A plain 32-bit sum would overflow. The limit splits into 596523
    // hours, 14 minutes and 7 seconds.
    const QString path = editedFixture([](QByteArray& text) {
        text.replace("0 1 255 65280 125 2", "0 1 255 65280 2147483640 2");
    });
    open(path);
    ticks.advance(3600 * 1000);
    app().form8->Timer1Timer();
    EXPECT_EQ(model().elapsedTotal, maxElapsedSeconds);
    EXPECT_EQ(app().form8->panelText(1), "Tempo trascorso: 596523.14.07");
    app().form14->FormActivate();
    EXPECT_EQ(app().form14->Label2->text(), "596523.14.07  ore");
    ASSERT_TRUE(writePuzzleFile(app()));
    open(path);
    EXPECT_EQ(model().elapsedBase, maxElapsedSeconds);
}

// Part of a group sent to a container ends its links at once; the saved file
// opens, with those pieces loose.
TEST_F(PuzzleFileTest, PartOfAGroupSentAwaySavesAFileThatOpens) {
    writePicture(workDir.filePath("quadro.bmp"));
    const QString path = copyFixture();
    open(path);
    ASSERT_EQ(piece(0).links[sideRight], 1);
    // The selection is built by hand, and its three parts have to agree: the list, the count and
    // the mark on the piece. Only piece 1 is chosen, so the joined pair is torn apart.
    listAppend(mainTable().selectionList, PieceIndex(1));
    mainTable().selectedCount = 1;
    piece(1).selected = 1;
    form5().ToolButton13Click();
    mainTable().MoveSelectionToContainer(1);
    ASSERT_EQ(piece(1).place, placeOfContainer(1));
    ASSERT_EQ(piece(0).links[sideRight], -1); // the piece sent away lies loose at once
    ASSERT_TRUE(writePuzzleFile(app()));
    open(path);
    ASSERT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(piece(0).links, (std::array<std::int16_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(piece(1).links, (std::array<std::int16_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(form5().containers[1].members.values, std::vector<PieceIndex>{1});
}

// The file's main table is smaller than where its joined pair lies.
TEST_F(PuzzleFileTest, AGroupBeyondItsTableReopensJoinedWhereItLay) {
    writePicture(workDir.filePath("quadro.bmp"));
    const QString path = workDir.filePath("stretto.pzl");
    ASSERT_TRUE(QFile::copy(TASSELIO_TEST_DATA "/tavolo_stretto.pzl", path));
    const QString first = workDir.filePath("primo.pzl"), second = workDir.filePath("secondo.pzl");
    // The first pass saves what was read from the narrow fixture, the second what was read from
    // that save. Equal bytes at the end show that one round settles the table size and that
    // further rounds change nothing.
    for (const QString& saved : {first, second}) {
        open(saved == first ? path : first);
        ASSERT_EQ(model().pictureLoaded, 1);
        // The table reaches just to the far corner of the 48 pixel square of piece 1: 132 + 48 =
        // 180 and 60 + 48 = 108.
        EXPECT_EQ(mainTable().extentWidth, 180);
        EXPECT_EQ(mainTable().extentHeight, 108);
        EXPECT_EQ(std::pair(piece(0).x, piece(0).y), std::pair(100, 60));
        EXPECT_EQ(std::pair(piece(1).x, piece(1).y), std::pair(132, 60));
        EXPECT_EQ(piece(0).links[sideRight], 1);
        EXPECT_EQ(piece(1).links[sideLeft], 0);
        model().puzzleFilePath = saved.toStdString();
        ASSERT_TRUE(writePuzzleFile(app()));
    }
    EXPECT_TRUE(contentsOf(first).startsWith("4 2 2 2 1\r\n180 108 1024 768 8\r\n"));
    EXPECT_EQ(contentsOf(second), contentsOf(first));
}

TEST_F(PuzzleFileTest, AMissingPictureNotLookedForLeavesNoPuzzleAndTheFileAsItWas) {
    const QString path = copyFixture();
    const QByteArray before = contentsOf(path);
    // With no puzzle loaded this flag raises no question about saving, so the file dialog still
    // comes first. It is set to 1 so that a failed load that cleared it would be noticed.
    model().modified = 1;
    dialogs.expectOpenFile(path, openDialog);
    dialogs.expectMessage("Tasselio",
                          QString::fromUtf8("Non è possibile caricare l'immagine: quadro.bmp!\n"
                                            "Cercare l'immagine in un'altra posizione?"),
                          MessageIcon::Question, MessageButtons::YesNo, Answer::No);
    form1().openPuzzle();
    dialogs.verifyDone();
    expectNoPuzzleAndNoWait();
    EXPECT_EQ(model().modified, 1); // untouched
    EXPECT_EQ(contentsOf(path), before);
}

// Text where the picture should be, and a PNG cut short.
TEST_F(PuzzleFileTest, AnUnreadablePictureEndsTheLoad) {
    const Bitmap pattern = test::patternBitmap(80, 72);
    const QByteArray png = test::encodeImage(viewAsImage(pattern), "png");
    // The half PNG is stored under the name quadro.bmp as well, since that is the name the puzzle
    // file asks for.
    for (const QByteArray& bytes : {QByteArray("non sono una bitmap"), png.first(png.size() / 2)}) {
        const QString picture = workDir.filePath("quadro.bmp");
        ASSERT_TRUE(test::writeBytesFile(picture, bytes));
        PictureRefusal refusal;
        // The expected reason is obtained by reading the same picture directly, so the test checks
        // that the load passes the reader's reason on and does not fix its wording here.
        ASSERT_FALSE(readPicture(picture, &refusal));
        openRefused(copyFixture(),
                    loadFailed + QString::fromUtf8("\nL'immagine quadro.bmp non è leggibile: ") +
                        pictureRefusalText(refusal) + ".",
                    MessageIcon::Information);
        expectNoPuzzleAndNoWait();
        EXPECT_EQ(model().modified, 0);
        // The next pass copies the fixture to the same name, and the copy would fail with the old
        // file in place.
        QFile::remove(workDir.filePath("piccolo.pzl"));
    }
}

// The picture is decoded again on opening, to the same pixels.
TEST_F(PuzzleFileTest, APuzzleOverAPngReopensEqual) {
    const QString picturePath = workDir.filePath("mare.png");
    const Bitmap pattern = test::patternBitmap(150, 110);
    ASSERT_TRUE(test::writeImageFile(picturePath, pattern, "png"));
    PuzzleModel& m = model();
    m.setPieceSizeUnit(8);
    m.nx = 4;
    m.ny = 3;
    m.pictureOffsetX = -5;
    m.pictureOffsetY = -7;
    m.selectionWidth = 128;
    m.selectionHeight = 96;
    m.picturePath = picturePath.toStdString();
    m.puzzlePicture = std::make_unique<Bitmap>(128, 96, PixelFormat::Bits24);
    drawBitmap(*m.puzzlePicture, -5, -7, pattern);
    m.pictureLoaded = 1;
    form1().enablePuzzleCommands(true);
    generatePuzzle(app(), 99);
    form5().DealShownPiece(mainTable(), 40, 30);
    form5().DealShownPiece(mainTable(), 140, 60);
    // A copy of its own, because opening the file replaces the picture that the model holds.
    const Bitmap picture = test::copyOf(*m.puzzlePicture);
    std::vector<std::array<std::int8_t, 4>> edges;
    for (std::int32_t p = 0; p < m.total; ++p)
        edges.push_back(piece(p).edges);
    const std::vector<PieceIndex> mainOrder = mainTable().tablePieces.values;

    const QString path = workDir.filePath("mare.pzl");
    m.puzzleFilePath = path.toStdString();
    ASSERT_TRUE(writePuzzleFile(app()));
    open(path);

    ASSERT_EQ(m.pictureLoaded, 1);
    EXPECT_EQ(m.picturePath, picturePath.toStdString());
    EXPECT_TRUE(test::sameBitmap(*m.puzzlePicture, picture));
    EXPECT_EQ(m.puzzlePicture->pixel(0, 0), pattern.pixel(5, 7));
    for (std::int32_t p = 0; p < m.total; ++p)
        EXPECT_EQ(piece(p).edges, edges[std::size_t(p)]) << p;
    EXPECT_EQ(mainTable().tablePieces.values, mainOrder);
}

TEST_F(PuzzleFileTest, ADamagedFileIsRefusedWithItsReasonAndKeptAsItWas) {
    const QString path =
        editedFixture([](QByteArray& text) { text.replace("2 4 0 5 -2 0 3", "7 4 0 5 -2 0 3"); });
    const QByteArray damaged = contentsOf(path);
    openRefused(path,
                loadFailed +
                    QString::fromUtf8("\nIl file è danneggiato: alla riga 9, il numero del "
                                      "pezzo vale 7, fuori dai limiti da 0 a 3."),
                MessageIcon::Information);
    expectNoPuzzleAndNoWait();
    EXPECT_EQ(contentsOf(path), damaged);
}

// A pipe named like a puzzle is refused at once, not waited on.
TEST_F(PuzzleFileTest, AFileThatCannotBeOpenedIsNamed) {
    const QString pipe = workDir.filePath("tubo.pzl");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A file that is missing and one that is not a regular file get the same message, which names
    // the whole path.
    for (const QString& path : {workDir.filePath("sparito.pzl"), pipe}) {
        openRefused(path, QString::fromUtf8("Non è possibile aprire il file: %1!").arg(path),
                    MessageIcon::None);
        expectNoPuzzleAndNoWait();
    }
}

// Where no file can be made the user is told why; the puzzle stays unsaved
// and whatever lies at the path stays as it was.
TEST_F(PuzzleFileTest, ASaveThatCannotBeMadeSaysWhyAndChangesNothing) {
    writePicture(workDir.filePath("quadro.bmp"));
    open(copyFixture());
    QFile plain(workDir.filePath("semplice.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString protectedFile = workDir.filePath("protetto.pzl");
    ASSERT_TRUE(QFile::copy(workDir.filePath("piccolo.pzl"), protectedFile));
    // Replacing a file by renaming needs write permission for the folder and none for the file
    // itself. The save must therefore look at the mode of the file, or this one would be replaced
    // without a word.
    ASSERT_TRUE(QFile::setPermissions(protectedFile,
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ASSERT_TRUE(QDir().mkpath(workDir.filePath("cartella.pzl")));
    ASSERT_TRUE(QDir().mkpath(workDir.filePath("sola-lettura")));
    ASSERT_TRUE(QFile::setPermissions(workDir.filePath("sola-lettura"),
                                      QFile::ReadOwner | QFile::ExeOwner));
    const bool root = ::geteuid() == 0;
    // Each row makes the save fail for a different reason. The name of 252 letters plus ".pzl" has
    // 256 bytes, one more than the system allows, and the empty path gives no reason after the
    // first line. A row marked false relies on folder permissions, which do not bind root.
    const struct {
        QString path;
        const char* why; // after "Non è possibile salvare!"
        bool evenAsRoot = true;
    } cases[] = {
        {workDir.filePath("manca/x.pzl"), "\nLa cartella non esiste."},
        {workDir.filePath("semplice.txt/x.pzl"), "\nLa cartella non esiste."},
        {workDir.filePath(QString(252, 'n') + ".pzl"), "\nIl nome del file è troppo lungo."},
        {protectedFile, "\nIl file è protetto da scrittura."},
        {workDir.filePath("cartella.pzl"), "\nAl posto del file c'è una cartella."},
        {workDir.filePath("sola-lettura/x.pzl"),
         "\nNon si ha il permesso di scrivere nella cartella.", false},
        {QString(), ""},
    };
    // Sets the flag and enables the save command once. Every failed save below must leave both as
    // they are, so that the user can try again elsewhere.
    form1().markModified();
    const QByteArray protectedText = contentsOf(protectedFile);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        if (root && !c.evenAsRoot) continue; // root writes into any folder
        model().puzzleFilePath = c.path.toStdString();
        dialogs.expectMessage(
            "", QString::fromUtf8("Non è possibile salvare!") + QString::fromUtf8(c.why),
            MessageIcon::None, MessageButtons::Ok);
        EXPECT_FALSE(writePuzzleFile(app()));
        dialogs.verifyDone();
        EXPECT_EQ(model().modified, 1);
        EXPECT_TRUE(form1().SalvaPuzzle1->isEnabled());
    }
    // A missing folder is reported, not created.
    EXPECT_FALSE(QFileInfo::exists(workDir.filePath("manca")));
    EXPECT_EQ(contentsOf(protectedFile), protectedText);
    EXPECT_TRUE(QDir(workDir.filePath("sola-lettura")).isEmpty());
}

// The old file is replaced as a whole, never written over in place: a second
// name for it still shows the old text afterwards.
TEST_F(PuzzleFileTest, SavingReplacesTheOldFileInsteadOfWritingIntoIt) {
    writePicture(workDir.filePath("quadro.bmp"));
    const QString path = copyFixture();
    open(path);
    const QString other = workDir.filePath("vecchio.pzl");
    // Both names now stand for the same file. Writing into it would change the text under both,
    // while renaming a new file over the first name leaves the second with the old content.
    std::filesystem::create_hard_link(path.toStdString(), other.toStdString());
    const QByteArray before = contentsOf(other);
    model().elapsedTotal = 999;
    ASSERT_TRUE(writePuzzleFile(app()));
    EXPECT_EQ(contentsOf(other), before);
    EXPECT_TRUE(contentsOf(path).contains(" 999 2\r\n"));
    EXPECT_EQ(QDir(workDir.path()).entryList({"*.pzl*"}).size(), 2); // no temporary left
}

} // namespace
} // namespace tasselio
