// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The search window driven as the user drives it: the enlarged model piece,
// choosing a side and picking a colour with their cursors, the checks before
// a search, what OK finds and tells, the container list kept in step with the
// container manager, and the whole road from the table's pick.
#include "ContainerFixture.h"

#include "app/ModalDriver.h"
#include "app/PlayStateCapture.h"
#include "containers/TForm12.h"
#include "support/BitmapCompare.h"
#include "support/WindowPlacementCheck.h"
#include "ui/BitmapImage.h"
#include "ui/TForm8.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QWindow>

#include <algorithm>
#include <memory>

namespace tasselio {
namespace {

constexpr Colour tableBackground = rgb(10, 90, 40);
constexpr std::int32_t modelPiece = 5; // row 1, column 1: body 32..63 in both directions

using test::copyOf;
using test::differingArea;

class TForm12Test : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        makePuzzle(4, 4);
        model().tableColour = tableBackground;
    }
    void TearDown() override {
        search.reset();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr); // every pick cursor is gone
        ContainerFixture::TearDown();
    }

    TForm12& open() {
        model().searchModelPiece = modelPiece;
        search = std::make_unique<TForm12>(app(), &mainTable());
        search->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(search.get()));
        return *search;
    }
    void clickImage(int x, int y) {
        QTest::mouseClick(search->Image1, Qt::LeftButton, {}, QPoint(x, y));
    }
    void moveOverImage(int x, int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y),
                         QPointF(search->Image1->mapToGlobal(QPoint(x, y))), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(search->Image1, &move);
    }
    void chooseTarget(int entry) {
        QComboBox* combo = search->ComboBox1;
        while (combo->currentIndex() < entry)
            QTest::keyClick(combo, Qt::Key_Down);
    }
    void pressOk() { QTest::mouseClick(search->BitBtn1, Qt::LeftButton); }
    void chooseSideAt(int x, int y) {
        click(search->ToolButton4);
        clickImage(x, y);
    }
    void pickColourAt(int x, int y) {
        click(search->ToolButton5);
        clickImage(x, y);
    }

    bool showsCursor(int resource) {
        const QCursor* shown = QApplication::overrideCursor();
        const QCursor expected = loadCursorResource(resource);
        return shown && shown->hotSpot() == expected.hotSpot() &&
               shown->pixmap().toImage() == expected.pixmap().toImage();
    }
    QStringList searchEntries() {
        QStringList entries;
        for (int i = 0; i < search->ComboBox1->count(); ++i)
            entries << search->ComboBox1->itemText(i);
        return entries;
    }
    void expectMessage(const char* text, MessageIcon icon = MessageIcon::None) {
        dialogs.expectMessage("Tasselio", QString::fromUtf8(text), icon, MessageButtons::Ok);
    }
    void expectFound(const QString& text) {
        dialogs.expectMessage("Tasselio", text, MessageIcon::Information, MessageButtons::Ok);
    }
    void expectTargetQuestion(Answer answer) {
        dialogs.expectMessage(
            "Tasselio",
            QString::fromUtf8(
                "Il contenitore selezionato non è vuoto! Inserire i puzzle ugualmente?"),
            MessageIcon::Information, MessageButtons::YesNo, answer);
    }
    // The model piece with a right side +5 and a bottom -3, as the user sees it.
    void setModelPiece(std::uint8_t rotation) {
        piece(modelPiece).edges = {0, 0, 5, -3};
        piece(modelPiece).rotation = rotation;
    }
    void newContainers(int n) {
        for (int i = 0; i < n; ++i)
            click(form5().ToolButton13);
    }
    // Takes p out of the main container and lays it on table.
    void lay(TableWindow& table, std::int32_t p, std::int32_t x, std::int32_t y) {
        piece(p).x = x;
        piece(p).y = y;
        table.PlacePieceOnTable(p, false, false);
        listRemove(container(0).members, PieceIndex(p));
        --container(0).count;
        form5().RebuildBrowseOrder(0);
    }

    std::unique_ptr<TForm12> search;
};

