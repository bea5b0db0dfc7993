// The real sound player and the real program on a real sound server: what
// reaches the speakers is recorded from the server's null sink. The server is
// started by the tests themselves; they are skipped only where PulseAudio is
// not installed at all.
#include "SoundServer.h"
#include "StartedProgram.h"
#include "platform/QtSoundPlayer.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace tasselio {
namespace {

// The recorder misses the first few milliseconds of each new stream.
constexpr int missedMilliseconds = 30;
// Time for the player to end a sound after its last sample.
constexpr int afterSoundMilliseconds = 800;

int lengthOf(const char* sound) {
    return int(programSoundSamples(sound).size() / 2 * 1000 / 22050);
}

int audibleOf(const char* sound) {
    return audibleMilliseconds(programSoundSamples(sound));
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

} // namespace
} // namespace tasselio
