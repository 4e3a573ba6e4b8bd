// SPDX-License-Identifier: MIT
#include "PrizeTiers.h"

#include "Conversions.h"

#include <algorithm>

namespace lotto {
namespace {

constexpr PrizeTier kSix{6, false};
constexpr PrizeTier kFiveAndBonus{5, true};
constexpr PrizeTier kFive{5, false};
constexpr PrizeTier kFourAndBonus{4, true};
constexpr PrizeTier kFour{4, false};
constexpr PrizeTier kThreeAndBonus{3, true};
constexpr PrizeTier kThree{3, false};
constexpr PrizeTier kTwoAndBonus{2, true};
constexpr PrizeTier kTwo{2, false};

// The bonus beside five only, nothing below three.
constexpr std::array kBonusBesideFive{kSix, kFiveAndBonus, kFive, kFour, kThree};
// The bonus beside five, four and three.
constexpr std::array kBonusBesideFiveToThree{kSix,  kFiveAndBonus,  kFive, kFourAndBonus,
                                             kFour, kThreeAndBonus, kThree};
// The bonus beside five and two, and a prize for two alone.
constexpr std::array kBonusBesideFiveAndTwo{kSix,   kFiveAndBonus, kFive, kFour,
                                            kThree, kTwoAndBonus,  kTwo};

struct GameRules {
    Game game;
    std::string_view key;
    std::span<const PrizeTier> tiers;
};

constexpr std::array<GameRules, kGames.size()> kRules{{
    {Game::Canada, "canada-lotto-6-49", kBonusBesideFiveAndTwo},
    {Game::CzechRepublic, "czech-sportka", kBonusBesideFive},
    {Game::GermanyUntil2013, "germany-lotto-6-aus-49-until-2013", kBonusBesideFiveToThree},
    {Game::HongKong, "hong-kong-mark-six", kBonusBesideFiveToThree},
    {Game::Singapore, "singapore-toto", kBonusBesideFiveToThree},
    {Game::Spain, "spain-la-primitiva-bonoloto", kBonusBesideFive},
    {Game::UnitedKingdomUntil2015, "united-kingdom-lotto-until-2015", kBonusBesideFive},
}};

const GameRules& RulesOf(Game game)
{
    return *std::find_if(kRules.begin(), kRules.end(),
                         [game](const GameRules& rules) { return rules.game == game; });
}

std::optional<Number> DrawnNumber(const std::string& text)
{
    const std::optional<Number> number = TextToInt16(text);
    if (!number || *number < 1 || *number > kHighestNumber)
        return std::nullopt;
    return number;
}

bool Holds(const auto& numbers, Number number)
{
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

}  // namespace

std::string_view GameKey(Game game)
{
    return RulesOf(game).key;
}

std::optional<Game> GameOfKey(std::string_view key)
{
    const auto* rules = std::find_if(kRules.begin(), kRules.end(),
                                     [key](const GameRules& rules) { return rules.key == key; });
    if (rules == kRules.end())
        return std::nullopt;
    return rules->game;
}

std::span<const PrizeTier> TiersOf(Game game)
{
    return RulesOf(game).tiers;
}

std::optional<std::size_t> TierFor(Game game, int numbers, bool bonus)
{
    const std::span<const PrizeTier> tiers = TiersOf(game);
    for (std::size_t t = 0; t < tiers.size(); ++t) {
        if (tiers[t].numbers == numbers && (bonus || !tiers[t].bonus))
            return t;
    }
    return std::nullopt;
}

std::optional<DrawnNumbers> ReadDraw(const WinningTexts& texts)
{
    DrawnNumbers draw;
    for (std::size_t k = 0; k < kNumbersPerSet; ++k) {
        const std::optional<Number> number = DrawnNumber(texts[k]);
        if (!number || Holds(std::span(draw.numbers.data(), k), *number))
            return std::nullopt;
        draw.numbers[k] = *number;
    }
    const std::optional<Number> bonus = DrawnNumber(texts[kBonusBox]);
    if (!bonus || Holds(draw.numbers, *bonus))
        return std::nullopt;
    draw.bonus = *bonus;
    return draw;
}

std::optional<std::size_t> TierOf(const Set& set, const DrawnNumbers& draw, Game game)
{
    const auto held = std::count_if(set.begin(), set.end(),
                                    [&](Number number) { return Holds(draw.numbers, number); });
    return TierFor(game, static_cast<int>(held), Holds(set, draw.bonus));
}

PrizeRanking::PrizeRanking(Game game) : game(game), sets(TiersOf(game).size()) {}

std::size_t PrizeRanking::Winning() const
{
    std::size_t count = 0;
    for (const std::vector<std::size_t>& tier : sets)
        count += tier.size();
    return count;
}

PrizeRanking RankSets(const SetTable& sets, const DrawnNumbers& draw, Game game)
{
    PrizeRanking ranking(game);
    for (std::size_t s = 0; s < sets.size(); ++s) {
        if (const std::optional<std::size_t> tier = TierOf(sets[s], draw, game))
            ranking.sets[*tier].push_back(s);
    }
    return ranking;
}

}  // namespace lotto
