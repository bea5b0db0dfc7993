// Plays WAV files through one QMediaPlayer; a missing sound must never
// interrupt the game.
#include "QtSoundPlayer.h"

#include <QFileInfo>
#include <QUrl>

namespace tasselio {

QtSoundPlayer::QtSoundPlayer() {
    player_.setAudioOutput(&output_);
}

void QtSoundPlayer::play(const QString& path) {
    player_.stop();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return;
    // A file the player cannot decode only raises its error signal, which
    // nobody shows: the sound is simply not heard.
    player_.setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
    player_.play();
}

} // namespace tasselio
