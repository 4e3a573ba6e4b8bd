// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "TicketLines.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace lotto {

void PrintTo(const Ticket& t, std::ostream* os)
{
    *os << "line " << t.line << ":";
    for (Number n : t.numbers)
        *os << " " << n;
}

void PrintTo(const TicketRefusal& r, std::ostream* os)
{
    static const char* const kinds[] = {"out of range", "repeated", "wrong count"};
    *os << "line " << r.line << ": " << kinds[static_cast<int>(r.kind)] << " '" << r.number
        << "' count " << r.count;
}

namespace {

using Kind = TicketRefusal::Kind;
using Tickets = std::vector<Ticket>;
using Refusals = std::vector<TicketRefusal>;

TicketRefusal Range(std::size_t line, const char* number)
{
    return {line, Kind::OutOfRange, number, 0};
}
TicketRefusal Twice(std::size_t line, const char* number)
{
    return {line, Kind::Repeated, number, 0};
}
TicketRefusal Count(std::size_t line, std::size_t count)
{
    return {line, Kind::WrongCount, {}, count};
}

struct ParseCase {
    const char* name;
    std::string text;
    Tickets tickets;
    Refusals refused;
};

using test::PrintTo;

constexpr Set kTicket{3, 12, 19, 27, 33, 41};

// clang-format off
const ParseCase kParseCases[] = {
    {"spaces", "3 12 19 27 33 41", {{1, kTicket}}, {}},
    {"commas", "3,12,19,27,33,41", {{1, kTicket}}, {}},
    {"semicolons_and_spaces", "3; 12; 19; 27; 33; 41", {{1, kTicket}}, {}},
    {"dashes", "3-12-19-27-33-41", {{1, kTicket}}, {}},
    {"tabs", "3\t12\t19\t27\t33\t41", {{1, kTicket}}, {}},
    {"dots", "3.12.19.27.33.41", {{1, kTicket}}, {}},
    {"words_around_the_numbers", "Week: 3 12 19 27 33 41 (quick pick)", {{1, kTicket}}, {}},
    {"the_programs_own_line", "03     12     19     27     33     41     ", {{1, kTicket}}, {}},
    {"leading_zeros", "003 012 019 027 033 041", {{1, kTicket}}, {}},
    {"numbers_in_the_order_written", "41 3 33 12 27 19", {{1, {41, 3, 33, 12, 27, 19}}}, {}},
    {"the_edges_of_the_range", "1 2 3 47 48 49", {{1, {1, 2, 3, 47, 48, 49}}}, {}},
    {"lf_line_ends", "3 12 19 27 33 41\n1 2 3 4 5 6\n",
     {{1, kTicket}, {2, {1, 2, 3, 4, 5, 6}}}, {}},
    {"cr_lf_line_ends", "3 12 19 27 33 41\r\n1 2 3 4 5 6\r\n",
     {{1, kTicket}, {2, {1, 2, 3, 4, 5, 6}}}, {}},
    {"the_last_line_without_its_end", "1 2 3 4 5 6\n3 12 19 27 33 41",
     {{1, {1, 2, 3, 4, 5, 6}}, {2, kTicket}}, {}},
    {"a_byte_order_mark", "\xEF\xBB\xBF" "3 12 19 27 33 41\n", {{1, kTicket}}, {}},
    {"blank_lines_counted_not_checked", "\n   \n\t\r\n3 12 19 27 33 41\n\n", {{4, kTicket}}, {}},
    {"notes_counted_not_checked", "# syndicate, week 12\n  # 1 2 3\n3 12 19 27 33 41",
     {{3, kTicket}}, {}},
    {"a_hash_after_numbers_is_no_note", "3 12 19 27 33 41 # 7", {}, {Count(1, 7)}},
    {"nothing_at_all", "", {}, {}},
    {"fifty", "3 12 19 27 33 50", {}, {Range(1, "50")}},
    {"zero", "0 12 19 27 33 41", {}, {Range(1, "0")}},
    {"zeros_alone", "000 12 19 27 33 41", {}, {Range(1, "0")}},
    {"a_long_run_of_digits", "3 12 19 27 33 123456789012345678901234567890", {},
     {Range(1, "123456789012345678901234567890")}},
    {"out_of_range_written_with_zeros", "3 12 19 27 33 0050", {}, {Range(1, "50")}},
    {"twice", "12 3 12 19 27 33", {}, {Twice(1, "12")}},
    {"twice_written_two_ways", "7 07 19 27 33 41", {}, {Twice(1, "7")}},
    {"the_first_fault_from_the_left", "3 3 19 27 33 50", {}, {Twice(1, "3")}},
    {"out_of_range_before_a_later_repeat", "50 3 3 27 33 41", {}, {Range(1, "50")}},
    {"five_numbers", "3 12 19 27 33", {}, {Count(1, 5)}},
    {"seven_numbers", "3 12 19 27 33 41 45", {}, {Count(1, 7)}},
    {"the_count_before_the_range", "3 12 19 27 33 41 50", {}, {Count(1, 7)}},
    {"one_number", "Syndicate 2", {}, {Count(1, 1)}},
    {"no_numbers", "Syndicate list", {}, {Count(1, 0)}},
    {"a_minus_is_a_separator", "-3 -12 -19 -27 -33 -41", {{1, kTicket}}, {}},
    {"a_decimal_point_is_a_separator", "3.5 12 19 27 33", {{1, {3, 5, 12, 19, 27, 33}}}, {}},
    {"good_lines_among_bad_ones",
     "3 12 19 27 33 41\n\n1 2 3 4 5\n# note\n1 2 3 4 5 50\n7 8 9 10 11 12\n1 1 2 3 4 5\n",
     {{1, kTicket}, {6, {7, 8, 9, 10, 11, 12}}},
     {Count(3, 5), Range(5, "50"), Twice(7, "1")}},
};
// clang-format on

class TicketText : public testing::TestWithParam<ParseCase> {};

TEST_P(TicketText, GivesTheTicketsAndTheRefusedLinesByLine)
{
    const ParseCase& c = GetParam();
    const TicketLines lines = ParseTicketLines(c.text);
    EXPECT_EQ(lines.tickets, c.tickets);
    EXPECT_EQ(lines.refused, c.refused);
    EXPECT_FALSE(lines.tooMany);
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketText, testing::ValuesIn(kParseCases), test::CaseName);

struct LimitCase {
    const char* name;
    std::size_t tickets;
    std::size_t refused;
    // Blank lines and notes between them, which do not count.
    bool withSkippedLines;
    bool tooMany;
};

// clang-format off
const LimitCase kLimitCases[] = {
    {"ten_thousand_tickets", 10'000, 0, false, false},
    {"ten_thousand_and_one_tickets", 10'001, 0, false, true},
    {"ten_thousand_with_notes_and_blanks_between", 10'000, 0, true, false},
    {"refused_lines_count_too", 9'999, 2, false, true},
    {"ten_thousand_good_and_refused", 9'999, 1, false, false},
};
// clang-format on

class TicketLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(TicketLimit, TakesAtMostTenThousandLinesToCheck)
{
    const LimitCase& c = GetParam();
    std::string text;
    for (std::size_t i = 0; i < c.tickets + c.refused; ++i) {
        if (c.withSkippedLines)
            text += "# week\n\n";
        text += i < c.tickets ? "1 2 3 4 5 6\r\n" : "1 2 3 4 5\r\n";
    }
    const TicketLines lines = ParseTicketLines(text);
    EXPECT_EQ(lines.tooMany, c.tooMany);
    if (c.tooMany) {
        EXPECT_TRUE(lines.tickets.empty());
        EXPECT_TRUE(lines.refused.empty());
        return;
    }
    ASSERT_EQ(lines.tickets.size(), c.tickets);
    EXPECT_EQ(lines.refused.size(), c.refused);
    const std::size_t step = c.withSkippedLines ? 3 : 1;
    EXPECT_EQ(lines.tickets.back().line, step * c.tickets);
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketLimit, testing::ValuesIn(kLimitCases), test::CaseName);

}  // namespace
}  // namespace lotto
