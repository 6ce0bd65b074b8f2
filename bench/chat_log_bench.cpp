// SPDX-FileCopyrightText: 2026 Wordrop developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_application.h"
#include "thread_clock.h"

#include "ui/message_log.h"

#include <QPlainTextEdit>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {
// The largest chat line a peer can send: nothing but line feeds.
const QString& floodLine()
{
    static const QString line(65'000, u'\n');
    return line;
}

// The chat window, shown off screen and already holding `held` flood lines;
// time is one more flood line, until the window shows it.
void ChatLog_OneMoreFloodLine(benchmark::State& state)
{
    startApplication();
    QWidget owner;
    MessageLog log(QStringLiteral("Incoming Message"), &owner);
    const auto held = state.range(0);
    for (qint64 i = 0; i < held; ++i)
        log.add(floodLine());
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const double start = threadSeconds();
        log.add(floodLine());
        QCoreApplication::processEvents();
        state.SetIterationTime(threadSeconds() - start);
    }
    state.SetLabel("one line of 65,000 line feeds after " + std::to_string(held));
}
BENCHMARK(ChatLog_OneMoreFloodLine)->Arg(30)->Arg(300)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

// The reference: the window's text laid out anew from every line held, as
// the window once did for each line that came; `held` flood lines as they
// arrived, line feeds and all.
void ChatLog_WholeLogLaidOutAnew(benchmark::State& state)
{
    startApplication();
    QPlainTextEdit text;
    text.show();
    const QString all = QStringList(state.range(0), floodLine()).join(u'\n');
    for (auto _ : state) {
        const double start = threadSeconds();
        text.setPlainText(all);
        QCoreApplication::processEvents();
        state.SetIterationTime(threadSeconds() - start);
    }
    state.SetLabel("setPlainText of " + std::to_string(state.range(0)) + " lines of 65,000 line feeds");
}
BENCHMARK(ChatLog_WholeLogLaidOutAnew)->Arg(30)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}
