// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Reads a WAV file's samples and puts silence after them. Every size read
// from the file is checked against the bytes actually there before it is used.
#include "WavSilence.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>

namespace tasselio {
namespace {

constexpr qsizetype riffHeaderSize = 12;
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype minFormatSize = 16;
// An extensible format names its real format at the start of its sub-format.
constexpr qsizetype extensibleFormatSize = 26;
constexpr std::uint16_t integerTag = 1;
constexpr std::uint16_t floatTag = 3;
constexpr std::uint16_t extensibleTag = 0xFFFE;
// Anything beyond these is no sound effect a player would take.
constexpr std::uint32_t maxSampleRate = 384000;
constexpr std::uint16_t maxChannels = 8;

std::uint32_t readLittleEndian(QByteArrayView bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

struct WavParts {
    QByteArrayView format;
    QByteArrayView data;
};

// The format and data chunks; a chunk running past the end keeps what is there.
std::optional<WavParts> findParts(QByteArrayView wav) {
    if (wav.size() < riffHeaderSize || wav.first(4) != "RIFF" || wav.sliced(8, 4) != "WAVE")
        return std::nullopt;
    WavParts parts;
    for (qint64 at = riffHeaderSize; at + chunkHeaderSize <= wav.size();) {
        const QByteArrayView id = wav.sliced(at, 4);
        const qint64 declared = readLittleEndian(wav, at + 4, 4);
        const qint64 start = at + chunkHeaderSize;
        const QByteArrayView body = wav.sliced(start, std::min(declared, wav.size() - start));
        if (id == "fmt " && parts.format.isNull()) parts.format = body;
        if (id == "data" && parts.data.isNull()) parts.data = body;
        at = start + declared + declared % 2;
    }
    if (parts.format.size() < minFormatSize || parts.data.isNull()) return std::nullopt;
    return parts;
}

// The sample layout of a format chunk; nothing for one an audio output does not take.
std::optional<PcmSound> readFormat(QByteArrayView format) {
    std::uint16_t tag = std::uint16_t(readLittleEndian(format, 0, 2));
    if (tag == extensibleTag && format.size() >= extensibleFormatSize)
        tag = std::uint16_t(readLittleEndian(format, 24, 2));
    PcmSound sound;
    sound.channels = std::uint16_t(readLittleEndian(format, 2, 2));
    sound.sampleRate = readLittleEndian(format, 4, 4);
    const auto frameBytes = std::uint16_t(readLittleEndian(format, 12, 2));
    sound.bitsPerSample = std::uint16_t(readLittleEndian(format, 14, 2));
    sound.floatingPoint = tag == floatTag;
    const bool integer =
        tag == integerTag &&
        (sound.bitsPerSample == 8 || sound.bitsPerSample == 16 || sound.bitsPerSample == 32);
    const bool floating = sound.floatingPoint && sound.bitsPerSample == 32;
    if (!integer && !floating) return std::nullopt;
    if (sound.channels == 0 || sound.channels > maxChannels || sound.sampleRate == 0 ||
        sound.sampleRate > maxSampleRate || frameBytes != sound.channels * sound.bitsPerSample / 8)
        return std::nullopt;
    return sound;
}

} // namespace

std::optional<PcmSound> withTrailingSilence(const QByteArray& wav, int milliseconds) {
    const std::optional<WavParts> parts = findParts(wav);
    if (!parts) return std::nullopt;
    std::optional<PcmSound> sound = readFormat(parts->format);
    if (!sound) return std::nullopt;
    const qsizetype frameBytes = sound->channels * sound->bitsPerSample / 8;
    const qsizetype dataBytes = parts->data.size() - parts->data.size() % frameBytes;
    const qsizetype silenceBytes = qsizetype(sound->sampleRate) * milliseconds / 1000 * frameBytes;
    // Eight-bit samples are unsigned: their silence is the middle value.
    const char silence = sound->bitsPerSample == 8 ? char(0x80) : '\0';
    sound->samples = parts->data.first(dataBytes).toByteArray();
    sound->samples.append(silenceBytes, silence);
    return sound;
}

} // namespace tasselio