TEST_F(TForm12Test, OpensWithTheModelPieceEnlargedAndEverySearchOff) {
    newContainers(3);
    click(form5().ToolButton14); // deletes the 3rd
    TForm12& w = open();
    EXPECT_EQ(w.windowTitle(), "Ricerca pezzi");
    EXPECT_EQ(w.size(), QSize(297, 145));
    EXPECT_TRUE(w.isModal());
    EXPECT_EQ(app().form12, &w);
    for (QToolButton* b : {w.ToolButton1, w.ToolButton3}) {
        EXPECT_TRUE(b->isCheckable());
        EXPECT_FALSE(b->isChecked());
        EXPECT_TRUE(b->isEnabled());
    }
    EXPECT_FALSE(w.ToolButton4->isEnabled());
    EXPECT_FALSE(w.ToolButton5->isEnabled());
    EXPECT_FALSE(w.TrackBar1->isEnabled());
    EXPECT_EQ(w.TrackBar1->value(), 12);
    EXPECT_EQ(w.TrackBar1->minimum(), 6);
    EXPECT_EQ(w.TrackBar1->maximum(), 51);
    EXPECT_EQ(w.ToolButton1->toolTip(), "Ricerca per forma");
    EXPECT_EQ(w.ToolButton3->toolTip(), "Ricerca per colore");
    EXPECT_EQ(w.ToolButton4->toolTip(), "Seleziona lato puzzle");
    EXPECT_EQ(w.ToolButton5->toolTip(), "Seleziona colore");
    EXPECT_EQ(w.ToolButton7->toolTip(), "Gestore contenitori");
    EXPECT_EQ(w.ComboBox1->toolTip(), "Selezione del contenitore");
    // The whole tool bar fits: nothing hides behind its extension button.
    for (QWidget* control :
         std::initializer_list<QWidget*>{w.ToolButton1, w.ToolButton3, w.ToolButton4, w.ToolButton5,
                                         w.ComboBox1, w.ToolButton7}) {
        EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
        EXPECT_LE(control->geometry().right(), w.ToolBar1->width() - 1);
    }
    EXPECT_GE(w.ComboBox1->width(), w.ComboBox1->sizeHint().width() - 4); // whole names
    EXPECT_EQ(w.BitBtn1->text(), "OK");
    EXPECT_EQ(w.BitBtn2->text(), "Annulla");
    EXPECT_EQ(w.Label1->text(), "Tolleranza");
    EXPECT_EQ(w.Label2->text(), "Colore");
    // Unsorted: the main container first, then the auxiliary ones in use.
    EXPECT_EQ(searchEntries(),
              (QStringList{"Contenitore principale", QString::fromUtf8("1° contenitore"),
                           QString::fromUtf8("2° contenitore")}));
    EXPECT_EQ(w.ComboBox1->currentIndex(), 0);
    EXPECT_EQ(w.targetContainer, 0);
    EXPECT_EQ(w.sideCode, 0);
    EXPECT_EQ(w.searchColour, -1);
    EXPECT_EQ(w.closeResult, 1);
    // The whole 99-pixel image is the piece's box: background at the corner,
    // the piece's own picture in the middle.
    EXPECT_EQ(w.Image1->size(), QSize(99, 99));
    EXPECT_EQ(w.image1Picture.pixel(0, 0), tableBackground);
    EXPECT_EQ(w.image1Picture.pixel(98, 98), tableBackground);
    const Colour middle = w.image1Picture.pixel(49, 49);
    EXPECT_EQ(blueOf(middle), 200);
    EXPECT_GE(redOf(middle), 32);
    EXPECT_LT(redOf(middle), 64);
    EXPECT_GE(greenOf(middle), 32);
    EXPECT_LT(greenOf(middle), 64);
    w.activateWindow();
    QTest::keyClick(&w, Qt::Key_F1);
    EXPECT_EQ(help.topics, std::vector<int>{130});
}

// Centred by its frame, title bar included, as the program's other windows are.
TEST_F(TForm12Test, OpensCentredOnTheWorkAreaByItsFrame) {
    EXPECT_TRUE(centredOnWorkAreaByFrame(open()));
}

