// A sound effect is cut short by the audio stack when its stream is closed
// before the server has played what it holds: a short tail of silence makes
// the cut fall after the sound. Works on PCM WAV files as they come from disk.
#pragma once

#include <QByteArray>

#include <optional>

namespace tasselio {

// The WAV file rebuilt as one format chunk and one data chunk, the data
// followed by silence of the given length. Nothing when the bytes are not a
// WAV file with a usable format and a data chunk; a data chunk cut short by
// the end of the file keeps the whole frames it has.
std::optional<QByteArray> withTrailingSilence(const QByteArray& wav, int milliseconds);

} // namespace tasselio
