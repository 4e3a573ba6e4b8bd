// SPDX-License-Identifier: MIT
#include "PrizeTiers.h"

#include "Conversions.h"

#include <algorithm>
#include <span>

namespace lotto {
namespace {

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

std::optional<Draw> ReadDraw(const WinningTexts& texts)
{
    Draw draw;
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

std::optional<PrizeTier> TierOf(const Set& set, const Draw& draw)
{
    const auto main = std::count_if(set.begin(), set.end(),
                                    [&](Number number) { return Holds(draw.numbers, number); });
    const bool bonus = Holds(set, draw.bonus);
    switch (main) {
    case 6: return PrizeTier::Six;
    case 5: return bonus ? PrizeTier::FiveAndBonus : PrizeTier::Five;
    case 4: return PrizeTier::Four;
    case 3: return PrizeTier::Three;
    case 2: return bonus ? PrizeTier::TwoAndBonus : PrizeTier::Two;
    default: return std::nullopt;
    }
}

std::size_t PrizeRanking::Winning() const
{
    std::size_t count = 0;
    for (const std::vector<std::size_t>& tier : sets)
        count += tier.size();
    return count;
}

PrizeRanking RankSets(const SetTable& sets, const Draw& draw)
{
    PrizeRanking ranking;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        if (const std::optional<PrizeTier> tier = TierOf(sets[s], draw))
            ranking.sets[static_cast<std::size_t>(*tier)].push_back(s);
    }
    return ranking;
}

}  // namespace lotto
