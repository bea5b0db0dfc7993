// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The new-puzzle wizard driven as the user drives it: pictures opened through
// the scripted file dialog, the selection edited with mouse events on the
// preview, the piece size stepped with the arrows, OK and the ways to cancel.
#include "app/ProgramFixture.h"

#include "containers/TForm5.h"
#include "create/Generation.h"
#include "create/TAutocomposizione.h"
#include "create/UpDown.h"
#include "platform/PaletteColour.h"
#include "platform/PictureReader.h"
#include "platform/raster/BmpWriter.h"
#include "platform/raster/Canvas.h"
#include "render/PieceMask.h"
#include "support/BitmapCompare.h"
#include "support/BmpCraft.h"
#include "support/PictureFiles.h"
#include "support/WindowPlacementCheck.h"
#include "ui/BitmapImage.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace tasselio {
namespace {

// These texts are compared whole with what the wizard passes to the message box, line breaks
// included. This one is the common first line: the tests append a line break and the reason the
// file could not be read.
const QString unreadablePicture =
    QString::fromUtf8("Non è possibile aprire il file immagine indicato!");
const QString unsavablePath =
    QString::fromUtf8("Non è possibile utilizzare un'immagine il cui percorso contiene un a capo\n"
                      "o inizia con uno spazio: il puzzle non si potrebbe salvare!\n"
                      "Rinominare il file o la cartella e riprovare.");
// Expected for a palette of 8 entries as well as for two colours; a palette of exactly 16 passes.
const QString twoColours =
    QString::fromUtf8("Non è possibile utilizzare immagini con meno di 16 colori!");
const QString tooFewPieces =
    QString::fromUtf8("Non è possibile creare puzzle con meno di 2 x 2 pezzi!\n"
                      "Diminuire le dimensioni del singolo pezzo e riprovare!");
// 5000 itself is accepted, so the first count that brings this message must lie above it.
const QString tooManyPieces =
    QString::fromUtf8("Non è possibile realizzare puzzle con più di 5000 pezzi!\n"
                      "Aumentare le dimensioni dei singoli pezzi\n"
                      "oppure selezionare una parte dell'immagine.");

// Three different channel values, so a picture read with its channels swapped would not match.
constexpr Colour plainColour = rgb(200, 100, 50);

// Each pixel its own colour, so that a copy shows where it came from.
Colour patternColour(std::int32_t x, std::int32_t y) {
    // Red and green hold the low bytes of x and y, blue the high ones: (299, 179) gives 43, 179,
    // 16, since 299 = 256 + 43. Colours stay distinct while both coordinates are below 4096,
    // because each high part then fits in four bits.
    return rgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t((x >> 8) * 16 + (y >> 8)));
}

// Owns one wizard at a time and plays the user on it. The helpers fall into three groups: picture
// files made in workDir, the file dialog and message box scripted through dialogs, and mouse
// events sent to the preview and the arrows. Tests then read the outcome from the wizard's widgets
// and from the shared model().
class WizardTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        start();
    }
    void TearDown() override {
        // The wizard was built on app(), so it goes before the base fixture tears down what it set
        // up.
        wizard.reset();
        ProgramFixture::TearDown();
    }

    // The wizard as newPuzzle shows it, at the piece size the model holds.
    TAutocomposizione& openWizard(std::int16_t pieceSize = 60) {
        // The model holds the piece size in units of 4 pixels: 60 is stored as 15, and 56 as 14. A
        // size that is no multiple of 4 would lose its remainder here. Setting it on each call
        // also gives a reopened wizard a known size, whatever the previous one left behind.
        model().setPieceSizeUnit(std::int16_t(pieceSize / 4));
        // The new wizard is constructed before the assignment destroys the old one, so both exist
        // for a moment. A reference returned by an earlier call dangles afterwards; loops that
        // reopen the wizard must take the new one.
        wizard = std::make_unique<TAutocomposizione>(app());
        wizard->show();
        return *wizard;
    }

    // Returns the full path inside workDir. A second call with the same name replaces the file.
    QString writePicture(const char* name, std::int32_t width, std::int32_t height,
                         PixelFormat format = PixelFormat::Bits24, bool pattern = false) {
        Bitmap picture(width, height, format);
        for (std::int32_t y = 0; y < height; ++y)
            for (std::int32_t x = 0; x < width; ++x)
                picture.setPixel(x, y, pattern ? patternColour(x, y) : plainColour);
        const QString path = workDir.filePath(name);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns one.
        EXPECT_TRUE(writeBmpFile(QFile::encodeName(path).toStdString(), picture));
        return path;
    }
    // A 16-colour picture: palette entry i is grey 16 i, the pixels use entry 3.
    QString write16ColourPicture(const char* name, std::int32_t width, std::int32_t height) {
        test::BmpCraft craft;
        craft.width = width;
        craft.height = height;
        craft.bitCount = 4;
        // Red and green rise by 16 per entry while blue stays at 255, so entry 3 is rgb(48, 48,
        // 255), the colour later tests look for in the cut.
        for (std::uint8_t i = 0; i < 16; ++i)
            craft.palette.push_back(rgb(std::uint8_t(16 * i), std::uint8_t(16 * i), 255));
        // Bitmap rows are padded to a multiple of 4 bytes: 356 pixels of 4 bits are 1424 bits,
        // which round up to 45 words of 32 bits, or 180 bytes.
        const std::size_t rowBytes = std::size_t((width * 4 + 31) / 32 * 4);
        // One byte holds two pixels of 4 bits, so 0x33 sets both to palette entry 3.
        craft.pixels.assign(rowBytes * std::size_t(height), 0x33);
        return writeBytes(name, craft.bytes());
    }
    QString writeBytes(const char* name, const std::vector<std::uint8_t>& bytes) {
        const QString path = workDir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is flushed and closed when it goes out of scope on return, so the caller can
        // hand the path to the wizard at once.
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        return path;
    }

    // The dialog's answer has to be queued before the click, because the click runs the wizard's
    // handler to its end before it returns.
    void open(const QString& path) {
        expectPictureDialog(path);
        QTest::mouseClick(wizard->Apri, Qt::LeftButton);
        dialogs.verifyDone();
    }
    // The picture is refused with the message text.
    void openRefused(const QString& path, const QString& text, MessageIcon icon) {
        // Two expectations for one click: the wizard first asks for a file, then reports why it
        // refuses it.
        expectPictureDialog(path);
        expectMessage(text, icon);
        QTest::mouseClick(wizard->Apri, Qt::LeftButton);
        dialogs.verifyDone();
    }
    // Spells out the whole request as well as the answer, so a change to the title, the filters or
    // the starting directory shows up in every test that opens a picture through here.
    void expectPictureDialog(const QString& path) {
        dialogs.expectOpenFile(
            path, FileDialogRequest{"Apri immagine",
                                    "Immagini (*.bmp *.png *.jpg *.jpeg *.gif *.webp *.tif "
                                    "*.tiff);;Bitmap (*.bmp)",
                                    "bmp", QString(), workDir.path(), true});
    }
    void expectMessage(const QString& text, MessageIcon icon) {
        dialogs.expectMessage("Tasselio", text, icon, MessageButtons::Ok);
    }

    // Coordinates are those of the preview widget, in preview pixels. With a 356 x 228 picture one
    // of them stands for two picture pixels.
    void press(int x, int y) { QTest::mousePress(wizard->AnteprimaI, Qt::LeftButton, {}, {x, y}); }
    void moveTo(int x, int y) { QTest::mouseMove(wizard->AnteprimaI, {x, y}); }
    void release(int x, int y) {
        QTest::mouseRelease(wizard->AnteprimaI, Qt::LeftButton, {}, {x, y});
    }
    // The pointer covers the whole distance in a single move event. That suits dragging an edge; a
    // selection to be pushed against the picture's border needs many small moves, since a jump
    // past the border is refused on that axis.
    void drag(QPoint from, QPoint to) {
        press(from.x(), from.y());
        moveTo(to.x(), to.y());
        release(to.x(), to.y());
    }
    void clickUp() { QTest::mouseClick(wizard->UpDown3->upButton, Qt::LeftButton); }
    void clickDown() { QTest::mouseClick(wizard->UpDown3->downButton, Qt::LeftButton); }

    // What no picture covers of the preview: the background of a view.
    Colour previewRoom() const { return paletteColour(*wizard->Panel1, QPalette::Base); }
    // Compares the preview pixel by pixel, so a leftover selection frame counts as not blank just
    // as a leftover picture does.
    bool previewIsBlank() const {
        for (std::int32_t y = 0; y < previewHeight; ++y)
            for (std::int32_t x = 0; x < previewWidth; ++x)
                if (wizard->preview.pixel(x, y) != previewRoom()) return false;
        return true;
    }
    // The shape is chosen while the pointer moves, so the move without a button held has to come
    // before the cursor is read.
    Qt::CursorShape previewCursorAt(int x, int y) {
        moveTo(x, y);
        return wizard->AnteprimaI->cursor().shape();
    }

    // Empty until openWizard is called; the helpers that use it must not run before that.
    std::unique_ptr<TAutocomposizione> wizard;
};

