// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"
#include "WinningBoxes.h"

#include <optional>
#include <string>

namespace lotto {

struct SearchResult {
    // One line per set with more than two matches, in set order, each
    // "There were N numbers in set -> S" and CR LF; S counts from 0.
    std::string report;
    // "Search Results: " with the count of listed sets and " /100 found!".
    std::string summary;
};

// Compares every set with the seven winning numbers; each pair of a set
// position and a winning box with equal numbers counts once, so a number
// standing in two boxes counts twice. Nothing when a box's text gives no
// number, as an empty box does: the search needs all seven.
std::optional<SearchResult> SearchSets(const WinningTexts& winning, const SetTable& sets);

}  // namespace lotto
