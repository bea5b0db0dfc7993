// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The real sound player and the real program on a real sound server: what
// reaches the speakers is recorded from the server's null sink. The server is
// started by the tests themselves; they are skipped only where PulseAudio is
// not installed at all.
#include "SoundServer.h"
#include "DisplayServer.h"
#include "StartedProgram.h"
#include "platform/QtSoundPlayer.h"
#include "platform/raster/BmpWriter.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPoint>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace tasselio {
namespace {

// The recorder misses the first few milliseconds of each new stream.
constexpr int missedMilliseconds = 30;
// Time for the player to end a sound after its last sample.
constexpr int afterSoundMilliseconds = 800;

// Waits for the program to start up and to hand over the keyboard and mouse.
constexpr int startUpMilliseconds = 30000;
constexpr int screenWidth = 1280, screenHeight = 1024;
// A puzzle of four pieces at the smallest size: piece 0 lies loose on the
// main table with its box here, the others are in the main container.
constexpr int pieceX = 100, pieceY = 60, pieceBox = 48;

int lengthOf(const char* sound) {
    return int(programSoundSamples(sound).size() / 2 * 1000 / 22050);
}

int audibleOf(const char* sound) {
    return audibleMilliseconds(programSoundSamples(sound));
}

// The puzzle file, with the picture beside it; empty when they cannot be written.
QString writeLoosePiecePuzzle(const QTemporaryDir& dir) {
    const QString picture = dir.filePath("quadro.bmp");
    if (!writeBmpFile(picture.toStdString(), Bitmap(80, 72, PixelFormat::Bits24))) return QString();
    QStringList lines = {"4 2 2 1 0",
                         "1024 768 1024 768 8",
                         "0 1 255 65280 125 1",
                         "-8 -4 64 64",
                         picture,
                         QString("0 0 0 3 -5 0 -1 -1 -1 -1 %1 %2").arg(pieceX).arg(pieceY),
                         "1 0 -3 0 0 7 0 -1 -1 -1 -1",
                         "2 0 0 5 -2 0 3 -1 -1 -1 -1",
                         "3 0 2 -7 0 0 1 -1 -1 -1 -1"};
    for (int note = 0; note < 10; ++note)
        lines.append(QString());
    QFile file(dir.filePath("girare.pzl"));
    if (!file.open(QIODevice::WriteOnly)) return QString();
    file.write((lines.join("\r\n") + "\r\n").toLocal8Bit());
    return file.fileName();
}

// The middle of the loose piece on the screen, once the main table shows
// with the puzzle named in its title.
std::optional<QPoint> pieceOnScreen(const DisplayServer& display) {
    for (const DisplayServer::Window& w : display.shownWindows())
        if (w.name.contains("- Tavolo:"))
            return QPoint(w.x + pieceX + pieceBox / 2, w.y + pieceY + pieceBox / 2);
    return std::nullopt;
}

// Right-clicks the point the given number of times, each the given time
// after the one before.
bool rightClick(const DisplayServer& display, QPoint at, int times, int apartMilliseconds) {
    return display.xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                            "--repeat", QString::number(times), "--delay",
                            QString::number(apartMilliseconds), "3"});
}

class OnASoundServer : public ::testing::Test {
  protected:
    // One server for the suite: the process's audio stack connects once.
    static void SetUpTestSuite() {
        for (const char* tool : {"pulseaudio", "parec", "pactl"})
            if (QStandardPaths::findExecutable(tool).isEmpty()) missingTool = tool;
        if (missingTool) return;
        server = std::make_unique<SoundServer>();
        startFailure = server->start();
        // Before this process opens any sound.
        qputenv("PULSE_SERVER", server->address().toLocal8Bit());
    }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override {
        if (missingTool) GTEST_SKIP() << missingTool << " is not installed";
        ASSERT_TRUE(startFailure.isEmpty()) << startFailure.toStdString();
        server->takeRecording();
    }

    // Plays the sound and returns how long it was heard.
    int heardOf(QtSoundPlayer& player, const char* sound) {
        player.play(programSoundPath(sound));
        QTest::qWait(lengthOf(sound) + afterSoundMilliseconds);
        return audibleMilliseconds(server->takeRecording());
    }

    static inline const char* missingTool = nullptr;
    static inline std::unique_ptr<SoundServer> server;
    static inline QString startFailure;
};

TEST_F(OnASoundServer, EverySoundIsHeardToItsEnd) {
    QtSoundPlayer player;
    for (const char* sound : {"gira.wav", "sposta.wav", "contenitore.wav", "attacca.wav",
                              "puzzlefinito.wav", "presentazione.wav", "gira.wav"}) {
        ASSERT_GT(audibleOf(sound), missedMilliseconds) << sound;
        EXPECT_GE(heardOf(player, sound), audibleOf(sound) - missedMilliseconds)
            << sound << " lasts " << audibleOf(sound) << " ms";
    }
}

