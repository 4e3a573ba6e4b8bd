// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "TicketCheck.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace lotto {
namespace {

// Not in ascending order, as a draw is typed in the order the balls fell.
constexpr DrawnNumbers kDraw{{23, 7, 45, 12, 40, 31}, 3};

struct CheckCase {
    const char* name;
    Set numbers;
    Game game;
    std::array<bool, kNumbersPerSet> drawn;
    bool bonus;
    // The tier by its numbers and bonus, as the game lists it.
    std::optional<PrizeTier> tier;
};

using test::PrintTo;

constexpr bool o = false;
constexpr bool X = true;

// clang-format off
const CheckCase kCheckCases[] = {
    {"all_six_in_another_order", {7, 12, 23, 31, 40, 45}, Game::Canada, {X, X, X, X, X, X}, false, PrizeTier{6, false}},
    {"five_and_the_bonus_first", {3, 7, 12, 23, 31, 40}, Game::Canada, {o, X, X, X, X, X}, true, PrizeTier{5, true}},
    {"four_and_the_bonus_in_canada", {7, 1, 12, 3, 23, 31}, Game::Canada, {X, o, X, o, X, X}, true, PrizeTier{4, false}},
    {"four_and_the_bonus_in_hong_kong", {7, 1, 12, 3, 23, 31}, Game::HongKong, {X, o, X, o, X, X}, true, PrizeTier{4, true}},
    {"two_and_the_bonus_in_canada", {1, 2, 4, 3, 45, 40}, Game::Canada, {o, o, o, o, X, X}, true, PrizeTier{2, true}},
    {"two_and_the_bonus_in_spain", {1, 2, 4, 3, 45, 40}, Game::Spain, {o, o, o, o, X, X}, true, std::nullopt},
    {"the_bonus_alone", {1, 2, 4, 5, 6, 3}, Game::Canada, {o, o, o, o, o, o}, true, std::nullopt},
    {"nothing_drawn", {1, 2, 4, 5, 6, 8}, Game::Canada, {o, o, o, o, o, o}, false, std::nullopt},
};
// clang-format on

std::optional<std::size_t> PlaceOf(Game game, const std::optional<PrizeTier>& tier)
{
    if (!tier)
        return std::nullopt;
    const auto tiers = TiersOf(game);
    for (std::size_t t = 0; t < tiers.size(); ++t) {
        if (tiers[t] == *tier)
            return t;
    }
    ADD_FAILURE() << "the game pays no such tier";
    return std::nullopt;
}

class TicketCheck : public testing::TestWithParam<CheckCase> {};

TEST_P(TicketCheck, MarksTheDrawnNumbersAndTheBonusAndFindsTheTier)
{
    const CheckCase& c = GetParam();
    const std::vector<Ticket> tickets{{7, c.numbers}};
    const std::vector<TicketRow> rows = CheckTickets(tickets, kDraw, c.game);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].line, 7u);
    EXPECT_EQ(rows[0].numbers, c.numbers);
    EXPECT_EQ(rows[0].drawn, c.drawn);
    EXPECT_EQ(rows[0].bonus, c.bonus);
    EXPECT_EQ(rows[0].tier, PlaceOf(c.game, c.tier));
    EXPECT_EQ(WinningRows(rows), c.tier ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Tickets, TicketCheck, testing::ValuesIn(kCheckCases), test::CaseName);

TEST(TicketCheckRows, KeepTheTicketsOrderAndLinesAndCountTheWinners)
{
    std::vector<Ticket> tickets;
    for (const CheckCase& c : kCheckCases)
        tickets.push_back({tickets.size() * 3 + 2, c.numbers});
    const std::vector<TicketRow> rows = CheckTickets(tickets, kDraw, Game::Canada);
    ASSERT_EQ(rows.size(), tickets.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].line, tickets[r].line);
        EXPECT_EQ(rows[r].numbers, tickets[r].numbers);
    }
    // Six of the eight win in Canada.
    EXPECT_EQ(WinningRows(rows), 6u);
    EXPECT_TRUE(CheckTickets({}, kDraw, Game::Canada).empty());
}

}  // namespace
}  // namespace lotto
