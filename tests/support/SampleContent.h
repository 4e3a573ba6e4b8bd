// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>

namespace lotto::test {

// Content of the size of a sets file at 100 lines, each of 44 bytes with CR
// LF, no line like another, so that a piece out of place shows.
inline std::string SampleBytes(std::size_t lineCount)
{
    constexpr std::size_t kLineSize = 44;
    std::string bytes;
    for (std::size_t k = 0; k < lineCount; ++k) {
        std::string line = "line " + std::to_string(k) + " ";
        line.resize(kLineSize - 2, static_cast<char>('a' + k % 26));
        bytes += line + "\r\n";
    }
    return bytes;
}

// What the save tests write: a full sets file; and what the file held before,
// shorter, so that bytes of it left behind show.
inline const std::string kNewBytes = SampleBytes(100);
inline const std::string kOldContent = "the sets saved last week\r\n";

}  // namespace lotto::test
