// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lotto {

// One check takes at most this many ticket lines (good or refused).
inline constexpr std::size_t kMostTicketLines = 10'000;

// A line that holds a ticket, counted from 1 as an editor counts lines.
struct Ticket {
    std::size_t line = 0;
    // In the order written on the line.
    Set numbers{};
    bool operator==(const Ticket&) const = default;
};

// Why a line that is neither blank nor a note is not checked: the first
// fault found, the count before anything else, then the numbers from the left.
struct TicketRefusal {
    enum class Kind {
        OutOfRange,  // `number` is not from 1 to 49
        Repeated,    // `number` stands on the line more than once
        WrongCount,  // the line holds `count` numbers
    };
    std::size_t line = 0;
    Kind kind = Kind::WrongCount;
    // The number at fault in decimal digits without leading zeros, as long as
    // it was written (a run of digits of any length is one number).
    std::string number;
    std::size_t count = 0;
    bool operator==(const TicketRefusal&) const = default;
};

struct TicketLines {
    std::vector<Ticket> tickets;
    std::vector<TicketRefusal> refused;
    // More than kMostTicketLines lines to check: nothing above is filled.
    bool tooMany = false;
};

// Reads a player's lines: each holds six different whole numbers from 1 to
// 49, separated by anything that is not an ASCII digit, leading zeros
// allowed. Lines end in LF or CR LF; a UTF-8 byte-order mark at the start is
// dropped. Blank lines and lines whose first character after spaces and tabs
// is '#' are skipped.
TicketLines ParseTicketLines(std::string_view text);

}  // namespace lotto
