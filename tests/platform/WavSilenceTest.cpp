// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Silence after a sound: the samples stay as they are, the silence matches
// the sample format, and a damaged file or one no audio output takes is
// refused rather than misread.
#include "platform/WavSilence.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tasselio {
namespace {

// Builds WAV files byte by byte in memory and hands them to withTrailingSilence, so no sound file
// is needed on disk. The helpers nest: littleEndian writes the number fields, format and
// extensible make the body of a "fmt " chunk, chunk or cutChunk puts id and size before a body,
// and riff wraps the joined chunks. One table of cases must yield exact samples and format fields,
// the other must yield an empty optional.
QByteArray littleEndian(std::uint32_t value, int size) {
    QByteArray bytes;
    for (int i = 0; i < size; ++i)
        bytes.append(char(value >> (8 * i) & 0xFF));
    return bytes;
}

// The size field counts the body alone, while an odd body gets a padding byte so that the next
// chunk starts at an even offset: "abc" declares 3 and takes 12 bytes in all.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray out = QByteArray(id, 4) + littleEndian(std::uint32_t(body.size()), 4) + body;
    if (body.size() % 2 != 0) out.append('\0');
    return out;
}
// A chunk whose size says more than the file holds.
QByteArray cutChunk(const char* id, const QByteArray& body, std::uint32_t declared) {
    // No padding byte here: both callers put this chunk last, so the bytes end inside its declared
    // body.
    return QByteArray(id, 4) + littleEndian(declared, 4) + body;
}

// The body is 16 bytes long, with the frame size at offset 12 and the bits per sample at 14; the
// refusal cases cut or overwrite it by these offsets.
QByteArray format(std::uint32_t rate, int channels, int bits, int tag = 1) {
    const int frame = channels * bits / 8;
    return littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
           littleEndian(rate * frame, 4) + littleEndian(frame, 2) + littleEndian(bits, 2);
}

// The extensible format, naming the real one in its sub-format.
QByteArray extensible(std::uint32_t rate, int channels, int bits, int tag) {
    // The 22 counts the bytes after its own field: 2 + 4 + 2 + 14. The real tag sits in the first
    // two bytes of the 16-byte sub-format, and the rest is filler.
    return format(rate, channels, bits, 0xFFFE) + littleEndian(22, 2) + littleEndian(bits, 2) +
           littleEndian(0, 4) + littleEndian(tag, 2) + QByteArray(14, 'x');
}

// The RIFF size covers "WAVE" and the chunks, but not the 8 bytes before them.
QByteArray riff(const QByteArray& chunks) {
    return "RIFF" + littleEndian(std::uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// Six bytes are three frames of 16-bit mono or 8-bit stereo, but only one and a half of 32-bit
// mono, so the float case keeps just the first four.
const QByteArray samples("\x01\x02\x03\x04\x05\x06", 6);

TEST(WithTrailingSilence, KeepsTheSamplesAndAddsSilenceOfTheFormat) {
    struct Case {
        const char* name;
        QByteArray wav;
        QByteArray expectedSamples;
        PcmSound expectedFormat;
    };
    const QByteArray mono16 = format(1000, 1, 16);
    // The sample member stays empty because the loop compares the samples with expectedSamples
    // instead.
    const PcmSound mono16Sound{1000, 1, 16, false, {}};
    // Each case expects 20 bytes of silence: 10 ms at 1000 Hz are 10 frames of 2 bytes, and at 500
    // Hz 5 frames of 4 bytes.
    const Case cases[] = {
        {"plain 16-bit", riff(chunk("fmt ", mono16) + chunk("data", samples)),
         samples + QByteArray(20, '\0'), mono16Sound},
        {"8-bit silence is the middle value",
         riff(chunk("fmt ", format(1000, 2, 8)) + chunk("data", samples)),
         samples + QByteArray(20, char(0x80)),
         {1000, 2, 8, false, {}}},
        {"32-bit float",
         riff(chunk("fmt ", format(500, 1, 32, 3)) + chunk("data", samples)),
         samples.left(4) + QByteArray(20, '\0'),
         {500, 1, 32, true, {}}},
        {"extensible 16-bit",
         riff(chunk("fmt ", extensible(1000, 1, 16, 1)) + chunk("data", samples)),
         samples + QByteArray(20, '\0'), mono16Sound},
        {"other chunks, one of odd size, are left out",
         riff(chunk("LIST", "abc") + chunk("fmt ", mono16) + chunk("fact", "wxyz") +
              chunk("data", samples) + chunk("junk", "12345")),
         samples + QByteArray(20, '\0'), mono16Sound},
        {"data cut short keeps its whole frames",
         riff(chunk("fmt ", mono16) + cutChunk("data", samples.left(5), 600)),
         samples.left(4) + QByteArray(20, '\0'), mono16Sound},
    };
    for (const Case& c : cases) {
        const std::optional<PcmSound> out = withTrailingSilence(c.wav, 10);
        // A fatal check, since the lines below dereference the optional.
        ASSERT_TRUE(out) << c.name;
        EXPECT_EQ(out->samples, c.expectedSamples) << c.name;
        EXPECT_EQ(out->sampleRate, c.expectedFormat.sampleRate) << c.name;
        EXPECT_EQ(out->channels, c.expectedFormat.channels) << c.name;
        EXPECT_EQ(out->bitsPerSample, c.expectedFormat.bitsPerSample) << c.name;
        EXPECT_EQ(out->floatingPoint, c.expectedFormat.floatingPoint) << c.name;
    }
}

TEST(WithTrailingSilence, RefusesWhatIsNoUsableWavFile) {
    const QByteArray mono16 = format(22050, 1, 16);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", "non è un suono, ma un testo qualsiasi"},
        {"header only", "RIFF\x04\0\0\0WAVE"},
        {"not WAVE", "RIFF" + littleEndian(24, 4) + "AVI " + chunk("data", samples)},
        {"no data chunk", riff(chunk("fmt ", mono16))},
        {"no format chunk", riff(chunk("data", samples))},
        {"format too short", riff(chunk("fmt ", mono16.left(14)) + chunk("data", samples))},
        {"format cut by the end",
         riff(chunk("data", samples) + cutChunk("fmt ", mono16.left(8), 16))},
        {"no sample rate", riff(chunk("fmt ", format(0, 1, 16)) + chunk("data", samples))},
        {"no frame size", riff(chunk("fmt ", format(22050, 0, 16)) + chunk("data", samples))},
        {"compressed", riff(chunk("fmt ", format(22050, 1, 4, 0x11)) + chunk("data", samples))},
        {"24-bit", riff(chunk("fmt ", format(22050, 1, 24)) + chunk("data", samples))},
        {"16-bit float", riff(chunk("fmt ", format(22050, 1, 16, 3)) + chunk("data", samples))},
        {"extensible but compressed",
         riff(chunk("fmt ", extensible(22050, 1, 16, 0x11)) + chunk("data", samples))},
        {"frame size not that of the channels",
         riff(chunk("fmt ", format(22050, 2, 16).replace(12, 2, littleEndian(2, 2))) +
              chunk("data", samples))},
        {"absurd sample rate",
         riff(chunk("fmt ", format(4'000'000'000u, 1, 16)) + chunk("data", samples))},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(withTrailingSilence(c.bytes, 400)) << c.name;
}

} // namespace
} // namespace tasselio
