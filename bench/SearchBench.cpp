// SPDX-License-Identifier: MIT
#include "ClockMixedRandom.h"
#include "MatchSearch.h"
#include "SetGenerator.h"

#include <benchmark/benchmark.h>

namespace lotto {
namespace {

const SetTable& GeneratedTable()
{
    static const SetTable table = [] {
        ClockMixedRandom random(2026, [] { return std::uint64_t{0}; });
        SetGenerator generator(random);
        generator.GenerateSets();
        return generator.Sets();
    }();
    return table;
}

const WinningTexts kWinning{"7", "12", "23", "31", "40", "45", "3"};

void Search_measured(benchmark::State& state)
{
    const SetTable& table = GeneratedTable();
    for (auto _ : state) {
        auto result = SearchSets(kWinning, table);
        benchmark::DoNotOptimize(result);
    }
}

// The bare comparisons: every position of every set against the seven
// numbers, already converted, counting the sets with more than two matches.
void Search_floor(benchmark::State& state)
{
    const SetTable& table = GeneratedTable();
    std::array<Number, kWinningBoxCount> winning{7, 12, 23, 31, 40, 45, 3};
    benchmark::DoNotOptimize(winning.data());
    for (auto _ : state) {
        int found = 0;
        for (const Set& set : table) {
            int matches = 0;
            for (Number number : set)
                for (Number w : winning)
                    matches += number == w;
            found += matches > 2;
        }
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(Search_measured);
BENCHMARK(Search_floor);

}  // namespace
}  // namespace lotto
