// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The status strip: the clock's text, its wrap-safe difference, the time of a
// reopened puzzle, the stopped clock and the panel widths.
#include "ui/TForm8.h"

#include "app/AppContext.h"
#include "model/PuzzleModel.h"
#include "support/ManualTickSource.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace tasselio {
namespace {

// Drives the status strip's clock by hand: a manual tick source supplies the time and Timer1Timer
// is called in place of the timer's timeout. Each tick takes the milliseconds since startTick,
// cuts them to whole seconds, adds the model's elapsedBase, stores the sum in elapsedTotal and
// shows it in panel 1, while panel 0 holds messages. The clock has to be started first; while it
// is stopped, a tick leaves the panel empty and the total alone.
class TForm8Test : public ::testing::Test {
  protected:
    TForm8Test() {
        app.ticks = &ticks;
        strip = std::make_unique<TForm8>(app, *model);
    }

    // One tick of the clock after ms milliseconds of play.
    QString timeAfter(std::uint32_t ms) {
        // Advancing the source alone changes nothing on the strip; the handler has to run to read
        // it.
        ticks.advance(ms);
        strip->Timer1Timer();
        return strip->panelText(1);
    }

    ManualTickSource ticks{5000};
    AppContext app;
    std::unique_ptr<PuzzleModel> model = std::make_unique<PuzzleModel>();
    std::unique_ptr<TForm8> strip;
};

TEST_F(TForm8Test, ClockTextForElapsedSeconds) {
    struct Case {
        std::uint32_t seconds;
        const char* text;
    };
    constexpr Case cases[] = {
        {0, "Tempo trascorso: 0.00.00"},
        {59, "Tempo trascorso: 0.00.59"},
        {60, "Tempo trascorso: 0.01.00"},
        {609, "Tempo trascorso: 0.10.09"},
        {3 * 3600 + 5 * 60 + 7, "Tempo trascorso: 3.05.07"},
        {100 * 3600, "Tempo trascorso: 100.00.00"},
    };
    for (const Case& c : cases) {
        // Restarting takes a new start tick, so each case counts from zero although the tick
        // source is never set back.
        strip->startClock();
        // The extra 999 ms must be cut off, not rounded: 59,999 ms still shows 0.00.59.
        EXPECT_EQ(timeAfter(c.seconds * 1000 + 999).toStdString(), c.text) << c.seconds << " s";
        EXPECT_EQ(model->elapsedTotal, std::int32_t(c.seconds));
    }
}

TEST_F(TForm8Test, ReopenedPuzzleCountsOnFromItsSavedTime) {
    model->elapsedBase = 125;
    strip->startClock();
    EXPECT_EQ(timeAfter(1000).toStdString(), "Tempo trascorso: 0.02.06");
    // A second tick at the same moment gives 126 s again: the total is worked out anew from the
    // base, not added to at each tick.
    EXPECT_EQ(timeAfter(0).toStdString(), "Tempo trascorso: 0.02.06");
    strip->startClock();
    // The restart drops the second counted before, and 999 ms is not yet a new one, so the saved
    // 125 s shows as 0.02.05.
    EXPECT_EQ(timeAfter(999).toStdString(), "Tempo trascorso: 0.02.05");
    EXPECT_EQ(model->elapsedTotal, 125);
}

TEST_F(TForm8Test, TickCountWrappingAroundKeepsTheDifference) {
    ticks.now = 0xFFFFF000u;
    strip->startClock();
    EXPECT_EQ(strip->startTick, 0xFFFFF000u);
    // 0x1000 ms up to the wrap and 0x800 after it make 6144 ms, which is 6 whole seconds.
    ticks.now = 0x00000800u; // 0x1800 ms later, past the wrap
    strip->Timer1Timer();
    EXPECT_EQ(model->elapsedTotal, 6);
    EXPECT_EQ(strip->panelText(1).toStdString(), "Tempo trascorso: 0.00.06");
}

TEST_F(TForm8Test, StoppedClockShowsNoTimeAndLeavesTheTotal) {
    EXPECT_EQ(strip->running, 0);
    strip->Timer1Timer();
    EXPECT_TRUE(strip->panelText(1).isEmpty());

    strip->startClock();
    EXPECT_EQ(strip->running, 1);
    timeAfter(42000);
    strip->stopClock();
    EXPECT_EQ(strip->running, 0);
    EXPECT_TRUE(strip->panelText(1).isEmpty());
    EXPECT_TRUE(timeAfter(5000).isEmpty());
    // The 5 s that passed after the stop were not added.
    EXPECT_EQ(model->elapsedTotal, 42);
}

TEST_F(TForm8Test, CreatedAlongTheBottomOfTheWorkAreaWithTheClockTicking) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(strip->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(strip->geometry().left(), area.left());
    EXPECT_EQ(strip->geometry().bottom(), area.bottom());
    EXPECT_EQ(strip->width(), area.width());
    EXPECT_GT(strip->height(), 0);
    // The tick is read at creation, though the clock is not yet running; the timer below is active
    // from then on too.
    EXPECT_EQ(strip->startTick, 5000u);
    EXPECT_TRUE(strip->Timer1->isActive());
    EXPECT_EQ(strip->Timer1->interval(), 1000);
    EXPECT_EQ(strip->findChild<QWidget*>("Panel1"), strip->Panel1);
    EXPECT_EQ(strip->Panel1->findChild<QWidget*>("StatusBar1"), strip->StatusBar1);
}

TEST_F(TForm8Test, ResizeSharesTheWidthAndEmptiesTheTime) {
    strip->startClock();
    timeAfter(3000);
    strip->resize(1001, strip->height());
    EXPECT_EQ(strip->panelWidth(1), 200); // 1001 * 2 / 10, truncated
    // The message panel gets what is left, 1001 - 200, so the two widths add up to the strip's
    // with no pixel lost to the truncation.
    EXPECT_EQ(strip->panelWidth(0), 801);
    EXPECT_TRUE(strip->panelText(1).isEmpty());
    strip->resize(640, strip->height());
    EXPECT_EQ(strip->panelWidth(1), 128);
    EXPECT_EQ(strip->panelWidth(0), 512);
    // The resize cleared only the text; the next tick brings back the 3 s from the tick count.
    EXPECT_EQ(timeAfter(0).toStdString(), "Tempo trascorso: 0.00.03");
}

// On a strip too narrow for the time in a fifth, the time takes the room it
// needs from the message and gives it back once it fits a fifth again.
TEST_F(TForm8Test, TheTimeTakesTheRoomItNeeds) {
    strip->startClock();
    strip->resize(300, strip->height());
    const QString time = timeAfter(3000);
    const QLabel& panel = *strip->findChild<QLabel*>("StatusPanel1");
    const int needed =
        panel.fontMetrics().horizontalAdvance(time) + panel.width() - panel.contentsRect().width();
    ASSERT_GT(needed, 60); // wider than a fifth of 300
    EXPECT_GE(strip->panelWidth(1), needed);
    EXPECT_EQ(strip->panelWidth(0) + strip->panelWidth(1), 300);
    strip->stopClock();
    EXPECT_EQ(strip->panelWidth(1), 60);
    EXPECT_EQ(strip->panelWidth(0), 240);
}

TEST_F(TForm8Test, MessagePanelHoldsTheTextOfTheWork) {
    strip->setPanelText(0, "Tasselio sta creando il puzzle!");
    strip->repaintNow();
    EXPECT_EQ(strip->panelText(0).toStdString(), "Tasselio sta creando il puzzle!");
    EXPECT_TRUE(strip->panelText(1).isEmpty());
}

// Rounded to the nearest, but 100 % only for the whole picture.
TEST(ProgressReadout, SaysHowManyPiecesAreInPlaceOutOfAll) {
    EXPECT_EQ(progressReadout(1234, 5000), "Pezzi al loro posto: 1234 / 5000 (25 %)");
    EXPECT_EQ(progressReadout(1, 5000), "Pezzi al loro posto: 1 / 5000 (0 %)");
    EXPECT_EQ(progressReadout(4999, 5000), "Pezzi al loro posto: 4999 / 5000 (99 %)");
    EXPECT_EQ(progressReadout(4, 4), "Pezzi al loro posto: 4 / 4 (100 %)");
}

TEST_F(TForm8Test, TheProgressShowsWhileAPuzzleIsOpenBesideTheMessages) {
    model->total = 4;
    model->nx = model->ny = 2;
    for (std::int32_t p = 0; p < 4; ++p)
        model->pieces[p].place = placeMainTable;
    strip->showProgress();
    EXPECT_TRUE(strip->progressText().isEmpty()); // no puzzle yet
    model->pictureLoaded = 1;
    strip->startClock();
    EXPECT_EQ(strip->progressText(), "Pezzi al loro posto: 1 / 4 (25 %)");
    EXPECT_TRUE(strip->panelText(0).isEmpty()); // the message panel keeps its own text
    strip->stopClock(); // as the puzzle is discarded, before its fields go
    EXPECT_TRUE(strip->progressText().isEmpty());
}

} // namespace
} // namespace tasselio
