// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "synth.h"

#include "rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The length is rounded to whole samples: 0.5 s gives 11025.
Samples silence(double seconds) { return Samples(size_t(std::lround(seconds * SampleRate)), 0.0); }

// Note 69 gives 440 Hz and note 81 gives 880 Hz; each step is a factor of 2^(1/12).
double midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

void addNote(Samples& out, const Note& n, std::span<const Partial> timbre, bool wrap)
{
    const size_t first = size_t(std::lround(n.start * SampleRate));
    const size_t count = size_t(std::lround(n.length * SampleRate));
    // The release is 30 ms, or a quarter of the note when that is shorter: a 0.09 s note gets
    // 0.0225 s.
    const double release = std::min(0.03, n.length / 4);
    // Each partial keeps its own running phase, so frequency changes from glide and vibrato bend
    // the pitch without jumps in the waveform.
    std::vector<double> phase(timbre.size(), 0.0);
    for (size_t i = 0; i < count; ++i) {
        const double t = double(i) / SampleRate;
        // With wrap, the index runs modulo the buffer size, so a note that starts near the end
        // continues at index 0. Without wrap, the note stops at the end of the buffer.
        const size_t at = wrap ? (first + i) % out.size() : first + i;
        if (at >= out.size())
            break;
        // Raised-cosine edges keep the start and end of every note click-free.
        double env = std::exp(-n.decay * t);
        if (t < n.attack)
            env *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / n.attack);
        const double left = n.length - t;
        if (left < release)
            env *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
        // Glide is exponential in time: with glide 0.74, the frequency is 0.74 times the start at
        // the end and about 0.86 times it halfway through.
        const double f = n.frequency * std::pow(n.glide, t / n.length) *
                         (1 + n.vibrato * std::sin(2 * std::numbers::pi * 5.5 * t));
        double v = 0;
        for (size_t k = 0; k < timbre.size(); ++k) {
            const Partial& p = timbre[k];
            const double fk = f * p.ratio;
            // Partials at or above half the sample rate (11025 Hz) are skipped; they cannot be
            // represented at this rate.
            if (fk >= SampleRate / 2.0)
                continue;
            phase[k] += 2 * std::numbers::pi * fk / SampleRate;
            // env already applies `decay`, so this extra factor brings a partial's total decay
            // rate to decay × decayScale.
            v += p.amplitude * std::exp(-n.decay * (p.decayScale - 1) * t) * std::sin(phase[k]);
        }
        out[at] += n.amplitude * env * v;
    }
}

void addNoise(Samples& out, double start, double length, double amplitude, unsigned seed)
{
    Rng rng(seed);
    const size_t first = size_t(std::lround(start * SampleRate));
    const size_t count = size_t(std::lround(length * SampleRate));
    double low = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        // t runs from 0 to just under 1 across the burst, and the (1 − t)² factor fades the noise
        // out.
        const double t = double(i) / count;
        const double onset = std::min(1.0, i / 8.0);  // no step at the very first sample
        // A one-pole low-pass: each sample moves halfway toward a new random value in [−1, 1).
        low += 0.5 * (rng.range(-1, 1) - low);        // soften the hiss a little
        out[first + i] += amplitude * onset * (1 - t) * (1 - t) * low;
    }
}

void normalise(Samples& s, double rms, double peakLimit)
{
    double sum = 0;
    double peak = 0;
    for (double v : s) {
        sum += v * v;
        peak = std::max(peak, std::abs(v));
    }
    // An all-zero buffer is left as it is, which also avoids dividing by a zero peak or RMS.
    if (peak == 0)
        return;
    const double current = std::sqrt(sum / s.size());
    // The smaller gain wins. If the target RMS 0.12 over a current 0.06 asks for 2, but a peak of
    // 0.6 allows only 0.89 / 0.6 ≈ 1.48, the gain is 1.48.
    const double gain = std::min(rms / current, peakLimit / peak);
    for (double& v : s)
        v *= gain;
}
