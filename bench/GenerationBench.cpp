// SPDX-License-Identifier: MIT
#include "ClockMixedRandom.h"
#include "SetGenerator.h"

#include <benchmark/benchmark.h>

namespace lotto {
namespace {

// Draws in an average run: 600 numbers plus the re-draws of repeats. Placing
// the (i+1)-th number of a set takes on average 49/(49-i) draws, i = 0..5.
constexpr int AverageDrawsPerRun()
{
    double perSet = 0;
    for (int placed = 0; placed < 6; ++placed)
        perSet += 49.0 / (49.0 - placed);
    return static_cast<int>(perSet * 100.0 + 0.5);
}

void Generation_measured(benchmark::State& state)
{
    ClockMixedRandom random;
    SetGenerator generator(random);
    for (auto _ : state) {
        const std::vector<std::string>& lines = generator.GenerateSets();
        benchmark::DoNotOptimize(lines.data());
    }
}

void Generation_floor(benchmark::State& state)
{
    ClockMixedRandom source;
    // Through the interface, as the generator calls it.
    RandomSource& random = source;
    benchmark::DoNotOptimize(&random);
    for (auto _ : state) {
        for (int i = 0; i < AverageDrawsPerRun(); ++i) {
            random.Reseed();
            auto number = static_cast<Number>(random.NextFraction() * 49.0 + 1.0);
            benchmark::DoNotOptimize(number);
        }
    }
}

BENCHMARK(Generation_measured);
BENCHMARK(Generation_floor);

}  // namespace
}  // namespace lotto
