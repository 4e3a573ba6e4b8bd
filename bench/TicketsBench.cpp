// SPDX-License-Identifier: MIT
#include "ClockMixedRandom.h"
#include "SetGenerator.h"
#include "SetLine.h"
#include "TicketCheck.h"
#include "TicketLines.h"

#include <benchmark/benchmark.h>

#include <string>

namespace lotto {
namespace {

// The most a check takes: 10,000 generated sets, one a line, as a
// spreadsheet exports them ("3,12,19,27,33,41").
const std::string& TicketText()
{
    static const std::string text = [] {
        ClockMixedRandom random(2026, [] { return std::uint64_t{0}; });
        SetGenerator generator(random);
        std::string lines;
        for (std::size_t run = 0; run < kMostTicketLines / kSetCount; ++run) {
            generator.GenerateSets();
            for (const Set& set : generator.Sets()) {
                for (std::size_t k = 0; k < set.size(); ++k)
                    lines += std::to_string(set[k]) + (k + 1 < set.size() ? "," : "\r\n");
            }
        }
        return lines;
    }();
    return text;
}

constexpr DrawnNumbers kDraw{{23, 7, 45, 12, 40, 31}, 3};

void Tickets_measured(benchmark::State& state)
{
    const std::string& text = TicketText();
    for (auto _ : state) {
        const TicketLines lines = ParseTicketLines(text);
        auto rows = CheckTickets(lines.tickets, kDraw, Game::HongKong);
        benchmark::DoNotOptimize(rows.data());
        benchmark::DoNotOptimize(WinningRows(rows));
    }
}

// Simply reading them: every byte looked at once, the digits summed into
// numbers and the lines counted, nothing checked or kept.
void Tickets_floor(benchmark::State& state)
{
    const std::string& text = TicketText();
    for (auto _ : state) {
        std::size_t lines = 0;
        unsigned sum = 0;
        unsigned number = 0;
        for (char c : text) {
            if (c >= '0' && c <= '9') {
                number = number * 10 + static_cast<unsigned>(c - '0');
            } else {
                sum += number;
                number = 0;
                lines += c == '\n';
            }
        }
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(Tickets_measured);
BENCHMARK(Tickets_floor);

}  // namespace
}  // namespace lotto
