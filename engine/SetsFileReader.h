// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <variant>

namespace lotto {

// A saved file is 100 lines of 44 bytes; anything this much larger is no
// sets file, whatever it holds, and is not read to find out.
inline constexpr std::size_t kSetsFileMostBytes = 64 * 1024;

// Why a file gives no sets.
struct SetsFileRefusal {
    enum class Kind {
        Unreadable,  // cannot be opened or read, is no plain file, has no read bit, is too large
        BadLine,     // `number` is that line, counted from 1
        WrongCount,  // `number` is how many sets the file holds
        CutShort,    // `number` is the last line, cut off before its end
    };
    Kind kind = Kind::Unreadable;
    std::size_t number = 0;
    bool operator==(const SetsFileRefusal&) const = default;
};

// The sets in file order, or why there are none.
using SetsFileContent = std::variant<SetTable, SetsFileRefusal>;

// Reads back what WriteSetsFile wrote, and what a person or a text editor
// may have made of it: lines ending in CR LF or LF, the last line end
// present or not, a UTF-8 byte-order mark at the start, spaces and tabs
// around and between the numbers, and one or two digits per number (7 or
// 07). Every line holds six different whole numbers from 1 to 49 and nothing
// else, exactly 100 of them; empty or blank lines come only after the last.
// A file whose lines are all as saved (two digits, CR LF) but whose last
// line lacks its line end and that form was cut short, and is refused so.
// The first fault in file order is the one reported.
SetsFileContent ParseSetsFile(std::string_view bytes);

// Opens the path for reading without ever waiting (a FIFO or a device is
// refused, not read), refuses a file larger than kSetsFileMostBytes before
// reading it and one with no read bit at all (so root is refused too), and
// parses what it read.
SetsFileContent ReadSetsFile(const std::filesystem::path& path);

}  // namespace lotto