TEST_F(WizardTest, AppearsEmptyWithThePieceSizeAndTheSamplePiece) {
    TAutocomposizione& w = openWizard(56);
    EXPECT_EQ(w.windowTitle(), "Automposizione puzzle");
    EXPECT_EQ(w.Pixel->text(), "56");
    EXPECT_FALSE(w.Pixel->isEnabled());
    EXPECT_FALSE(w.UpDown3->isEnabled());
    EXPECT_EQ(w.Nxpezzi->text(), "0 pezzi");
    EXPECT_EQ(w.Nypezzi->text(), "0 pezzi");
    // The two piece counts start as "0 pezzi", while these labels stay empty until there is a
    // picture to describe.
    for (QLabel* empty : {w.Larghezza, w.Altezza, w.Colori, w.totale})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
    EXPECT_TRUE(w.File->text().isEmpty());
    EXPECT_TRUE(previewIsBlank());
    EXPECT_EQ(w.AnteprimaI->size(), QSize(178, 114));
    EXPECT_EQ(w.AnteprimaP->size(), QSize(114, 114));
    // The sample is the mask of a 56-pixel piece: the body black, the corners white.
    EXPECT_EQ(w.samplePiece.width(), 84);
    // The mask is 84 pixels wide, 56 / 4 * 6, so (42, 42) is its centre and (2, 2) lies in the
    // margin around the body.
    EXPECT_EQ(w.samplePiece.pixel(42, 42), clBlack);
    EXPECT_EQ(w.samplePiece.pixel(2, 2), clWhite);
    EXPECT_EQ(model().pieceMask.canvas.stretchMode, StretchMode::ColorOnColor);
}

TEST_F(WizardTest, WindowDesign) {
    TAutocomposizione& w = openWizard();
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::Tool));
    // Collects the visible wording of the window from its labels and group boxes. Empty labels are
    // left out because they are filled in once a picture is open.
    QStringList captions;
    for (const QLabel* label : w.findChildren<QLabel*>())
        if (!label->text().isEmpty()) captions << label->text();
    for (const QGroupBox* group : w.findChildren<QGroupBox*>())
        captions << group->title();
    // Both lists are sorted because findChildren follows the widget tree, not the layout. They
    // stay lists, not sets, so that texts appearing twice, such as "Altezza:" and "0 pezzi", have
    // to appear twice.
    captions.sort();
    QStringList expected{"Anteprima immagine",
                         "Anteprima singolo pezzo",
                         "File selezionato",
                         "Dimensioni singolo pezzo",
                         "pixels",
                         "Informazioni immagine",
                         "Larghezza:",
                         "Altezza:",
                         "Colori:",
                         "Informazioni puzzle",
                         "Numero di pezzi:",
                         "Largezza:",
                         "Altezza:",
                         "0 pezzi",
                         "0 pezzi"};
    expected.sort();
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(w.Ok->text(), "Ok");
    EXPECT_EQ(w.Apri->text(), "Apri immagine");
    EXPECT_EQ(w.Annulla->text(), "Annulla");
    EXPECT_TRUE(w.File->isReadOnly());

    w.activateWindow();
    // Activation is asynchronous on most window systems, so the test waits for it before it sends
    // the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_F1);
    // Comparing the whole list also proves that one press of F1 asked for help once.
    EXPECT_EQ(help.topics, std::vector<int>{135});
}

// Centred by its frame, title bar included, as the program's other windows are.
TEST_F(WizardTest, OpensCentredOnTheWorkAreaByItsFrame) {
    EXPECT_TRUE(centredOnWorkAreaByFrame(openWizard()));
}

struct ColourCase {
    std::uint16_t bitCount;
    const char* text;
};

// What Colori says of each depth a picture file can have.
TEST_F(WizardTest, ColoursNameThePicturesDepth) {
    // The texts follow the bit depth of the file: 4 bits give 16 colours and 8 bits give 256,
    // while 32 bits is named by its depth.
    const ColourCase cases[] = {
        {4, "16"}, {8, "256"}, {16, "65536"}, {24, "16 milioni"}, {32, "a 32 bit"}};
    TAutocomposizione& w = openWizard();
    for (const ColourCase& c : cases) {
        test::BmpCraft craft;
        craft.width = 356;
        craft.height = 228;
        craft.bitCount = c.bitCount;
        // Only depths up to 8 bits carry a palette, with 2 to the power of the depth entries. All
        // entries are the same colour, so the label must come from the depth and not from counting
        // different colours.
        if (c.bitCount <= 8) craft.palette.assign(std::size_t(1) << c.bitCount, rgb(10, 20, 30));
        // The padding rule for bitmap rows again: at 24 bits, 356 pixels are 8544 bits, exactly
        // 267 words or 1068 bytes.
        const std::size_t rowBytes = std::size_t((356 * c.bitCount + 31) / 32 * 4);
        craft.pixels.assign(rowBytes * 228, 0);
        // The same file is overwritten on each round and opened in the same wizard, so the label
        // must follow the new contents although the path has not changed.
        open(writeBytes("profondita.bmp", craft.bytes()));
        EXPECT_EQ(w.Colori->text(), c.text) << c.bitCount << " bits";
        EXPECT_EQ(model().pictureLoaded, 1) << c.bitCount << " bits";
    }
}

// One picture to encode as PNG and what the wizard should make of it, either a text for Colori or
// a refusal.
struct DecodedColourCase {
    const char* name;
    QImage::Format format;
    int paletteSize;  // 0: no palette
    const char* text; // nullptr: refused for too few colours
};

