// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "PrintLayout.h"
#include "SetLine.h"
#include "SetsFileSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace lotto {
namespace {

// Printable areas in points: the paper less the 10 pt margins Qt gives by
// default, and two that cannot hold the rows on one page at the smallest size.
struct PageCase {
    const char* name;
    double width;
    double height;
    std::size_t pages;  // 0: the page cannot hold a single row
    bool twoColumnsOf50;
};

using test::PrintTo;

const PageCase kPages[] = {
    {"A4_portrait", 575, 822, 1, true},
    {"US_Letter_portrait", 592, 772, 1, true},
    {"A4_landscape_too_low_for_one_page", 822, 575, 2, false},
    {"A6_too_narrow_for_two_columns", 277.6, 399.5, 4, false},
    {"label_too_small_for_one_row", 100, 60, 0, false},
    {"narrow_tall_paper_on_one_page_in_two_columns", 400, 1200, 1, true},
    {"narrow_tall_paper_in_one_column", 250, 1400, 1, false},
};

// The order matters: the first line must be placed as the title and the later ones as notes below
// it.
const std::vector<std::string> kHeading = {"Lotto Ballix: 100 sets", "Printed today",
                                           "File: sets.txt"};

// Collects what the layout placed for one set. The pointers refer to elements of the fixture's
// printed texts, so that vector must not change once the rows are built.
struct Row {
    std::size_t page = 0;
    PrintBox box;  // all the row's texts together
    std::vector<const PlacedText*> texts;
};

// The comparisons are strict, so boxes that only touch do not overlap: one ending at 10 and one
// starting at 10 are apart.
bool Overlap(const PrintBox& a, const PrintBox& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Gives the smallest box around both, with any gap between them included: spans 0 to 10 and 20 to
// 25 become left 0, width 25.
PrintBox Union(const PrintBox& a, const PrintBox& b)
{
    const double left = std::min(a.left, b.left);
    const double top = std::min(a.top, b.top);
    const double right = std::max(a.left + a.width, b.left + b.width);
    const double bottom = std::max(a.top + a.height, b.top + b.height);
    return {left, top, right - left, bottom - top};
}

class SetsOnPage : public ::testing::TestWithParam<PageCase> {
protected:
    // Lays the sample out anew for each test and groups the texts by set. A fatal failure here
    // keeps the test body from running, so the bodies can use the row keys as indexes into the
    // sets.
    void SetUp() override
    {
        printed_ = LayOutSets(sets_, kHeading, GetParam().width, GetParam().height);
        for (const PlacedText& text : printed_.texts) {
            // Heading texts belong to no set; without this skip they would fail the range check
            // below.
            if (text.set == kNoSet)
                continue;
            ASSERT_LT(text.set, kSetCount);
            Row& row = rows_[text.set];
            // The first text's box is taken as it is, so that the row's initial box does not widen
            // the union.
            row.box = row.texts.empty() ? text.box : Union(row.box, text.box);
            row.page = text.page;
            row.texts.push_back(&text);
        }
    }

    const SetTable sets_ = testing::SampleSets();
    PrintedSets printed_;
    std::map<std::size_t, Row> rows_;
};

// A page too small for one row must yield no texts at all, not a heading alone. The other tests
// then loop over nothing and pass for that case.
TEST_P(SetsOnPage, TakesThePagesThePaperNeeds)
{
    EXPECT_EQ(printed_.pageCount, GetParam().pages);
    if (GetParam().pages == 0) {
        EXPECT_TRUE(printed_.texts.empty());
        return;
    }
    // The keys are already known to be below the set count, so an equal size means that no set is
    // missing.
    EXPECT_EQ(rows_.size(), kSetCount);
}

// Page indexes count from 0, hence the strict comparison with the page count. The width rule grows
// with the text: two digits at 9 pt need at least 0.7 x 9 x 2 = 12.6 pt.
TEST_P(SetsOnPage, KeepsEveryTextInsideThePrintableAreaAtNineOrMore)
{
    for (const PlacedText& text : printed_.texts) {
        SCOPED_TRACE(text.text);
        EXPECT_LT(text.page, printed_.pageCount);
        EXPECT_GE(text.points, kSmallestPrintPoints);
        EXPECT_GE(text.box.left, 0);
        EXPECT_GE(text.box.top, 0);
        EXPECT_LE(text.box.left + text.box.width, GetParam().width);
        EXPECT_LE(text.box.top + text.box.height, GetParam().height);
        // Room for the text at its size: the widest digits run to about 0.7 em.
        EXPECT_GE(text.box.width, 0.7 * text.points * static_cast<double>(text.text.size()));
        EXPECT_GE(text.box.height, text.points);
    }
}

// Starting b just after a compares each pair of rows once. Coordinates start afresh on each page,
// so only boxes on the same page are compared.
TEST_P(SetsOnPage, OverlapsNoOtherRowNorTheHeading)
{
    for (auto a = rows_.begin(); a != rows_.end(); ++a) {
        for (auto b = std::next(a); b != rows_.end(); ++b) {
            if (a->second.page == b->second.page) {
                EXPECT_FALSE(Overlap(a->second.box, b->second.box))
                    << "rows " << a->first + 1 << " and " << b->first + 1;
            }
        }
        for (const PlacedText& text : printed_.texts) {
            if (text.set == kNoSet && text.page == a->second.page) {
                EXPECT_FALSE(Overlap(a->second.box, text.box))
                    << "row " << a->first + 1 << " and \"" << text.text << "\"";
            }
        }
    }
}

TEST_P(SetsOnPage, HeadsEveryPageWithTheTitleAndNotes)
{
    for (std::size_t page = 0; page < printed_.pageCount; ++page) {
        std::vector<std::string> heading;
        // Below the lowest top allowed, 0, so the first heading line passes the comparison.
        double lastTop = -1;
        for (const PlacedText& text : printed_.texts) {
            if (text.set != kNoSet || text.page != page)
                continue;
            heading.push_back(text.text);
            // The text has already been added, so a size of 1 means this is the page's first
            // heading line.
            EXPECT_EQ(text.role, heading.size() == 1 ? PrintRole::Title : PrintRole::Note);
            EXPECT_GT(text.box.top, lastTop);
            lastTop = text.box.top;
        }
        EXPECT_EQ(heading, kHeading) << "page " << page + 1;
    }
}

// Left to right: the line number, the six numbers as the list shows them,
// the sixth as the bonus, then its mark.
TEST_P(SetsOnPage, NumbersEachRowAndMarksItsBonus)
{
    for (const auto& [index, row] : rows_) {
        SCOPED_TRACE("row " + std::to_string(index + 1));
        std::vector<const PlacedText*> texts = row.texts;
        // Sorts a copy by left edge, so the check does not depend on the order in which the layout
        // emitted the row's texts.
        std::sort(texts.begin(), texts.end(),
                  [](auto* a, auto* b) { return a->box.left < b->box.left; });
        // Eight texts: the line number, six numbers and the mark. The fixed indexes below rely on
        // this count.
        ASSERT_EQ(texts.size(), kNumbersPerSet + 2);
        EXPECT_EQ(texts[0]->role, PrintRole::LineNumber);
        EXPECT_EQ(texts[0]->text, std::to_string(index + 1));
        const std::string line = SetLine(sets_[index]);
        for (std::size_t p = 0; p < kNumbersPerSet; ++p) {
            const PlacedText& number = *texts[p + 1];
            // Each number takes two characters at the start of its column in the list line, so a
            // padded number must be printed with its padding.
            EXPECT_EQ(number.text, line.substr(p * kSetLineColumn, 2));
            EXPECT_EQ(number.role, p + 1 == kNumbersPerSet ? PrintRole::Bonus : PrintRole::Number);
        }
        EXPECT_EQ(texts.back()->role, PrintRole::BonusMark);
        EXPECT_EQ(texts.back()->text, "B");
        for (const PlacedText* text : texts)
            EXPECT_EQ(text->box.top, texts[0]->box.top);
    }
}

// Page by page, down each column, the columns left to right.
TEST_P(SetsOnPage, RunsTheRowsInListOrder)
{
    // Tuples compare page first, then left edge, then top. The foot of one column therefore comes
    // before the head of the next, but only if the rows of a column share exactly the same left
    // edge.
    auto place = [&](std::size_t index) {
        const Row& row = rows_.at(index);
        return std::make_tuple(row.page, row.box.left, row.box.top);
    };
    for (std::size_t index = 1; index < rows_.size(); ++index)
        EXPECT_LT(place(index - 1), place(index)) << "rows " << index << " and " << index + 1;
    if (!GetParam().twoColumnsOf50)
        return;
    // Rows 1 and 51 must stand side by side, and so on down to rows 50 and 100, with the left
    // column flush.
    for (std::size_t index = 0; index < 50; ++index) {
        EXPECT_EQ(rows_.at(index).box.top, rows_.at(index + 50).box.top);
        EXPECT_LT(rows_.at(index).box.left, rows_.at(index + 50).box.left);
        EXPECT_EQ(rows_.at(index).box.left, rows_.at(0).box.left);
    }
}

INSTANTIATE_TEST_SUITE_P(PrintLayout, SetsOnPage, ::testing::ValuesIn(kPages), test::CaseName);

// What is wrong with the layout for that paper, or the empty text: a text
// outside the printable area or below the smallest size, a row over another
// row or the heading, or a set missing from a layout that has pages.
std::string FaultOf(const PrintedSets& printed, double width, double height)
{
    std::map<std::size_t, Row> rows;
    for (const PlacedText& text : printed.texts) {
        const PrintBox& box = text.box;
        if (box.left < 0 || box.top < 0 || box.left + box.width > width ||
            box.top + box.height > height || text.points < kSmallestPrintPoints ||
            text.page >= printed.pageCount)
            return "\"" + text.text + "\" outside the printable area or too small";
        if (text.set == kNoSet)
            continue;
        Row& row = rows[text.set];
        row.box = row.texts.empty() ? box : Union(row.box, box);
        row.page = text.page;
        row.texts.push_back(&text);
    }
    if (printed.pageCount > 0 && rows.size() != kSetCount)
        return std::to_string(rows.size()) + " sets placed";
    for (auto a = rows.begin(); a != rows.end(); ++a) {
        for (auto b = std::next(a); b != rows.end(); ++b) {
            if (a->second.page == b->second.page && Overlap(a->second.box, b->second.box))
                return "rows " + std::to_string(a->first + 1) + " and " +
                       std::to_string(b->first + 1) + " overlap";
        }
        for (const PlacedText& text : printed.texts) {
            if (text.set == kNoSet && text.page == a->second.page &&
                Overlap(a->second.box, text.box))
                return "row " + std::to_string(a->first + 1) + " over the heading";
        }
    }
    return {};
}

// Every paper from a label to a poster, narrow and wide, low and tall, in
// steps that fall on every side of the sizes where the layout changes.
TEST(PrintLayoutSweep, KeepsEveryRowOnThePaperAndClearOfTheOthers)
{
    const SetTable sets = testing::SampleSets();
    int laidOut = 0;
    for (double width = 100; width <= 1300; width += 23) {
        for (double height = 60; height <= 1800; height += 29) {
            const PrintedSets printed = LayOutSets(sets, kHeading, width, height);
            laidOut += printed.pageCount > 0 ? 1 : 0;
            const std::string fault = FaultOf(printed, width, height);
            EXPECT_EQ(fault, "") << width << " x " << height << " pt";
            if (!fault.empty())
                return;
        }
    }
    // Most of the papers hold the rows.
    EXPECT_GT(laidOut, 2000);
}

}  // namespace
}  // namespace lotto
