// The program's one media player over Qt Multimedia: a new sound replaces
// the one playing; a missing or unplayable file is silently skipped.
#pragma once

#include "SoundPlayer.h"

#include <QAudioOutput>
#include <QMediaPlayer>

namespace tasselio {

class QtSoundPlayer : public SoundPlayer {
  public:
    QtSoundPlayer();
    void play(const QString& path) override;

  private:
    QAudioOutput output_;
    QMediaPlayer player_;
};

} // namespace tasselio
