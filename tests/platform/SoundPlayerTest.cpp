// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The real sound player never lets a sound get in the way: missing and
// undecodable files are skipped without a message, and a new sound simply
// follows the one before. The tests run without an audio device, a sound
// server or any media framework plug-in (see tests/CMakeLists.txt), as on a
// minimal installation. The program's own sounds are plain PCM files.
#include "platform/QtSoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace tasselio {
namespace {

constexpr const char* programSounds[] = {"presentazione.wav", "gira.wav",
                                         "attacca.wav",       "sposta.wav",
                                         "contenitore.wav",   "puzzlefinito.wav"};

QString soundPath(const char* name) {
    return QDir::cleanPath(QString(TASSELIO_TEST_DATA "/../../resources/sounds/") + name);
}

QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

TEST(QtSoundPlayer, PlaysEverySoundAndSkipsBadFilesWithoutAWord) {
    QTemporaryDir dir;
    QFile::copy(soundPath("gira.wav"), dir.filePath("troncato.wav"));
    QFile::resize(dir.filePath("troncato.wav"), 60);
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("tubo.wav")).constData(), 0600), 0);
    const QString unplayable[] = {
        dir.filePath("manca.wav"),
        dir.path(), // a folder
        QString(),
        writeFile(dir, "rotto.wav", "non è un suono"),
        writeFile(dir, "vuoto.wav", ""),
        writeFile(dir, "riff.wav", QByteArray("RIFF\x04\0\0\0WAVE", 12)),
        dir.filePath("troncato.wav"),
        dir.filePath("tubo.wav"), // a pipe nobody writes to: never waited on
    };
    const auto windowsBefore = QApplication::topLevelWidgets().size();

    QtSoundPlayer player;
    for (int round = 0; round < 2; ++round) { // the second round plays loaded sounds
        for (const char* name : programSounds) {
            ASSERT_TRUE(QFile::exists(soundPath(name))) << name;
            player.play(soundPath(name));
            QTest::qWait(20);
        }
        for (const QString& path : unplayable) {
            player.play(path);
            player.play(soundPath("gira.wav"));
            QTest::qWait(20);
        }
    }

    EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
}

std::uint32_t littleEndian(const QByteArray& bytes, int at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

// Every sound of the program is a short 16-bit mono PCM file any player reads.
TEST(ProgramSounds, AreShortMonoPcmWavFiles) {
    for (const char* name : programSounds) {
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

} // namespace
} // namespace tasselio
