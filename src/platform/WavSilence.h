// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// A sound is cut short by the audio stack when its stream is closed before
// the server has played what it holds: a tail of silence makes the cut fall
// after the sound. Works on PCM WAV files as they come from disk.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace tasselio {

// The samples of a PCM WAV file as an audio output takes them.
struct PcmSound {
    std::uint32_t sampleRate = 0;
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0;
    bool floatingPoint = false; // 32-bit float samples rather than integers
    QByteArray samples;         // whole frames only
};

// The file's samples followed by silence of the given length. Nothing when
// the bytes are not a WAV file with a usable PCM format and a data chunk; a
// data chunk cut short by the end of the file keeps the whole frames it has.
std::optional<PcmSound> withTrailingSilence(const QByteArray& wav, int milliseconds);

} // namespace tasselio
