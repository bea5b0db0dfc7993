// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The table window's own events: activation and press readiness, the resize
// rule, the maximise repaint and the minimised place above the status strip.
#include "TableFixture.h"

#include "ui/TForm8.h"
#include "views/TForm6.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolButton>
#include <QEvent>

namespace tasselio::test {
namespace {

// Drives the two table windows through activation, painting, clicks, resizing and minimising,
// mostly by sending events or calling the form handlers directly, and checks the flags they leave
// behind. Activating one table clears the other's flags and moves the model's current table, while
// a paint makes the painted table ready and current. The status strip gets a fixed place before
// each test, because the height limit and the place of minimised tables are measured from it.
class TableWindowTest : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        // This puts the strip's top at 700 and its bottom at 700 + 30 = 730, and the expected
        // numbers below depend on both.
        app().form8->setGeometry(0, 700, 1000, 30);
    }
};

TEST_F(TableWindowTest, BothTablesStartEmptyWithTheirDesignCaptions) {
    for (TableWindow* table :
         {static_cast<TableWindow*>(&mainTable()), static_cast<TableWindow*>(&supportTable())}) {
        EXPECT_EQ(table->tablePieceCount, 0);
        EXPECT_EQ(table->extentWidth, 0);
        EXPECT_EQ(table->readyForPress, 0);
        EXPECT_TRUE(table->pieceOrder.empty());
    }
    EXPECT_EQ(mainTable().tableNumber(), 1);
    EXPECT_EQ(supportTable().tableNumber(), 2);
    EXPECT_EQ(mainTable().windowTitle(), QString::fromUtf8("Tavolo"));
    EXPECT_EQ(supportTable().windowTitle(), QString::fromUtf8("Tavolo d'appoggio"));
    EXPECT_EQ(mainTable().objectName(), QString::fromUtf8("TForm2"));
    EXPECT_EQ(supportTable().objectName(), QString::fromUtf8("TForm3"));
    EXPECT_EQ(mainTable().viewport()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(model().currentTable, 1); // hidden tables do not paint
}

TEST_F(TableWindowTest, ActivationMakesTheOtherTableWaitForAPress) {
    // Set beforehand, so that the 0 expected after the event shows that activating the support
    // table cleared it.
    mainTable().readyForPress = 1;
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&supportTable(), &activate);
    EXPECT_EQ(mainTable().readyForPress, 0);
    EXPECT_EQ(mainTable().tableActive, 0);
    EXPECT_EQ(supportTable().tableActive, 1);
    EXPECT_EQ(model().currentTable, 2);

    // Set again because deactivation must clear readiness while leaving tableActive alone.
    supportTable().readyForPress = 1;
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&supportTable(), &deactivate);
    EXPECT_EQ(supportTable().readyForPress, 0);
    EXPECT_EQ(supportTable().tableActive, 1); // kept: it was activated last

    mainTable().FormActivate();
    EXPECT_EQ(supportTable().tableActive, 0);
    EXPECT_EQ(model().currentTable, 1);
}

TEST_F(TableWindowTest, APaintMakesTheTableReadyAndCurrent) {
    showTable(supportTable(), 200, 150);
    // Deactivation clears readiness and the next line names the other table as current, so both
    // values checked at the end must come from the repaint.
    supportTable().FormDeactivate();
    model().currentTable = 1;
    supportTable().repaintTable();
    EXPECT_EQ(supportTable().readyForPress, 1);
    EXPECT_EQ(model().currentTable, 2);
}

// Without a puzzle there is nothing to save or to select: the commands stay off.
TEST_F(TableWindowTest, ClicksOnATableWithoutAPuzzleEnableNoCommand) {
    TForm1& form1 = *app().form1;
    showTable(mainTable(), 300, 200);
    ASSERT_EQ(model().pictureLoaded, 0);
    const std::vector<QWidget*> buttons = {form1.ToolButton11, form1.ToolButton13,
                                           form1.ToolButton18};
    const std::vector<QAction*> items = {form1.SalvaPuzzle1, form1.Selezionepezzicontenutinelretino1,
                                         form1.Ricercapezzi1};
    // The commands must be off before the clicks too, otherwise the same check afterwards would
    // say nothing about the clicks.
    for (QWidget* button : buttons)
        ASSERT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    for (QAction* item : items)
        ASSERT_FALSE(item->isEnabled()) << item->objectName().toStdString();
    press(mainTable(), {50, 50});
    release(mainTable(), {50, 50});
    doubleClick(mainTable(), {50, 50});
    press(mainTable(), {50, 50}, Qt::RightButton);
    EXPECT_EQ(model().modified, 0);
    for (QWidget* button : buttons)
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    for (QAction* item : items)
        EXPECT_FALSE(item->isEnabled()) << item->objectName().toStdString();
}