// Pictures of other formats: true colour, grey levels or the size of their palette.
TEST_F(WizardTest, ColoursOfOtherFormatsFollowTheDecodedPicture) {
    // The order matters: the refused pictures come after accepted ones, so their checks also show
    // that the previous picture is dropped. 16 palette entries is the smallest size accepted here,
    // and 20 shows that the count is not rounded to a power of two.
    const DecodedColourCase cases[] = {
        {"colori.png", QImage::Format_RGB32, 0, "16 milioni"},
        {"grigi.png", QImage::Format_Grayscale8, 0, "256"},
        {"venti.png", QImage::Format_Indexed8, 20, "20"},
        {"sedici.png", QImage::Format_Indexed8, 16, "16"},
        {"otto.png", QImage::Format_Indexed8, 8, nullptr},
        {"due.png", QImage::Format_Mono, 2, nullptr},
    };
    TAutocomposizione& w = openWizard();
    for (const DecodedColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(356, 228, c.format);
        if (c.paletteSize > 0) {
            QList<QRgb> table;
            // Spreads the red channel over the table, so that the entries differ: with 20 entries
            // the steps are 0, 12, 25 and so on.
            for (int i = 0; i < c.paletteSize; ++i)
                table.push_back(qRgb(255 * i / c.paletteSize, 90, 30));
            image.setColorTable(table);
            // Cycles through the indices along each row, so every palette entry is in use in the
            // picture.
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, uint(x % c.paletteSize));
        } else {
            image.fill(QColor(120, 60, 30));
        }
        const QString path = workDir.filePath(c.name);
        ASSERT_TRUE(test::writeImageFile(path, image, "png"));
        if (c.text) {
            open(path);
            EXPECT_EQ(w.Colori->text(), c.text);
            EXPECT_EQ(model().pictureLoaded, 1);
            EXPECT_EQ(w.Larghezza->text(), "356 pixels");
        } else {
            openRefused(path, twoColours, MessageIcon::None);
            // Too few colours clears what was loaded before, unlike a file that cannot be read,
            // which leaves the earlier picture in place.
            EXPECT_EQ(model().pictureLoaded, 0);
            EXPECT_TRUE(w.Colori->text().isEmpty());
        }
    }
}

// A photograph goes all the way: opened, cut, generated into pieces.
TEST_F(WizardTest, AJpegPhotographMakesAPuzzle) {
    TAutocomposizione& w = openWizard();
    const QString path = workDir.filePath("foto.jpg");
    ASSERT_TRUE(test::writeImageFile(path, test::patternBitmap(400, 300), "jpeg"));
    open(path);
    EXPECT_EQ(w.Colori->text(), "16 milioni");
    // 400 / 60 is 6.67, but seven pieces would need 420 pixels, so six remain. 300 / 60 is exactly
    // 5.
    EXPECT_EQ(model().nx, 6);
    EXPECT_EQ(model().ny, 5);
    QTest::mouseClick(w.Ok, Qt::LeftButton);
    ASSERT_EQ(w.result(), QDialog::Accepted);
    ASSERT_TRUE(model().puzzlePicture);

    // JPEG loses detail, so the cut is compared with a fresh decoding of the same file instead of
    // the pattern it was made from.
    const std::optional<Picture> decoded = readPicture(path);
    ASSERT_TRUE(decoded);
    // Six by five pieces of 60 make 360 x 300. Drawing the 400 x 300 picture at the origin clips
    // the 40 columns on the right that belong to no whole piece.
    Bitmap expected(360, 300);
    drawBitmap(expected, 0, 0, decoded->bitmap);
    EXPECT_TRUE(test::sameBitmap(*model().puzzlePicture, expected));

    generatePuzzle(app(), 2024);
    EXPECT_EQ(model().total, 30);
    // Right after generation the 30 pieces, 6 x 5, are together in the first container.
    EXPECT_EQ(app().form5->containers[0].count, 30);
    EXPECT_TRUE(model().pieceImage);
}

TEST_F(WizardTest, ATruncatedPngIsRefusedAndTheLoadedPictureStays) {
    TAutocomposizione& w = openWizard();
    const QString good = writePicture("buona.bmp", 356, 228);
    open(good);
    const QString png = workDir.filePath("troncata.png");
    ASSERT_TRUE(test::writeImageFile(png, test::patternBitmap(356, 228), "png"));
    // Half the file keeps the start, so it is still recognised as a picture, and the failure comes
    // while its pixels are decoded. That is why the reason given differs from the one for a file
    // that is no picture at all.
    QFile::resize(png, QFileInfo(png).size() / 2);
    openRefused(png,
                unreadablePicture + QString::fromUtf8("\nL'immagine è danneggiata o incompleta."),
                MessageIcon::Information);
    EXPECT_EQ(model().pictureLoaded, 1);
    // The refused file must not have replaced the path, or the puzzle would later refer to a
    // picture it was not cut from.
    EXPECT_EQ(model().picturePath, good.toStdString());
    EXPECT_EQ(w.sourcePicture.width(), 356);
}

TEST_F(WizardTest, APictureTwiceThePreviewFillsItAndGivesItsCounts) {
    TAutocomposizione& w = openWizard();
    const QString path = writePicture("doppia.bmp", 356, 228);
    open(path);
    // 356 / 178 and 228 / 114 are both 2, so the picture fills the preview without a margin and
    // preview coordinates are half the picture's.
    EXPECT_EQ(w.previewBounds, (Rect{0, 0, 178, 114}));
    EXPECT_FLOAT_EQ(w.scaleX, 2.0f);
    EXPECT_FLOAT_EQ(w.scaleY, 2.0f);
    EXPECT_EQ(model().nx, 5); // 356 / 60
    EXPECT_EQ(model().ny, 3); // 228 / 60
    // The selection covers whole pieces only: 5 x 60 / 2 = 150 and 3 x 60 / 2 = 90 in preview
    // pixels. Six pieces would need 360 picture pixels of the 356 there are.
    EXPECT_EQ(w.selection, (Rect{0, 0, 150, 90}));
    EXPECT_EQ(w.Larghezza->text(), "356 pixels");
    EXPECT_EQ(w.Altezza->text(), "228 pixels");
    EXPECT_EQ(w.Colori->text(), "16 milioni");
    EXPECT_EQ(w.Nxpezzi->text(), "5 pezzi");
    EXPECT_EQ(w.Nypezzi->text(), "3 pezzi");
    EXPECT_EQ(w.totale->text(), "15");
    EXPECT_EQ(w.File->text(), "doppia.bmp");
    EXPECT_EQ(w.File->toolTip(), path);
    EXPECT_EQ(model().picturePath, path.toStdString());
    EXPECT_EQ(model().pictureLoaded, 1);
    EXPECT_TRUE(w.Pixel->isEnabled());
    EXPECT_TRUE(w.UpDown3->isEnabled());
    // The picture fills the preview; the focus rectangle inverts every other
    // pixel of the selection's frame.
    EXPECT_EQ(w.preview.pixel(100, 100), plainColour);
    // Pixels of the frame whose x + y is even are inverted: (2, 0) is, (3, 0) is not. The right
    // edge of the selection is exclusive, so its frame lies in column 149, where 149 + 1 is even
    // again.
    EXPECT_EQ(w.preview.pixel(2, 0), complementColour(plainColour));
    EXPECT_EQ(w.preview.pixel(3, 0), plainColour);
    EXPECT_EQ(w.preview.pixel(149, 1), complementColour(plainColour));
}

TEST_F(WizardTest, AWidePictureIsCentredVertically) {
    TAutocomposizione& w = openWizard();
    open(writePicture("larga.bmp", 1000, 500));
    // The width decides the scale, 1000 / 178 = 5.62, which leaves a height of 89. Half of the
    // remaining 25 rows, rounded down, puts the top at 12 and the bottom at 101.
    EXPECT_EQ(w.previewBounds, (Rect{0, 12, 178, 101}));
    EXPECT_EQ(model().nx, 16);
    EXPECT_EQ(model().ny, 8);
    // Rows 5 and 105 lie above and below the picture and must show the background.
    EXPECT_EQ(w.preview.pixel(50, 5), previewRoom());
    EXPECT_EQ(w.preview.pixel(50, 105), previewRoom());
    EXPECT_EQ(w.preview.pixel(50, 50), plainColour);
}

