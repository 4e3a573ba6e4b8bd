// SPDX-License-Identifier: MIT
#include "PrintLayout.h"

#include "SetLine.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace lotto {
namespace {

// Widths in ems, as wide as the widest digits of the common sans-serif faces
// in bold (Verdana's), so an estimate never falls short of the printed text.
constexpr double kDigitEms = 0.72;
constexpr double kLineNumberEms = 3 * kDigitEms;
constexpr double kNumberEms = 2 * kDigitEms;
constexpr double kAfterLineNumberEms = 0.8;
constexpr double kBetweenNumbersEms = 0.7;
constexpr double kBeforeMarkEms = 0.15;
constexpr double kMarkEms = 0.8;
constexpr double kColumnEms = kLineNumberEms + kAfterLineNumberEms + kNumbersPerSet * kNumberEms +
                              (kNumbersPerSet - 1) * kBetweenNumbersEms + kBeforeMarkEms + kMarkEms;
constexpr double kBetweenColumnsEms = 2.0;

// Heights as multiples of the font size: a row's text, and the distance from
// one row to the next.
constexpr double kTextHeight = 1.2;
constexpr double kRowPitch = 1.35;

constexpr double kTitlePoints = 16.0;
constexpr double kNotePoints = 10.0;
constexpr double kHeadingLineHeight = 1.3;
constexpr double kAfterHeading = 8.0;
// Larger rows would only leave the page's foot emptier.
constexpr double kLargestRowPoints = 14.0;
constexpr std::size_t kColumnsPerPage = 2;

struct Grid {
    double points = 0;
    std::size_t columns = 0;
    std::size_t rowsPerColumn = 0;
};

double HeadingHeight(const std::vector<std::string>& heading)
{
    if (heading.empty())
        return 0;
    return kTitlePoints * kHeadingLineHeight +
           static_cast<double>(heading.size() - 1) * kNotePoints * kHeadingLineHeight +
           kAfterHeading;
}

double WidthOfColumns(std::size_t columns, double points)
{
    return (static_cast<double>(columns) * kColumnEms +
            static_cast<double>(columns - 1) * kBetweenColumnsEms) *
           points;
}

// Two columns of 50 on one page when that allows the smallest size or more;
// otherwise the smallest size, with as many rows and columns as a page holds.
Grid ChooseGrid(double width, double rowsHeight)
{
    const std::size_t rowsOnOnePage = (kSetCount + kColumnsPerPage - 1) / kColumnsPerPage;
    const double fromHeight = rowsHeight / (static_cast<double>(rowsOnOnePage) * kRowPitch);
    const double fromWidth = width / WidthOfColumns(kColumnsPerPage, 1.0);
    const double onePage = std::min({kLargestRowPoints, fromHeight, fromWidth});
    if (onePage >= kSmallestPrintPoints)
        return {onePage, kColumnsPerPage, rowsOnOnePage};

    Grid grid{kSmallestPrintPoints, 0, 0};
    for (std::size_t columns = kColumnsPerPage; columns >= 1 && grid.columns == 0; --columns) {
        if (WidthOfColumns(columns, kSmallestPrintPoints) <= width)
            grid.columns = columns;
    }
    // Whole rows only: the last one must end inside the page, not merely start there.
    const double rowRoom = rowsHeight - (kTextHeight - kRowPitch) * kSmallestPrintPoints;
    if (rowRoom > 0)
        grid.rowsPerColumn =
            static_cast<std::size_t>(std::floor(rowRoom / (kRowPitch * kSmallestPrintPoints)));
    return grid;
}

void PlaceHeading(const std::vector<std::string>& heading, double width, std::size_t page,
                  std::vector<PlacedText>& texts)
{
    double top = 0;
    for (std::size_t i = 0; i < heading.size(); ++i) {
        const PrintRole role = i == 0 ? PrintRole::Title : PrintRole::Note;
        const double points = i == 0 ? kTitlePoints : kNotePoints;
        const double height = points * kHeadingLineHeight;
        texts.push_back({heading[i], role, points, page, kNoSet, {0, top, width, height}});
        top += height;
    }
}

void PlaceRow(const Set& set, std::size_t index, double left, double top, double points,
              std::size_t page, std::vector<PlacedText>& texts)
{
    const double height = kTextHeight * points;
    auto place = [&](std::string text, PrintRole role, double ems) {
        texts.push_back(
            {std::move(text), role, points, page, index, {left, top, ems * points, height}});
        left += ems * points;
    };
    place(std::to_string(index + 1), PrintRole::LineNumber, kLineNumberEms);
    left += kAfterLineNumberEms * points;
    // The numbers exactly as the list line shows them.
    const std::string line = SetLine(set);
    for (std::size_t p = 0; p < kNumbersPerSet; ++p) {
        const bool bonus = p + 1 == kNumbersPerSet;
        place(line.substr(p * kSetLineColumn, 2), bonus ? PrintRole::Bonus : PrintRole::Number,
              kNumberEms);
        left += (bonus ? kBeforeMarkEms : kBetweenNumbersEms) * points;
    }
    // The mark's word is the printout's to choose.
    place({}, PrintRole::BonusMark, kMarkEms);
}

}  // namespace

PrintedSets LayOutSets(const SetTable& sets, const std::vector<std::string>& heading, double width,
                       double height)
{
    const double headingHeight = HeadingHeight(heading);
    const Grid grid = ChooseGrid(width, height - headingHeight);
    const std::size_t perPage = grid.columns * grid.rowsPerColumn;
    if (perPage == 0)
        return {};

    PrintedSets printed;
    printed.pageCount = (kSetCount + perPage - 1) / perPage;
    const double columnWidth = WidthOfColumns(1, grid.points);
    const double share = width / static_cast<double>(grid.columns);
    for (std::size_t page = 0; page < printed.pageCount; ++page)
        PlaceHeading(heading, width, page, printed.texts);
    for (std::size_t index = 0; index < kSetCount; ++index) {
        const std::size_t page = index / perPage;
        const std::size_t column = index % perPage / grid.rowsPerColumn;
        const std::size_t row = index % grid.rowsPerColumn;
        // Each column centred in its share of the width.
        const double left = static_cast<double>(column) * share + (share - columnWidth) / 2;
        const double top = headingHeight + static_cast<double>(row) * kRowPitch * grid.points;
        PlaceRow(sets[index], index, left, top, grid.points, page, printed.texts);
    }
    return printed;
}

}  // namespace lotto
