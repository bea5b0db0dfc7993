// Plays WAV files as sound effects; a missing sound must never interrupt the
// game, and without an audio device or sound server nothing is heard.
#include "QtSoundPlayer.h"

#include "WavSilence.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace tasselio {
namespace {

// A sound effect closes its stream as soon as it has handed over its last
// samples, and the sound server drops what it still holds, about a quarter
// of a second: silence after each sound is lost instead of the sound's end.
constexpr int trailingSilenceMilliseconds = 400;
// Sound effects are short; a bigger file is not read into memory.
constexpr qint64 maxSoundFileBytes = 16 * 1024 * 1024;

std::unique_ptr<QSoundEffect> loadEffect(const QString& path) {
    QFile file(path);
    if (file.size() > maxSoundFileBytes || !file.open(QIODevice::ReadOnly)) return nullptr;
    const std::optional<QByteArray> wav =
        withTrailingSilence(file.readAll(), trailingSilenceMilliseconds);
    if (!wav) return nullptr;
    // The effect decodes its source in the background: play() never waits.
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl("data:audio/wav;base64," + QString::fromLatin1(wav->toBase64())));
    return effect;
}

} // namespace

void QtSoundPlayer::play(const QString& path) {
    if (playing_) playing_->stop();
    playing_ = nullptr;
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) return;
    QSoundEffect* effect = effectFor(file.absoluteFilePath());
    if (!effect) return;
    effect->play();
    playing_ = effect;
}

QSoundEffect* QtSoundPlayer::effectFor(const QString& absolutePath) {
    auto [entry, added] = effects_.try_emplace(absolutePath);
    if (added) entry->second = loadEffect(absolutePath);
    return entry->second.get();
}

} // namespace tasselio
