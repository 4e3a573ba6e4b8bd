// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "SetLine.h"

#include <gtest/gtest.h>

namespace lotto {
namespace {

struct SetLineCase {
    const char* name;
    Set set;
    const char* line;
};

using test::PrintTo;

// clang-format off
const SetLineCase kCases[] = {
    {"leading_zero_below_ten", {7, 12, 23, 31, 40, 45},
     "07     12     23     31     40     45     "},
    {"draw_order_not_sorted", {45, 3, 17, 8, 30, 22},
     "45     03     17     08     30     22     "},
    {"ends_of_the_range", {1, 49, 9, 10, 2, 48},
     "01     49     09     10     02     48     "},
};
// clang-format on

class SetLineText : public testing::TestWithParam<SetLineCase> {};

TEST_P(SetLineText, IsTwoDigitsAndFiveSpacesPerNumber)
{
    const std::string line = SetLine(GetParam().set);
    EXPECT_EQ(line, GetParam().line);
    EXPECT_EQ(line.size(), kSetLineLength);
}

INSTANTIATE_TEST_SUITE_P(SetLine, SetLineText, testing::ValuesIn(kCases), test::CaseName);

}  // namespace
}  // namespace lotto
