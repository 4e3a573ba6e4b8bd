// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"
#include "WinningBoxes.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace lotto {

// What a set wins against a real draw, as lotteries of six from 49 with a
// bonus ball pay: by the six drawn numbers the set holds, the bonus counting
// only beside five or two of them. Listed from the highest prize down.
enum class PrizeTier { Six, FiveAndBonus, Five, Four, Three, TwoAndBonus, Two };

inline constexpr std::size_t kPrizeTierCount = 7;
inline constexpr std::array<PrizeTier, kPrizeTierCount> kPrizeTiers{
    PrizeTier::Six,   PrizeTier::FiveAndBonus, PrizeTier::Five, PrizeTier::Four,
    PrizeTier::Three, PrizeTier::TwoAndBonus,  PrizeTier::Two};

struct Draw {
    // In the order of the boxes they were typed into.
    std::array<Number, kNumbersPerSet> numbers{};
    Number bonus = 0;
};

// The draw the winning boxes hold: six different numbers from 1 to 49 in
// boxes 0 to 5 and a bonus from 1 to 49 in box 6 that is none of them, each
// text read as the search reads it (so 7, 07 and "7." are all 7). Nothing
// when the texts make no such draw.
std::optional<Draw> ReadDraw(const WinningTexts& texts);

// The tier a set of six different numbers reaches; nothing below two of the
// six drawn numbers.
std::optional<PrizeTier> TierOf(const Set& set, const Draw& draw);

struct PrizeRanking {
    // For each tier, by its place in kPrizeTiers, the indices of the sets
    // that reach it, ascending.
    std::array<std::vector<std::size_t>, kPrizeTierCount> sets;

    const std::vector<std::size_t>& In(PrizeTier tier) const
    {
        return sets[static_cast<std::size_t>(tier)];
    }
    // How many sets reach any tier.
    std::size_t Winning() const;
};

PrizeRanking RankSets(const SetTable& sets, const Draw& draw);

}  // namespace lotto
