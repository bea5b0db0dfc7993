// Rebuilds a WAV file with silence after its samples. Every size read from
// the file is checked against the bytes actually there before it is used.
#include "WavSilence.h"

#include <QByteArrayView>

#include <algorithm>
#include <cstdint>

namespace tasselio {
namespace {

constexpr qsizetype riffHeaderSize = 12;
constexpr qsizetype chunkHeaderSize = 8;
constexpr qsizetype minFormatSize = 16;
// Anything beyond these is no sound effect a player would take.
constexpr std::uint32_t maxSampleRate = 384000;
constexpr std::uint16_t maxFrameBytes = 64;

std::uint32_t readLittleEndian(QByteArrayView bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + i]);
    return value;
}

void appendLittleEndian32(QByteArray& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.append(char(value >> (8 * i) & 0xFF));
}

void appendChunk(QByteArray& out, const char* id, QByteArrayView body) {
    out.append(id, 4);
    appendLittleEndian32(out, std::uint32_t(body.size()));
    out.append(body);
    if (body.size() % 2 != 0) out.append('\0');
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

} // namespace

std::optional<QByteArray> withTrailingSilence(const QByteArray& wav, int milliseconds) {
    const std::optional<WavParts> parts = findParts(wav);
    if (!parts) return std::nullopt;
    const std::uint32_t sampleRate = readLittleEndian(parts->format, 4, 4);
    const auto frameBytes = std::uint16_t(readLittleEndian(parts->format, 12, 2));
    const auto bitsPerSample = std::uint16_t(readLittleEndian(parts->format, 14, 2));
    if (sampleRate == 0 || sampleRate > maxSampleRate || frameBytes == 0 ||
        frameBytes > maxFrameBytes)
        return std::nullopt;

    const qsizetype dataBytes = parts->data.size() - parts->data.size() % frameBytes;
    const qsizetype silenceBytes = qsizetype(sampleRate) * milliseconds / 1000 * frameBytes;
    // Eight-bit samples are unsigned: their silence is the middle value.
    const char silence = bitsPerSample == 8 ? char(0x80) : '\0';
    QByteArray samples = parts->data.first(dataBytes).toByteArray();
    samples.append(silenceBytes, silence);

    QByteArray out("RIFF\0\0\0\0WAVE", riffHeaderSize);
    appendChunk(out, "fmt ", parts->format);
    appendChunk(out, "data", samples);
    const std::uint32_t riffSize = std::uint32_t(out.size() - chunkHeaderSize);
    for (int i = 0; i < 4; ++i)
        out[4 + i] = char(riffSize >> (8 * i) & 0xFF);
    return out;
}

} // namespace tasselio