TEST_F(TableWindowTest, GrowingBothWaysGrowsOnlyOneWayAtATimeInTurn) {
    struct Case {
        int width, height, grantedWidth, grantedHeight;
    };
    // The order of the cases matters, since the turn is carried from one to the next. The third
    // case gets the width again. The next two grow in one direction only and use up no turn, so
    // the last case still gets the height: 500 x 400.
    const Case cases[] = {
        {600, 400, 600, 300},                       // first: the width only
        {600, 400, 500, 400},                       // then the height only
        {600, 400, 600, 300}, {700, 200, 700, 200}, // one way: as asked
        {400, 400, 400, 400}, {600, 400, 500, 400},
    };
    for (const Case& c : cases) {
        int width = c.width, height = c.height;
        // Width and height go in as the wanted size and come back as the granted one. The last two
        // arguments are the size to grow from, so a refused direction returns to 500 or 300.
        mainTable().FormCanResize(width, height, 500, 300);
        EXPECT_EQ(width, c.grantedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(height, c.grantedHeight) << c.width << " x " << c.height;
    }
    EXPECT_EQ(supportTable().resizeAlternator, 0); // each table has its own
}

TEST_F(TableWindowTest, NoTableGrowsBelowTheStatusStrip) {
    // The width stays at 500, so only the height grows and the alternation cannot be what cuts 900
    // down to 730.
    int width = 500, height = 900;
    mainTable().FormCanResize(width, height, 500, 300);
    EXPECT_EQ(height, 730);
}

TEST_F(TableWindowTest, AMaximiseRepaintsEverythingAtTheNextResize) {
    makePuzzle(10, 3, 3);
    showTable(mainTable(), 300, 200);
    place(mainTable(), 0, 20, 20);
    int width = mainTable().maximisedWidth(), height = 400;
    mainTable().FormCanResize(width, height, 300, 200);
    EXPECT_EQ(mainTable().invalidateOnResize, 1);
    EXPECT_EQ(mainTable().resizeAlternator, 0); // the rule stops there
    EXPECT_EQ(width, mainTable().maximisedWidth());
    // A stray pixel that only a full repaint removes. If FormResize painted just the newly
    // uncovered part, the comparison with the expected canvas would fail here.
    mainTable().canvas.setPixel(25, 30, rgb(1, 2, 3));
    mainTable().FormResize();
    EXPECT_EQ(mainTable().invalidateOnResize, 0);
    EXPECT_TRUE(sameBitmap(mainTable().canvas, expectedCanvas(mainTable())));
}

TEST_F(TableWindowTest, AResizeHidesTheReferenceWindow) {
    app().form6->show();
    // The wanted size equals the old one, so the reference window must go even when nothing grows.
    int width = 500, height = 300;
    mainTable().FormCanResize(width, height, 500, 300);
    EXPECT_FALSE(app().form6->isVisible());
}

TEST_F(TableWindowTest, MinimisedTablesSitSideBySideAboveTheStatusStrip) {
    // The main window's left edge at 40 is where the row of minimised tables starts. The main
    // table sits there and the support table 160 further on, at 200, both 28 above the strip's
    // top, at 672.
    program->app.form1->move(40, 0);
    mainTable().move(300, 200);
    supportTable().move(350, 250);
    mainTable().showMinimized();
    mainTable().FormDeactivate();
    EXPECT_EQ(mainTable().pos(), QPoint(40, 700 - 28));
    supportTable().showMinimized();
    supportTable().FormDeactivate();
    EXPECT_EQ(supportTable().pos(), QPoint(40 + 160, 700 - 28));
    // Restoring must bring back the position from before minimising, not the place above the
    // strip.
    mainTable().showNormal();
    EXPECT_EQ(mainTable().pos(), QPoint(300, 200));
}

} // namespace
} // namespace tasselio::test
