// The real media player never lets a sound get in the way: missing and
// undecodable files are skipped without a message, and a new sound simply
// follows the one before.
#include "platform/QtSoundPlayer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace tasselio {
namespace {

TEST(QtSoundPlayer, BadFilesPlayNothingAndShowNothing) {
    QTemporaryDir dir;
    const QString garbage = dir.filePath("rotto.wav");
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("non è un suono");
    file.close();
    const auto windowsBefore = QApplication::topLevelWidgets().size();

    QtSoundPlayer player;
    player.play(dir.filePath("manca.wav"));
    player.play(dir.path()); // a folder
    player.play(garbage);
    player.play(QString());
    player.play(garbage);
    QCoreApplication::processEvents();

    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

TEST(QtSoundPlayer, OwnSoundsFollowEachOther) {
    QtSoundPlayer player;
    for (const char* name : {"gira.wav", "attacca.wav", "gira.wav"}) {
        const QString path =
            QDir::cleanPath(QString(TASSELIO_TEST_DATA "/../../resources/sounds/") + name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        player.play(path);
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace tasselio