TEST_F(WizardTest, OkCutsTheSelectionOneToOneIntoThePuzzlePicture) {
    TAutocomposizione& w = openWizard();
    open(writePicture("motivo.bmp", 356, 228, PixelFormat::Bits24, true));
    w.OkClick();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    ASSERT_TRUE(model().puzzlePicture);
    const Bitmap& cut = *model().puzzlePicture;
    // The cut is measured in picture pixels, not preview pixels: 5 x 60 by 3 x 60, with no
    // scaling.
    EXPECT_EQ(cut.width(), 300);
    EXPECT_EQ(cut.height(), 180);
    EXPECT_EQ(cut.pixelFormat(), PixelFormat::Bits24);
    // The four corners and an inner point are enough to show that the cut is neither shifted nor
    // stretched, since the pattern gives each position its own colour. The first element is
    // written as a pair so that the type of the list can be deduced.
    for (auto [x, y] : {std::pair{0, 0}, {299, 0}, {0, 179}, {299, 179}, {123, 77}})
        EXPECT_EQ(cut.pixel(x, y), patternColour(x, y)) << x << "," << y;
    EXPECT_EQ(model().selectionWidth, 300);
    EXPECT_EQ(model().selectionHeight, 180);
}

TEST_F(WizardTest, ASixteenColourPictureKeepsItsPaletteInThePuzzlePicture) {
    TAutocomposizione& w = openWizard();
    open(write16ColourPicture("sedici.bmp", 356, 228));
    EXPECT_EQ(w.Colori->text(), "16");
    w.OkClick();
    ASSERT_TRUE(model().puzzlePicture);
    // The cut keeps the 4-bit format, so its pixels are still indices and depend on the palette
    // being carried over with them.
    EXPECT_EQ(model().puzzlePicture->pixelFormat(), PixelFormat::Bits4);
    ASSERT_EQ(model().puzzlePicture->palette.size(), 16u);
    EXPECT_EQ(model().puzzlePicture->palette[0], rgb(0, 0, 255));
    EXPECT_EQ(model().puzzlePicture->palette[15], rgb(240, 240, 255));
    EXPECT_TRUE(w.sourcePicture.isEmpty()); // the cut took its pixels: never held twice
    // The source pixels are palette entry 3, so the colour confirms that index and palette still
    // belong together.
    EXPECT_EQ(model().puzzlePicture->pixel(10, 10), rgb(48, 48, 255));
}

TEST_F(WizardTest, ATwoColourPictureIsRefusedAndTheWizardStartsOver) {
    TAutocomposizione& w = openWizard();
    openRefused(writePicture("duecolori.bmp", 356, 228, PixelFormat::Bits1), twoColours,
                MessageIcon::None);
    // A picture with too few colours is not just ignored: path, labels and preview go back to the
    // state without a picture.
    EXPECT_EQ(model().pictureLoaded, 0);
    EXPECT_TRUE(model().picturePath.empty());
    EXPECT_TRUE(w.File->text().isEmpty());
    EXPECT_TRUE(w.File->toolTip().isEmpty());
    for (QLabel* empty : {w.Larghezza, w.Altezza, w.Colori})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
    EXPECT_TRUE(previewIsBlank());
    // The size controls start disabled and are enabled after this refusal although no picture is
    // loaded. Other tests refuse a picture first to reach exactly this state.
    EXPECT_TRUE(w.Pixel->isEnabled());
    EXPECT_TRUE(w.UpDown3->isEnabled());
}

TEST_F(WizardTest, AFileThatIsNotABitmapLeavesTheLoadedPictureInPlace) {
    TAutocomposizione& w = openWizard();
    const QString good = writePicture("buona.bmp", 356, 228);
    open(good);
    // A copy taken before the refusal, to compare with the wizard's own selection afterwards.
    const Rect selection = w.selection;
    openRefused(writeBytes("testo.bmp", {'n', 'o', 'n', ' ', 'b', 'm', 'p'}),
                unreadablePicture + "\nIl file non contiene un'immagine.",
                MessageIcon::Information);
    EXPECT_EQ(model().pictureLoaded, 1);
    EXPECT_EQ(model().picturePath, good.toStdString());
    EXPECT_EQ(w.File->text(), "buona.bmp");
    EXPECT_EQ(w.selection, selection);
    EXPECT_EQ(w.sourcePicture.width(), 356);
}

// A picture the puzzle file could not name is refused when it is chosen,
// not when the finished puzzle is saved; a blank inside the name is fine.
TEST_F(WizardTest, APictureWhosePathThePuzzleFileCannotHoldIsRefused) {
    TAutocomposizione& w = openWizard();
    // The blanks inside this name are accepted, and the same file is the loaded picture that the
    // refusals below must leave untouched.
    const QString good = writePicture("foto delle vacanze.bmp", 356, 228);
    open(good);
    // The test runs in workDir: a bare name is a picture there.
    for (const char* name : {" spazio.bmp", "\ttab.bmp"})
        writePicture(name, 356, 228);
    // The first two answers are full paths with a line break in the file name. The other two must
    // be bare names, because an absolute path begins with its root and could not start with a
    // blank or a tab.
    const struct {
        const char* why;
        QString answer;
    } cases[] = {
        {"carriage return", writePicture("riga\runo.bmp", 356, 228)},
        {"line feed", writePicture("riga\nuno.bmp", 356, 228)},
        {"leading blank", " spazio.bmp"},
        {"leading tab", "\ttab.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        openRefused(c.answer, unsavablePath, MessageIcon::Information);
        EXPECT_EQ(model().pictureLoaded, 1);
        // Checked after each refusal, so no later case can pass because an earlier one had already
        // cleared the picture.
        EXPECT_EQ(model().picturePath, good.toStdString());
        EXPECT_EQ(w.File->text(), "foto delle vacanze.bmp");
        EXPECT_EQ(w.sourcePicture.width(), 356);
    }
}

TEST_F(WizardTest, APictureNarrowerThanTwoPiecesIsRefused) {
    TAutocomposizione& w = openWizard();
    // Two pieces of 60 need 120 pixels and the picture has 100. The height would allow five, but
    // either axis below two is enough to refuse.
    openRefused(writePicture("stretta.bmp", 100, 300), tooFewPieces, MessageIcon::None);
    EXPECT_EQ(model().pictureLoaded, 0);
    EXPECT_TRUE(previewIsBlank());
    EXPECT_TRUE(w.File->text().isEmpty());
}

TEST_F(WizardTest, FiveThousandPiecesAreAccepted) {
    TAutocomposizione& w = openWizard(32);
    // 3200 / 32 by 1600 / 32 gives exactly 100 x 50, the largest count allowed. At 4 bits a pixel
    // the file holds about 2.5 million bytes, a sixth of what 24 bits would take.
    open(write16ColourPicture("cinquemila.bmp", 3200, 1600));
    EXPECT_EQ(model().nx, 100);
    EXPECT_EQ(model().ny, 50);
    EXPECT_EQ(w.totale->text(), "5000");
    w.OkClick();
    EXPECT_EQ(w.result(), QDialog::Accepted);
    ASSERT_TRUE(model().puzzlePicture);
    EXPECT_EQ(model().puzzlePicture->width(), 3200);
}

// 5001 pieces cannot be had: 5001 = 3 x 1667 needs a picture 53344 pixels
// long, which no readable bitmap is. 61 x 82 = 5002 is the first count above.
TEST_F(WizardTest, MoreThanFiveThousandPiecesAreRefusedAndTheWizardStaysAsItWas) {
    TAutocomposizione& w = openWizard(32);
    open(write16ColourPicture("troppi.bmp", 61 * 32, 82 * 32));
    // Opening the picture succeeds and shows the count; the upper limit is checked when OK is
    // pressed, so the user can still enlarge the pieces or shrink the selection.
    EXPECT_EQ(w.totale->text(), "5002");
    const Rect selection = w.selection;
    // Queued before OkClick, which shows the message before it returns.
    expectMessage(tooManyPieces, MessageIcon::Information);
    w.OkClick();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.selection, selection);
    EXPECT_EQ(model().nx, 61);
    EXPECT_EQ(model().ny, 82);
    // The refusal comes before the cut, so no puzzle picture is left behind in the model.
    EXPECT_FALSE(model().puzzlePicture);
}

