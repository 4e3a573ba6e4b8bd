// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"
#include "WinningBoxes.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace lotto {

// The lotteries that draw six numbers from 1 to 49 and a bonus from the same
// balls, each paying its own tiers. Only the prize check tells them apart:
// every one of them is played with the same sets.
enum class Game {
    Canada,
    CzechRepublic,
    GermanyUntil2013,
    HongKong,
    Singapore,
    Spain,
    UnitedKingdomUntil2015,
};

// In the order a list offers them; the first is the one to use when no
// other was chosen.
inline constexpr std::array<Game, 7> kGames{
    Game::Canada,    Game::CzechRepublic, Game::GermanyUntil2013,       Game::HongKong,
    Game::Singapore, Game::Spain,         Game::UnitedKingdomUntil2015,
};
inline constexpr Game kDefaultGame = kGames.front();

// A prize tier: a set that holds `numbers` of the six drawn numbers, and the
// bonus too when `bonus` is set.
struct PrizeTier {
    int numbers = 0;
    bool bonus = false;

    friend bool operator==(const PrizeTier&, const PrizeTier&) = default;
};

// What stays the same for a game across versions of the program, for keeping
// a choice: plain ASCII, never shown.
std::string_view GameKey(Game game);
// The game whose key this is; nothing for a key no game has.
std::optional<Game> GameOfKey(std::string_view key);

// The tiers a game pays, from the highest down. Where a game pays "k and the
// bonus", that tier comes before "k".
std::span<const PrizeTier> TiersOf(Game game);

// The place in TiersOf(game) of the tier a set reaches that holds `numbers`
// of the six drawn numbers and, when `bonus`, the bonus: the first tier of
// that count whose bonus the set meets. Nothing when the game pays none.
std::optional<std::size_t> TierFor(Game game, int numbers, bool bonus);

struct DrawnNumbers {
    // In the order of the boxes they were typed into.
    std::array<Number, kNumbersPerSet> numbers{};
    Number bonus = 0;
};

// The draw the winning boxes hold: six different numbers from 1 to 49 in
// boxes 0 to 5 and a bonus from 1 to 49 in box 6 that is none of them, each
// text read as the search reads it (so 7, 07 and "7." are all 7). Nothing
// when the texts make no such draw.
std::optional<DrawnNumbers> ReadDraw(const WinningTexts& texts);

// The place in TiersOf(game) of the tier a set of six different numbers
// reaches against a draw; nothing when it wins nothing in that game.
std::optional<std::size_t> TierOf(const Set& set, const DrawnNumbers& draw, Game game);

struct PrizeRanking {
    // No set in any of the game's tiers.
    explicit PrizeRanking(Game game);

    Game game;
    // For each tier, by its place in TiersOf(game), the indices of the sets
    // that reach it, ascending.
    std::vector<std::vector<std::size_t>> sets;

    // How many sets reach any tier.
    std::size_t Winning() const;
};

PrizeRanking RankSets(const SetTable& sets, const DrawnNumbers& draw, Game game);

}  // namespace lotto
