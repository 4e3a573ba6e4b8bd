// SPDX-License-Identifier: MIT
#pragma once

// Sample sets for the tests: a table of 100 different sets, their lines, and
// the bytes of files that hold them, as saved or as a person may have edited
// them.

#include "Number.h"
#include "SetLine.h"

#include <functional>
#include <string>
#include <vector>

namespace lotto::test {

// Set k steps through the numbers from k modulo 49 by 11, 12 or 13 (k / 49):
// six different numbers, single digits among them, unsorted, no two sets alike.
inline SetTable SampleSets()
{
    SetTable sets{};
    for (std::size_t k = 0; k < sets.size(); ++k) {
        const std::size_t step = 11 + k / kHighestNumber;
        for (std::size_t i = 0; i < kNumbersPerSet; ++i)
            sets[k][i] = static_cast<Number>((k + step * i) % kHighestNumber + 1);
    }
    return sets;
}

// The sample sets as the list shows them, a line each.
inline std::vector<std::string> SampleLines()
{
    std::vector<std::string> lines;
    for (const Set& set : SampleSets())
        lines.push_back(SetLine(set));
    return lines;
}

using LineText = std::function<std::string(const Set&)>;

inline std::string SavedLine(const Set& set)
{
    return SetLine(set);
}

// The first `count` sample sets (beyond 100 they repeat), a line each.
inline std::string SampleFile(std::size_t count = kSetCount, const LineText& line = SavedLine,
                              const std::string& end = "\r\n")
{
    const SetTable sets = SampleSets();
    std::string bytes;
    for (std::size_t k = 0; k < count; ++k)
        bytes += line(sets[k % sets.size()]) + end;
    return bytes;
}

// The saved file with line `n` (from 1) holding `text` instead.
inline std::string SampleFileWithLine(std::size_t n, const std::string& text)
{
    const SetTable sets = SampleSets();
    std::string bytes;
    for (std::size_t k = 0; k < sets.size(); ++k)
        bytes += (k + 1 == n ? text : SetLine(sets[k])) + "\r\n";
    return bytes;
}

}  // namespace lotto::test