TEST_F(WizardTest, PieceSizeArrowsStepByFourWithinTheLimitsAndRecount) {
    TAutocomposizione& w = openWizard();
    open(writePicture("doppia.bmp", 356, 228));
    clickDown();
    EXPECT_EQ(w.Pixel->text(), "56");
    EXPECT_EQ(model().pieceSize, 56);
    // The mask side is six units of a quarter piece: 56 / 4 = 14, and 6 x 14 = 84.
    EXPECT_EQ(model().sizeUnit6, 84);
    EXPECT_EQ(model().nx, 6); // rnd(356 / 56)
    EXPECT_EQ(model().ny, 4); // rnd(228 / 56)
    // 6 x 56 / 2 = 168 and 4 x 56 / 2 = 112, which still fits the 178 x 114 preview.
    EXPECT_EQ(w.selection, (Rect{0, 0, 168, 112}));
    EXPECT_EQ(w.Nxpezzi->text(), "6 pezzi");
    EXPECT_EQ(w.totale->text(), "24");
    EXPECT_EQ(w.samplePiece.width(), 84);
    // From 56, six clicks reach 80; the remaining four must leave the size there.
    for (int i = 0; i < 10; ++i)
        clickUp();
    EXPECT_EQ(w.Pixel->text(), "80");
    EXPECT_EQ(model().pieceSize, 80);
    // The click takes the text as it stands: 50 + 4 = 54, cut down to whole units. Had the 50 been
    // applied first, as happens when the field is left, it would have become 52 and the click
    // would have given 56.
    w.Pixel->setText("50"); // typed: counts from the next click
    clickUp();
    EXPECT_EQ(w.Pixel->text(), "52"); // 54 is 13 units of 4
    EXPECT_EQ(model().pieceSize, 52);
}

TEST_F(WizardTest, ArrowsWithoutAPictureChangeOnlyTheSizeAndTheSample) {
    TAutocomposizione& w = openWizard();
    // The refused picture is what enables the arrows while leaving the wizard without a picture.
    openRefused(writePicture("stretta.bmp", 100, 300), tooFewPieces, MessageIcon::None);
    clickDown();
    EXPECT_EQ(model().pieceSize, 56);
    EXPECT_EQ(w.samplePiece.width(), 84);
    // Recounting with no picture must not draw a selection frame.
    EXPECT_TRUE(previewIsBlank());
}

TEST_F(WizardTest, UpAndDownKeysStepThePieceSizeLikeTheArrows) {
    TAutocomposizione& w = openWizard();
    QTest::keyClick(w.Pixel, Qt::Key_Down); // no picture yet: the arrows are off
    EXPECT_EQ(model().pieceSize, 60);
    open(writePicture("doppia.bmp", 356, 228));
    w.Pixel->setFocus();
    QTest::keyClick(w.Pixel, Qt::Key_Down);
    EXPECT_EQ(w.Pixel->text(), "56");
    EXPECT_EQ(model().pieceSize, 56);
    EXPECT_EQ(model().nx, 6); // recounted as by the arrow
    EXPECT_EQ(w.Nxpezzi->text(), "6 pezzi");
    // The keys work from the arrow button as well as from the edit field: one press on each takes
    // 56 to 60 and then to 64.
    w.UpDown3->upButton->setFocus();
    QTest::keyClick(w.UpDown3->upButton, Qt::Key_Up);
    QTest::keyClick(w.Pixel, Qt::Key_Up);
    EXPECT_EQ(w.Pixel->text(), "64");
    EXPECT_EQ(model().pieceSize, 64);
}

// How a size typed into Pixel is handed over.
enum class TypedEnd { returnKey, tabAway, clickAway };

// Text typed into Pixel, the size the wizard should settle on, and the counts that size gives for
// the 356 x 228 picture.
struct TypedSizeCase {
    const char* typed;
    std::int16_t size; // applied
    std::int16_t nx, ny;
};

// The 356 x 228 picture fills the preview at scale 2; each size recounts the
// whole picture as the arrows would, dropping a piece that would leave it.
TEST_F(WizardTest, ATypedSizeIsAppliedOnReturnAndWhenPixelIsLeft) {
    // Sizes go to the nearest multiple of 4, halves upward, within 32 to 80: 33 gives 32, 34 gives
    // 36, 200 gives 80 and -40 gives 32. Blanks around the number are ignored, and text that is no
    // number keeps 60. For 36, 356 / 36 is 9.9, but ten pieces need 360 pixels, so nx is 9.
    const TypedSizeCase cases[] = {
        {"20", 32, 11, 7},  {"32", 32, 11, 7}, {"33", 32, 11, 7}, {"34", 36, 9, 6},
        {"50", 52, 6, 4},   {"80", 80, 4, 2},  {"81", 80, 4, 2},  {"200", 80, 4, 2},
        {" 44 ", 44, 8, 5}, {"abc", 60, 5, 3}, {"", 60, 5, 3},    {"-40", 32, 11, 7},
    };
    const QString path = writePicture("doppia.bmp", 356, 228);
    for (const TypedEnd end : {TypedEnd::returnKey, TypedEnd::tabAway, TypedEnd::clickAway}) {
        for (const TypedSizeCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "typed \"" << c.typed << "\", way " << int(end));
            // A new wizard for each case brings the size back to 60, which the case "abc" relies
            // on to show that nothing was applied.
            TAutocomposizione& w = openWizard();
            w.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            open(path);
            w.Pixel->setFocus();
            // Selecting the old text first makes the typed characters replace it instead of being
            // added to "60".
            w.Pixel->selectAll();
            QTest::keyClicks(w.Pixel, QString::fromUtf8(c.typed));
            if (end == TypedEnd::returnKey) {
                QTest::keyClick(w.Pixel, Qt::Key_Return);
                // Return applies the size but leaves the user in the field, whereas the other two
                // ways move the focus on.
                EXPECT_TRUE(w.Pixel->hasFocus());
            } else if (end == TypedEnd::tabAway) {
                QTest::keyClick(w.Pixel, Qt::Key_Tab);
                EXPECT_FALSE(w.Pixel->hasFocus());
            } else {
                // The file name field is read-only but still takes the focus on a click, which is
                // what makes Pixel lose it.
                QTest::mouseClick(w.File, Qt::LeftButton);
                EXPECT_TRUE(w.File->hasFocus());
            }
            EXPECT_TRUE(w.isVisible()); // Return pressed no button
            EXPECT_EQ(w.Pixel->text(), QString::number(c.size));
            EXPECT_EQ(model().pieceSize, c.size);
            EXPECT_EQ(model().sizeUnit6, 6 * c.size / 4);
            EXPECT_EQ(w.samplePiece.width(), 6 * c.size / 4);
            EXPECT_EQ(model().nx, c.nx);
            EXPECT_EQ(model().ny, c.ny);
            EXPECT_EQ(w.Nxpezzi->text(), QString("%1 pezzi").arg(c.nx));
            EXPECT_EQ(w.Nypezzi->text(), QString("%1 pezzi").arg(c.ny));
            EXPECT_EQ(w.totale->text(), QString::number(c.nx * c.ny));
            // The selection is the whole pieces at half scale: size 36 with 9 x 6 pieces gives 162
            // x 108.
            EXPECT_EQ(w.selection, (Rect{0, 0, c.nx * c.size / 2, c.ny * c.size / 2}));
            // The arrows step on from the size applied.
            clickUp();
            // At 80 the click has no effect; from 52 it gives 56. This fails if the arrows still
            // counted from the text or size before the typed one.
            EXPECT_EQ(model().pieceSize, std::min(c.size + 4, 80));
        }
    }
}

