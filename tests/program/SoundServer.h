// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A PulseAudio daemon of the test's own: its own home and runtime folder, no
// configuration but one null sink and a socket, whatever user runs it (also
// root, as on the build machines). The null sink's monitor is recorded as
// 16-bit mono samples at 22050 Hz, the format of the program's sounds.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace tasselio {

class SoundServer {
  public:
    SoundServer() = default;
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;
    ~SoundServer();

    // Starts the daemon and the recorder and waits until both run; the
    // reason for a failure otherwise.
    QString start();
    QString address() const { return "unix:" + socket(); }
    // What the recorder delivered since the last call.
    QByteArray takeRecording();

  private:
    QString socket() const { return dir_.filePath("run/native"); }
    QProcessEnvironment environment() const;
    QString waitForSocket();
    QString waitForLowLatency();

    QTemporaryDir dir_;
    QProcess daemon_;
    QProcess recorder_;
};

// How long a recording or a sound is heard: from its first to its last
// sample above a quiet level, in milliseconds.
int audibleMilliseconds(const QByteArray& samples);
// How many sounds a recording holds: stretches of samples above the quiet
// level, apart by a short quiet.
int heardSounds(const QByteArray& samples);

} // namespace tasselio