TEST_F(TForm12Test, ShapeSearchNeedsAFreeSide) {
    setModelPiece(0);
    piece(modelPiece).links = {-1, -1, 6, 9}; // right and bottom joined; the rest is border
    open();
    expectMessage("Il puzzle selezionato non ha nessun lato libero per effettuare una ricerca "
                  "per forma!");
    click(search->ToolButton1);
    dialogs.verifyDone();
    EXPECT_TRUE(search->ToolButton1->isChecked());
    EXPECT_FALSE(search->ToolButton4->isEnabled());
    expectMessage("Occorre prima selezinare un lato del puzzle!");
    pressOk();
    EXPECT_TRUE(search->isVisible());
}

TEST_F(TForm12Test, TheChosenRightSideFindsTheLoosePiecesThatFitIt) {
    setModelPiece(0);
    piece(2).edges = {-5, 0, 1, 2};   // laid on the main table
    piece(9).edges = {-1, -2, 1, -5}; // in the main container, turned
    piece(9).rotation = 3;
    piece(14).edges = {-5, -2, 1, 2}; // joined: never found
    piece(14).links[sideLeft] = 13;
    piece(0).edges = {0, 0, 5, 2}; // the same shape, not its counterpart
    lay(mainTable(), 2, 100, 40);
    newContainers(1);
    open();
    const Bitmap untouched = copyOf(search->image1Picture);
    click(search->ToolButton1);
    ASSERT_TRUE(search->ToolButton4->isEnabled());
    click(search->ToolButton4);
    EXPECT_EQ(search->pickSideMode, 1);
    EXPECT_TRUE(showsCursor(cursorSidePick));
    moveOverImage(90, 50);
    EXPECT_EQ(differingArea(search->image1Picture, untouched), (Rect{66, 0, 99, 99}));
    moveOverImage(50, 90); // the bottom zone: the rectangle follows
    EXPECT_EQ(differingArea(search->image1Picture, untouched), (Rect{0, 66, 99, 99}));
    clickImage(90, 50);
    EXPECT_EQ(search->sideCode, -5);
    EXPECT_EQ(search->pickSideMode, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(differingArea(search->image1Picture, untouched), (Rect{66, 0, 99, 99}));
    moveOverImage(50, 90); // no longer choosing
    EXPECT_EQ(differingArea(search->image1Picture, untouched), (Rect{66, 0, 99, 99}));

    chooseTarget(1);
    EXPECT_EQ(search->targetContainer, 1);
    expectFound("Sono stati trovati 2 pezzi!");
    app().form8->setPanelText(0, "prima");
    pressOk();
    EXPECT_EQ(app().form8->panelText(0), ""); // the search's own text is gone again
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(search->result(), 2);
    EXPECT_EQ(members(1), (std::vector<std::int32_t>{2, 9}));
    EXPECT_EQ(piece(2).place, 3);
    EXPECT_EQ(mainTable().tablePieceCount, 0);
    EXPECT_EQ(piece(14).place, placeMainContainer);
    EXPECT_EQ(search->sideCode, 0);
}

TEST_F(TForm12Test, AnOpenContainerManagerShowsTheContainersAfterTheSearch) {
    setModelPiece(0);
    piece(9).edges = {-5, -2, 1, 2};
    newContainers(1);
    chooseEntry(1); // the main container, in the manager
    form5().show();
    ASSERT_EQ(form5().Edit1->text(), "Contiene 16 pezzi");
    open();
    click(search->ToolButton1);
    chooseSideAt(90, 50);
    chooseTarget(1);
    expectFound(QString::fromUtf8("E' stato trovato un solo pezzo!"));
    pressOk();
    EXPECT_EQ(form5().Edit1->text(), "Contiene 15 pezzi");
}

TEST_F(TForm12Test, ATurnedPieceOffersItsSidesWhereTheyAreSeen) {
    setModelPiece(1); // own top (flat) on the right, own right (+5) at the bottom
    open();
    click(search->ToolButton1);
    chooseSideAt(90, 50);
    EXPECT_EQ(search->sideCode, 0);
    EXPECT_EQ(search->pickSideMode, 0);
    chooseSideAt(50, 90);
    EXPECT_EQ(search->sideCode, -5);
    const Bitmap chosen = copyOf(search->image1Picture);
    // Choosing again, passing over the left side, then clicking toward the
    // flat right side: the side stays, and so does its rectangle.
    click(search->ToolButton4);
    moveOverImage(5, 50);
    clickImage(70, 45);
    EXPECT_EQ(search->sideCode, -5);
    EXPECT_EQ(search->pickSideMode, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(differingArea(search->image1Picture, chosen), Rect{});
    // Well inside the piece, toward its left: the screen's left shows the
    // piece's own bottom.
    chooseSideAt(35, 55);
    EXPECT_EQ(search->sideCode, 3);
    EXPECT_EQ(differingArea(search->image1Picture, chosen), (Rect{0, 0, 99, 99}));
    // The middle names the bottom, the first free side on the diagonals.
    chooseSideAt(49, 49);
    EXPECT_EQ(search->sideCode, -5);
    EXPECT_EQ(differingArea(search->image1Picture, chosen), Rect{});
}

TEST_F(TForm12Test, TurningShapeSearchOffForgetsTheSideAndEndsTheChoice) {
    setModelPiece(0);
    open();
    const Bitmap untouched = copyOf(search->image1Picture);
    click(search->ToolButton1);
    chooseSideAt(50, 90);
    click(search->ToolButton4); // choosing once more when the search is turned off
    click(search->ToolButton1);
    EXPECT_EQ(search->sideCode, 0);
    EXPECT_EQ(search->pickSideMode, 0);
    EXPECT_EQ(search->sideRectShown, 0);
    EXPECT_FALSE(search->ToolButton4->isEnabled());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(differingArea(search->image1Picture, untouched), Rect{});
    clickImage(90, 50); // no side can be chosen now
    EXPECT_EQ(search->sideCode, 0);
}

TEST_F(TForm12Test, PickingAColourFillsTheSwatch) {
    open();
    const Colour buttonFace = search->image2Picture.pixel(0, 0);
    click(search->ToolButton3);
    EXPECT_TRUE(search->ToolButton5->isEnabled());
    EXPECT_TRUE(search->TrackBar1->isEnabled());
    click(search->ToolButton5);
    EXPECT_EQ(search->pickColourMode, 1);
    EXPECT_TRUE(showsCursor(cursorColourPick));
    clickImage(2, 2); // outside the outline
    EXPECT_EQ(search->searchColour, std::int32_t(tableBackground));
    EXPECT_EQ(search->pickColourMode, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(search->image2Picture.pixel(0, 0), tableBackground);
    EXPECT_EQ(search->image2Picture.pixel(36, 12), tableBackground);
    pickColourAt(49, 49);
    EXPECT_EQ(Colour(search->searchColour), search->image1Picture.pixel(49, 49));
    EXPECT_EQ(search->image2Picture.pixel(20, 6), search->image1Picture.pixel(49, 49));
    // Off: the swatch is blank, the colour forgotten, a pick in progress ended.
    click(search->ToolButton5);
    click(search->ToolButton3);
    EXPECT_EQ(search->searchColour, -1);
    EXPECT_EQ(search->pickColourMode, 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(search->image2Picture.pixel(20, 6), buttonFace);
    EXPECT_FALSE(search->ToolButton5->isEnabled());
    EXPECT_FALSE(search->TrackBar1->isEnabled());
}

// The picked colour is (47, 47, 200) or near it; every pixel of the picture
// differs, so the tolerance decides how many bodies hold a close colour.
struct ColourCase {
    int tolerance;
    std::vector<std::int32_t> planted; // bodies given the picked colour
    const char* told;
    std::int16_t found;
};

class ColourSearchTest : public TForm12Test, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourSearchTest, FindsTheBodiesWithinTheTolerance) {
    const ColourCase& c = GetParam();
    newContainers(1);
    open();
    click(search->ToolButton3);
    pickColourAt(49, 49);
    const Colour picked = Colour(search->searchColour);
    for (std::int32_t p : c.planted)
        model().puzzlePicture->setPixel(32 * (p % 4) + 7, 32 * (p / 4) + 9, picked);
    search->TrackBar1->setValue(c.tolerance);
    chooseTarget(1);
    expectFound(QString::fromUtf8(c.told));
    pressOk();
    EXPECT_EQ(search->result(), c.found > 0 ? 2 : 1);
    EXPECT_EQ(container(1).count, c.found);
    if (!c.planted.empty()) {
        EXPECT_EQ(members(1), c.planted);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tolerances, ColourSearchTest,
    ::testing::Values(ColourCase{6, {}, "Non è stato trovato alcun pezzo!", 0},
                      ColourCase{6, {15}, "E' stato trovato un solo pezzo!", 1},
                      ColourCase{6, {12, 15}, "Sono stati trovati 2 pezzi!", 2},
                      ColourCase{20, {}, "Sono stati trovati 8 pezzi!", 8}, // the 3 x 3 around
                      ColourCase{51, {}, "Sono stati trovati 15 pezzi!", 15}));

TEST_F(TForm12Test, OkRefusesUntilTheSideAndTheColourArePicked) {
    setModelPiece(0);
    open();
    click(search->ToolButton3);
    expectMessage("Occorre prima selezinare un colore del puzzle!");
    pressOk();
    pickColourAt(49, 49);
    click(search->ToolButton5); // picking once more
    expectMessage("Occorre prima selezinare un colore del puzzle!");
    pressOk();
    clickImage(49, 49);
    click(search->ToolButton1);
    click(search->ToolButton4);
    expectMessage("Occorre prima selezinare un lato del puzzle!");
    pressOk();
    clickImage(90, 50);
    // The main container holds pieces: No goes back to the window.
    expectTargetQuestion(Answer::No);
    pressOk();
    dialogs.verifyDone();
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(search->sideCode, -5);
    EXPECT_EQ(container(0).count, 16);
    expectTargetQuestion(Answer::Yes);
    expectFound(QString::fromUtf8("Non è stato trovato alcun pezzo!"));
    pressOk();
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(search->result(), 1);
}

// With both searches off OK says what to choose first and moves nothing,
// not even what was selected before on a table or in another container.
TEST_F(TForm12Test, OkWithNothingSoughtSaysWhatToChoose) {
    newContainers(1);
    lay(supportTable(), 3, 10, 10);
    piece(3).selected = 1;
    listAppend(supportTable().selectionList, 3);
    supportTable().selectedCount = 1;
    listRemove(container(0).members, 11);
    --container(0).count;
    form5().AddToContainer(1, 11);
    form5().RebuildBrowseOrder(0);
    form5().RebuildBrowseOrder(1);
    piece(11).selected = 1;
    open();
    const std::vector<std::int32_t> before = members(0);
    expectMessage("Occorre prima selezionare un lato o un colore del puzzle!");
    pressOk();
    dialogs.verifyDone();
    EXPECT_TRUE(search->isVisible());
    EXPECT_EQ(members(0), before);
    EXPECT_EQ(members(1), std::vector<std::int32_t>{11});
    EXPECT_EQ(piece(3).place, placeSupportTable);
    EXPECT_EQ(supportTable().selectedCount, 1);
    // A search turned on and then off again asks the same.
    click(search->ToolButton3);
    click(search->ToolButton3);
    expectMessage("Occorre prima selezionare un lato o un colore del puzzle!");
    pressOk();
    EXPECT_TRUE(search->isVisible());
    // Once a colour is picked, the earlier selections go into the target too.
    click(search->ToolButton3);
    pickColourAt(2, 2); // the table's background: no body holds it
    expectTargetQuestion(Answer::Yes);
    expectFound(QString::fromUtf8("Non è stato trovato alcun pezzo!"));
    pressOk();
    EXPECT_EQ(search->result(), 1);
    const std::vector<std::int32_t> main = members(0);
    ASSERT_EQ(main.size(), 16u);
    EXPECT_EQ(main[14], 3);
    EXPECT_EQ(main[15], 11);
    EXPECT_EQ(piece(11).selected, 0);
    EXPECT_EQ(supportTable().tablePieceCount, 0);
}

TEST_F(TForm12Test, TheContainerListFollowsTheContainerManager) {
    open();
    newContainers(2);
    EXPECT_EQ(searchEntries(),
              (QStringList{"Contenitore principale", QString::fromUtf8("1° contenitore"),
                           QString::fromUtf8("2° contenitore")}));
    chooseTarget(2);
    EXPECT_EQ(search->targetContainer, 2);
    click(form5().ToolButton14); // the 2nd, current in the manager, is empty
    EXPECT_EQ(searchEntries(),
              (QStringList{"Contenitore principale", QString::fromUtf8("1° contenitore")}));
    EXPECT_EQ(search->ComboBox1->currentIndex(), 0);
    EXPECT_EQ(search->targetContainer, 0);
    search.reset();
    EXPECT_EQ(app().form12, nullptr);
    newContainers(1); // no window to refill any more
    EXPECT_EQ(container(2).inUse, 1);
}

TEST_F(TForm12Test, AnnullaAndEscapeCloseWithNothingToShow) {
    open();
    click(search->ToolButton3);
    click(search->ToolButton5);
    QTest::mouseClick(search->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(search->result(), 1);
    search.reset(); // the pick cursor goes with the window
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    open();
    QTest::keyClick(search.get(), Qt::Key_Escape);
    EXPECT_FALSE(search->isVisible());
    EXPECT_EQ(search->result(), 1);
}

// From the table: the search tool's pick opens the window modally; the
// manager comes back only when pieces were found.
class SearchRoadTest : public TForm12Test {
  protected:
    void SetUp() override {
        TForm12Test::SetUp();
        setModelPiece(0);
        piece(9).edges = {-5, -2, 1, 2};
        lay(mainTable(), modelPiece, 100, 40);
        mainTable().resize(400, 300);
        mainTable().show();
        form5().show();
    }
    // The model piece's body lies at 108..140 across, 48..80 down.
    void pickModelPiece() {
        form1().ToolButton18Click();
        mainTable().FormMouseDown(Qt::LeftButton, {}, 120, 60);
        mainTable().FormMouseUp(Qt::LeftButton, {}, 120, 60);
    }
};

TEST_F(SearchRoadTest, PiecesFoundBringTheContainerManagerBack) {
    newContainers(1);
    bool wasModal = false;
    whenModal<TForm12>([&](TForm12& w) {
        wasModal = w.isModal() && !form5().isVisible();
        QTest::mouseClick(w.ToolButton1, Qt::LeftButton);
        QTest::mouseClick(w.ToolButton4, Qt::LeftButton);
        QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(90, 50));
        QTest::keyClick(w.ComboBox1, Qt::Key_Down);
        dialogs.expectMessage("Tasselio", "E' stato trovato un solo pezzo!",
                              MessageIcon::Information, MessageButtons::Ok);
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    });
    pickModelPiece();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(members(1), std::vector<std::int32_t>{9});
    EXPECT_TRUE(form5().isVisible());
    EXPECT_EQ(app().form12, nullptr);
}

// A found piece on a table and the found pieces of the containers come
// into the target in one move, which Annulla takes back whole and Ripeti
// makes again.
TEST_F(SearchRoadTest, TheGatheringIsOneMoveThatUndoTakesBackWhole) {
    newContainers(1);
    piece(6).edges = piece(9).edges;
    piece(6).rotation = piece(9).rotation;
    lay(mainTable(), 6, 200, 150);
    form1().clearUndoHistory();
    const PlayState before = capturePlayState(app());
    whenModal<TForm12>([&](TForm12& w) {
        QTest::mouseClick(w.ToolButton1, Qt::LeftButton);
        QTest::mouseClick(w.ToolButton4, Qt::LeftButton);
        QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(90, 50));
        QTest::keyClick(w.ComboBox1, Qt::Key_Down);
        dialogs.expectMessage("Tasselio", "Sono stati trovati 2 pezzi!", MessageIcon::Information,
                              MessageButtons::Ok);
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    });
    pickModelPiece();
    std::vector<std::int32_t> gathered = members(1);
    std::sort(gathered.begin(), gathered.end());
    ASSERT_EQ(gathered, (std::vector<std::int32_t>{6, 9}));
    const PlayState after = capturePlayState(app());
    form1().Annulla1->trigger();
    EXPECT_EQ(capturePlayState(app()), before);
    EXPECT_EQ(piece(6).place, placeMainTable);
    EXPECT_FALSE(form1().Annulla1->isEnabled());
    form1().Ripeti1->trigger();
    EXPECT_EQ(capturePlayState(app()), after);
}

// The press clears the clicked table's selection; a release where no piece
// lies still disarms the tool, gives both tables the hand back and closes the
// container manager, but names no piece and opens no search.
TEST_F(SearchRoadTest, AReleaseBesideEveryPieceClosesTheManagerAndOpensNothing) {
    lay(mainTable(), 2, 200, 150);
    mainTable().SelectAll();
    ASSERT_EQ(mainTable().selectedCount, 2);
    form1().ToolButton18Click();
    mainTable().FormMouseDown(Qt::LeftButton, {}, 350, 250);
    EXPECT_EQ(model().searchToolState, 2);
    EXPECT_EQ(mainTable().selectedCount, 0);
    EXPECT_EQ(piece(2).selected, 0);
    EXPECT_EQ(piece(modelPiece).selected, 0);
    model().searchModelPiece = -1;
    mainTable().FormMouseUp(Qt::LeftButton, {}, 350, 250);
    EXPECT_EQ(model().searchToolState, 0);
    EXPECT_EQ(model().searchModelPiece, -1);
    EXPECT_EQ(app().form12, nullptr);
    EXPECT_FALSE(form5().isVisible());
    for (TableWindow* table : tables())
        EXPECT_EQ(table->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(SearchRoadTest, NothingFoundLeavesTheManagerClosed) {
    whenModal<TForm12>([&](TForm12& w) {
        QTest::mouseClick(w.ToolButton1, Qt::LeftButton);
        QTest::mouseClick(w.ToolButton4, Qt::LeftButton);
        QTest::mouseClick(w.Image1, Qt::LeftButton, {}, QPoint(50, 90)); // -3: no piece fits
        expectTargetQuestion(Answer::Yes);
        dialogs.expectMessage("Tasselio", QString::fromUtf8("Non è stato trovato alcun pezzo!"),
                              MessageIcon::Information, MessageButtons::Ok);
        QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    });
    pickModelPiece();
    EXPECT_FALSE(form5().isVisible());
    EXPECT_EQ(app().form12, nullptr);
}

// "Gestore contenitori" opens the manager over the waiting window, and the
// manager takes the user's clicks there, kept above it; once the search is
// over it is the main strip's tool window again.
TEST_F(SearchRoadTest, TheManagerCanBeUsedWhileTheSearchWaits) {
    form1().winId(); // as in the program, where the main strip is shown first
    form5().windowHandle()->setTransientParent(form1().windowHandle());
    mainTable().activateWindow(); // the program is in use: the pick is a click on the table
    ASSERT_TRUE(QTest::qWaitForWindowActive(&mainTable()));
    QStringList entries;
    whenModal<TForm12>([&](TForm12& w) {
        QTest::mouseClick(w.ToolButton7, Qt::LeftButton);
        EXPECT_TRUE(form5().isVisible());
        EXPECT_EQ(form5().windowHandle()->transientParent(), w.windowHandle());
        EXPECT_TRUE(form5().windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form5()));
        // Through the window system, which holds back input to blocked windows.
        const QPoint button = form5().ToolButton13->mapTo(&form5(), QPoint(8, 8));
        QTest::mouseClick(form5().windowHandle(), Qt::LeftButton, {}, button);
        for (int i = 0; i < w.ComboBox1->count(); ++i)
            entries << w.ComboBox1->itemText(i);
        QTest::mouseClick(w.BitBtn2, Qt::LeftButton);
    });
    pickModelPiece();
    EXPECT_EQ(entries,
              (QStringList{"Contenitore principale", QString::fromUtf8("1° contenitore")}));
    EXPECT_EQ(container(1).inUse, 1);
    EXPECT_EQ(form5().windowHandle()->transientParent(), form1().windowHandle());
}

} // namespace
} // namespace tasselio
