// The real media player never lets a sound get in the way: missing and
// undecodable files are skipped without a message, and a new sound simply
// follows the one before. The program's own sounds are plain PCM files.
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

QString soundPath(const char* name) {
    return QDir::cleanPath(QString(TASSELIO_TEST_DATA "/../../resources/sounds/") + name);
}

std::uint32_t littleEndian(const QByteArray& bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

// Every sound of the program is a short 16-bit mono PCM file any player reads.
TEST(ProgramSounds, AreShortMonoPcmWavFiles) {
    for (const char* name : {"presentazione.wav", "gira.wav", "attacca.wav", "sposta.wav",
                             "contenitore.wav", "puzzlefinito.wav"}) {
        QFile file(soundPath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray wav = file.readAll();
        ASSERT_GE(wav.size(), 44) << name;
        EXPECT_LT(wav.size(), 200 * 1024) << name;
        EXPECT_EQ(wav.left(4), "RIFF") << name;
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ") << name;
        EXPECT_EQ(littleEndian(wav, 20, 2), 1u) << name << ": PCM";
        EXPECT_EQ(littleEndian(wav, 22, 2), 1u) << name << ": mono";
        EXPECT_EQ(littleEndian(wav, 34, 2), 16u) << name << ": 16 bits";
        EXPECT_EQ(wav.mid(36, 4), "data") << name;
        EXPECT_EQ(littleEndian(wav, 40, 4), std::uint32_t(wav.size() - 44)) << name;
    }
}

TEST(QtSoundPlayer, OwnSoundsFollowEachOther) {
    QtSoundPlayer player;
    for (const char* name : {"gira.wav", "attacca.wav", "gira.wav"}) {
        const QString path = soundPath(name);
        ASSERT_TRUE(QFile::exists(path)) << name;
        player.play(path);
        QCoreApplication::processEvents();
    }
}

} // namespace
} // namespace tasselio
