// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The completion window: the time it reads from the status strip's clock on
// activation, the sound one second later, and its buttons.
#include "ui/TForm14.h"

#include "app/AppContext.h"
#include "model/PuzzleModel.h"
#include "support/ManualTickSource.h"
#include "support/RecordingSoundPlayer.h"
#include "support/WindowPlacementCheck.h"
#include "ui/TForm8.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace tasselio {
namespace {

// Drives the completion window against a real status strip, with a hand-moved tick source and a
// player that records file names instead of sounding them. The window reaches the strip through
// the shared context, so activating it, by the window system or by a direct FormActivate, reads
// the strip's clock into the labels and starts Timer1. When Timer1 fires, the sound is requested.
// The context's pointers must be set before the forms are built, and the members' order destroys
// the window before the strip, model and context it was given.
class TForm14Test : public ::testing::Test {
  protected:
    TForm14Test() {
        app.ticks = &ticks;
        app.soundPlayer = &player;
        model->installFolder = "/opt/tasselio";
        strip = std::make_unique<TForm8>(app, *model);
        app.form8 = strip.get();
        form = std::make_unique<TForm14>(app, *model);
    }

    // A puzzle played for ms milliseconds since its clock started, after
    // base seconds of earlier sessions.
    void playFor(std::uint32_t ms, std::int32_t base = 0) {
        // The base is set before the clock starts, and the ticks move last, so the start tick
        // recorded by startClock lies ms behind the current one.
        model->elapsedBase = base;
        strip->startClock();
        ticks.advance(ms);
    }

    ManualTickSource ticks{1000};
    RecordingSoundPlayer player;
    AppContext app;
    std::unique_ptr<PuzzleModel> model = std::make_unique<PuzzleModel>();
    std::unique_ptr<TForm8> strip;
    std::unique_ptr<TForm14> form;
};

TEST_F(TForm14Test, OpensCentredOnTheWorkAreaByItsFrameAndLaterWhereItWasLeft) {
    form->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(centredOnWorkAreaByFrame(*form));
    // Moved off centre, so a second centring on the next show would change the position.
    form->move(form->pos() + QPoint(40, 30));
    const QPoint left = form->pos();
    form->hide();
    form->show();
    EXPECT_EQ(form->pos(), left);
}

TEST_F(TForm14Test, DesignTexts) {
    EXPECT_EQ(form->windowTitle(), "Complimenti!");
    EXPECT_EQ(form->Label1->text(), "Complimenti! Hai terminato il puzzle in solo");
    EXPECT_EQ(form->Label2->text(), "0.00 ore");
    EXPECT_EQ(form->Button1->text(), "OK");
    EXPECT_EQ(form->BitBtn1->toolTip(), "Visualizza panoramica tavolo");
    EXPECT_EQ(form->BitBtn1->statusTip(), "Visualizza panoramica tavolo");
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(TForm14Test, ActivationStatesTheTimeOfTheClockPlusTheEarlierSessions) {
    // With the base of 100 this makes 125 seconds, 2 * 60 + 5, hence 02.05; the remaining 999 ms
    // must not round it up.
    playFor(25'999, 100); // 25 whole seconds on the clock
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->Label1->text(), "Complimenti! Hai terminato il puzzle in soli");
    EXPECT_EQ(form->Label2->text(), "02.05  minuti");
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 1000);
}

TEST_F(TForm14Test, TheTickCountWrappingDoesNotDisturbTheTime) {
    // The count runs on past zero to 3'600'000, below its start; the unsigned difference is still
    // 3'601'000 ms, or 3601 seconds.
    ticks.now = 0xFFFF'FC18; // one second before the wrap
    playFor(3'601'000);
    form->FormActivate();
    EXPECT_EQ(form->Label2->text(), "1.00.01  ora");
}

TEST_F(TForm14Test, WithTheClockStoppedTheTextsStayAndTheSoundStillPlays) {
    // A text unlike the design's 0.00 ore, so that both a reset and a fresh reading would show.
    form->Label2->setText("02.05  minuti");
    form->FormActivate();
    EXPECT_EQ(form->Label2->text(), "02.05  minuti");
    EXPECT_EQ(form->Label1->text(), "Complimenti! Hai terminato il puzzle in solo");
    ASSERT_TRUE(form->Timer1->isActive());
    // Called directly in place of waiting out the second.
    form->Timer1Timer();
    EXPECT_EQ(player.played, std::vector<QString>{"/opt/tasselio/puzzlefinito.wav"});
}

TEST_F(TForm14Test, TheSoundPlaysOnceASecondAfterEachActivation) {
    playFor(30'000);
    form->FormActivate();
    EXPECT_TRUE(player.played.empty());
    form->Timer1Timer();
    EXPECT_FALSE(form->Timer1->isActive());
    // The first firing stopped the timer, so a second sound needs this new activation to start it
    // again.
    form->FormActivate();
    form->Timer1Timer();
    const std::vector<QString> twice(2, "/opt/tasselio/puzzlefinito.wav");
    EXPECT_EQ(player.played, twice);
}

TEST_F(TForm14Test, NoSoundWhenSoundsAreOff) {
    model->soundsOn = 0;
    form->FormActivate();
    form->Timer1Timer();
    EXPECT_TRUE(player.played.empty());
    EXPECT_FALSE(form->Timer1->isActive());
}

TEST_F(TForm14Test, OverviewButtonCallsTheHookWhenThereIsOne) {
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton); // no overview yet: nothing happens
    int shown = 0;
    form->onShowOverview = [&] { ++shown; };
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(TForm14Test, BackFromTheOverviewTheTimeIsReadAgainAndTheSoundPlaysAgain) {
    playFor(5000);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QWidget elsewhere; // the overview, which takes the activation and then goes
    form->onShowOverview = [&] {
        elsewhere.show();
        elsewhere.activateWindow();
        // A failed assertion here leaves just the lambda; the test itself goes on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        // The clock moves on while the other window is active: 5 + 61 = 66 seconds, so 01.06
        // proves a new reading on return.
        ticks.advance(61'000);
        elsewhere.hide();
    };
    QTest::mouseClick(form->BitBtn1, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(form->Label2->text(), "01.06  minuto");
    EXPECT_TRUE(form->Timer1->isActive());
}

TEST_F(TForm14Test, OkClosesTheWindowAndLeavesTheClockRunning) {
    playFor(5000);
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(strip->running, 1);
}

// Taken back within the second: the window goes and its sound never plays;
// the clock, which completion never stopped, runs on.
TEST_F(TForm14Test, WithdrawnTheWindowClosesWithoutItsSoundAndTheClockRunsOn) {
    playFor(5000);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Checked first, so that the idle timer below is known to be the work of withdraw.
    ASSERT_TRUE(form->Timer1->isActive());
    form->withdraw();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(form->Timer1->isActive());
    EXPECT_EQ(strip->running, 1);
    // Longer than the timer's 1000 ms, so a sound still pending would have been recorded by now.
    QTest::qWait(1100);
    EXPECT_TRUE(player.played.empty());
}

} // namespace
} // namespace tasselio
