// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A tiny additive synthesiser: notes are sums of sine partials under an
// attack and an exponential decay, mixed into a mono buffer.

#include <span>
#include <vector>

using Samples = std::vector<double>;

constexpr int SampleRate = 22050;

struct Partial {
    double ratio;       // of the fundamental
    double amplitude;
    double decayScale;  // higher partials die away faster
};

struct Note {
    double start;        // seconds
    double length;       // seconds, release included
    double frequency;    // Hz
    double amplitude;
    double attack = 0.004;
    double decay = 3.0;  // per second
    double glide = 1.0;  // frequency ratio reached at the end of the note
    double vibrato = 0;  // depth as a frequency ratio, at 5.5 Hz
};

Samples silence(double seconds);

// With `wrap` the note's tail continues at the start of the buffer, so a
// buffer meant to loop has no seam.
void addNote(Samples& out, const Note& note, std::span<const Partial> timbre, bool wrap = false);

// A short burst of seeded noise, for the attack of percussive sounds.
void addNoise(Samples& out, double start, double length, double amplitude, unsigned seed);

// Scales to the given RMS, but never lets a peak pass `peakLimit`.
void normalise(Samples& s, double rms, double peakLimit);

double midi(int note);  // equal temperament, A4 = 69 = 440 Hz
