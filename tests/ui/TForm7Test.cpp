// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The splash: its welcome sound, from the current directory or else the
// installation's sound folder, and the timer that is the only way it closes.
#include "ui/TForm7.h"

#include "app/AppContext.h"
#include "support/RecordingSoundPlayer.h"
#include "support/WindowPlacementCheck.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

class TForm7Test : public ::testing::Test {
  protected:
    TForm7Test() { app.soundPlayer = &player; }
    static void touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    RecordingSoundPlayer player;
    AppContext app;
};

TEST_F(TForm7Test, PlaysTheWelcomeSoundOfTheWorkingDirectoryElseOfTheSoundFolder) {
    struct Case {
        bool inWorkingDirectory, inSoundFolder;
        const char* played; // "here" or "sounds"
    };
    constexpr Case cases[] = {
        {true, true, "here"},
        {true, false, "here"},
        {false, true, "sounds"},
        {false, false, "sounds"}, // a missing file plays nothing, wherever it was looked for
    };
    const QString previous = QDir::currentPath();
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QDir root(dir.path());
        ASSERT_TRUE(root.mkdir("here") && root.mkdir("sounds"));
        if (c.inWorkingDirectory) touch(root.filePath("here/presentazione.wav"));
        if (c.inSoundFolder) touch(root.filePath("sounds/presentazione.wav"));
        ASSERT_TRUE(QDir::setCurrent(root.filePath("here")));
        player.played.clear();
        TForm7 splash(app, root.filePath("sounds"));
        QDir::setCurrent(previous);
        const QString expected = root.filePath(QString(c.played) + "/presentazione.wav");
        EXPECT_EQ(player.played, std::vector<QString>{expected})
            << c.inWorkingDirectory << c.inSoundFolder;
    }
}

TEST_F(TForm7Test, VersionOverTheTitlePicture) {
    TForm7 splash(app, QString());
    EXPECT_EQ(splash.Label1->text(), "Versione 1.00");
    EXPECT_EQ(splash.Label1->parentWidget(), splash.Image1);
    EXPECT_EQ(splash.Image1->size(), QSize(400, 228));
    EXPECT_EQ(splash.Label1->geometry().bottom(), 227);
    EXPECT_EQ(splash.Label1->x(), 0);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
}

// Borderless, it has no frame for the usual dialog placement to allow for.
TEST_F(TForm7Test, OpensCentredOnTheWorkArea) {
    TForm7 splash(app, QString());
    splash.show();
    EXPECT_TRUE(centredOnWorkAreaByFrame(splash, false));
}

TEST_F(TForm7Test, ClosesWithResultOneOnlyWhenItsTimerFires) {
    TForm7 splash(app, QString());
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 5000);
    EXPECT_EQ(splash.Timer1->timerType(), Qt::PreciseTimer); // a coarse one strays by 5 %
    bool openAfterClickAndEscape = false;
    QTimer::singleShot(0, &splash, [&] {
        QTest::mouseClick(splash.Image1, Qt::LeftButton);
        QTest::keyClick(&splash, Qt::Key_Escape);
        splash.close();
        openAfterClickAndEscape = splash.isVisible();
        splash.Timer1Timer();
    });
    EXPECT_EQ(splash.exec(), 1);
    EXPECT_TRUE(openAfterClickAndEscape);
    EXPECT_FALSE(splash.isVisible());
}

} // namespace
} // namespace tasselio