// Typed before any picture, the size and the sample follow; Pixel then
// shows what counts, and the next picture is counted in it.
TEST_F(WizardTest, ATypedSizeWithoutAPictureSetsTheSizeForTheNextOne) {
    TAutocomposizione& w = openWizard();
    openRefused(writePicture("stretta.bmp", 100, 300), tooFewPieces, MessageIcon::None);
    ASSERT_TRUE(w.Pixel->isEnabled());
    w.Pixel->setFocus();
    w.Pixel->selectAll();
    QTest::keyClicks(w.Pixel, "41");
    QTest::keyClick(w.Pixel, Qt::Key_Return);
    // 41 / 4 is 10.25, so ten units remain: a size of 40 and a sample of 6 x 10 = 60 pixels.
    EXPECT_EQ(model().pieceSize, 40);
    EXPECT_EQ(w.samplePiece.width(), 60);
    EXPECT_TRUE(previewIsBlank());
    open(writePicture("doppia.bmp", 356, 228));
    // Nine pieces of 40 would need 360 pixels and six rows 240, both more than the picture has, so
    // 8 x 5 remain.
    EXPECT_EQ(model().nx, 8); // 356 / 40
    EXPECT_EQ(model().ny, 5);
}

TEST_F(WizardTest, ThePreviewTellsThatTheFrameCanBeDragged) {
    TAutocomposizione& w = openWizard();
    EXPECT_EQ(w.AnteprimaI->toolTip(),
              QString::fromUtf8(
                  "Trascinare i bordi del riquadro per usare solo una parte dell'immagine.\n"
                  "I tasti freccia spostano il riquadro, con Maiusc a passi più lunghi."));
    // Nothing is laid over the picture.
    const QRect picture(w.AnteprimaI->mapTo(&w, QPoint()), w.AnteprimaI->size());
    // Positions are mapped to the window because the widgets have different parents. Panel1, which
    // frames the preview, and hidden widgets are skipped, as neither covers the picture.
    for (const QWidget* child : w.findChildren<QWidget*>()) {
        if (child == w.AnteprimaI || child == w.Panel1 || !child->isVisible()) continue;
        const QRect area(child->mapTo(&w, QPoint()), child->size());
        EXPECT_FALSE(area.intersects(picture)) << child->objectName().toStdString();
    }
}

// One row of the key test. Rows build on each other: the presses start from the selection the row
// before left.
struct KeyStep {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int presses;
    Rect selection; // after the presses
};

// Each press moves the frame one preview pixel, ten with Shift, and the
// frame stops at the picture's edges; the counts stay and OK cuts where the
// frame has gone.
TEST_F(WizardTest, ArrowKeysMoveTheSelectionWhileThePreviewHasTheKeyboard) {
    TAutocomposizione& w = openWizard();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.AnteprimaI, Qt::Key_Right); // no picture: nothing to move
    // With no picture the selection is the empty rectangle and must stay so.
    EXPECT_EQ(w.selection, Rect{});
    open(writePicture("motivo.bmp", 356, 228, PixelFormat::Bits24, true));
    ASSERT_EQ(w.selection, (Rect{0, 0, 150, 90}));
    // Tab reaches the preview, and so does a click.
    w.File->setFocus();
    // Going backwards from the file field lands on the preview, so the preview comes just before
    // it in the tab order.
    QTest::keyClick(w.File, Qt::Key_Backtab);
    EXPECT_TRUE(w.AnteprimaI->hasFocus());
    // Its border shows where the keys go.
    const auto border = [&w] { return w.Panel1->grab().toImage().pixelColor(0, 50); };
    EXPECT_EQ(border(), w.palette().color(QPalette::Highlight));
    w.Apri->setFocus();
    EXPECT_EQ(border(), w.palette().color(QPalette::WindowText));
    // The point lies outside the 150 x 90 selection, so the click gives the preview the keyboard
    // without taking hold of the frame.
    QTest::mouseClick(w.AnteprimaI, Qt::LeftButton, {}, {170, 110});
    ASSERT_TRUE(w.AnteprimaI->hasFocus());
    // The frame is 150 x 90 in a preview of 178 x 114, so left can reach 28 and top 24. A step of
    // ten that would pass the edge is shortened, not dropped: from 11, three steps give 21, 28 and
    // 28.
    const KeyStep steps[] = {
        {Qt::Key_Right, {}, 1, {1, 0, 151, 90}},
        {Qt::Key_Right, Qt::ShiftModifier, 1, {11, 0, 161, 90}},
        {Qt::Key_Right, Qt::ShiftModifier, 3, {28, 0, 178, 90}}, // stops at the edge
        {Qt::Key_Right, {}, 2, {28, 0, 178, 90}},
        {Qt::Key_Down, Qt::ShiftModifier, 2, {28, 20, 178, 110}},
        {Qt::Key_Down, {}, 9, {28, 24, 178, 114}},
        {Qt::Key_Left, {}, 3, {25, 24, 175, 114}},
        {Qt::Key_Up, {}, 1, {25, 23, 175, 113}},
        {Qt::Key_Up, Qt::ShiftModifier, 5, {25, 0, 175, 90}},
        {Qt::Key_Left, Qt::ShiftModifier, 5, {0, 0, 150, 90}},
        {Qt::Key_Right, Qt::ShiftModifier, 2, {20, 0, 170, 90}},
        {Qt::Key_Down, Qt::ShiftModifier, 5, {20, 24, 170, 114}},
    };
    for (const KeyStep& step : steps) {
        for (int i = 0; i < step.presses; ++i)
            QTest::keyClick(w.AnteprimaI, step.key, step.modifiers);
        EXPECT_EQ(w.selection, step.selection) << "key " << step.key << " x " << step.presses;
        // Moving the frame must not recount the pieces, even where it stops at an edge.
        EXPECT_EQ(model().nx, 5);
        EXPECT_EQ(model().ny, 3);
    }
    EXPECT_EQ(w.Nxpezzi->text(), "5 pezzi");
    EXPECT_EQ(w.totale->text(), "15");
    // Up and Down also step the piece size in other widgets, so an unchanged size proves they were
    // used for the frame alone.
    EXPECT_EQ(model().pieceSize, 60);       // the up and down keys stayed with the preview
    // The offset is the negated left edge in picture pixels. The frame ends at 20, or 40 at scale
    // 2; adding 0.5 to -40 and truncating gives -39.
    EXPECT_EQ(model().pictureOffsetX, -39); // rnd(-40)
    EXPECT_EQ(model().pictureOffsetY, -47); // rnd(-48)
    w.OkClick();
    ASSERT_TRUE(model().puzzlePicture);
    // The cut begins at the negated offsets, so its first pixel is (39, 47) of the picture, and
    // its last is 299 and 179 further on, at (338, 226).
    EXPECT_EQ(model().puzzlePicture->pixel(0, 0), patternColour(39, 47));
    EXPECT_EQ(model().puzzlePicture->pixel(299, 179), patternColour(338, 226));
}

// The arrows can bring a selection below two pieces; OK then refuses and
// the wizard stays open.
TEST_F(WizardTest, OkNeverHandsOverFewerThanTwoByTwoPieces) {
    TAutocomposizione& w = openWizard();
    open(writePicture("quadrata.bmp", 130, 130));
    // 130 / 60 allows two pieces of 60 each way, so the picture itself is accepted.
    EXPECT_EQ(model().nx, 2);
    clickUp();
    clickUp();
    EXPECT_EQ(model().pieceSize, 68);
    // Two pieces of 68 need 136 pixels and the picture has 130. The arrows allow a count of one,
    // which is why OK has to check the minimum again.
    EXPECT_EQ(model().nx, 1);
    EXPECT_EQ(model().ny, 1);
    expectMessage(tooFewPieces, MessageIcon::None);
    w.OkClick();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(model().puzzlePicture);
}

TEST_F(WizardTest, APressAndReleaseWithoutMotionChangeNothing) {
    TAutocomposizione& w = openWizard();
    open(writePicture("doppia.bmp", 356, 228));
    // The middle of the selection, where a press takes hold of the whole frame. The release must
    // not round or move it when there was no motion in between.
    press(75, 45);
    release(75, 45);
    EXPECT_EQ(w.selection, (Rect{0, 0, 150, 90}));
    EXPECT_EQ(model().nx, 5);
    EXPECT_EQ(model().ny, 3);
}

