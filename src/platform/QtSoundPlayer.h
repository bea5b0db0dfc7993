// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The program's one sound player over Qt's audio output, which needs no
// media framework: a new sound replaces the one playing; a missing or
// unplayable file is silently skipped. Each file is read once, so a sound
// heard before starts at once. It must be destroyed before the application
// object.
#pragma once

#include "SoundPlayer.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>

#include <map>
#include <memory>
#include <optional>

namespace tasselio {

class QtSoundPlayer : public SoundPlayer {
  public:
    QtSoundPlayer() = default;
    QtSoundPlayer(const QtSoundPlayer&) = delete;
    QtSoundPlayer& operator=(const QtSoundPlayer&) = delete;
    ~QtSoundPlayer() override;

    void play(const QString& path) override;

  private:
    struct Sound {
        QAudioFormat format;
        QByteArray samples;
    };
    const Sound* soundFor(const QString& absolutePath);
    void stop();

    // Every file asked for so far, by absolute path; nothing for one that is no sound.
    std::map<QString, std::optional<Sound>> sounds_;
    // The sound playing or last played: its samples and the stream they go out by.
    QBuffer source_;
    std::unique_ptr<QAudioSink> output_;
};

} // namespace tasselio
