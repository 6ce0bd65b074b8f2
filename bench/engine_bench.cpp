// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "synthetic_words.h"
#include "thread_clock.h"

#include "common/ansi_text.h"
#include "engine/game.h"
#include "tests/engine/plain_game.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <malloc.h>

namespace {
constexpr qsizetype TenThousand = 10'000;
constexpr qsizetype OneMillion = 1'000'000;

template <typename Engine>
Engine filled(const QStringList& words)
{
    Engine engine;
    engine.seed(1);
    for (const QString& word : words)
        engine.AddWord(word);
    return engine;
}

// Seconds to play out the whole list, one NextWord per word; counts the words.
template <typename Engine>
double secondsToPlayAll(Engine& engine, qint16 minLength, qint64& words)
{
    const double start = threadSeconds();
    while (engine.NextWord(minLength))
        ++words;
    return threadSeconds() - start;
}

// Runs the engine and a reference on fresh inputs each iteration; the time
// shown is the engine's, the reference's is a counter beside it.
void engineAgainst(benchmark::State& state, const std::function<double()>& engine,
                   const std::function<double()>& reference)
{
    double engineSeconds = 0, referenceSeconds = 0;
    for (auto _ : state) {
        const double seconds = engine();
        engineSeconds += seconds;
        referenceSeconds += reference();
        state.SetIterationTime(seconds);
    }
    state.counters["reference_ms"] =
        benchmark::Counter(referenceSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["speedup"] = referenceSeconds / engineSeconds;
}

// A whole game: NextWord until a 10,000-word list is out (draw, mask, hint),
// against the same game written with a plain string play list.
void PlayAll10k_Game_vs_PlainGame(benchmark::State& state)
{
    const QStringList words = syntheticWords(TenThousand);
    qint64 drawn = 0;
    engineAgainst(
        state,
        [&] {
            Game game = filled<Game>(words);
            return secondsToPlayAll(game, 0, drawn);
        },
        [&] {
            PlainGame plain = filled<PlainGame>(words);
            return secondsToPlayAll(plain, 0, drawn);
        });
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["target_speedup"] = 100;
}
BENCHMARK(PlayAll10k_Game_vs_PlainGame)->UseManualTime()->Unit(benchmark::kMillisecond);

// The draws alone: every word of a 10,000-word list taken out of the
// engine's store, against taking it out of one string, from the same random
// numbers. The string is either rebuilt per draw, as the plain algorithm
// says, or has the word cut out in place (one move of the rest).
template <bool InPlace>
void Draws10k(benchmark::State& state)
{
    const QStringList words = syntheticWords(TenThousand);
    const QString list = words.join(u'\r') + u'\r';
    const auto draws = [](auto& store, auto draw, auto left) {
        RandomNumbers random;  // the game's source of numbers
        random.seed(1);
        const double start = threadSeconds();
        while (left(store))
            benchmark::DoNotOptimize(draw(store, random.next()));
        return threadSeconds() - start;
    };
    engineAgainst(
        state,
        [&] {
            WordPool pool;
            for (const QString& word : words)
                pool.append(encodeAnsi(word));
            return draws(pool, [](WordPool& p, double r) { return p.draw(r); },
                         [](const WordPool& p) { return p.length() > 0; });
        },
        [&] {
            QString playList = list;
            return draws(playList,
                         [](QString& s, double r) {
                             if (!InPlace)
                                 return plainDraw(s, r);
                             const auto [p, f] = plainWordAt(s, r);
                             QString word = s.mid(p - 1, f - p);
                             s.remove(p - 1, f - p + 1);
                             return word;
                         },
                         [](const QString& s) { return !s.isEmpty(); });
        });
    state.counters["words"] = static_cast<double>(words.size());
}
void Draws10k_Store_vs_RebuiltString(benchmark::State& state) { Draws10k<false>(state); }
void Draws10k_Store_vs_StringCutInPlace(benchmark::State& state) { Draws10k<true>(state); }
BENCHMARK(Draws10k_Store_vs_RebuiltString)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Draws10k_Store_vs_StringCutInPlace)->UseManualTime()->Unit(benchmark::kMillisecond);

// Plays out a list with NextWord(minLength); the time is the whole game.
void playAll(benchmark::State& state, const QStringList& words, qint16 minLength)
{
    qint64 played = 0;
    double seconds = 0;
    for (auto _ : state) {
        Game game = filled<Game>(words);
        const double once = secondsToPlayAll(game, minLength, played);
        seconds += once;
        state.SetIterationTime(once);
    }
    state.counters["words"] = static_cast<double>(words.size());
    state.counters["played"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kAvgIterations);
    state.counters["ns_per_NextWord"] = seconds * 1e9 / static_cast<double>(played);
}

// Every word of a 1,000,000-word list, engine alone.
void PlayAll1M_Game(benchmark::State& state)
{
    playAll(state, syntheticWords(OneMillion), 0);
    state.counters["target_ms"] = 500;
}
BENCHMARK(PlayAll1M_Game)->UseManualTime()->Unit(benchmark::kMillisecond);

// NextWord(10) until the list is out, on 1,000,000 words of which 95% are
// shorter than 10: most draws are dropped on the way to a long word.
void PlayAll1M_MinLength10_Game(benchmark::State& state)
{
    playAll(state, syntheticWords(OneMillion, 0.05), 10);
}
BENCHMARK(PlayAll1M_MinLength10_Game)->UseManualTime()->Unit(benchmark::kMillisecond);

qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
}

// Heap taken by a 1,000,000-word play list, beyond its text as one string
// of single-byte characters, carriage returns included.
void PlayListMemory1M(benchmark::State& state)
{
    const QStringList words = syntheticWords(OneMillion);
    for (auto _ : state) {
        const qint64 before = heapInUse();
        Game game = filled<Game>(words);
        const qint64 heap = heapInUse() - before;
        const qint64 text = game.PlayList().size();
        state.counters["words"] = static_cast<double>(words.size());
        state.counters["text_MB"] = static_cast<double>(text) / 1e6;
        state.counters["heap_MB"] = static_cast<double>(heap) / 1e6;
        state.counters["bytes_per_word_over_text"] = static_cast<double>(heap - text) / static_cast<double>(words.size());
        state.counters["target_bytes"] = 48;
    }
}
BENCHMARK(PlayListMemory1M)->Iterations(1)->Unit(benchmark::kMillisecond);
}
