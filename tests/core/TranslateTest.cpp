// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "Translate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lotto {
namespace {

struct FilledCase {
    const char* name;
    const char* text;
    std::vector<std::string> values;
    const char* expected;
};

using test::PrintTo;

// clang-format off
const FilledCase kFilled[] = {
    {"in_order", "%1 sets from 1 to %2", {"100", "49"}, "100 sets from 1 to 49"},
    {"moved_by_a_translation", "de 1 à %2, %1 combinaisons", {"100", "49"}, "de 1 à 49, 100 combinaisons"},
    {"twice", "%1 and %1", {"x"}, "x and x"},
    {"value_holding_a_marker", "option '%1' needs %2", {"--%2", "a value"}, "option '--%2' needs a value"},
    {"marker_without_a_value", "%1 of %3", {"one"}, "one of %3"},
    {"percent_at_the_end", "100%", {"x"}, "100%"},
    {"percent_before_a_letter", "%n and %a", {"x"}, "%n and %a"},
    {"multibyte_text", "«\u00a0%1\u00a0»", {"é"}, "«\u00a0é\u00a0»"},
};
// clang-format on

class FilledText : public testing::TestWithParam<FilledCase> {};

TEST_P(FilledText, PutsEachValueInItsMarkersPlace)
{
    const FilledCase& c = GetParam();
    std::string values[3];
    for (std::size_t i = 0; i < c.values.size(); ++i)
        values[i] = c.values[i];
    const std::string filled =
        c.values.size() == 1 ? Filled(c.text, {values[0]}) : Filled(c.text, {values[0], values[1]});
    EXPECT_EQ(filled, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Translate, FilledText, testing::ValuesIn(kFilled), test::CaseName);

TEST(Translate, WithoutAFunctionGivesTheEnglishWithItsCount)
{
    const Translate english;
    EXPECT_EQ(english("Context", "it holds %n sets, not %1", nullptr, 1),
              "it holds 1 sets, not %1");
    EXPECT_EQ(english("Context", "%n of %n", nullptr, 12), "12 of 12");
    EXPECT_EQ(english("Context", "no count %n"), "no count %n");
}

TEST(Translate, HandsTheContextTextAndCountToItsFunction)
{
    const Translate translate(
        [](const char* context, const char* text, const char* comment, int n) {
            return std::string(context) + "|" + text + "|" + (comment ? comment : "-") + "|" +
                   std::to_string(n);
        });
    EXPECT_EQ(translate("CommandLine", "Options:"), "CommandLine|Options:|-|-1");
    EXPECT_EQ(translate("CommandLine", ", ", "between entries", 3),
              "CommandLine|, |between entries|3");
}

}  // namespace
}  // namespace lotto
