// SPDX-License-Identifier: MIT
#include "TicketCheck.h"

#include <algorithm>
#include <cstdint>

namespace lotto {

std::vector<TicketRow> CheckTickets(std::span<const Ticket> tickets, const DrawnNumbers& draw,
                                    Game game)
{
    // One bit for each drawn number, so each ticket number is one look.
    std::uint64_t drawnBits = 0;
    for (Number number : draw.numbers)
        drawnBits |= std::uint64_t{1} << number;
    std::vector<TicketRow> rows;
    rows.reserve(tickets.size());
    for (const Ticket& ticket : tickets) {
        TicketRow row{ticket.line, ticket.numbers, {}, false, {}};
        int drawn = 0;
        for (std::size_t k = 0; k < kNumbersPerSet; ++k) {
            const Number number = ticket.numbers[k];
            row.drawn[k] = (drawnBits >> number) & 1;
            drawn += row.drawn[k];
            row.bonus = row.bonus || number == draw.bonus;
        }
        row.tier = TierFor(game, drawn, row.bonus);
        rows.push_back(row);
    }
    return rows;
}

std::size_t WinningRows(std::span<const TicketRow> rows)
{
    return static_cast<std::size_t>(
        std::count_if(rows.begin(), rows.end(), [](const TicketRow& row) { return row.tier; }));
}

}  // namespace lotto
