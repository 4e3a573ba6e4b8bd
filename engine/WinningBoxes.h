// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"

#include <array>
#include <cstddef>
#include <string>

namespace lotto {

// Boxes 0 to kLastDrawBox take the six numbers of the draw, the box after
// them the bonus.
inline constexpr std::size_t kLastDrawBox = kNumbersPerSet - 1;
inline constexpr std::size_t kBonusBox = kNumbersPerSet;
inline constexpr std::size_t kWinningBoxCount = kBonusBox + 1;
// The entry rules keep a number below this one.
inline constexpr Number kFirstRejected = kHighestNumber + 1;
// What a box takes from typing or paste; the box itself enforces it.
inline constexpr int kWinningBoxMaxLength = 2;

using WinningTexts = std::array<std::string, kWinningBoxCount>;

// The seven winning-number boxes: the six numbers of a draw and the bonus,
// each a text and a lock. Texts stay texts: 5 and 05 are different entries.
// Only the user's typing and the rules below ever write them, and a lock,
// once cleared, is never set again.
class WinningBoxes {
public:
    // Every text empty; boxes 1 to 5 locked, the first and the bonus open.
    WinningBoxes();

    const std::string& Text(std::size_t k) const { return slots_.at(k).Text; }
    bool Locked(std::size_t k) const { return slots_.at(k).Locked; }
    WinningTexts Texts() const;

    // The user's typing in box k. A locked box takes none and keeps its
    // empty text; returns whether the text was taken.
    bool Type(std::size_t k, std::string text);

    // Runs when box k is left: an entry that is not a number below 50 is
    // cleared; an accepted one unlocks the next box, and is then cleared if it
    // repeats the text of another of boxes 0 to 5. Box 0 is never compared.
    // Changes at most the text of box k and the lock of box k+1.
    void EntryRules(std::size_t k);

private:
    struct Slot {
        std::string Text;
        bool Locked = false;
    };

    void ClearText(std::size_t k) { slots_.at(k).Text.clear(); }
    void Unlock(std::size_t k) { slots_.at(k).Locked = false; }

    std::array<Slot, kWinningBoxCount> slots_;
};

}  // namespace lotto