TEST_F(OnASoundServer, ANewSoundCutsTheOnePlayingAndASoundHeardBeforePlaysAgain) {
    QtSoundPlayer player;
    // Asked for while the first is still being read.
    player.play(programSoundPath("puzzlefinito.wav"));
    const int atOnce = heardOf(player, "gira.wav");
    EXPECT_GT(atOnce, 0);
    EXPECT_LT(atOnce, audibleOf("puzzlefinito.wav") / 2);

    player.play(programSoundPath("presentazione.wav"));
    QTest::qWait(300);
    const int cut = heardOf(player, "gira.wav");
    EXPECT_GT(cut, 0);
    EXPECT_LT(cut, audibleOf("presentazione.wav") / 2);

    EXPECT_GE(heardOf(player, "presentazione.wav"),
              audibleOf("presentazione.wav") - missedMilliseconds);
}

// An output kept from one play to the next once asked the server for less
// at each start, until a sound played often was no longer heard at all.
TEST_F(OnASoundServer, ASoundPlayedManyTimesIsHeardEachTime) {
    QtSoundPlayer player;
    constexpr int plays = 12;
    for (int i = 0; i < plays; ++i) {
        player.play(programSoundPath("gira.wav"));
        QTest::qWait(200);
    }
    QTest::qWait(afterSoundMilliseconds);
    EXPECT_EQ(heardSounds(server->takeRecording()), plays);
}

// The whole chain of the program: start-up, the splash, the real player.
TEST_F(OnASoundServer, TheProgramGreetsWithItsWelcomeSound) {
    StartedProgram program;
    QProcessEnvironment env = program.environment();
    env.insert("PULSE_SERVER", server->address());
    ASSERT_EQ(program.start(env), QString());

    const int welcome = audibleOf("presentazione.wav") - missedMilliseconds;
    QByteArray heard;
    const QDeadlineTimer deadline(20000);
    while (audibleMilliseconds(heard) < welcome && program.running() && !deadline.hasExpired()) {
        QTest::qWait(100);
        heard += server->takeRecording();
    }
    EXPECT_GE(audibleMilliseconds(heard), welcome);
    EXPECT_TRUE(program.running()) << program.report().toStdString();
}

// The whole chain from the mouse: a right-click on a loose piece of the real
// program's table, on an X server of the test's own, turns the piece with its
// sound, and so does each of several turns in quick succession.
TEST_F(OnASoundServer, EveryTurnOfAPieceIsHeard) {
    QTemporaryDir dir;
    const QString puzzle = writeLoosePiecePuzzle(dir);
    ASSERT_FALSE(puzzle.isEmpty());
    DisplayServer display;
    ASSERT_EQ(display.start(screenWidth, screenHeight), QString());
    StartedProgram program;
    QProcessEnvironment env = program.environment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", display.display());
    env.insert("PULSE_SERVER", server->address());
    ASSERT_EQ(program.start(env, {puzzle}), QString());

    // The welcome sound first, so that nothing else is heard while the
    // clicks are answered.
    const int welcome = audibleOf("presentazione.wav") - missedMilliseconds;
    QByteArray heard;
    const QDeadlineTimer deadline(startUpMilliseconds);
    while (audibleMilliseconds(heard) < welcome && program.running() && !deadline.hasExpired()) {
        QTest::qWait(100);
        heard += server->takeRecording();
    }
    ASSERT_GE(audibleMilliseconds(heard), welcome) << program.report().toStdString();

    // The splash holds the clicks for a while and the puzzle is read after
    // it: until then a click turns nothing and nothing is heard.
    const int turn = audibleOf("gira.wav") - missedMilliseconds;
    int firstTurn = 0;
    while (firstTurn < turn && program.running() && !deadline.hasExpired()) {
        QTest::qWait(lengthOf("gira.wav") + afterSoundMilliseconds);
        server->takeRecording();
        if (const std::optional<QPoint> piece = pieceOnScreen(display))
            rightClick(display, *piece, 1, 0);
        QTest::qWait(lengthOf("gira.wav") + afterSoundMilliseconds);
        firstTurn = audibleMilliseconds(server->takeRecording());
    }
    ASSERT_GE(firstTurn, turn) << program.report().toStdString();
    EXPECT_LT(firstTurn, lengthOf("gira.wav") + missedMilliseconds);

    const std::optional<QPoint> piece = pieceOnScreen(display);
    ASSERT_TRUE(piece);
    // Quick turns each cut the sound before, but each is heard; and a
    // sound played many times is heard as well as the first time.
    for (const int apartMilliseconds : {100, 300, 300}) {
        constexpr int turns = 4;
        ASSERT_TRUE(rightClick(display, *piece, turns, apartMilliseconds));
        QTest::qWait(lengthOf("gira.wav") + afterSoundMilliseconds);
        EXPECT_EQ(heardSounds(server->takeRecording()), turns) << apartMilliseconds << " ms apart";
    }
    EXPECT_TRUE(program.running()) << program.report().toStdString();
}

} // namespace
} // namespace tasselio
