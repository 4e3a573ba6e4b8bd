// SPDX-License-Identifier: MIT
#pragma once

#include "NamedCases.h"
#include "WinningBoxes.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace lotto::test {

// The user goes into `box`, replaces its text with `typed` and leaves it.
// A null `typed` leaves the box without touching its text.
struct Entry {
    std::size_t box;
    const char* typed;
};

inline constexpr const char* kUnchanged = nullptr;

// What the seven boxes hold after a run of entries. `locks` reads box 0 to 6,
// 'L' for a locked box and '.' for an open one.
struct EntryRuleCase {
    const char* name;
    std::vector<Entry> entries;
    WinningTexts texts;
    const char* locks;
};

using test::PrintTo;

inline std::string LockPattern(const auto& isLocked)
{
    std::string pattern;
    for (std::size_t k = 0; k < kWinningBoxCount; ++k)
        pattern += isLocked(k) ? 'L' : '.';
    return pattern;
}

// Box 0 to 5 filled with 1 to 6, each unlocking the next.
inline std::vector<Entry> FirstSix()
{
    return {{0, "1"}, {1, "2"}, {2, "3"}, {3, "4"}, {4, "5"}, {5, "6"}};
}

inline std::vector<Entry> Then(std::vector<Entry> entries, std::initializer_list<Entry> more)
{
    entries.insert(entries.end(), more);
    return entries;
}

inline const std::vector<EntryRuleCase>& EntryRuleCases()
{
    // clang-format off
    static const std::vector<EntryRuleCase> cases = {
        {"box0_49_unlocks_box1", {{0, "49"}}, {"49"}, "..LLLL."},
        {"box0_50_is_cleared_and_box1_stays_locked", {{0, "50"}}, {""}, ".LLLLL."},
        {"box0_99_is_cleared", {{0, "99"}}, {""}, ".LLLLL."},
        {"zero_is_accepted", {{0, "0"}}, {"0"}, "..LLLL."},
        {"double_zero_is_accepted", {{0, "00"}}, {"00"}, "..LLLL."},
        {"minus_five_is_accepted", {{0, "-5"}}, {"-5"}, "..LLLL."},
        {"point_five_is_accepted", {{0, ".5"}}, {".5"}, "..LLLL."},
        {"five_point_is_accepted", {{0, "5."}}, {"5."}, "..LLLL."},
        {"space_before_digit_is_accepted", {{0, " 7"}}, {" 7"}, "..LLLL."},
        {"space_after_digit_is_accepted", {{0, "7 "}}, {"7 "}, "..LLLL."},
        {"empty_text_unlocks_nothing", {{0, ""}}, {""}, ".LLLLL."},
        {"spaces_are_cleared", {{0, "  "}}, {""}, ".LLLLL."},
        {"letters_are_cleared", {{0, "ab"}}, {""}, ".LLLLL."},
        {"digit_and_letter_is_cleared", {{0, "4a"}}, {""}, ".LLLLL."},
        {"locked_box_takes_nothing_and_changes_nothing", {{2, "5"}}, {""}, ".LLLLL."},
        {"box1_50_keeps_box2_locked", {{0, "1"}, {1, "50"}}, {"1", ""}, "..LLLL."},
        {"rejected_entry_keeps_the_earlier_unlock", {{0, "12"}, {0, "ab"}}, {""}, "..LLLL."},
        {"repeat_of_box0_is_cleared_and_box2_unlocked_all_the_same",
         {{0, "7"}, {1, "7"}}, {"7", ""}, "...LLL."},
        {"leading_zero_is_no_repeat", {{0, "07"}, {1, "7"}}, {"07", "7"}, "...LLL."},
        {"leading_space_is_no_repeat", {{0, "7"}, {1, " 7"}}, {"7", " 7"}, "...LLL."},
        {"box1_repeating_a_later_box_is_cleared",
         Then(FirstSix(), {{1, "6"}}), {"1", "", "3", "4", "5", "6"}, "......."},
        {"box0_is_never_compared",
         {{0, "3"}, {1, "7"}, {0, "7"}}, {"7", "7"}, "...LLL."},
        {"leaving_an_unchanged_box_again_clears_a_new_repeat",
         {{0, "3"}, {1, "7"}, {0, "7"}, {1, kUnchanged}}, {"7", ""}, "...LLL."},
        {"bonus_repeating_box3_is_cleared",
         {{0, "1"}, {1, "2"}, {2, "3"}, {3, "7"}, {6, "7"}}, {"1", "2", "3", "7"}, ".....L."},
        {"bonus_repeating_box0_is_cleared", {{0, "7"}, {6, "7"}}, {"7"}, "..LLLL."},
        {"box3_repeating_the_bonus_stays",
         {{6, "7"}, {0, "1"}, {1, "2"}, {2, "3"}, {3, "7"}},
         {"1", "2", "3", "7", "", "", "7"}, ".....L."},
        {"bonus_alone_unlocks_nothing", {{6, "9"}}, {"", "", "", "", "", "", "9"}, ".LLLLL."},
        {"all_seven_filled", Then(FirstSix(), {{6, "7"}}),
         {"1", "2", "3", "4", "5", "6", "7"}, "......."},
    };
    // clang-format on
    return cases;
}

}  // namespace lotto::test
