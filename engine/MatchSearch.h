// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"
#include "WinningBoxes.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace lotto {

// A set with more than two matches: its index in the table, counted from 0
// as the report shows it, and how many matches it has.
struct ListedSet {
    std::size_t set = 0;
    Number matches = 0;
    bool operator==(const ListedSet&) const = default;
};

struct SearchResult {
    // In set order.
    std::vector<ListedSet> listed;
    // How many of the sets were found, which are the listed ones.
    std::size_t Found() const { return listed.size(); }
};

// Compares every set with the seven winning numbers; each pair of a set
// position and a winning box with equal numbers counts once, so a number
// standing in two boxes counts twice. Nothing when a box's text gives no
// number, as an empty box does: the search needs all seven.
std::optional<SearchResult> SearchSets(const WinningTexts& winning, const SetTable& sets);

}  // namespace lotto
