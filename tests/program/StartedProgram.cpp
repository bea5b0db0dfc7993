// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Starting and ending the real program for the tests of this folder.
#include "StartedProgram.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tasselio {
namespace {

constexpr int waitMilliseconds = 10000;

} // namespace

QString programSoundPath(const char* name) {
    return QDir::cleanPath(QString(TASSELIO_TEST_DATA "/../../resources/sounds/") + name);
}

QByteArray programSoundSamples(const char* name) {
    QFile file(programSoundPath(name));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    // Skips the first 44 bytes, the size of a plain WAV header, so that only samples are left to
    // measure. A shorter file gives an empty array.
    return file.readAll().mid(44);
}

StartedProgram::~StartedProgram() {
    if (process_.state() == QProcess::NotRunning) return;
    // Waiting after the kill means the process has ended before the members, its folder among
    // them, are destroyed.
    process_.kill();
    process_.waitForFinished(waitMilliseconds);
}

// Only names the folders; start() creates "home" and "run". A test can add its own variables to
// the result before passing it to start().
QProcessEnvironment StartedProgram::environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dir_.filePath("home"));
    env.insert("XDG_CONFIG_HOME", dir_.filePath("home/.config"));
    env.insert("XDG_DATA_HOME", dir_.filePath("home/.local/share"));
    env.insert("XDG_STATE_HOME", dir_.filePath("home/.local/state"));
    env.insert("XDG_RUNTIME_DIR", dir_.filePath("run"));
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

QString StartedProgram::start(const QProcessEnvironment& env, const QStringList& arguments) {
    const QDir dir(dir_.path());
    if (!dir_.isValid() || !dir.mkpath("home") || !dir.mkpath("run") || !dir.mkpath("work"))
        return "no temporary folder";
    // A runtime folder has to be accessible to its owner alone.
    QFile::setPermissions(dir_.filePath("run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Placed in the folder that becomes the program's working directory below.
    QFile::copy(programSoundPath("presentazione.wav"), dir_.filePath("work/presentazione.wav"));

    QProcess writekey;
    writekey.setProcessEnvironment(env);
    writekey.setProcessChannelMode(QProcess::MergedChannels);
    writekey.start(TASSELIO_WRITEKEY, {"--user", QFileInfo(programSoundPath("gira.wav")).path()});
    // The tool must finish before the program starts. Both get the same environment and so the
    // same home; a timeout or a non-zero exit code ends the start with what the tool printed.
    if (!writekey.waitForFinished(waitMilliseconds) || writekey.exitCode() != 0)
        return "writekey: " + writekey.readAll();

    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setWorkingDirectory(dir_.filePath("work"));
    process_.start(TASSELIO_PROGRAM, arguments);
    if (!process_.waitForStarted(waitMilliseconds)) return "tasselio: " + process_.errorString();
    return QString();
}

QString StartedProgram::report() {
    // Reading consumes the output, so a second call returns only what was printed since the first.
    QString text = QString::fromLocal8Bit(process_.readAll());
    // The exit code means something only after a normal exit, hence the separate text for a crash.
    if (process_.state() == QProcess::NotRunning)
        text += process_.exitStatus() == QProcess::CrashExit
                    ? QString("\n(crashed)")
                    : QString("\n(ended with %1)").arg(process_.exitCode());
    return text;
}

} // namespace tasselio
