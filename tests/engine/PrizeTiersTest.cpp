// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "PrizeTiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace lotto {
namespace {

// Not in ascending order, as a draw is typed in the order the balls fell.
constexpr DrawnNumbers kDraw{{23, 7, 45, 12, 40, 31}, 3};
// Holds neither a drawn number nor the bonus.
constexpr Set kNoneDrawn{1, 2, 4, 5, 6, 8};

using test::PrintTo;

std::string Described(const PrizeTier& tier)
{
    return std::to_string(tier.numbers) + (tier.bonus ? " + bonus" : "");
}

// The tier at a place in the game's list, described, or nothing.
std::optional<std::string> TierAt(Game game, std::optional<std::size_t> place)
{
    if (!place)
        return std::nullopt;
    const std::span<const PrizeTier> tiers = TiersOf(game);
    if (*place >= tiers.size())
        return "beyond the tiers";
    return Described(tiers[*place]);
}

// A set holding `numbers` of the six drawn and maybe the bonus, and the tier
// it reaches in one game.
struct CountRow {
    int numbers;
    bool bonus;
    std::optional<PrizeTier> tier;
};

constexpr std::optional<PrizeTier> kNone = std::nullopt;

// clang-format off
const CountRow kCanada[] = {
    {6, true, PrizeTier{6, false}}, {6, false, PrizeTier{6, false}},
    {5, true, PrizeTier{5, true}},  {5, false, PrizeTier{5, false}},
    {4, true, PrizeTier{4, false}}, {4, false, PrizeTier{4, false}},
    {3, true, PrizeTier{3, false}}, {3, false, PrizeTier{3, false}},
    {2, true, PrizeTier{2, true}},  {2, false, PrizeTier{2, false}},
    {1, true, kNone},               {1, false, kNone},
    {0, true, kNone},               {0, false, kNone},
};
const CountRow kCzechRepublic[] = {
    {6, true, PrizeTier{6, false}}, {6, false, PrizeTier{6, false}},
    {5, true, PrizeTier{5, true}},  {5, false, PrizeTier{5, false}},
    {4, true, PrizeTier{4, false}}, {4, false, PrizeTier{4, false}},
    {3, true, PrizeTier{3, false}}, {3, false, PrizeTier{3, false}},
    {2, true, kNone},               {2, false, kNone},
    {1, true, kNone},               {1, false, kNone},
    {0, true, kNone},               {0, false, kNone},
};
const CountRow kGermanyUntil2013[] = {
    {6, true, PrizeTier{6, false}}, {6, false, PrizeTier{6, false}},
    {5, true, PrizeTier{5, true}},  {5, false, PrizeTier{5, false}},
    {4, true, PrizeTier{4, true}},  {4, false, PrizeTier{4, false}},
    {3, true, PrizeTier{3, true}},  {3, false, PrizeTier{3, false}},
    {2, true, kNone},               {2, false, kNone},
    {1, true, kNone},               {1, false, kNone},
    {0, true, kNone},               {0, false, kNone},
};
const CountRow kHongKong[] = {
    {6, true, PrizeTier{6, false}}, {6, false, PrizeTier{6, false}},
    {5, true, PrizeTier{5, true}},  {5, false, PrizeTier{5, false}},
    {4, true, PrizeTier{4, true}},  {4, false, PrizeTier{4, false}},
    {3, true, PrizeTier{3, true}},  {3, false, PrizeTier{3, false}},
    {2, true, kNone},               {2, false, kNone},
    {1, true, kNone},               {1, false, kNone},
    {0, true, kNone},               {0, false, kNone},
};
const CountRow kSingapore[] = {
    {6, true, PrizeTier{6, false}}, {6, false, PrizeTier{6, false}},
    {5, true, PrizeTier{5, true}},  {5, false, PrizeTier{5, false}},
    {4, true, PrizeTier{4, true}},  {4, false, PrizeTier{4, false}},
    {3, true, PrizeTier{3, true}},  {3, false, PrizeTier{3, false}},
    {2, true, kNone},               {2, false, kNone},
    {1, true, kNone},               {1, false, kNone},
    {0, true, kNone},               {0, false, kNone},
};
const CountRow kSpain[] = {
    {6, true, PrizeTier{6, false}}, {6, false, PrizeTier{6, false}},
    {5, true, PrizeTier{5, true}},  {5, false, PrizeTier{5, false}},
    {4, true, PrizeTier{4, false}}, {4, false, PrizeTier{4, false}},
    {3, true, PrizeTier{3, false}}, {3, false, PrizeTier{3, false}},
    {2, true, kNone},               {2, false, kNone},
    {1, true, kNone},               {1, false, kNone},
    {0, true, kNone},               {0, false, kNone},
};
const CountRow kUnitedKingdomUntil2015[] = {
    {6, true, PrizeTier{6, false}}, {6, false, PrizeTier{6, false}},
    {5, true, PrizeTier{5, true}},  {5, false, PrizeTier{5, false}},
    {4, true, PrizeTier{4, false}}, {4, false, PrizeTier{4, false}},
    {3, true, PrizeTier{3, false}}, {3, false, PrizeTier{3, false}},
    {2, true, kNone},               {2, false, kNone},
    {1, true, kNone},               {1, false, kNone},
    {0, true, kNone},               {0, false, kNone},
};
// clang-format on

struct CountCase {
    std::string name;
    Game game;
    CountRow row;
};

// One game's table as named cases, as "5_and_the_bonus" or "2".
std::vector<CountCase> CasesOf(Game game, std::span<const CountRow> rows)
{
    std::vector<CountCase> cases;
    for (const CountRow& row : rows)
        cases.push_back(
            {std::to_string(row.numbers) + (row.bonus ? "_and_the_bonus" : ""), game, row});
    return cases;
}

class TierByCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(TierByCount, IsTheGamesOwn)
{
    const CountCase& c = GetParam();
    const std::optional<std::string> expected =
        c.row.tier ? std::optional(Described(*c.row.tier)) : std::nullopt;
    EXPECT_EQ(TierAt(c.game, TierFor(c.game, c.row.numbers, c.row.bonus)), expected);
}

INSTANTIATE_TEST_SUITE_P(Canada, TierByCount, ::testing::ValuesIn(CasesOf(Game::Canada, kCanada)),
                         test::CaseName);
INSTANTIATE_TEST_SUITE_P(CzechRepublic, TierByCount,
                         ::testing::ValuesIn(CasesOf(Game::CzechRepublic, kCzechRepublic)),
                         test::CaseName);
INSTANTIATE_TEST_SUITE_P(GermanyUntil2013, TierByCount,
                         ::testing::ValuesIn(CasesOf(Game::GermanyUntil2013, kGermanyUntil2013)),
                         test::CaseName);
INSTANTIATE_TEST_SUITE_P(HongKong, TierByCount,
                         ::testing::ValuesIn(CasesOf(Game::HongKong, kHongKong)), test::CaseName);
INSTANTIATE_TEST_SUITE_P(Singapore, TierByCount,
                         ::testing::ValuesIn(CasesOf(Game::Singapore, kSingapore)), test::CaseName);
INSTANTIATE_TEST_SUITE_P(Spain, TierByCount, ::testing::ValuesIn(CasesOf(Game::Spain, kSpain)),
                         test::CaseName);
INSTANTIATE_TEST_SUITE_P(UnitedKingdomUntil2015, TierByCount,
                         ::testing::ValuesIn(CasesOf(Game::UnitedKingdomUntil2015,
                                                     kUnitedKingdomUntil2015)),
                         test::CaseName);

TEST(Games, ListTheirTiersFromTheHighestDownEachOnce)
{
    for (Game game : kGames) {
        const std::span<const PrizeTier> tiers = TiersOf(game);
        ASSERT_FALSE(tiers.empty()) << GameKey(game);
        EXPECT_EQ(tiers.front(), (PrizeTier{6, false})) << GameKey(game);
        for (std::size_t t = 1; t < tiers.size(); ++t) {
            const PrizeTier& above = tiers[t - 1];
            const PrizeTier& below = tiers[t];
            EXPECT_TRUE(above.numbers > below.numbers ||
                        (above.numbers == below.numbers && above.bonus && !below.bonus))
                << GameKey(game) << ": " << Described(above) << " above " << Described(below);
        }
    }
}

TEST(Games, AreEachFoundByTheirOwnKey)
{
    std::vector<std::string_view> keys;
    for (Game game : kGames) {
        EXPECT_EQ(GameOfKey(GameKey(game)), game) << GameKey(game);
        EXPECT_FALSE(GameKey(game).empty());
        keys.push_back(GameKey(game));
    }
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end()) << "two games share a key";
}

