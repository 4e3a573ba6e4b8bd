// SPDX-License-Identifier: MIT
#include "MatchSearch.h"
#include "NamedCases.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace lotto {

void PrintTo(const ListedSet& listed, std::ostream* os)
{
    *os << "set " << listed.set << " with " << listed.matches;
}

namespace {

// Every set not placed by a case holds only numbers that no case draws.
constexpr Set kUnmatched{44, 45, 46, 47, 48, 49};

SetTable TableWith(const std::vector<std::pair<std::size_t, Set>>& placed)
{
    SetTable table;
    table.fill(kUnmatched);
    for (const auto& [index, set] : placed)
        table[index] = set;
    return table;
}

struct SearchCase {
    const char* name;
    WinningTexts winning;
    std::vector<std::pair<std::size_t, Set>> placed;
    // The listed sets, each with its match count.
    std::vector<ListedSet> listed;
    // In place of `listed`: every set, each with 3.
    bool everySetWithThree = false;
};

using test::PrintTo;

const WinningTexts kOneToSeven{"1", "2", "3", "4", "5", "6", "7"};

// clang-format off
const SearchCase kSearchCases[] = {
    {"no_set_reaches_three", kOneToSeven, {{0, {1, 2, 40, 41, 42, 43}}}, {}},
    {"exactly_two_is_not_listed_three_is", kOneToSeven,
     {{4, {1, 2, 40, 41, 42, 43}}, {5, {40, 41, 3, 42, 2, 1}}}, {{5, 3}}},
    {"bonus_counts_like_the_others", {"1", "2", "30", "31", "32", "33", "9"},
     {{0, {9, 40, 1, 41, 2, 42}}}, {{0, 3}}},
    {"same_number_in_two_boxes_counts_twice", {"5", "6", "30", "31", "32", "33", "05"},
     {{0, {5, 6, 40, 41, 42, 43}}, {1, {5, 40, 41, 42, 43, 39}}}, {{0, 3}}},
    {"all_six_and_a_repeated_bonus_count_seven", {"1", "2", "3", "4", "5", "6", "06"},
     {{0, {6, 5, 4, 3, 2, 1}}}, {{0, 7}}},
    {"zero_and_negatives_match_nothing", {"1", "2", "0", "-3", "-4", "00", "-0"},
     {{0, {1, 2, 3, 4, 40, 41}}}, {}},
    {"point_five_rounds_to_even_zero", {"1", "2", ".5", "30", "31", "32", "33"},
     {{0, {1, 2, 40, 41, 42, 43}}}, {}},
    {"point_and_spaces_around_seven_count_as_seven", {"7.", " 7", "7 ", "30", "31", "32", "33"},
     {{0, {7, 40, 41, 42, 43, 39}}}, {{0, 3}}},
    {"listed_in_set_order", kOneToSeven,
     {{99, {1, 2, 3, 40, 41, 42}}, {10, {1, 2, 3, 4, 5, 40}}, {2, {7, 6, 5, 4, 40, 41}}},
     {{2, 4}, {10, 5}, {99, 3}}},
    {"every_set_listed", {"44", "45", "46", "1", "2", "3", "4"}, {}, {}, true},
};
// clang-format on

class MatchSearch : public testing::TestWithParam<SearchCase> {};

TEST_P(MatchSearch, ReportsTheSetsWithMoreThanTwoMatches)
{
    const SearchCase& c = GetParam();
    const auto result = SearchSets(c.winning, TableWith(c.placed));
    ASSERT_TRUE(result.has_value());
    std::vector<ListedSet> expected = c.listed;
    if (c.everySetWithThree) {
        for (std::size_t s = 0; s < kSetCount; ++s)
            expected.push_back({s, 3});
    }
    EXPECT_EQ(result->listed, expected);
}

INSTANTIATE_TEST_SUITE_P(Search, MatchSearch, testing::ValuesIn(kSearchCases), test::CaseName);

// A box that gives no number leaves the search without its seven numbers.
struct RefusedCase {
    const char* name;
    WinningTexts winning;
};

const RefusedCase kRefusedCases[] = {
    {"box0_empty", {"", "2", "3", "4", "5", "6", "7"}},
    {"box3_empty", {"1", "2", "3", "", "5", "6", "7"}},
    {"bonus_empty", {"1", "2", "3", "4", "5", "6", ""}},
    {"all_empty", {}},
    {"letters", {"1", "2", "ab", "4", "5", "6", "7"}},
};

class RefusedSearch : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedSearch, GivesNoReport)
{
    EXPECT_FALSE(SearchSets(GetParam().winning, TableWith({{0, {1, 2, 3, 4, 5, 6}}})).has_value());
}

INSTANTIATE_TEST_SUITE_P(Search, RefusedSearch, testing::ValuesIn(kRefusedCases), test::CaseName);

}  // namespace
}  // namespace lotto
