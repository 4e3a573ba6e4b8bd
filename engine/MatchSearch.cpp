// SPDX-License-Identifier: MIT
#include "MatchSearch.h"

#include "Conversions.h"

namespace lotto {
namespace {

constexpr Number kFewestListed = 3;

}  // namespace

std::optional<SearchResult> SearchSets(const WinningTexts& winning, const SetTable& sets)
{
    std::array<Number, kWinningBoxCount> winningNumbers{};
    for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
        const auto number = TextToInt16(winning[k]);
        if (!number)
            return std::nullopt;
        winningNumbers[k] = *number;
    }

    SearchResult result;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        Number matches = 0;
        for (Number number : sets[s]) {
            for (Number wanted : winningNumbers) {
                if (number == wanted)
                    ++matches;
            }
        }
        if (matches >= kFewestListed)
            result.listed.push_back({s, matches});
    }
    return result;
}

}  // namespace lotto
