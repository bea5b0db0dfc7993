// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The overview window: its tool bar, the sizes it opens and enlarges to, the
// table it shows on activation, the rebuild on each button with the status
// text meanwhile, printing through the printer it was given, closing when
// another window takes over, and the completion window's button.
#include "containers/ContainerFixture.h"

#include "app/ModalDriver.h"
#include "platform/HelpContext.h"
#include "support/RecordingPrintTarget.h"
#include "ui/TForm14.h"
#include "ui/TForm8.h"
#include "views/OverviewRender.h"
#include "views/TForm9.h"

#include <QEvent>
#include <QPushButton>

namespace tasselio {
namespace {

// Checks a real TForm9 against pictures computed in the test. SetUp leaves a puzzle with its
// commands enabled; the tests that compare pixels lay pieces with lay, let the window build its
// picture, and have expectedPicture render the same table with the window's own scale and box.
// They therefore prove which table and definition were chosen, not how the renderer draws. Dialogs
// and modal windows run inside the click that opens them, so their answers are set up before that
// click. Activating the window picks a table by itself, so the order of setting flags, showing and
// activating matters.
class OverviewWindowTest : public ContainerFixture {
  protected:
    void SetUp() override {
        ContainerFixture::SetUp();
        makePuzzle(4, 3);
        form1().enablePuzzleCommands(true);
    }

    // The position goes into the piece first, because PlacePieceOnTable is handed just the index
    // and two flags.
    void lay(TableWindow& table, std::int32_t p, std::int32_t x, std::int32_t y) {
        piece(p).x = x;
        piece(p).y = y;
        table.PlacePieceOnTable(p, false, false);
    }
    // Sets both flags, so that the two tables never count as active together after this call.
    void makeActive(TableWindow& table) {
        table.tableActive = 1;
        table.otherTable->tableActive = 0;
    }

    // What the overview must show for table in the given definition.
    Bitmap expectedPicture(const TForm9& overview, TableWindow& table,
                           OverviewDefinition definition) {
        // Takes its size from the window's picture, so a later mismatch in samePixels comes from
        // the content and not from the dimensions.
        Bitmap expected(overview.overviewPicture.width(), overview.overviewPicture.height());
        // Must come before the render, which is handed pieceOrder as it stands at that moment.
        // This changes the table itself, not a copy.
        table.rebuildPieceOrder();
        renderOverview(
            model(), expected,
            {table.pieceOrder, table.lastScrollX, table.lastScrollY, &table == &mainTable()},
            definition, overview.overviewScale, overview.overviewBox);
        return expected;
    }
    static bool samePixels(const Bitmap& a, const Bitmap& b) {
        // Comparing sizes first keeps the loop below, which is bounded by a alone, within b as
        // well.
        if (a.width() != b.width() || a.height() != b.height()) return false;
        for (std::int32_t y = 0; y < a.height(); ++y)
            for (std::int32_t x = 0; x < a.width(); ++x)
                if (a.pixel(x, y) != b.pixel(x, y)) return false;
        return true;
    }
    // True when no pixel differs from colour, which includes a picture with no pixels. The caller
    // uses it negated, to show that something was drawn.
    static bool plain(const Bitmap& picture, Colour colour) {
        for (std::int32_t y = 0; y < picture.height(); ++y)
            for (std::int32_t x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != colour) return false;
        return true;
    }

