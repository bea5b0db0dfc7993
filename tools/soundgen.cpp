// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// Synthesises the program's own sounds: short, soft tones with envelopes,
// written as 16-bit PCM mono WAV files.   soundgen OUTDIR
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr double peakLevel = 0.6; // of full scale: pleasant, never harsh

// A voice: a tone (with optional glide) or a noise burst, shaped by a short
// attack, an exponential decay and a release at the end of its window.
struct Voice {
    double start;       // seconds
    double length;      // seconds
    double freq;        // Hz; 0 for noise
    double freqEnd = 0; // Hz at the end of the window; 0 keeps freq
    double amp = 1;
    double decay = 1e9;    // time constant, seconds
    double attack = 0.004; // seconds
    int partials = 1;      // harmonics 1..n, each half as loud as the one before
};

using Samples = std::vector<double>;

double envelope(const Voice& v, double t) {
    constexpr double release = 0.012;
    const double rise = std::min(1.0, t / v.attack);
    const double fall = std::min(1.0, (v.length - t) / release);
    return rise * std::max(0.0, fall) * std::exp(-t / v.decay);
}

// Deterministic noise through a one-pole low-pass, so a burst sounds soft.
class SoftNoise {
  public:
    double next() {
        state_ = state_ * 1664525u + 1013904223u;
        const double white = double(state_ >> 8) / double(1u << 24) * 2 - 1;
        low_ += 0.18 * (white - low_);
        return low_ * 2.5;
    }

  private:
    std::uint32_t state_ = 12345;
    double low_ = 0;
};

void addVoice(Samples& out, const Voice& v) {
    const auto first = std::size_t(v.start * sampleRate);
    const auto count = std::size_t(v.length * sampleRate);
    if (out.size() < first + count) out.resize(first + count, 0.0);
    SoftNoise noise;
    double phase = 0;
    const double endFreq = v.freqEnd > 0 ? v.freqEnd : v.freq;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        double value = 0;
        if (v.freq == 0) {
            value = noise.next();
        } else {
            const double f = v.freq + (endFreq - v.freq) * t / v.length;
            phase += 2 * std::numbers::pi * f / sampleRate;
            double weight = 1;
            for (int k = 1; k <= v.partials; ++k, weight /= 2)
                value += weight * std::sin(k * phase);
        }
        out[first + i] += v.amp * envelope(v, t) * value;
    }
}

Samples render(const std::vector<Voice>& voices) {
    Samples out;
    for (const Voice& v : voices)
        addVoice(out, v);
    double peak = 0;
    for (double s : out)
        peak = std::max(peak, std::abs(s));
    if (peak > 0)
        for (double& s : out)
            s *= peakLevel / peak;
    return out;
}

void putLe(std::ofstream& f, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        f.put(char((value >> (8 * i)) & 0xFF));
}

bool writeWav(const std::filesystem::path& path, const Samples& samples) {
    std::ofstream f(path, std::ios::binary);
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    f.write("RIFF", 4);
    putLe(f, 36 + dataBytes, 4);
    f.write("WAVEfmt ", 8);
    putLe(f, 16, 4); // fmt chunk size
    putLe(f, 1, 2);  // PCM
    putLe(f, 1, 2);  // mono
    putLe(f, sampleRate, 4);
    putLe(f, sampleRate * 2, 4); // bytes per second
    putLe(f, 2, 2);              // block align
    putLe(f, 16, 2);             // bits per sample
    f.write("data", 4);
    putLe(f, dataBytes, 4);
    for (double s : samples) {
        const auto v = std::int16_t(std::lround(std::clamp(s, -1.0, 1.0) * 32767));
        putLe(f, std::uint16_t(v), 2);
    }
    return bool(f);
}

// Note frequencies used below.
constexpr double G4 = 392.00, C5 = 523.25, E5 = 659.25, G5 = 783.99, A5 = 880.00, C6 = 1046.50,
                 E6 = 1318.51;

// A bell-like note: soft attack, long decay, a few harmonics.
Voice bell(double start, double freq, double length, double amp = 1, double decay = 0.35) {
    return {start, length, freq, 0, amp, decay, 0.006, 3};
}

struct Sound {
    const char* file;
    std::vector<Voice> voices;
};

std::vector<Sound> sounds() {
    return {
        // A piece turns: a light wooden tick.
        {"gira.wav",
         {{0, 0.07, 2200, 0, 0.5, 0.008, 0.001},
          {0, 0.07, 1100, 0, 0.35, 0.014, 0.001},
          {0, 0.03, 0, 0, 0.25, 0.006, 0.001}}},
        // Pieces join: a snap and a rising two-note chime.
        {"attacca.wav",
         {{0, 0.03, 0, 0, 0.3, 0.005, 0.001},
          bell(0.0, A5, 0.45, 0.8, 0.12),
          bell(0.09, E6, 0.5, 0.7, 0.18)}},
        // Pieces move: a soft whoosh under a gliding blip.
        {"sposta.wav",
         {{0, 0.26, 0, 0, 0.35, 0.09, 0.06}, {0.02, 0.14, 520, 880, 0.6, 0.08, 0.02, 2}}},
        // Pieces go into or out of a box: a low, hollow thump.
        {"contenitore.wav",
         {{0, 0.32, 140, 70, 1.0, 0.08, 0.003},
          {0, 0.06, 0, 0, 0.3, 0.03, 0.001},
          {0, 0.09, 420, 0, 0.25, 0.025, 0.001}}},
        // The puzzle is finished: a rising arpeggio and a held chord.
        {"puzzlefinito.wav",
         {{0.00, 0.20, C5, 0, 0.7, 0.25, 0.015, 4},
          {0.12, 0.20, E5, 0, 0.7, 0.25, 0.015, 4},
          {0.24, 0.20, G5, 0, 0.7, 0.25, 0.015, 4},
          {0.40, 1.20, C6, 0, 0.8, 0.45, 0.02, 4},
          {0.40, 1.20, G5, 0, 0.5, 0.45, 0.02, 3},
          {0.40, 1.20, E5, 0, 0.5, 0.45, 0.02, 3},
          {0.40, 1.20, C5, 0, 0.5, 0.45, 0.02, 3}}},
        // Welcome: a gentle rising bell jingle settling on a chord.
        {"presentazione.wav",
         {bell(0.00, G4, 0.6, 0.7), bell(0.25, C5, 0.6, 0.7), bell(0.50, E5, 0.6, 0.7),
          bell(0.75, G5, 0.6, 0.7), bell(1.10, C6, 0.95, 0.8, 0.5), bell(1.10, E5, 0.95, 0.6, 0.5),
          bell(1.10, C5, 0.95, 0.5, 0.5)}},
    };
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: soundgen OUTDIR\n", stderr);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    for (const Sound& sound : sounds()) {
        if (!writeWav(dir / sound.file, render(sound.voices))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", (dir / sound.file).c_str());
            return 1;
        }
    }
    return 0;
}
