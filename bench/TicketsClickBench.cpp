// SPDX-License-Identifier: MIT
#include "CommonDialog.h"
#include "MessageBoxService.h"
#include "TicketCheck.h"
#include "TicketLines.h"
#include "frmTickets.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace lotto {
namespace {

using Clock = std::chrono::steady_clock;

// 10,000 lines, the most one check takes, as a spreadsheet exports them.
std::string TicketText()
{
    std::string text;
    for (std::size_t i = 0; i < kMostTicketLines; ++i) {
        for (std::size_t number : {i % 6 + 1, i % 7 + 42, std::size_t{7}, std::size_t{12},
                                   i % 5 + 13, std::size_t{31}}) {
            text += std::to_string(number);
            text += ',';
        }
        text.back() = '\n';
    }
    return text;
}

// From the click on "Check" to the table, the count and the kept file.
void TicketsClick_measured(benchmark::State& state)
{
    QtMessageBoxService messages;
    QtCommonDialog cmDiag;
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
    frmTickets window(TicketsSources{
        messages, cmDiag, settings, (folder.path() + QStringLiteral("/tickets.txt")).toStdString(),
        [] { return WinningTexts{"23", "7", "45", "12", "40", "31", "3"}; },
        [] { return QStringList(); }});
    window.show();
    window.TakeMatchDraw();
    window.findChild<QPlainTextEdit*>("txtTickets")
        ->setPlainText(QString::fromStdString(TicketText()));
    QApplication::processEvents();
    auto* check = window.findChild<QPushButton*>("cmdCheck");
    auto* winning = window.findChild<QLabel*>("lblWinning");
    for (auto _ : state) {
        const auto start = Clock::now();
        check->click();
        const auto stop = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        if (!winning->text().endsWith(QStringLiteral(" of 10000")))
            state.SkipWithError("the window did not check every line");
    }
}

// The engine's part alone: the same lines parsed and checked.
void TicketsClick_floor(benchmark::State& state)
{
    const std::string text = TicketText();
    const DrawnNumbers draw{{23, 7, 45, 12, 40, 31}, 3};
    for (auto _ : state) {
        const auto start = Clock::now();
        const TicketLines lines = ParseTicketLines(text);
        auto rows = CheckTickets(lines.tickets, draw, kDefaultGame);
        benchmark::DoNotOptimize(rows.data());
        const auto stop = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
}

BENCHMARK(TicketsClick_measured)->UseManualTime();
BENCHMARK(TicketsClick_floor)->UseManualTime();

}  // namespace
}  // namespace lotto