// Dragged 30 right and 20 down: the right edge would pass the picture's, so
// only the vertical move happens.
TEST_F(WizardTest, DraggingTheSelectionStopsAtABorderOnThatAxisOnly) {
    TAutocomposizione& w = openWizard();
    open(writePicture("motivo.bmp", 356, 228, PixelFormat::Bits24, true));
    press(75, 45);
    moveTo(105, 65);
    // Read between the move and the release, because it describes a drag in progress.
    EXPECT_EQ(w.moving, 1);
    // 30 to the right would put the edge at 180, past 178, so x is left as it was; 20 down gives a
    // bottom of 110, within 114.
    EXPECT_EQ(w.selection, (Rect{0, 20, 150, 110}));
    release(105, 65);
    EXPECT_EQ(model().pictureOffsetX, 0);
    EXPECT_EQ(model().pictureOffsetY, -39); // rnd(-40) truncates -39.5 toward zero
    EXPECT_EQ(w.selection, (Rect{0, 20, 150, 110}));
    w.OkClick();
    ASSERT_TRUE(model().puzzlePicture);
    EXPECT_EQ(model().puzzlePicture->pixel(0, 0), patternColour(0, 39));
    // The last row is 39 + 179 = 218, still inside the 228 rows of the picture.
    EXPECT_EQ(model().puzzlePicture->pixel(299, 179), patternColour(299, 218));
}

TEST_F(WizardTest, AnEdgeDraggedInSnapsToWholePiecesAndToAtLeastTwo) {
    TAutocomposizione& w = openWizard();
    open(writePicture("doppia.bmp", 356, 228));
    drag({150, 45}, {110, 45});
    // 110 in the preview is 220 in the picture, or 3.67 pieces. It rounds to 4, so the edge
    // settles at 120, a little outside where it was released.
    EXPECT_EQ(model().nx, 4); // rnd(220 / 60)
    EXPECT_EQ(w.selection, (Rect{0, 0, 120, 90}));
    EXPECT_EQ(w.Nxpezzi->text(), "4 pezzi");
    EXPECT_EQ(w.totale->text(), "12");
    drag({120, 45}, {40, 45});
    // 40 in the preview is 80 in the picture, which rounds to one piece and is raised to the
    // minimum of two: 120 picture pixels, or 60 in the preview.
    EXPECT_EQ(model().nx, 2);
    EXPECT_EQ(model().selectionWidth, 120);
    EXPECT_EQ(w.selection, (Rect{0, 0, 60, 90}));
}

TEST_F(WizardTest, TwoPiecesThatWouldLeaveThePictureBecomeOne) {
    TAutocomposizione& w = openWizard();
    open(writePicture("doppia.bmp", 356, 228));
    drag({0, 45}, {130, 45});
    // The left edge at 130 leaves 20 preview pixels, or 40 in the picture, less than one piece.
    // The minimum of two would end at 260 + 120 = 380, past 356, so one piece is kept and the
    // right edge goes to 130 + 30 = 160.
    EXPECT_EQ(model().nx, 1);
    EXPECT_EQ(w.selection.left, 130);
    EXPECT_EQ(w.selection.right, 160);
}

// How the user brings the selection to a far corner of the picture.
enum class SelectionWay { dragToCorner, edgesOutToCorner, sizeStepAtCorner, keysToCorner };

// A way of reaching a corner together with the corner it aims for; the signs also serve as the
// direction of each mouse step.
struct CutCase {
    SelectionWay way;
    QPoint corner; // -1 or +1 each way: left or right, top or bottom
};

// A picture larger than the preview puts several picture pixels under one
// preview pixel: the cut at the far edges must still stay inside the file,
// with no white where the picture ends.
TEST_F(WizardTest, TheCutNeverReachesPastThePicture) {
    // Scales from about 4 to 26 picture pixels per preview pixel, with wide, square and nearly
    // square pictures, so that different axes limit the preview.
    const QSize pictures[] = {{1000, 500}, {640, 480}, {2000, 1500}, {3000, 3000}, {4000, 2000}};
    const CutCase cases[] = {
        {SelectionWay::dragToCorner, {-1, -1}},    {SelectionWay::dragToCorner, {1, -1}},
        {SelectionWay::dragToCorner, {-1, 1}},     {SelectionWay::dragToCorner, {1, 1}},
        {SelectionWay::edgesOutToCorner, {1, 1}},  {SelectionWay::sizeStepAtCorner, {1, 1}},
        {SelectionWay::sizeStepAtCorner, {-1, 1}}, {SelectionWay::keysToCorner, {1, 1}},
        {SelectionWay::keysToCorner, {-1, 1}},
    };
    const Colour pictureColour = rgb(48, 48, 255); // entry 3 of the 16-colour palette
    for (const QSize picture : pictures) {
        // Written once per picture and opened again for each case; the uniform pixels of entry 3
        // make anything from outside the picture stand out.
        const QString path = write16ColourPicture("grande.bmp", picture.width(), picture.height());
        for (const std::int16_t pieceSize : {32, 60, 80}) {
            for (const CutCase& c : cases) {
                SCOPED_TRACE(testing::Message()
                             << picture.width() << " x " << picture.height() << ", pieces of "
                             << pieceSize << ", way " << int(c.way) << ", corner " << c.corner.x()
                             << "," << c.corner.y());
                TAutocomposizione& w = openWizard(pieceSize);
                open(path);
                // A copy of where the picture lies in the preview, used as the frame of reference
                // for the drags that follow.
                const Rect bounds = w.previewBounds;
                // Three fifths of the picture, so that the selection can move.
                drag({w.selection.right, w.selection.bottom},
                     {bounds.left + bounds.width() * 3 / 5, bounds.top + bounds.height() * 3 / 5});
                if (c.way == SelectionWay::edgesOutToCorner) {
                    // Near edges in first: a whole picture of small pieces is too many.
                    drag({w.selection.left, w.selection.top},
                         {bounds.left + bounds.width() * 2 / 5,
                          bounds.top + bounds.height() * 2 / 5});
                    // Aims 20 pixels beyond the picture, so the edges have to be held at its
                    // border rather than at the pointer.
                    drag({w.selection.right, w.selection.bottom},
                         {bounds.right + 20, bounds.bottom + 20});
                } else if (c.way == SelectionWay::keysToCorner) {
                    // A tenth of the preview's width in steps of ten pixels is more than the room
                    // left beside the selection, so the frame is certain to be pressed against the
                    // edge.
                    for (int press = 0; press < previewWidth / 10; ++press) {
                        QTest::keyClick(w.AnteprimaI,
                                        c.corner.x() > 0 ? Qt::Key_Right : Qt::Key_Left,
                                        Qt::ShiftModifier);
                        QTest::keyClick(w.AnteprimaI, Qt::Key_Down, Qt::ShiftModifier);
                    }
                } else {
                    // Step by step, as a hand moves: one long jump is refused.
                    QPoint at{(w.selection.left + w.selection.right) / 2,
                              (w.selection.top + w.selection.bottom) / 2};
                    press(at.x(), at.y());
                    // One pixel on each axis per move, for more steps than the room available.
                    // Once one axis reaches its border the other goes on, and the surplus moves
                    // must have no effect.
                    for (int step = 0; step < previewWidth; ++step) {
                        at += c.corner;
                        moveTo(at.x(), at.y());
                    }
                    release(at.x(), at.y());
                }
                // The size changes while the frame already touches the border, so the recount has
                // to keep the pieces inside. 32 is the minimum and can only grow, to 36; the
                // others shrink, 60 to 56 and 80 to 76.
                if (c.way == SelectionWay::sizeStepAtCorner) {
                    if (pieceSize == minPieceSize)
                        clickUp();
                    else
                        clickDown();
                }
                const PuzzleModel& m = model();
                EXPECT_LE(m.pictureOffsetX, 0);
                EXPECT_LE(m.pictureOffsetY, 0);
                // The offsets are zero or negative, so negating them gives the first picture pixel
                // of the cut. Adding the width of all its pieces must not pass the picture's own
                // width.
                EXPECT_LE(-m.pictureOffsetX + m.nx * m.pieceSize, picture.width());
                EXPECT_LE(-m.pictureOffsetY + m.ny * m.pieceSize, picture.height());
                EXPECT_GE(m.nx, 2);
                EXPECT_GE(m.ny, 2);
                EXPECT_LE(w.selection.right, bounds.right);
                EXPECT_LE(w.selection.bottom, bounds.bottom);
                w.OkClick();
                ASSERT_TRUE(model().puzzlePicture);
                const Bitmap& cut = *model().puzzlePicture;
                // Reaching past the picture would show first at the corners of the cut, so these
                // four pixels are compared with the picture's one colour.
                for (auto [x, y] : {std::pair{0, 0},
                                    {cut.width() - 1, 0},
                                    {0, cut.height() - 1},
                                    {cut.width() - 1, cut.height() - 1}})
                    EXPECT_EQ(cut.pixel(x, y), pictureColour) << x << "," << y;
                // Dropped so that the next round's ASSERT cannot be satisfied by this round's cut.
                model().puzzlePicture.reset();
            }
        }
    }
}

