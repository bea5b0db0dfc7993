// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A window kept above the program's others: it asks for the top layer only
// while the program is the one in use, and brings a modal window of ours
// that blocks it into that layer with it.
#include "platform/StaysOnTop.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

// The offscreen platform has no other program to hand the activation to:
// the application's own announcement of the change stands in for it.
void announce(Qt::ApplicationState state) {
    emit qGuiApp->applicationStateChanged(state);
}

class StaysOnTopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        keepAboveWhileActive(&tool);
        tool.show();
        tool.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tool));
    }
    void TearDown() override { announce(QGuiApplication::applicationState()); }

    bool onTop() const { return tool.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint); }

    QWidget tool{nullptr, Qt::Tool | Qt::WindowStaysOnTopHint};
};

TEST_F(StaysOnTopTest, AnotherProgramInUseTakesTheTopLayerAway) {
    EXPECT_TRUE(onTop());
    announce(Qt::ApplicationInactive);
    EXPECT_FALSE(onTop());
    EXPECT_TRUE(tool.isVisible());
    announce(Qt::ApplicationActive);
    EXPECT_TRUE(onTop());
}

// The modal window is mapped after it, so it lies above it in that layer.
TEST_F(StaysOnTopTest, AModalWindowThatBlocksItJoinsItInTheTopLayer) {
    QDialog modal;
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    auto modalOnTop = [&] {
        return modal.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    EXPECT_TRUE(onTop());
    EXPECT_TRUE(modalOnTop());
    announce(Qt::ApplicationInactive);
    EXPECT_FALSE(onTop());
    EXPECT_FALSE(modalOnTop());
    announce(Qt::ApplicationActive);
    EXPECT_TRUE(onTop());
    EXPECT_TRUE(modalOnTop());
    modal.hide();
    EXPECT_TRUE(onTop());
}

TEST_F(StaysOnTopTest, ShownAgainWhileAnotherProgramIsInUseItStaysInTheOrdinaryLayer) {
    tool.hide();
    announce(Qt::ApplicationInactive);
    tool.show();
    EXPECT_FALSE(onTop());
    announce(Qt::ApplicationActive);
    EXPECT_TRUE(onTop());
}

TEST(StaysOnTop, AWindowThatDoesNotAskForTheTopNeverGetsIt) {
    QWidget ordinary(nullptr, Qt::Tool);
    keepAboveWhileActive(&ordinary);
    ordinary.show();
    announce(Qt::ApplicationInactive);
    announce(Qt::ApplicationActive);
    EXPECT_FALSE(ordinary.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
}

} // namespace
} // namespace tasselio
