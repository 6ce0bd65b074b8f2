// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_application.h"
#include "synthetic_words.h"
#include "thread_clock.h"

#include "categories/category_file.h"
#include "categories/frm_load.h"
#include "game/wordrop.h"
#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
constexpr int Words = 1'000'000;

// A program folder with the million-word category and the game's Media, made once.
QString programFolder()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        QDir root(dir.path());
        root.mkdir(QStringLiteral("Categories"));
        root.mkdir(QStringLiteral("Media"));
        const QDir media(QStringLiteral(WORDROP_SOURCE_DIR "/Media"));
        for (const QString& name : media.entryList(QDir::Files))
            QFile::copy(media.filePath(name), root.filePath(QStringLiteral("Media/") + name));
        return QFile::copy(millionLineCategory(), root.filePath(QStringLiteral("Categories/million.txt")));
    }();
    if (!made)
        qFatal("cannot make the program folder");
    return dir.path();
}

// The loading window, shown, reading a 1,000,000-word category through
// LoadCategory as the New command has it do: one word bar update and one pass
// of event processing per word, the clip playing. Time is the loading. In the
// same iteration the two parts run on their own: a million passes of event
// processing with the window shown, and the file read into AddWord without a
// window; their shares of the loading time are the counters.
void LoadCategory_Million_WindowShown(benchmark::State& state)
{
    startApplication();
    const QString folder = programFolder();
    const QString file = folder + QStringLiteral("/Categories/million.txt");
    double loadSeconds = 0, eventSeconds = 0, readAddSeconds = 0;
    for (auto _ : state) {
        Wordrop app(folder);
        frmLoad& window = app.loading();
        window.Show();
        QCoreApplication::processEvents();

        double start = threadSeconds();
        if (!window.LoadCategory({{QStringLiteral("million.txt"), QFile::encodeName(file)}}))
            qFatal("the loading window went away");
        const double seconds = threadSeconds() - start;
        state.SetIterationTime(seconds);
        loadSeconds += seconds;

        start = threadSeconds();
        for (int i = 0; i < Words; ++i)
            QCoreApplication::processEvents();
        eventSeconds += threadSeconds() - start;

        start = threadSeconds();
        app.game.InitPlayList();
        ReadCategoryWords(file, [](qint32) {}, [&](QByteArrayView line) { app.game.AddWord(line); });
        readAddSeconds += threadSeconds() - start;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["words_per_s"] = Words * iterations / loadSeconds;
    state.counters["events_share"] = eventSeconds / loadSeconds;
    state.counters["read_add_share"] = readAddSeconds / loadSeconds;
    state.counters["target_s"] = 2;
}
BENCHMARK(LoadCategory_Million_WindowShown)->UseManualTime()->Unit(benchmark::kMillisecond);
}
