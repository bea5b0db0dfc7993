// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Plays WAV files through the default audio output; a missing sound must
// never interrupt the game, and without an audio device or sound server
// nothing is heard.
#include "QtSoundPlayer.h"

#include "WavSilence.h"
#include "platform/raster/RegularFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>

namespace tasselio {
namespace {

// Each sound gets a stream of its own with a small buffer of a fixed size.
// Left to itself, an output reused for the next sound asks the server for a
// smaller buffer at each start, until it is too small to be fed at all and a
// sound played often falls silent; and a large one is heard late, so a turn
// that follows another at once would cut it before it is heard.
constexpr int bufferMilliseconds = 100;
// Closing a stream drops what the server still holds: the buffer and the
// server's own latency. The silence after each sound is what is dropped.
constexpr int trailingSilenceMilliseconds = 400;
// Sound effects are short; a bigger file is not read into memory.
constexpr qint64 maxSoundFileBytes = 16 * 1024 * 1024;

QAudioFormat::SampleFormat sampleFormatOf(const PcmSound& sound) {
    if (sound.floatingPoint) return QAudioFormat::Float;
    switch (sound.bitsPerSample) {
    case 8: return QAudioFormat::UInt8;
    case 16: return QAudioFormat::Int16;
    default: return QAudioFormat::Int32;
    }
}

// The bytes of a regular file small enough for a sound; nothing for
// anything else, so a pipe or a device named like a sound never blocks.
std::optional<QByteArray> readSoundFile(const QString& path) {
    RegularFile file = RegularFile::openForReading(QFile::encodeName(path).toStdString());
    if (!file.isOpen() || file.size() > std::uint64_t(maxSoundFileBytes)) return std::nullopt;
    QByteArray bytes(qsizetype(file.size()), Qt::Uninitialized);
    bytes.resize(qsizetype(file.readUpTo(bytes.data(), std::size_t(bytes.size()))));
    return bytes;
}

} // namespace

QtSoundPlayer::~QtSoundPlayer() {
    stop();
}

void QtSoundPlayer::play(const QString& path) {
    stop();
    const Sound* sound = soundFor(QFileInfo(path).absoluteFilePath());
    if (!sound) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;

    source_.setData(sound->samples);
    source_.open(QIODevice::ReadOnly);
    output_ = std::make_unique<QAudioSink>(device, sound->format);
    output_->setBufferSize(sound->format.bytesForDuration(bufferMilliseconds * 1000));
    // Idle once the output has taken the last silence: the sound itself has
    // been played, and the stream is closed rather than kept running. The
    // output also idles when the server ran dry before the end, on a busy
    // machine: then it is fed again and goes on.
    QAudioSink* output = output_.get();
    QObject::connect(output, &QAudioSink::stateChanged, output,
                     [output, source = &source_](QAudio::State state) {
                         if (state == QAudio::IdleState && source->atEnd()) output->stop();
                     });
    output_->start(&source_);
}

void QtSoundPlayer::stop() {
    if (output_) output_->stop();
    output_.reset();
    source_.close();
}

const QtSoundPlayer::Sound* QtSoundPlayer::soundFor(const QString& absolutePath) {
    auto entry = sounds_.find(absolutePath);
    if (entry == sounds_.end()) {
        // A sound that cannot be read now may be there the next time.
        const std::optional<QByteArray> bytes = readSoundFile(absolutePath);
        if (!bytes) return nullptr;
        entry = sounds_.try_emplace(absolutePath).first;
        if (std::optional<PcmSound> pcm =
                withTrailingSilence(*bytes, trailingSilenceMilliseconds)) {
            QAudioFormat format;
            format.setSampleRate(int(pcm->sampleRate));
            format.setChannelCount(pcm->channels);
            format.setSampleFormat(sampleFormatOf(*pcm));
            entry->second = Sound{format, pcm->samples};
        }
    }
    return entry->second ? &*entry->second : nullptr;
}

} // namespace tasselio
