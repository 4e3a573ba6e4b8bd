// SPDX-License-Identifier: MIT
#pragma once

#include "Number.h"

#include <cstddef>
#include <string>
#include <vector>

namespace lotto {

// Nothing on the printed page is smaller than this, in points.
inline constexpr double kSmallestPrintPoints = 9.0;

// A rectangle on the page in points, measured from the top-left corner of
// the printable area.
struct PrintBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// What a text on the page is; the printer decides how each kind looks.
enum class PrintRole {
    Title,
    Note,
    LineNumber,
    Number,
    Bonus,
    // Beside the bonus, so a black-and-white print still tells it apart;
    // its text is left empty for the printer to write.
    BonusMark,
};

struct PlacedText {
    std::string text;  // UTF-8; empty for a bonus mark
    PrintRole role = PrintRole::Note;
    double points = 0;
    std::size_t page = 0;
    // The set index the text belongs to, or kNoSet for the heading.
    std::size_t set = 0;
    PrintBox box;
};

inline constexpr std::size_t kNoSet = static_cast<std::size_t>(-1);

struct PrintedSets {
    // 0 when the page cannot hold even one row at the smallest size.
    std::size_t pageCount = 0;
    std::vector<PlacedText> texts;
};

// Lays the sets out for paper whose printable area is `width` by `height`
// points: the heading (its first line the title, the others notes) on top,
// then one row per set, its line number and its six numbers in list order,
// the sixth marked as the bonus. Where the rows fit on one page at the
// smallest size or larger, they stand in two columns of 50 (1 to 50 left);
// otherwise they run at the smallest size over as many pages as they need,
// each with the heading again. Text widths are estimated from the font size,
// generously enough for a proportional sans-serif face.
PrintedSets LayOutSets(const SetTable& sets, const std::vector<std::string>& heading, double width,
                       double height);

}  // namespace lotto
