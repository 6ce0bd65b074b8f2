// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "synthetic_words.h"
#include "thread_clock.h"

#include "categories/category_file.h"
#include "engine/game.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {
// Only the bytes: the file read through in large chunks, nothing done with them.
double secondsToReadBytes(const QString& path)
{
    const double start = threadSeconds();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QByteArray buffer(1 << 18, Qt::Uninitialized);
    while (file.read(buffer.data(), buffer.size()) > 0) {
        benchmark::DoNotOptimize(buffer.data());
    }
    return threadSeconds() - start;
}

double secondsToLoad(const QString& path, Game& game)
{
    const double start = threadSeconds();
    game.InitPlayList();
    ReadCategoryWords(path, [](qint32) {}, [&](QByteArrayView line) { game.AddWord(line); });
    return threadSeconds() - start;
}

// A million-line category file read by ReadCategoryWords into AddWord,
// against the time to read its bytes alone. Time is the loading.
void ReadMillionLineCategory_IntoAddWord(benchmark::State& state)
{
    const QString& path = millionLineCategory();
    const double megabytes = static_cast<double>(QFile(path).size()) / 1e6;
    double loadSeconds = 0, bytesSeconds = 0;
    Game game;
    for (auto _ : state) {
        bytesSeconds += secondsToReadBytes(path);
        const double seconds = secondsToLoad(path, game);
        loadSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["file_MB"] = megabytes;
    state.counters["load_MB_per_s"] = megabytes * iterations / loadSeconds;
    state.counters["bytes_only_MB_per_s"] = megabytes * iterations / bytesSeconds;
    state.counters["slowdown"] = loadSeconds / bytesSeconds;
    state.counters["target_slowdown"] = 4;
}
BENCHMARK(ReadMillionLineCategory_IntoAddWord)->UseManualTime()->Unit(benchmark::kMillisecond);
}
