// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"
#include "PrizeTiers.h"
#include "TicketLines.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace lotto {

// What one ticket holds of a draw.
struct TicketRow {
    std::size_t line = 0;
    Set numbers{};
    // For each of the numbers, whether it is one of the six drawn.
    std::array<bool, kNumbersPerSet> drawn{};
    bool bonus = false;
    // The place in TiersOf(game) of the tier the ticket reaches.
    std::optional<std::size_t> tier;
    bool operator==(const TicketRow&) const = default;
};

// One row per ticket (each number from 1 to 49), in the order given, with
// the tiers of `game`.
std::vector<TicketRow> CheckTickets(std::span<const Ticket> tickets, const DrawnNumbers& draw,
                                    Game game);

// How many of the rows reach a tier.
std::size_t WinningRows(std::span<const TicketRow> rows);

}  // namespace lotto
