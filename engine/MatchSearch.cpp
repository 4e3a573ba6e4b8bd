#include "MatchSearch.h"

#include "Conversions.h"

namespace lotto {
namespace {

constexpr Number kFewestListed = 3;

}  // namespace

std::optional<SearchResult> SearchSets(const WinningTexts& winning, const SetTable& sets)
{
    std::array<Number, kWinningBoxCount> WinningNumbers{};
    for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
        const auto number = TextToInt16(winning[k]);
        if (!number)
            return std::nullopt;
        WinningNumbers[k] = *number;
    }

    SearchResult result;
    Number Found = 0;
    for (std::size_t s = 0; s < sets.size(); ++s) {
        Number Matches = 0;
        for (Number number : sets[s]) {
            for (Number wanted : WinningNumbers) {
                if (number == wanted)
                    ++Matches;
            }
        }
        if (Matches >= kFewestListed) {
            result.report += "There were " + DecimalText(Matches) + " numbers in set -> " +
                             DecimalText(static_cast<Number>(s)) + "\r\n";
            ++Found;
        }
    }
    result.summary = "Search Results: " + DecimalText(Found) + " /100 found!";
    return result;
}

}  // namespace lotto