    // A member rather than a local, so it outlives the windows in the test bodies that hold its
    // address.
    RecordingPrintTarget printer{4000, 6000};
};

struct ButtonDesign {
    const char* name;
    const char* hint;
    bool checkable;
};

TEST_F(OverviewWindowTest, OpensAtHalfScreenInMediumDefinition) {
    TForm9 overview(app(), &printer);
    const ButtonDesign buttons[] = {
        {"ToolButton1", "Panoramica tavolo", true},
        {"ToolButton2", "Panoramica tavolo d'appoggio", true},
        {"ToolButton8", "Definizione media", true},
        {"ToolButton9", "Definizione completa", true},
        {"ToolButton4", "Stampa panoramica", false},
        {"ToolButton6", "Ingrandisci panoramica", true},
    };
    for (const ButtonDesign& b : buttons) {
        auto* button = overview.findChild<QToolButton*>(b.name);
        // Stops the test on a missing button, since the next lines dereference the pointer.
        ASSERT_TRUE(button) << b.name;
        EXPECT_EQ(button->toolTip(), b.hint);
        EXPECT_EQ(button->statusTip(), b.hint) << b.name; // reaches the quick-start status bar
        EXPECT_EQ(button->isCheckable(), b.checkable) << b.name;
        // The string_view makes this a comparison of characters; two const char pointers would be
        // compared by address. Before activation neither table button is down, just the medium
        // definition.
        EXPECT_EQ(button->isChecked(), std::string_view(b.name) == "ToolButton8") << b.name;
    }
    EXPECT_EQ(overview.definition, 2);
    EXPECT_EQ(overview.enlarged, 0);
    EXPECT_EQ(overview.ControlBar1->height(), 26);
    EXPECT_EQ(helpContextFor(&overview, &overview), 115);
    // The picture has the large size; the window the half-screen one.
    EXPECT_EQ(overview.overviewPicture.width(), overview.largeLayout.clientWidth);
    EXPECT_EQ(overview.overviewPicture.height(), overview.largeLayout.clientHeight);
    EXPECT_EQ(overview.overviewPicture.pixelFormat(), PixelFormat::Bits24);
    EXPECT_EQ(overview.size(),
              QSize(overview.smallLayout.clientWidth, overview.smallLayout.clientHeight));
    EXPECT_LT(overview.smallLayout.clientWidth, overview.largeLayout.clientWidth);
    // The box shrinks as the scale grows: a scale of 4 would give 48 / 4 + 0.5 = 12.5.
    EXPECT_FLOAT_EQ(overview.overviewBox, 48 / overview.overviewScale + 0.5f);
}

struct ActivationCase {
    std::int16_t activated; // the table activated last: 1 main, 2 support, 0 neither yet
    std::int16_t shown;
    const char* caption;
};

// The table activated last, and the main table before either has been.
TEST_F(OverviewWindowTest, ActivationShowsTheTableActiveLastOrTheMainTable) {
    const ActivationCase cases[] = {
        {2, 2, "Panoramica tavolo d'appoggio"},
        {1, 1, "Panoramica tavolo principale"},
        {0, 1, "Panoramica tavolo principale"},
    };
    // Different pieces at different places on the two tables, so showing the wrong table changes
    // the pixels.
    lay(mainTable(), 0, 200, 100);
    lay(supportTable(), 5, 300, 400);
    model().tableColour = rgb(0, 90, 0);
    for (const ActivationCase& c : cases) {
        SCOPED_TRACE(c.activated);
        // Both flags are written in every round, which clears what the previous case left. For
        // case 0 both end up 0 and table 1 is expected.
        mainTable().tableActive = c.activated == 1 ? 1 : 0;
        supportTable().tableActive = c.activated == 2 ? 1 : 0;
        // A new window for each case, so no checked button or picture carries over from the one
        // before.
        TForm9 overview(app(), &printer);
        overview.show();
        overview.activateWindow();
        // Activation arrives through the event loop, and the checks below read what it sets.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&overview));
        EXPECT_EQ(overview.overviewTable, c.shown);
        EXPECT_TRUE((c.shown == 1 ? overview.ToolButton1 : overview.ToolButton2)->isChecked());
        EXPECT_EQ(overview.windowTitle(), c.caption);
        TableWindow& shown = c.shown == 1 ? mainTable() : supportTable();
        EXPECT_TRUE(samePixels(overview.overviewPicture,
                               expectedPicture(overview, shown, mediumDefinition)));
    }
}

TEST_F(OverviewWindowTest, TheButtonsRebuildTheChosenTableInTheChosenDefinition) {
    lay(mainTable(), 0, 200, 100);
    lay(mainTable(), 6, 230, 120);
    lay(supportTable(), 5, 300, 400);
    model().tableColour = rgb(0, 90, 0);
    TForm9 overview(app(), &printer);
    overview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overview));

    QTest::mouseClick(overview.ToolButton1, Qt::LeftButton);
    EXPECT_EQ(overview.windowTitle(), "Panoramica tavolo principale");
    EXPECT_TRUE(samePixels(overview.overviewPicture,
                           expectedPicture(overview, mainTable(), mediumDefinition)));
    // Two pictures without pieces would also match each other, so this proves that the pieces
    // reached the overview.
    EXPECT_FALSE(plain(overview.overviewPicture, model().tableColour));

    // Each click from here changes one setting and must keep the other: main in medium, main in
    // full, support in full, support in medium.
    QTest::mouseClick(overview.ToolButton9, Qt::LeftButton);
    EXPECT_EQ(overview.definition, 3);
    EXPECT_TRUE(overview.ToolButton9->isChecked());
    EXPECT_FALSE(overview.ToolButton8->isChecked());
    EXPECT_TRUE(samePixels(overview.overviewPicture,
                           expectedPicture(overview, mainTable(), fullDefinition)));

    QTest::mouseClick(overview.ToolButton2, Qt::LeftButton);
    EXPECT_EQ(overview.overviewTable, 2);
    EXPECT_EQ(overview.windowTitle(), "Panoramica tavolo d'appoggio");
    EXPECT_TRUE(samePixels(overview.overviewPicture,
                           expectedPicture(overview, supportTable(), fullDefinition)));

    QTest::mouseClick(overview.ToolButton8, Qt::LeftButton);
    EXPECT_EQ(overview.definition, 2);
    EXPECT_TRUE(samePixels(overview.overviewPicture,
                           expectedPicture(overview, supportTable(), mediumDefinition)));
}

