// SPDX-License-Identifier: MIT
#include "Number.h"
#include "Program.h"
#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>

namespace lotto {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// From the click on "Generate!" to 100 lines in the list; New, which makes the
// next click possible, is outside the timing.
void GenerateClick_measured(benchmark::State& state)
{
    // The window as the program opens it, with the real services.
    Program program;
    const frmMain& window = program.MainWindow();
    QApplication::processEvents();
    auto* cmdGen = window.findChild<QPushButton*>("cmdGen");
    auto* lstNums = window.findChild<QListWidget*>("lstNums");
    auto* mnuNew = window.findChild<QAction*>("mnuNew");
    for (auto _ : state) {
        const auto start = Clock::now();
        cmdGen->click();
        const auto stop = Clock::now();
        state.SetIterationTime(Seconds(start, stop));
        if (lstNums->count() != static_cast<int>(kSetCount))
            state.SkipWithError("the list does not hold a line for every set");
        mnuNew->trigger();
    }
}

void GenerateClick_floor(benchmark::State& state)
{
    QListWidget list;
    list.show();
    QApplication::processEvents();
    QStringList lines;
    for (std::size_t i = 0; i < kSetCount; ++i)
        lines << QStringLiteral("07     12     23     31     40     45     ");
    for (auto _ : state) {
        const auto start = Clock::now();
        list.addItems(lines);
        const auto stop = Clock::now();
        state.SetIterationTime(Seconds(start, stop));
        list.clear();
    }
}

BENCHMARK(GenerateClick_measured)->UseManualTime();
BENCHMARK(GenerateClick_floor)->UseManualTime();

}  // namespace
}  // namespace lotto