struct KeyCase {
    const char* name;
    std::string key;
};

const KeyCase kUnknownKeys[] = {
    {"empty", ""},
    {"another_case", "Canada-Lotto-6-49"},
    {"a_space_after", "canada-lotto-6-49 "},
    {"cut_short", "canada-lotto-6-4"},
    {"a_caption", "Canada: Lotto 6/49"},
    {"with_a_nul_inside", std::string("czech-sportka\0x", 15)},
};

class UnknownKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(UnknownKey, NamesNoGame)
{
    EXPECT_EQ(GameOfKey(GetParam().key), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Games, UnknownKey, ::testing::ValuesIn(kUnknownKeys), test::CaseName);

struct TierCase {
    const char* name;
    Game game;
    Set set;
    DrawnNumbers draw;
    std::optional<PrizeTier> tier;
};

// clang-format off
const TierCase kTierCases[] = {
    {"all_six_in_the_drawn_order", Game::Canada, {23, 7, 45, 12, 40, 31}, kDraw, PrizeTier{6, false}},
    {"all_six_in_another_order", Game::Canada, {7, 12, 23, 31, 40, 45}, kDraw, PrizeTier{6, false}},
    // Only a draw that was never checked can have its bonus among the six.
    {"all_six_with_the_bonus_among_them", Game::Canada, {7, 12, 23, 31, 40, 45},
     {{23, 7, 45, 12, 40, 31}, 45}, PrizeTier{6, false}},
    {"five_and_the_bonus", Game::Canada, {3, 7, 12, 23, 31, 40}, kDraw, PrizeTier{5, true}},
    {"five_and_the_bonus_last", Game::Canada, {7, 12, 23, 31, 40, 3}, kDraw, PrizeTier{5, true}},
    {"five", Game::Canada, {7, 12, 23, 31, 40, 1}, kDraw, PrizeTier{5, false}},
    {"four_and_the_bonus", Game::Canada, {7, 12, 23, 31, 3, 1}, kDraw, PrizeTier{4, false}},
    {"four_and_the_bonus_where_it_pays", Game::HongKong, {7, 12, 23, 31, 3, 1}, kDraw, PrizeTier{4, true}},
    {"four", Game::HongKong, {1, 7, 2, 12, 23, 31}, kDraw, PrizeTier{4, false}},
    {"three_and_the_bonus_first", Game::Singapore, {3, 45, 40, 31, 1, 2}, kDraw, PrizeTier{3, true}},
    {"three", Game::Canada, {45, 40, 31, 4, 1, 2}, kDraw, PrizeTier{3, false}},
    {"two_and_the_bonus", Game::Canada, {3, 1, 2, 4, 7, 45}, kDraw, PrizeTier{2, true}},
    {"two_and_the_bonus_where_two_pays_nothing", Game::HongKong, {3, 1, 2, 4, 7, 45}, kDraw, kNone},
    {"two", Game::Canada, {49, 1, 2, 4, 7, 45}, kDraw, PrizeTier{2, false}},
    {"one_and_the_bonus", Game::Canada, {3, 1, 2, 4, 5, 45}, kDraw, kNone},
    {"one", Game::Canada, {1, 2, 4, 5, 6, 45}, kDraw, kNone},
    {"the_bonus_alone", Game::Canada, {3, 1, 2, 4, 5, 6}, kDraw, kNone},
    {"nothing_drawn", Game::Canada, kNoneDrawn, kDraw, kNone},
    {"a_draw_no_set_holds", Game::Canada, kNoneDrawn, {{49, 48, 47, 46, 44, 43}, 42}, kNone},
};
// clang-format on

class PrizeTierOf : public ::testing::TestWithParam<TierCase> {};

TEST_P(PrizeTierOf, CountsTheDrawnNumbersTheSetHoldsInAnyOrder)
{
    const TierCase& c = GetParam();
    const std::optional<std::string> expected =
        c.tier ? std::optional(Described(*c.tier)) : std::nullopt;
    EXPECT_EQ(TierAt(c.game, TierOf(c.set, c.draw, c.game)), expected);
}

INSTANTIATE_TEST_SUITE_P(PrizeTiers, PrizeTierOf, ::testing::ValuesIn(kTierCases), test::CaseName);

// A table of sets that hold nothing drawn, but where a case places its own.
class Ranking : public ::testing::Test {
protected:
    void Place(std::size_t index, const Set& set) { table_[index] = set; }
    PrizeRanking Rank(Game game, const DrawnNumbers& draw = kDraw) const
    {
        return RankSets(table_, draw, game);
    }

private:
    SetTable table_ = [] {
        SetTable table;
        table.fill(kNoneDrawn);
        return table;
    }();
};

using Indices = std::vector<std::size_t>;

// Each tier of the game, described, with the sets the ranking places in it.
std::vector<std::pair<std::string, Indices>> Tiers(const PrizeRanking& ranking)
{
    std::vector<std::pair<std::string, Indices>> tiers;
    const std::span<const PrizeTier> rules = TiersOf(ranking.game);
    EXPECT_EQ(ranking.sets.size(), rules.size());
    for (std::size_t t = 0; t < rules.size() && t < ranking.sets.size(); ++t)
        tiers.emplace_back(Described(rules[t]), ranking.sets[t]);
    return tiers;
}

using TierList = std::vector<std::pair<std::string, Indices>>;

TEST_F(Ranking, ListsEachTiersSetsAscendingFromTheFirstRowToTheLast)
{
    Place(99, {7, 12, 23, 31, 40, 45});
    Place(0, {3, 7, 12, 23, 31, 40});
    Place(88, {1, 7, 2, 12, 23, 31});
    Place(2, {7, 12, 23, 31, 3, 1});
    Place(50, {45, 40, 31, 3, 1, 2});
    Place(51, {3, 1, 2, 4, 7, 45});
    Place(52, {3, 1, 2, 4, 5, 45});

    const PrizeRanking canada = Rank(Game::Canada);
    EXPECT_EQ(canada.game, Game::Canada);
    EXPECT_EQ(Tiers(canada), (TierList{{"6", {99}},
                                       {"5 + bonus", {0}},
                                       {"5", {}},
                                       {"4", {2, 88}},
                                       {"3", {50}},
                                       {"2 + bonus", {51}},
                                       {"2", {}}}));
    EXPECT_EQ(canada.Winning(), 6u);

    // The same sets where the bonus also counts beside four and three, and
    // two pays nothing.
    const PrizeRanking hongKong = Rank(Game::HongKong);
    EXPECT_EQ(hongKong.game, Game::HongKong);
    EXPECT_EQ(Tiers(hongKong), (TierList{{"6", {99}},
                                         {"5 + bonus", {0}},
                                         {"5", {}},
                                         {"4 + bonus", {2}},
                                         {"4", {88}},
                                         {"3 + bonus", {50}},
                                         {"3", {}}}));
    EXPECT_EQ(hongKong.Winning(), 5u);
}

TEST_F(Ranking, EverySetInOneTierCountsAHundred)
{
    for (std::size_t s = 0; s < kSetCount; ++s)
        Place(s, {7, 12, 23, 31, 40, 1});
    for (Game game : kGames) {
        const PrizeRanking ranking = Rank(game);
        ASSERT_EQ(ranking.sets.size(), TiersOf(game).size());
        // Five without the bonus is third in every game.
        EXPECT_EQ(ranking.sets[2].size(), kSetCount) << GameKey(game);
        EXPECT_EQ(ranking.sets[2].front(), 0u) << GameKey(game);
        EXPECT_EQ(ranking.sets[2].back(), 99u) << GameKey(game);
        EXPECT_EQ(ranking.Winning(), kSetCount) << GameKey(game);
    }
}

TEST_F(Ranking, ADrawThatNoSetHoldsWinsNothing)
{
    for (Game game : kGames) {
        const PrizeRanking ranking = Rank(game, {{49, 48, 47, 46, 44, 43}, 42});
        EXPECT_EQ(ranking.sets.size(), TiersOf(game).size());
        for (const Indices& tier : ranking.sets)
            EXPECT_EQ(tier, Indices{});
        EXPECT_EQ(ranking.Winning(), 0u);
    }
}

// The draw as "n n n n n n + b", or nothing.
using DrawText = std::optional<std::string>;

DrawText Described(const std::optional<DrawnNumbers>& draw)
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

class DrawFromBoxes : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawFromBoxes, NeedsSixDifferentNumbersAndABonusApart)
{
    const DrawCase& c = GetParam();
    EXPECT_EQ(Described(ReadDraw(c.texts)), c.draw);
}

INSTANTIATE_TEST_SUITE_P(PrizeTiers, DrawFromBoxes, ::testing::ValuesIn(kDrawCases),
                         test::CaseName);

}  // namespace
}  // namespace lotto
