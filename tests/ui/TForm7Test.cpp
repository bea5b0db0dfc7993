// The splash: its sound from the current directory, and the timer that is
// the only way it closes.
#include "ui/TForm7.h"

#include "app/AppContext.h"
#include "support/RecordingSoundPlayer.h"

#include <QDir>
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

    RecordingSoundPlayer player;
    AppContext app;
};

TEST_F(TForm7Test, PlaysThePresentationSoundOfTheCurrentDirectory) {
    const QString previous = QDir::currentPath();
    QTemporaryDir dir;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    TForm7 splash(app);
    QDir::setCurrent(previous);
    EXPECT_EQ(player.played, std::vector<QString>{QDir(dir.path()).filePath("presentazione.wav")});
}

TEST_F(TForm7Test, VersionOverTheTitlePicture) {
    TForm7 splash(app);
    EXPECT_EQ(splash.Label1->text(), "Versione 1.00");
    EXPECT_EQ(splash.Label1->parentWidget(), splash.Image1);
    EXPECT_EQ(splash.Image1->size(), QSize(400, 228));
    EXPECT_EQ(splash.Label1->geometry().bottom(), 227);
    EXPECT_EQ(splash.Label1->x(), 0);
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(TForm7Test, ClosesWithResultOneOnlyWhenItsTimerFires) {
    TForm7 splash(app);
    EXPECT_TRUE(splash.Timer1->isActive());
    EXPECT_EQ(splash.Timer1->interval(), 5000);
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
