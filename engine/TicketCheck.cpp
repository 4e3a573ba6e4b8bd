// SPDX-License-Identifier: MIT
#include "TicketCheck.h"

#include <algorithm>

namespace lotto {

std::vector<TicketRow> CheckTickets(std::span<const Ticket> tickets, const DrawnNumbers& draw,
                                    Game game)
{
    std::vector<TicketRow> rows;
    rows.reserve(tickets.size());
    for (const Ticket& ticket : tickets) {
        TicketRow row{ticket.line, ticket.numbers, {}, false, TierOf(ticket.numbers, draw, game)};
        for (std::size_t k = 0; k < kNumbersPerSet; ++k) {
            const Number number = ticket.numbers[k];
            row.drawn[k] =
                std::find(draw.numbers.begin(), draw.numbers.end(), number) != draw.numbers.end();
            row.bonus = row.bonus || number == draw.bonus;
        }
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
