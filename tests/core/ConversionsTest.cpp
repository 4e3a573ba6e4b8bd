// SPDX-License-Identifier: MIT
#include "Conversions.h"
#include "NamedCases.h"

#include <gtest/gtest.h>

#include <optional>

namespace lotto {
namespace {

// One row per text: is it numeric, and what the rounded 16-bit value is.
struct NumericCase {
    const char* name;
    const char* text;
    bool numeric;
    std::optional<std::int16_t> rounded;
};

using test::PrintTo;

// Past the largest double, and below the smallest one.
const std::string kBeyondDouble(309, '9');
const std::string kBeyondDoubleWithFraction = "2" + std::string(308, '0') + ".5";
const std::string kBelowDouble = "." + std::string(400, '0') + "1";
const std::string kNegativeBelowDouble = " -0" + kBelowDouble + " ";
const std::string kLongestDouble = std::string(308, '9');

// clang-format off
const NumericCase kNumericCases[] = {
    {"one_digit", "7", true, 7},
    {"two_digits", "49", true, 49},
    {"leading_zero", "07", true, 7},
    {"zero", "0", true, 0},
    {"double_zero", "00", true, 0},
    {"minus_digit", "-5", true, -5},
    {"plus_digit", "+5", true, 5},
    {"point_before_digit", ".5", true, 0},
    {"point_after_digit", "5.", true, 5},
    {"space_before", " 7", true, 7},
    {"space_after", "7 ", true, 7},
    {"tie_rounds_to_even_down", "2.5", true, 2},
    {"tie_rounds_to_even_up", "3.5", true, 4},
    {"negative_tie_rounds_to_even", "-2.5", true, -2},
    {"above_half_rounds_up", "1.6", true, 2},
    {"largest_16_bit", "32767", true, 32767},
    {"smallest_16_bit", "-32768", true, -32768},
    {"rounds_past_16_bits", "32767.5", true, std::nullopt},
    {"beyond_16_bits", "99999", true, std::nullopt},
    {"largest_double_digits", kLongestDouble.c_str(), true, std::nullopt},
    {"beyond_double_is_no_number", kBeyondDouble.c_str(), false, std::nullopt},
    {"beyond_double_with_fraction", kBeyondDoubleWithFraction.c_str(), false, std::nullopt},
    {"below_double_is_zero", kBelowDouble.c_str(), true, 0},
    {"negative_below_double_is_zero", kNegativeBelowDouble.c_str(), true, 0},
    {"empty", "", false, std::nullopt},
    {"spaces_only", "  ", false, std::nullopt},
    {"letters", "ab", false, std::nullopt},
    {"digit_letter", "4a", false, std::nullopt},
    {"point_only", ".", false, std::nullopt},
    {"sign_only", "-", false, std::nullopt},
    {"two_points", "1.2.", false, std::nullopt},
    {"sign_after_digit", "5-", false, std::nullopt},
    {"space_inside", "1 2", false, std::nullopt},
    {"space_between_sign_and_digit", "- 5", false, std::nullopt},
    {"exponent", "1e2", false, std::nullopt},
    {"infinity_word", "inf", false, std::nullopt},
    {"tab", "\t7", false, std::nullopt},
    {"fullwidth_digit", "\xEF\xBC\x97", false, std::nullopt},
    {"arabic_indic_digit", "\xD9\xA7", false, std::nullopt},
    {"unicode_minus", "\xE2\x88\x92" "5", false, std::nullopt},
    {"no_break_space", "\xC2\xA0" "7", false, std::nullopt},
};
// clang-format on

class NumericText : public testing::TestWithParam<NumericCase> {};

TEST_P(NumericText, TestAndRoundedValueAgree)
{
    const NumericCase& c = GetParam();
    EXPECT_EQ(IsNumeric(c.text), c.numeric);
    EXPECT_EQ(TextToReal(c.text).has_value(), c.numeric);
    EXPECT_EQ(TextToInt16(c.text), c.rounded);
}

INSTANTIATE_TEST_SUITE_P(Conversions, NumericText, testing::ValuesIn(kNumericCases),
                         test::CaseName);

TEST(Conversions, EmbeddedNulIsNotNumeric)
{
    EXPECT_FALSE(IsNumeric(std::string_view("7\0", 2)));
}

TEST(Conversions, RealValueKeepsTheFraction)
{
    EXPECT_DOUBLE_EQ(*TextToReal("49."), 49.0);
    EXPECT_DOUBLE_EQ(*TextToReal("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(*TextToReal(" 4.9 "), 4.9);
}

struct DigitsCase {
    std::int16_t value;
    const char* twoDigits;
    const char* decimal;
};

TEST(Conversions, TwoDigitAndDecimalTexts)
{
    // Two digits only exist from 0 to 99; the decimal text takes any value.
    // clang-format off
    const DigitsCase cases[] = {
        {1, "01", "1"},   {7, "07", "7"},   {9, "09", "9"},     {10, "10", "10"},
        {49, "49", "49"}, {0, "00", "0"},   {99, "99", "99"},   {123, nullptr, "123"},
        {-5, nullptr, "-5"}, {-32768, nullptr, "-32768"},
    };
    // clang-format on
    for (const DigitsCase& c : cases) {
        if (c.twoDigits) {
            char digits[2] = {};
            WriteTwoDigits(c.value, digits);
            EXPECT_EQ(std::string(digits, 2), c.twoDigits) << c.value;
        }
        EXPECT_EQ(DecimalText(c.value), c.decimal) << c.value;
    }
}

}  // namespace
}  // namespace lotto
