// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lotto {

// Every number the program handles fits a 16-bit signed integer, as the
// numbers of a draw (1 to 49) and the counts (at most 100) all do.
using Number = std::int16_t;

inline constexpr std::size_t kNumbersPerSet = 6;
inline constexpr std::size_t kSetCount = 100;
inline constexpr Number kHighestNumber = 49;

// One set in the order its numbers were drawn; never sorted.
using Set = std::array<Number, kNumbersPerSet>;
using SetTable = std::array<Set, kSetCount>;

}  // namespace lotto
