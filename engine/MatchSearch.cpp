// SPDX-License-Identifier: MIT
#include "MatchSearch.h"

#include "Conversions.h"
#include "LineEnd.h"

#include <string>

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
    Number found = 0;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        Number matches = 0;
        for (Number number : sets[s]) {
            for (Number wanted : winningNumbers) {
                if (number == wanted)
                    ++matches;
            }
        }
        if (matches >= kFewestListed) {
            // Counted from 0, the first line of the list being set 0, though
            // the prizes window and the printout count lines from 1.
            result.report += "There were " + DecimalText(matches) + " numbers in set -> " +
                             DecimalText(static_cast<Number>(s));
            result.report += kLineEnd;
            ++found;
        }
    }
    result.summary =
        "Search Results: " + DecimalText(found) + " /" + std::to_string(kSetCount) + " found!";
    return result;
}

}  // namespace lotto
