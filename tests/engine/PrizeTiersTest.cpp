// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "PrizeTiers.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lotto {
namespace {

// Not in ascending order, as a draw is typed in the order the balls fell.
constexpr Draw kDraw{{23, 7, 45, 12, 40, 31}, 3};
// Holds neither a drawn number nor the bonus.
constexpr Set kNoneDrawn{1, 2, 4, 5, 6, 8};

struct TierCase {
    const char* name;
    Set set;
    Draw draw;
    std::optional<PrizeTier> tier;
};

using test::PrintTo;

// clang-format off
const TierCase kTierCases[] = {
    {"all_six_in_the_drawn_order", {23, 7, 45, 12, 40, 31}, kDraw, PrizeTier::Six},
    {"all_six_in_another_order", {7, 12, 23, 31, 40, 45}, kDraw, PrizeTier::Six},
    // Only a draw that was never checked can have its bonus among the six.
    {"all_six_with_the_bonus_among_them", {7, 12, 23, 31, 40, 45}, {{23, 7, 45, 12, 40, 31}, 45},
     PrizeTier::Six},
    {"five_and_the_bonus", {3, 7, 12, 23, 31, 40}, kDraw, PrizeTier::FiveAndBonus},
    {"five_and_the_bonus_last", {7, 12, 23, 31, 40, 3}, kDraw, PrizeTier::FiveAndBonus},
    {"five", {7, 12, 23, 31, 40, 1}, kDraw, PrizeTier::Five},
    {"four_and_the_bonus", {7, 12, 23, 31, 3, 1}, kDraw, PrizeTier::Four},
    {"four", {1, 7, 2, 12, 23, 31}, kDraw, PrizeTier::Four},
    {"three_and_the_bonus", {45, 40, 31, 3, 1, 2}, kDraw, PrizeTier::Three},
    {"three", {45, 40, 31, 4, 1, 2}, kDraw, PrizeTier::Three},
    {"two_and_the_bonus", {3, 1, 2, 4, 7, 45}, kDraw, PrizeTier::TwoAndBonus},
    {"two", {49, 1, 2, 4, 7, 45}, kDraw, PrizeTier::Two},
    {"one_and_the_bonus", {3, 1, 2, 4, 5, 45}, kDraw, std::nullopt},
    {"one", {1, 2, 4, 5, 6, 45}, kDraw, std::nullopt},
    {"the_bonus_alone", {3, 1, 2, 4, 5, 6}, kDraw, std::nullopt},
    {"nothing_drawn", kNoneDrawn, kDraw, std::nullopt},
    {"a_draw_no_set_holds", kNoneDrawn, {{49, 48, 47, 46, 44, 43}, 42}, std::nullopt},
};
// clang-format on

class PrizeTierOf : public testing::TestWithParam<TierCase> {};

TEST_P(PrizeTierOf, CountsTheBonusOnlyBesideFiveOrTwo)
{
    const TierCase& c = GetParam();
    EXPECT_EQ(TierOf(c.set, c.draw), c.tier);
}

INSTANTIATE_TEST_SUITE_P(PrizeTiers, PrizeTierOf, testing::ValuesIn(kTierCases), test::CaseName);

// A table of sets that hold nothing drawn, but where a case places its own.
class Ranking : public testing::Test {
protected:
    void Place(std::size_t index, const Set& set) { table_[index] = set; }
    PrizeRanking Rank(const Draw& draw = kDraw) const { return RankSets(table_, draw); }

private:
    SetTable table_ = [] {
        SetTable table;
        table.fill(kNoneDrawn);
        return table;
    }();
};

using Indices = std::vector<std::size_t>;

TEST_F(Ranking, ListsEachTiersSetsAscendingFromTheFirstRowToTheLast)
{
    Place(99, {7, 12, 23, 31, 40, 45});
    Place(0, {3, 7, 12, 23, 31, 40});
    Place(88, {1, 7, 2, 12, 23, 31});
    Place(2, {7, 12, 23, 31, 3, 1});
    Place(50, {45, 40, 31, 3, 1, 2});
    Place(51, {3, 1, 2, 4, 7, 45});
    Place(52, {3, 1, 2, 4, 5, 45});

    const PrizeRanking ranking = Rank();
    EXPECT_EQ(ranking.In(PrizeTier::Six), Indices{99});
    EXPECT_EQ(ranking.In(PrizeTier::FiveAndBonus), Indices{0});
    EXPECT_EQ(ranking.In(PrizeTier::Five), Indices{});
    EXPECT_EQ(ranking.In(PrizeTier::Four), (Indices{2, 88}));
    EXPECT_EQ(ranking.In(PrizeTier::Three), Indices{50});
    EXPECT_EQ(ranking.In(PrizeTier::TwoAndBonus), Indices{51});
    EXPECT_EQ(ranking.In(PrizeTier::Two), Indices{});
    EXPECT_EQ(ranking.Winning(), 6u);
}

TEST_F(Ranking, EverySetInOneTierCountsAHundred)
{
    for (std::size_t s = 0; s < kSetCount; ++s)
        Place(s, {7, 12, 23, 31, 40, 1});
    const PrizeRanking ranking = Rank();
    EXPECT_EQ(ranking.In(PrizeTier::Five).size(), kSetCount);
    EXPECT_EQ(ranking.In(PrizeTier::Five).front(), 0u);
    EXPECT_EQ(ranking.In(PrizeTier::Five).back(), 99u);
    EXPECT_EQ(ranking.Winning(), kSetCount);
}

TEST_F(Ranking, ADrawThatNoSetHoldsWinsNothing)
{
    const PrizeRanking ranking = Rank({{49, 48, 47, 46, 44, 43}, 42});
    for (const Indices& tier : ranking.sets)
        EXPECT_EQ(tier, Indices{});
    EXPECT_EQ(ranking.Winning(), 0u);
}

// The draw as "n n n n n n + b", or nothing.
using DrawText = std::optional<std::string>;

DrawText Described(const std::optional<Draw>& draw)
{
    if (!draw)
        return std::nullopt;
    std::string text;
    for (Number n : draw->numbers)
        text += std::to_string(n) + " ";
    return text + "+ " + std::to_string(draw->bonus);
}

struct DrawCase {
    const char* name;
    WinningTexts texts;
    DrawText draw;
};

const DrawText kNoDraw = std::nullopt;

// clang-format off
const DrawCase kDrawCases[] = {
    {"six_numbers_and_a_bonus", {"23", "7", "45", "12", "40", "31", "3"}, "23 7 45 12 40 31 + 3"},
    {"lowest_and_highest", {"1", "49", "2", "48", "3", "47", "46"}, "1 49 2 48 3 47 + 46"},
    {"leading_zero_point_space_and_sign", {"07", "8.", " 9", "+1", "10 ", "2", "03"},
     "7 8 9 1 10 2 + 3"},
    {"a_number_box_empty", {"23", "7", "", "12", "40", "31", "3"}, kNoDraw},
    {"the_first_box_empty", {"", "7", "45", "12", "40", "31", "3"}, kNoDraw},
    {"the_bonus_box_empty", {"23", "7", "45", "12", "40", "31", ""}, kNoDraw},
    {"zero", {"23", "7", "45", "0", "40", "31", "3"}, kNoDraw},
    {"fifty", {"23", "7", "45", "12", "50", "31", "3"}, kNoDraw},
    {"a_negative_number", {"23", "-7", "45", "12", "40", "31", "3"}, kNoDraw},
    {"point_five_rounds_to_zero", {"23", "7", "45", "12", "40", "31", ".5"}, kNoDraw},
    {"zero_bonus", {"23", "7", "45", "12", "40", "31", "0"}, kNoDraw},
    {"fifty_bonus", {"23", "7", "45", "12", "40", "31", "50"}, kNoDraw},
    {"a_repeat_among_the_six", {"23", "7", "45", "12", "40", "23", "3"}, kNoDraw},
    {"a_repeat_written_otherwise", {"23", "7", "45", "12", "40", "07", "3"}, kNoDraw},
    {"the_bonus_is_one_of_the_six", {"23", "7", "45", "12", "40", "31", "31"}, kNoDraw},
    {"the_bonus_is_one_of_the_six_written_otherwise", {"23", "7", "45", "12", "40", "31", "07"},
     kNoDraw},
    {"a_point_alone", {"23", "7", "45", ".", "40", "31", "3"}, kNoDraw},
    {"a_letter", {"23", "7", "45", "12", "40", "31", "a"}, kNoDraw},
    {"a_sign_alone", {"23", "7", "45", "12", "-", "31", "3"}, kNoDraw},
};
// clang-format on

class DrawFromBoxes : public testing::TestWithParam<DrawCase> {};

TEST_P(DrawFromBoxes, NeedsSixDifferentNumbersAndABonusApart)
{
    const DrawCase& c = GetParam();
    EXPECT_EQ(Described(ReadDraw(c.texts)), c.draw);
}

INSTANTIATE_TEST_SUITE_P(PrizeTiers, DrawFromBoxes, testing::ValuesIn(kDrawCases), test::CaseName);

}  // namespace
}  // namespace lotto
