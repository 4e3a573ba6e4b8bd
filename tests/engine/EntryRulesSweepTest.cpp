// SPDX-License-Identifier: MIT
// Every text of up to two characters, from a set of ASCII and look-alike
// characters, typed into every winning box in several states of the others.
#include "Conversions.h"
#include "EntryRuleCases.h"
#include "MatchSearch.h"
#include "NamedCases.h"
#include "RandomScript.h"
#include "SetGenerator.h"
#include "SweepTexts.h"
#include "WinningBoxes.h"

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <sstream>

namespace lotto {
namespace {

using test::Entry;

WinningBoxes Entered(const std::vector<Entry>& entries)
{
    WinningBoxes boxes;
    for (const Entry& entry : entries) {
        boxes.Type(entry.box, entry.typed);
        boxes.EntryRules(entry.box);
    }
    return boxes;
}

// All seven boxes filled in order, then box k emptied again, so every lock is
// open and box k is the only empty one.
WinningBoxes AllButOne(std::size_t k, const WinningTexts& texts)
{
    std::vector<Entry> entries;
    for (std::size_t box = 0; box < kWinningBoxCount; ++box)
        entries.push_back({box, texts[box].c_str()});
    entries.push_back({k, ""});
    return Entered(entries);
}

const WinningTexts kPlainTexts{"1", "2", "3", "4", "5", "6", "7"};
const WinningTexts kOddTexts{"07", " 8", "9.", "-1", ".5", "49", "0"};

// The boxes before box k is typed into.
struct SweepState {
    const char* name;
    std::function<WinningBoxes(std::size_t k)> make;
};

using test::PrintTo;

const SweepState kStates[] = {
    // Boxes 1 to 5 are locked here: typing into them must change nothing.
    {"just_opened", [](std::size_t) { return WinningBoxes(); }},
    // Boxes before k hold 1, 2, ...; k is open and the boxes after it locked.
    {"entered_up_to_the_box",
     [](std::size_t k) {
         std::vector<Entry> entries = test::FirstSix();
         entries.resize(std::min<std::size_t>(k, entries.size()));
         return Entered(entries);
     }},
    {"others_hold_plain_numbers", [](std::size_t k) { return AllButOne(k, kPlainTexts); }},
    {"others_hold_odd_forms", [](std::size_t k) { return AllButOne(k, kOddTexts); }},
};

const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts = test::SweepTexts();
    return texts;
}

// A generated table for the search to run on.
const SetTable& Table()
{
    static const SetTable table = [] {
        test::RandomScript counting;
        SetGenerator generator(counting);
        generator.GenerateSets();
        return generator.Sets();
    }();
    return table;
}

std::string Locks(const WinningBoxes& boxes)
{
    return test::LockPattern([&](std::size_t k) { return boxes.Locked(k); });
}

class EntryRulesSweep : public testing::TestWithParam<SweepState> {
protected:
    // Notes a broken rule; only the first few are kept, with what led to them.
    void Broken(std::size_t k, const std::string& text, const char* what)
    {
        ++brokenCount_;
        if (brokenCount_ <= 20)
            broken_ << "box " << k << ", text " << test::Escaped(text) << ": " << what << "\n";
    }

    void Sweep(std::size_t k, const WinningBoxes& start, const std::string& text);

    std::size_t runs_ = 0;
    std::size_t kept_ = 0;
    std::size_t brokenCount_ = 0;
    std::ostringstream broken_;
};

void EntryRulesSweep::Sweep(std::size_t k, const WinningBoxes& start, const std::string& text)
{
    ++runs_;
    WinningBoxes boxes = start;
    const bool taken = boxes.Type(k, text);
    if (taken == start.Locked(k))
        Broken(k, text, "a locked box took typing, or an open one refused it");
    const WinningBoxes typed = boxes;
    boxes.EntryRules(k);

    for (std::size_t other = 0; other < kWinningBoxCount; ++other) {
        if (other != k && boxes.Text(other) != start.Text(other))
            Broken(k, text, "the text of another box changed");
        if (boxes.Locked(other) && !typed.Locked(other))
            Broken(k, text, "a lock was set");
        if (boxes.Locked(other) != typed.Locked(other) && other != k + 1)
            Broken(k, text, "a lock other than the next box's changed");
        if (boxes.Locked(other) != typed.Locked(other) && !TextToReal(typed.Text(k)))
            Broken(k, text, "a text with no number opened the next box");
        if (boxes.Locked(other) && !boxes.Text(other).empty())
            Broken(k, text, "a locked box holds a text");
    }
    const std::string& left = boxes.Text(k);
    if (!left.empty() && left != typed.Text(k))
        Broken(k, text, "the box's text became something other than empty");

    WinningBoxes again = boxes;
    again.EntryRules(k);
    if (again.Texts() != boxes.Texts() || Locks(again) != Locks(boxes))
        Broken(k, text, "leaving the box a second time changed it again");

    if (left.empty())
        return;
    ++kept_;
    if (k < kBonusBox && boxes.Locked(k + 1))
        Broken(k, text, "a kept entry left the next box locked");
    if (!TextToInt16(left))
        Broken(k, text, "a kept entry has no whole number");
    WinningTexts search = kPlainTexts;
    search[k] = left;
    if (!SearchSets(search, Table()))
        Broken(k, text, "the search refused a kept entry");
}

TEST_P(EntryRulesSweep, KeepOnlyWholeNumbersBelowFiftyAndTouchNothingElse)
{
    const SweepState& state = GetParam();
    for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
        const WinningBoxes start = state.make(k);
        for (const std::string& text : Texts())
            Sweep(k, start, text);
    }
    std::cout << "[ sweep    ] " << state.name << ": " << Texts().size() << " texts x "
              << kWinningBoxCount << " boxes = " << runs_ << " entries, " << kept_ << " kept\n";
    EXPECT_EQ(brokenCount_, 0u) << broken_.str();
}

INSTANTIATE_TEST_SUITE_P(WinningBoxes, EntryRulesSweep, testing::ValuesIn(kStates), test::CaseName);

// The search takes a box's text exactly when the conversion gives it a whole
// number; no text breaks it.
TEST(SearchConversionSweep, TakesATextExactlyWhenItHasAWholeNumber)
{
    std::size_t tried = 0;
    std::size_t taken = 0;
    for (std::size_t k = 0; k < kWinningBoxCount; ++k) {
        for (const std::string& text : Texts()) {
            WinningTexts search = kPlainTexts;
            search[k] = text;
            const bool searched = SearchSets(search, Table()).has_value();
            ++tried;
            taken += searched ? 1 : 0;
            ASSERT_EQ(searched, TextToInt16(text).has_value())
                << "box " << k << ", text " << test::Escaped(text);
        }
    }
    std::cout << "[ sweep    ] search: " << Texts().size() << " texts x " << kWinningBoxCount
              << " boxes = " << tried << " searches, " << taken << " taken\n";
}

}  // namespace
}  // namespace lotto
