// SPDX-License-Identifier: MIT
#include "ClockMixedRandom.h"
#include "NamedCases.h"
#include "RandomScript.h"
#include "SetGenerator.h"
#include "SetLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace lotto {
namespace {

using test::RandomScript;

struct FirstSetCase {
    const char* name;
    std::vector<float> fractions;  // what the random source answers, in order
    Set expected;                  // the first row of the table
    std::size_t drawsForFirstSet;
};

std::vector<float> Fractions(std::initializer_list<Number> numbers)
{
    std::vector<float> out;
    for (Number n : numbers)
        out.push_back(test::FractionFor(n));
    return out;
}

using test::PrintTo;

const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);

// clang-format off
const FirstSetCase kFirstSetCases[] = {
    {"draw_order_is_kept", Fractions({45, 3, 17, 8, 30, 22}), {45, 3, 17, 8, 30, 22}, 6},
    {"repeat_of_first_number_is_redrawn", Fractions({5, 5, 6, 7, 8, 9, 10}), {5, 6, 7, 8, 9, 10}, 7},
    {"repeat_of_a_later_number_is_redrawn", Fractions({1, 2, 3, 2, 3, 1, 4, 5, 6}), {1, 2, 3, 4, 5, 6}, 9},
    {"redrawn_as_often_as_needed", Fractions({9, 9, 9, 9, 9, 8, 8, 8, 7, 6, 5, 4}), {9, 8, 7, 6, 5, 4}, 12},
    {"repeat_of_last_placed_is_redrawn", Fractions({1, 2, 3, 4, 5, 5, 5, 6}), {1, 2, 3, 4, 5, 6}, 8},
    {"fraction_zero_gives_1_largest_gives_49",
     {0.0f, kLargestBelowOne, test::FractionFor(2), test::FractionFor(3),
      test::FractionFor(4), test::FractionFor(5)},
     {1, 49, 2, 3, 4, 5},
     6},
};
// clang-format on

class FirstSet : public testing::TestWithParam<FirstSetCase> {};

TEST_P(FirstSet, IsDrawnAsScripted)
{
    const FirstSetCase& c = GetParam();
    RandomScript random(c.fractions);
    SetGenerator generator(random);
    generator.GenerateSets();

    EXPECT_EQ(generator.Sets()[0], c.expected);
    // The counted fallback after the script never repeats within a set, so
    // every draw beyond six per later set would be a wrong re-draw.
    EXPECT_EQ(random.draws, c.drawsForFirstSet + 99 * 6);
}

INSTANTIATE_TEST_SUITE_P(Generator, FirstSet, testing::ValuesIn(kFirstSetCases), test::CaseName);

TEST(Generator, EveryDrawIsPrecededByAReseed)
{
    RandomScript random(Fractions({4, 4, 4, 5, 6, 7, 8, 9}));
    SetGenerator generator(random);
    generator.GenerateSets();
    EXPECT_EQ(random.drawsWithoutReseed, 0u);
    EXPECT_EQ(random.reseeds, random.draws);
    EXPECT_GE(random.reseeds, 600u);
}

TEST(Generator, PreviousSetTakesNoPartInTheDuplicateTest)
{
    // Set 0 is 1..6. Set 1 reuses all of them in other columns and ends with
    // 1, which the stale slot 5 of set 0 already holds, so no re-draw is due.
    RandomScript random(Fractions({1, 2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 1, 6, 5, 4, 3, 2, 1}));
    SetGenerator generator(random);
    generator.GenerateSets();
    EXPECT_EQ(generator.Sets()[0], (Set{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(generator.Sets()[1], (Set{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(generator.Sets()[2], (Set{6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(random.draws, 600u);
}

TEST(Generator, FieldsAfterARunAndLinesInRowOrder)
{
    RandomScript random;
    SetGenerator generator(random);
    EXPECT_EQ(generator.Filled(), 0);
    EXPECT_EQ(generator.Candidate(), 0);
    EXPECT_EQ(generator.Draw(), Set{});
    EXPECT_EQ(generator.Sets()[99], Set{});

    const std::vector<std::string> lines = generator.GenerateSets();
    ASSERT_EQ(lines.size(), kSetCount);
    for (std::size_t k = 0; k < kSetCount; ++k)
        EXPECT_EQ(lines[k], SetLine(generator.Sets()[k])) << "line " << k;
    EXPECT_EQ(generator.Filled(), 6);
    EXPECT_EQ(generator.Draw(), generator.Sets()[99]);
    EXPECT_EQ(generator.Candidate(), generator.Draw()[5]);
}

TEST(Generator, ASecondRunReplacesEveryRow)
{
    RandomScript random;  // counts 1..49 round, so the second run lands elsewhere
    SetGenerator generator(random);
    generator.GenerateSets();
    const SetTable first = generator.Sets();
    generator.GenerateSets();
    for (std::size_t k = 0; k < kSetCount; ++k)
        EXPECT_NE(generator.Sets()[k], first[k]) << "row " << k;
}

void ExpectSixDifferentNumbersFrom1To49(const SetTable& table)
{
    for (const Set& row : table) {
        const std::set<Number> distinct(row.begin(), row.end());
        ASSERT_EQ(distinct.size(), kNumbersPerSet);
        ASSERT_GE(*distinct.begin(), 1);
        ASSERT_LE(*distinct.rbegin(), kHighestNumber);
    }
}

TEST(Generator, RealRunsDrawSixDifferentNumbersFrom1To49)
{
    ClockMixedRandom random;
    SetGenerator generator(random);
    std::array<int, kHighestNumber + 1> seen{};
    for (int run = 0; run < 200; ++run) {
        generator.GenerateSets();
        ExpectSixDifferentNumbersFrom1To49(generator.Sets());
        for (const Set& row : generator.Sets())
            for (Number n : row)
                ++seen[static_cast<std::size_t>(n)];
    }
    EXPECT_EQ(seen[0], 0);
    for (Number n = 1; n <= kHighestNumber; ++n)
        EXPECT_GT(seen[static_cast<std::size_t>(n)], 0) << n << " never drawn";
}

TEST(Generator, StalledClockStillEndsEverySetAndSpreadsEvenly)
{
    ClockMixedRandom random(12345, [] { return std::uint64_t{7}; });
    SetGenerator generator(random);
    std::array<double, kHighestNumber + 1> seen{};
    const int runs = 100;
    for (int run = 0; run < runs; ++run) {
        generator.GenerateSets();
        ExpectSixDifferentNumbersFrom1To49(generator.Sets());
        for (const Set& row : generator.Sets())
            for (Number n : row)
                ++seen[static_cast<std::size_t>(n)];
    }
    // Chi-square over 49 cells, 48 degrees of freedom: 90 lies far beyond
    // the 0.9999 quantile, so only a lopsided draw fails this.
    const double expected = runs * 600.0 / 49.0;
    double chiSquare = 0;
    for (Number n = 1; n <= kHighestNumber; ++n) {
        const double d = seen[static_cast<std::size_t>(n)] - expected;
        chiSquare += d * d / expected;
    }
    EXPECT_LT(chiSquare, 90.0);
}

}  // namespace
}  // namespace lotto
