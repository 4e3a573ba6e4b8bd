// SPDX-License-Identifier: MIT
#include "TicketLines.h"

#include <algorithm>
#include <array>

namespace lotto {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

bool IsSkipped(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return std::all_of(line.begin(), line.end(), IsSpace) ||
           (first != std::string_view::npos && line[first] == '#');
}

// The runs of digits on a line, each without its leading zeros ("0" for
// zeros alone): how many there are, and the first six of them.
struct LineNumbers {
    std::size_t count = 0;
    std::array<std::string_view, kNumbersPerSet> first;
};

LineNumbers NumbersOn(std::string_view line)
{
    LineNumbers numbers;
    std::size_t i = 0;
    while (i < line.size()) {
        if (!IsDigit(line[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && IsDigit(line[i]))
            ++i;
        std::string_view digits = line.substr(start, i - start);
        while (digits.size() > 1 && digits.front() == '0')
            digits.remove_prefix(1);
        if (numbers.count < numbers.first.size())
            numbers.first[numbers.count] = digits;
        ++numbers.count;
    }
    return numbers;
}

// A number from 1 to 49, or 0 for any other.
Number ValueOf(std::string_view digits)
{
    if (digits.size() > 2)
        return 0;
    int value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value <= kHighestNumber ? static_cast<Number>(value) : Number{0};
}

// Adds the line's ticket or its refusal.
void ReadLine(std::string_view line, std::size_t lineNumber, TicketLines& lines)
{
    using Kind = TicketRefusal::Kind;
    const LineNumbers numbers = NumbersOn(line);
    if (numbers.count != kNumbersPerSet) {
        lines.refused.push_back({lineNumber, Kind::WrongCount, {}, numbers.count});
        return;
    }
    Ticket ticket{lineNumber, {}};
    for (std::size_t k = 0; k < kNumbersPerSet; ++k) {
        const std::string_view digits = numbers.first[k];
        const Number value = ValueOf(digits);
        if (value == 0) {
            lines.refused.push_back({lineNumber, Kind::OutOfRange, std::string(digits), 0});
            return;
        }
        const auto end = ticket.numbers.begin() + static_cast<std::ptrdiff_t>(k);
        if (std::find(ticket.numbers.begin(), end, value) != end) {
            lines.refused.push_back({lineNumber, Kind::Repeated, std::string(digits), 0});
            return;
        }
        ticket.numbers[k] = value;
    }
    lines.tickets.push_back(ticket);
}

}  // namespace

TicketLines ParseTicketLines(std::string_view text)
{
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    TicketLines lines;
    lines.tickets.reserve(
        std::min(kMostTicketLines,
                 static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1));
    std::size_t lineNumber = 0;
    std::size_t checked = 0;
    while (!text.empty()) {
        ++lineNumber;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (IsSkipped(line))
            continue;
        if (++checked > kMostTicketLines)
            return {{}, {}, true};
        ReadLine(line, lineNumber, lines);
    }
    return lines;
}

}  // namespace lotto
