// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Starting, recording and stopping the test's own sound server. Every wait is
// bounded; what the daemon printed explains a failure to start.
#include "SoundServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include <cstdint>
#include <cstdlib>

namespace tasselio {
namespace {

constexpr const char* sinkName = "tasselio_test";
constexpr int startMilliseconds = 15000;
constexpr int stopMilliseconds = 5000;
// The null sink first renders two seconds ahead; once the recorder has
// lowered its latency it plays streams as promptly as a sound card.
constexpr long lowLatencyMicroseconds = 100000;
constexpr int audibleLevel = 300;
constexpr int samplesPerSecond = 22050;
// Two sounds a few milliseconds apart are heard as two.
constexpr int quietGapMilliseconds = 10;

void stopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(stopMilliseconds)) {
        process.kill();
        process.waitForFinished(stopMilliseconds);
    }
}

} // namespace

SoundServer::~SoundServer() {
    // The recorder is a client of the daemon, so it ends first, while its server still runs.
    stopProcess(recorder_);
    stopProcess(daemon_);
}

QProcessEnvironment SoundServer::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir_.filePath("home"));
    env.insert("XDG_CONFIG_HOME", dir_.filePath("home/.config"));
    env.insert("XDG_RUNTIME_DIR", dir_.filePath("run"));
    env.insert("PULSE_SERVER", address());
    // Without these two variables the processes started here do not find the desktop session of
    // the user who runs the test.
    env.remove("DISPLAY");
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    return env;
}

QString SoundServer::start() {
    if (!dir_.isValid() || !QDir(dir_.path()).mkpath("home") || !QDir(dir_.path()).mkpath("run"))
        return "no temporary folder";
    QFile::setPermissions(dir_.filePath("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    daemon_.setProcessEnvironment(environment());
    // The daemon logs to stderr; merged, that text is part of what waitForSocket() reads for its
    // failure message.
    daemon_.setProcessChannelMode(QProcess::MergedChannels);
    // -n: no default configuration; as root the daemon only warns that it
    // is not meant for root when it is not a system-wide one. Left behind by
    // a crashed test, it ends once its last client has gone.
    daemon_.start("pulseaudio",
                  {"--daemonize=no", "-n", "--exit-idle-time=20", "--use-pid-file=no",
                   "--realtime=no", "--high-priority=no", "--disable-shm=yes",
                   "--log-target=stderr",
                   QString("--load=module-null-sink sink_name=%1").arg(sinkName),
                   "--load=module-native-protocol-unix auth-anonymous=1 socket=" + socket()});
    if (!daemon_.waitForStarted(startMilliseconds)) return "pulseaudio: " + daemon_.errorString();
    // parec connects through this socket, so it must exist before the recorder starts.
    if (QString failure = waitForSocket(); !failure.isEmpty()) return failure;

    recorder_.setProcessEnvironment(environment());
    recorder_.start("parec",
                    {QString("--device=%1.monitor").arg(sinkName), "--raw", "--format=s16le",
                     "--rate=22050", "--channels=1", "--latency-msec=5"});
    if (!recorder_.waitForStarted(startMilliseconds)) return "parec: " + recorder_.errorString();
    return waitForLowLatency();
}

QString SoundServer::waitForSocket() {
    const QDeadlineTimer deadline(startMilliseconds);
    while (!QFileInfo::exists(socket())) {
        // A daemon that has already ended is reported at once instead of after the full 15
        // seconds.
        if (daemon_.state() != QProcess::Running || deadline.hasExpired())
            return "pulseaudio did not open its socket:\n" + daemon_.readAll();
        // Waiting this way keeps the event loop running, which lets QProcess notice output and the
        // end of the daemon.
        QTest::qWait(50);
    }
    return QString();
}

QString SoundServer::waitForLowLatency() {
    static const QRegularExpression latency("Latency: (\\d+) usec");
    const QDeadlineTimer deadline(startMilliseconds);
    QString sinks;
    for (;;) {
        QProcess pactl;
        pactl.setProcessEnvironment(environment());
        pactl.start("pactl", {"list", "sinks"});
        pactl.waitForFinished(stopMilliseconds);
        sinks = pactl.readAllStandardOutput();
        const QRegularExpressionMatch match = latency.match(sinks);
        // The recorder must be running by now, as its short latency request is what brings the
        // sink down. A reading of 1990000 usec means another round, one of 5000 usec ends the
        // wait.
        if (match.hasMatch() && match.captured(1).toLong() < lowLatencyMicroseconds)
            return QString();
        if (recorder_.state() != QProcess::Running)
            return "parec stopped:\n" + recorder_.readAllStandardError();
        if (deadline.hasExpired()) return "the null sink never ran at a low latency:\n" + sinks;
        QTest::qWait(100);
    }
}

QByteArray SoundServer::takeRecording() {
    // Lets QProcess take in what is waiting in the pipe. Reading then empties its buffer, so a
    // byte is returned by one call only, and a call made just to discard old sound works too.
    QCoreApplication::processEvents();
    return recorder_.readAllStandardOutput();
}

namespace {

std::int16_t sampleAt(const QByteArray& samples, qsizetype i) {
    return std::int16_t(std::uint8_t(samples[2 * i]) | std::uint8_t(samples[2 * i + 1]) << 8);
}

bool audibleAt(const QByteArray& samples, qsizetype i) {
    return std::abs(sampleAt(samples, i)) > audibleLevel;
}

} // namespace

int audibleMilliseconds(const QByteArray& samples) {
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < samples.size() / 2; ++i) {
        if (!audibleAt(samples, i)) continue;
        if (first < 0) first = i;
        last = i;
    }
    return first < 0 ? 0 : int((last - first) * 1000 / samplesPerSecond);
}

int heardSounds(const QByteArray& samples) {
    constexpr qsizetype gap = samplesPerSecond * quietGapMilliseconds / 1000;
    int sounds = 0;
    qsizetype quiet = gap;
    for (qsizetype i = 0; i < samples.size() / 2; ++i) {
        if (!audibleAt(samples, i)) {
            ++quiet;
            continue;
        }
        if (quiet >= gap) ++sounds;
        quiet = 0;
    }
    return sounds;
}

} // namespace tasselio
