// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The real program started as a user would, on the offscreen platform unless
// the test gives it a display: its own home with the per-user installation
// key, a working folder holding the welcome sound, and whatever sound setting
// the test gives it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace tasselio {

class StartedProgram {
  public:
    StartedProgram() = default;
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;
    ~StartedProgram();

    // The environment the program will get: the test's own, with the
    // program's home folders in the temporary folder.
    QProcessEnvironment environment() const;
    // Writes the key and starts the program with the given command line;
    // the reason for a failure.
    QString start(const QProcessEnvironment& env, const QStringList& arguments = {});
    // The program's working folder, where a test may put files beforehand.
    QString workFolder() const { return dir_.filePath("work"); }
    bool running() const { return process_.state() == QProcess::Running; }
    // Waits for the program to end, at most the given time: false when it
    // is still running then.
    bool endsWithin(int milliseconds) { return process_.waitForFinished(milliseconds); }
    // What the program printed, and how it ended when it did.
    QString report();

  private:
    QTemporaryDir dir_;
    QProcess process_;
};

// The samples of one of the program's own sounds (a plain 44-byte header).
QByteArray programSoundSamples(const char* name);
QString programSoundPath(const char* name);

} // namespace tasselio