// What the user sees of the sample piece: its mask at the current size,
// black on white, centred in the panel.
bool sampleShownAsMask(TAutocomposizione& w, PuzzleModel& m) {
    // Takes what the widget really paints instead of the samplePiece bitmap, then builds the mask
    // anew to compare with. The model's own pieceMask is resized and redrawn on the way.
    const QImage shown = w.AnteprimaP->grab().toImage();
    m.pieceMask.setSize(m.sizeUnit6, m.sizeUnit6);
    m.pieceMask.canvas.stretchMode = StretchMode::ColorOnColor;
    buildMaskForEdges(m, {7, 8, 2, 5}, 0);
    const Bitmap& mask = m.pieceMask;
    // For an 84-pixel mask in the 114-pixel panel the margin is 15. At piece size 80 the mask is
    // 120 wide and the margin -3, so its outer 3 pixels are cut off on each side.
    const int left = (shown.width() - mask.width()) / 2, top = (shown.height() - mask.height()) / 2;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const Colour expected = mask.pixel(x - left, y - top);
            const QColor pixel = shown.pixelColor(x, y);
            const Colour seen = rgb(std::uint8_t(pixel.red()), std::uint8_t(pixel.green()),
                                    std::uint8_t(pixel.blue()));
            // Positions outside the mask read as clInvalid; there the panel must be white, like
            // the mask's own ground.
            if (seen != (expected == clInvalid ? clWhite : expected)) return false;
        }
    return true;
}

// A step to carry out and its name for the failure message.
struct SampleMoment {
    const char* when;
    std::function<void()> step;
};

// From the first appearance through the first picture of the run and every
// later step, the sample is never drawn in anything but its own look.
TEST_F(WizardTest, TheSamplePieceIsAlwaysShownBlackOnWhite) {
    openWizard();
    const QString wide = writePicture("larga.bmp", 1000, 500, PixelFormat::Bits24, true);
    const QString narrow = writePicture("stretta.bmp", 100, 300);
    const QString sixteen = write16ColourPicture("sedici.bmp", 356, 228);
    // The steps run in this order in one wizard, and each starts from what the one before left:
    // the size step, for instance, needs the first picture to have enabled the arrows.
    const SampleMoment moments[] = {
        {"appearing", [] {}},
        {"first picture", [&] { open(wide); }},
        {"size step", [this] { clickDown(); }},
        {"16-colour picture", [&] { open(sixteen); }},
        {"selection dragged",
         [this] {
             drag({100, 50}, {60, 30});
         }},
        {"picture refused", [&] { openRefused(narrow, tooFewPieces, MessageIcon::None); }},
        {"largest size",
         [this] {
             for (int i = 0; i < 8; ++i)
                 clickUp();
         }},
    };
    for (const SampleMoment& moment : moments) {
        SCOPED_TRACE(moment.when);
        // The sample is compared after each step, at the size the model then has.
        moment.step();
        EXPECT_TRUE(sampleShownAsMask(*wizard, model()));
    }
}

TEST_F(WizardTest, TheCursorTellsWhatAPressWouldGrab) {
    openWizard();
    open(writePicture("doppia.bmp", 356, 228)); // selection (0, 0, 150, 90)
    // An edge can be grabbed from a little either side: (151, 45) is one pixel outside the right
    // edge at 150, and (75, 88) two pixels inside the bottom at 90.
    EXPECT_EQ(previewCursorAt(151, 45), Qt::SizeHorCursor);
    EXPECT_EQ(previewCursorAt(75, 88), Qt::SizeVerCursor);
    // Close to two edges at once the corner wins: bottom right here, top right in the next check,
    // each with its own diagonal.
    EXPECT_EQ(previewCursorAt(149, 91), Qt::SizeFDiagCursor);
    EXPECT_EQ(previewCursorAt(150, 1), Qt::SizeBDiagCursor);
    EXPECT_EQ(previewCursorAt(75, 45), Qt::PointingHandCursor);
    EXPECT_EQ(previewCursorAt(170, 100), Qt::ArrowCursor);
    EXPECT_EQ(previewCursorAt(153, 45), Qt::ArrowCursor); // just past the margin
}

TEST_F(WizardTest, TheMouseOnAnEmptyPreviewChangesNothing) {
    TAutocomposizione& w = openWizard();
    drag({10, 10}, {100, 80});
    // A release with no press before it, which must not be taken for the end of a drag.
    release(50, 50);
    EXPECT_EQ(w.selection, Rect{});
    EXPECT_EQ(model().nx, 0);
    EXPECT_EQ(model().ny, 0);
    EXPECT_TRUE(previewIsBlank());
    EXPECT_EQ(w.AnteprimaI->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(WizardTest, AnnullaAndEscapeCancelAndForgetThePicture) {
    // Both ways of cancelling run in turn, each with a new wizard and a loaded picture to forget.
    for (bool escape : {false, true}) {
        TAutocomposizione& w = openWizard();
        open(writePicture("doppia.bmp", 356, 228));
        if (escape)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            QTest::mouseClick(w.Annulla, Qt::LeftButton);
        EXPECT_EQ(w.result(), QDialog::Rejected) << escape;
        EXPECT_FALSE(w.isVisible());
        // The picture belongs to the model, which outlives the dialog, so cancelling has to clear
        // it there too.
        EXPECT_EQ(model().pictureLoaded, 0);
        EXPECT_TRUE(model().picturePath.empty());
    }
}

TEST_F(WizardTest, TheCloseBoxCancelsAndForgetsThePicture) {
    TAutocomposizione& w = openWizard();
    open(writePicture("doppia.bmp", 356, 228));
    // Closing the window must take the same path as the cancel button, not merely hide the dialog
    // with its picture still in the model.
    w.close();
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(model().pictureLoaded, 0);
    EXPECT_TRUE(model().picturePath.empty());
}

TEST_F(WizardTest, OkWithoutAPictureClosesAndCutsNothing) {
    TAutocomposizione& w = openWizard();
    // No message is expected here: the minimum of two by two pieces is not applied when there is
    // no picture, although the counts are zero.
    QTest::mouseClick(w.Ok, Qt::LeftButton);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(model().pictureLoaded, 0);
    EXPECT_FALSE(model().puzzlePicture);
}

} // namespace
} // namespace tasselio
