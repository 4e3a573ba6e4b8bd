// SPDX-License-Identifier: MIT
#include "ClockMixedRandom.h"
#include "NamedCases.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace lotto {
namespace {

std::vector<float> ReseededFractions(RandomSource& random, int count)
{
    std::vector<float> out;
    for (int i = 0; i < count; ++i) {
        random.Reseed();
        out.push_back(random.NextFraction());
    }
    return out;
}

TEST(ClockMixedRandom, FractionsStayInTheHalfOpenUnitRange)
{
    ClockMixedRandom random;
    float lowest = 1.0f;
    float highest = 0.0f;
    for (float r : ReseededFractions(random, 200000)) {
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        lowest = std::min(lowest, r);
        highest = std::max(highest, r);
    }
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(ClockMixedRandom, StalledClockNeitherRepeatsNorRestarts)
{
    ClockMixedRandom random(99, [] { return std::uint64_t{1000}; });
    const std::vector<float> fractions = ReseededFractions(random, 4096);
    // 4096 draws from 2^24 values: a handful of chance collisions at most,
    // where a reseed that restarted from the clock would repeat every time.
    const std::set<float> distinct(fractions.begin(), fractions.end());
    EXPECT_GT(distinct.size(), 4080u);
    for (std::size_t i = 1; i < fractions.size(); ++i)
        ASSERT_NE(fractions[i], fractions[i - 1]) << "draw " << i;
}

TEST(ClockMixedRandom, TheClockReadingChangesTheSequence)
{
    std::uint64_t tickA = 0;
    std::uint64_t tickB = 0;
    ClockMixedRandom a(5, [&] { return tickA++; });
    ClockMixedRandom b(5, [&] { return 1000 + tickB++; });
    ClockMixedRandom a2(5, [n = std::uint64_t{0}]() mutable { return n++; });
    const auto fromA = ReseededFractions(a, 16);
    EXPECT_NE(fromA, ReseededFractions(b, 16));
    EXPECT_EQ(fromA, ReseededFractions(a2, 16));
}

// The very first fraction after a re-seed must already depend on the clock:
// the word it is made from comes from a part of the state that the reading
// reaches only through a step of the generator.
struct ClockPair {
    const char* name;
    std::uint64_t seed;
    std::uint64_t first;
    std::uint64_t second;
};

using test::PrintTo;

const ClockPair kClockPairs[] = {
    {"readings_0_and_1", 5, 0, 1},
    {"readings_a_tick_apart", 99, 123456789, 123456790},
    {"readings_differing_in_the_top_bit", 7, 0, std::uint64_t{1} << 63},
};

class FirstDrawAfterReseed : public testing::TestWithParam<ClockPair> {};

TEST_P(FirstDrawAfterReseed, DiffersWithTheClockReading)
{
    const ClockPair& c = GetParam();
    ClockMixedRandom a(c.seed, [&] { return c.first; });
    ClockMixedRandom b(c.seed, [&] { return c.second; });
    a.Reseed();
    b.Reseed();
    EXPECT_NE(a.NextFraction(), b.NextFraction());
}

INSTANTIATE_TEST_SUITE_P(ClockMixedRandom, FirstDrawAfterReseed, testing::ValuesIn(kClockPairs),
                         test::CaseName);

TEST(ClockMixedRandom, TwoSourcesStartedTogetherDrawDifferently)
{
    ClockMixedRandom first;
    ClockMixedRandom second;
    EXPECT_NE(ReseededFractions(first, 8), ReseededFractions(second, 8));
}

}  // namespace
}  // namespace lotto
