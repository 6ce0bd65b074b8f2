// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sounds.h"

#include "synth.h"
#include "wave_file.h"

#include <QDir>

#include <array>

namespace {

// Every sound is brought to this loudness, as far as its peaks allow.
constexpr double TargetRms = 0.12;
constexpr double PeakLimit = 0.89;  // -1 dBFS

constexpr std::array<Partial, 4> Bell{{{1, 1, 1}, {2, 0.45, 1.6}, {3, 0.22, 2.2}, {4.2, 0.1, 3}}};
constexpr std::array<Partial, 3> MusicBox{{{1, 1, 1}, {2, 0.28, 1.8}, {5.4, 0.06, 3}}};
constexpr std::array<Partial, 3> Soft{{{1, 1, 1}, {2, 0.22, 1.2}, {3, 0.07, 1.4}}};
constexpr std::array<Partial, 5> Horn{{{1, 1, 1}, {2, 0.55, 1.1}, {3, 0.35, 1.2}, {4, 0.2, 1.3}, {5, 0.1, 1.4}}};
constexpr std::array<Partial, 4> Buzz{{{1, 1, 1}, {3, 0.33, 1.2}, {5, 0.18, 1.4}, {7, 0.1, 1.6}}};
constexpr std::array<Partial, 2> Wood{{{1, 1, 1}, {2.76, 0.5, 1.5}}};

// Two quick rising chimes.
Samples correct()
{
    Samples s = silence(0.5);
    addNote(s, {0.0, 0.45, midi(81), 0.8, 0.003, 9}, Bell);
    addNote(s, {0.07, 0.43, midi(88), 0.9, 0.003, 8}, Bell);
    return s;
}

// A dry wood-block tick.
Samples count()
{
    Samples s = silence(0.09);
    addNote(s, {0.0, 0.09, 1250, 1.0, 0.001, 55}, Wood);
    addNoise(s, 0.0, 0.006, 0.5, 3);
    return s;
}

// A low falling buzz over a thud.
Samples wrong()
{
    Samples s = silence(0.5);
    addNote(s, {0.0, 0.48, midi(55), 0.7, 0.008, 4.5, 0.74}, Buzz);
    addNote(s, {0.0, 0.2, 80, 0.8, 0.002, 18, 0.8}, Soft);
    return s;
}

// Four falling horn notes, the last one held with a wobble.
Samples lost()
{
    Samples s = silence(1.7);
    const int notes[] = {67, 63, 62, 61};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        addNote(s, {i * 0.3, last ? 0.8 : 0.28, midi(notes[i] - 12), 0.6, 0.02, last ? 1.6 : 1.2, 1.0,
                    last ? 0.014 : 0.0},
                Horn);
    }
    return s;
}

// A rising arpeggio that opens into a bright chord.
Samples won()
{
    Samples s = silence(1.4);
    const int run[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i)
        addNote(s, {i * 0.09, 0.5, midi(run[i]), 0.55, 0.003, 6}, Bell);
    for (int n : {84, 88, 91})
        addNote(s, {0.38, 1.0, midi(n), 0.45, 0.004, 2.8}, Bell);
    for (int n : {60, 67})
        addNote(s, {0.38, 1.0, midi(n), 0.4, 0.01, 2.2}, Soft);
    addNote(s, {0.5, 0.5, midi(96), 0.15, 0.002, 7}, Bell);
    addNote(s, {0.62, 0.5, midi(100), 0.12, 0.002, 7}, Bell);
    return s;
}

// Four bars of music box over broken chords and a soft bass, in C major
// (C, A minor, F, G). Every note is mixed round the end of the buffer, so
// the loop has no seam.
Samples about()
{
    constexpr double Beat = 60.0 / 140.0;
    Samples s = silence(16 * Beat);
    struct Step {
        double beat;
        double beats;
        int note;
    };
    const Step melody[] = {
        {0, 1, 76},   {1, 0.5, 79},  {1.5, 0.5, 84},  {2, 1, 83},   {3, 1, 79},
        {4, 1, 81},   {5, 0.5, 84},  {5.5, 0.5, 88},  {6, 1, 86},   {7, 1, 84},
        {8, 1, 81},   {9, 0.5, 77},  {9.5, 0.5, 81},  {10, 1, 84},  {11, 1, 81},
        {12, 1, 83},  {13, 0.5, 86}, {13.5, 0.5, 83}, {14, 1, 79},  {15, 1, 74},
    };
    for (const Step& m : melody)
        addNote(s, {m.beat * Beat, 1.4, midi(m.note), 0.5, 0.003, 3.2}, MusicBox, true);

    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int bass[4] = {48, 45, 41, 43};
    for (int bar = 0; bar < 4; ++bar) {
        const int pattern[8] = {0, 2, 1, 2, 0, 2, 1, 2};
        for (int e = 0; e < 8; ++e)
            addNote(s, {(bar * 4 + e * 0.5) * Beat, 0.9, midi(chords[bar][pattern[e]]), 0.16, 0.01, 3.5}, Soft,
                    true);
        addNote(s, {bar * 4 * Beat, 4 * Beat, midi(bass[bar]), 0.3, 0.03, 0.6}, Soft, true);
    }
    return s;
}

}  // namespace

void writeSounds(const QString& mediaDir)
{
    const QDir dir(mediaDir);
    const struct {
        const char* name;
        Samples (*make)();
    } sounds[] = {{"about.wav", about}, {"correct.wav", correct}, {"count.wav", count},
                  {"lost.wav", lost},   {"won.wav", won},         {"wrong.wav", wrong}};
    for (const auto& sound : sounds) {
        Samples s = sound.make();
        normalise(s, TargetRms, PeakLimit);
        writeWave(dir.filePath(QString::fromLatin1(sound.name)), s);
    }
}