// Records the status strip's first panel each time the strip paints.
class StripPaints : public QObject {
  public:
    // Qt drops the filter when this object is destroyed, so the recorder may be shorter-lived than
    // the strip, but not the reverse.
    explicit StripPaints(TForm8& strip) : strip_(strip) { strip.installEventFilter(this); }
    // Runs before the strip handles the event, so the text is the one about to be painted.
    // Returning false lets the painting go ahead.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) texts.push_back(strip_.panelText(0));
        return false;
    }
    std::vector<QString> texts;

  private:
    TForm8& strip_;
};

TEST_F(OverviewWindowTest, TheStatusStripSaysSoWhileTheOverviewIsBuilt) {
    lay(mainTable(), 0, 200, 100);
    TForm9 overview(app(), &printer);
    // The strip gets no paint events until it is exposed. Waiting before the recorder is installed
    // also keeps the first showing out of its list.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app().form8));
    StripPaints paints(*app().form8);
    // The test runs no event loop between installing the recorder and reading it, so a recorded
    // paint must have happened inside this call.
    overview.buildOverview(1);
    // Also guards front() below, which is undefined on an empty vector.
    ASSERT_FALSE(paints.texts.empty());
    EXPECT_EQ(paints.texts.front(), "Tasselio sta creando l'mmagine!");
    EXPECT_TRUE(app().form8->panelText(0).isEmpty());
}

TEST_F(OverviewWindowTest, EnlargingTwiceReturnsToTheHalfScreenSize) {
    TForm9 overview(app(), &printer);
    overview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overview));
    // Read once the window is exposed, as the position and size that the second click has to
    // restore.
    const QRect small = overview.geometry();
    const OverviewLayout& large = overview.largeLayout;
    QTest::mouseClick(overview.ToolButton6, Qt::LeftButton);
    EXPECT_EQ(overview.enlarged, 1);
    EXPECT_EQ(overview.size(), QSize(large.clientWidth, large.clientHeight));
    EXPECT_EQ(overview.pos(), QPoint(large.left, large.top));
    EXPECT_EQ(overview.ControlBar1->width(), large.clientWidth);
    QTest::mouseClick(overview.ToolButton6, Qt::LeftButton);
    EXPECT_EQ(overview.enlarged, 0);
    EXPECT_EQ(overview.geometry(), small);
    EXPECT_EQ(overview.pos(), QPoint(overview.smallLayout.left, overview.smallLayout.top));
}

TEST_F(OverviewWindowTest, PrintingSendsTheWholePictureToThePrinter) {
    TForm9 overview(app(), &printer);
    printer.setOrientation(PageOrientation::Landscape);
    // Queued before the click, because the dialog is answered while the click is still being
    // handled.
    dialogs.expectPrint(true);
    QTest::mouseClick(overview.ToolButton4, Qt::LeftButton);
    dialogs.verifyDone();
    ASSERT_EQ(printer.pages.size(), 1u);
    EXPECT_EQ(printer.pages.front().title, "Tasselio");
    // The page carries the large picture size although the window itself still has the half-screen
    // one.
    EXPECT_EQ(printer.pages.front().pictureWidth, overview.overviewPicture.width());
    EXPECT_EQ(printer.pages.front().pictureHeight, overview.overviewPicture.height());

    // A null printer is allowed: the click must simply return. No answer is queued for this one.
    TForm9 withoutPrinter(app(), nullptr);
    QTest::mouseClick(withoutPrinter.ToolButton4, Qt::LeftButton); // no dialog at all
}

TEST_F(OverviewWindowTest, AnotherWindowOfTheProgramTakingOverClosesIt) {
    TForm9 overview(app(), &printer);
    overview.setModal(false); // no other window could take over otherwise
    overview.show();
    overview.activateWindow();
    // The window has to be active first, since losing activation is what closes it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&overview));
    QWidget& other = *app().form14;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(overview.isVisible());
}

TEST_F(OverviewWindowTest, TheCompletionWindowsButtonOpensTheOverview) {
    lay(mainTable(), 0, 200, 100);
    makeActive(mainTable());
    TForm14& completion = *app().form14;
    completion.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&completion));
    QString shown;
    // Registered before the click, which does not return until the modal overview has closed.
    whenModal<TForm9>([&shown](TForm9& overview) {
        if (QTest::qWaitForWindowActive(&overview)) shown = overview.windowTitle();
        // Called whether or not activation came, so the click can return. Without activation shown
        // stays empty and the title check fails instead of the test hanging.
        overview.reject();
    });
    QTest::mouseClick(completion.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(shown, "Panoramica tavolo principale");

    // The puzzle went away while the window stayed open.
    model().pictureLoaded = 0;
    // The same button must now give this message instead of the overview, so the expectation is
    // set before the second click.
    dialogs.expectMessage(
        "Tasselio",
        "Per visualizzare la panoramica dei tavoli occorre prima creare o aprire un puzzle!",
        MessageIcon::None, MessageButtons::Ok);
    QTest::mouseClick(completion.BitBtn1, Qt::LeftButton);
}

} // namespace
} // namespace tasselio
