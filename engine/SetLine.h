// SPDX-License-Identifier: MIT
#pragma once

#include "LineEnd.h"
#include "Number.h"

#include <string>

namespace lotto {

// Each number's column: its two digits and five spaces, the last one too.
inline constexpr std::size_t kSetLineColumn = 7;
inline constexpr std::size_t kSetLineLength = kNumbersPerSet * kSetLineColumn;
// In the sets file each line ends in CR LF, and a generation run writes one
// line per set.
inline constexpr std::size_t kSetsFileLineSize = kSetLineLength + kLineEnd.size();
inline constexpr std::size_t kSetsFileSize = kSetCount * kSetsFileLineSize;

// The text of one set in the list and in the sets file: each number in its
// column, as two digits (a leading zero below 10) followed by spaces.
std::string SetLine(const Set& set);

// The same text written into `line`, reusing its storage.
void WriteSetLine(const Set& set, std::string& line);

}  // namespace lotto
