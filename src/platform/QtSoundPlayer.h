// The program's one sound player over Qt's sound effects, which need no media
// framework: a new sound replaces the one playing; a missing or unplayable
// file is silently skipped. Each file is read once, so a sound heard before
// starts at once. It must be destroyed before the application object.
#pragma once

#include "SoundPlayer.h"

#include <QSoundEffect>

#include <map>
#include <memory>

namespace tasselio {

class QtSoundPlayer : public SoundPlayer {
  public:
    void play(const QString& path) override;

  private:
    QSoundEffect* effectFor(const QString& absolutePath);

    // Every file asked for so far, by absolute path; null for one that is no sound.
    std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* playing_ = nullptr;
};

} // namespace tasselio
