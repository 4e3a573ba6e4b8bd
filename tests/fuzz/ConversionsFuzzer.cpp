// SPDX-License-Identifier: MIT
// Any bytes go through the numeric test and the two conversions, which must
// agree with each other and with a second reading of the grammar: a regular
// expression for its shape and the C library's strtod for its value.
#include "Conversions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

namespace {

const std::regex kNumericShape(R"(^ *[+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+) *$)");

double RoundHalfEven(double value)
{
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest != 0.5)
        return rest < 0.5 ? down : down + 1.0;
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// An abort is what libFuzzer reports with the input that caused it.
void Expect(bool holds)
{
    if (!holds)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The process runs in the "C" locale, so strtod reads '.' as the point.
    bool expectNumeric = std::regex_match(text, kNumericShape);
    double expectValue = 0.0;
    if (expectNumeric) {
        expectValue = std::strtod(text.c_str(), nullptr);
        expectNumeric = std::isfinite(expectValue);
    }

    const bool numeric = lotto::IsNumeric(text);
    const auto real = lotto::TextToReal(text);
    const auto whole = lotto::TextToInt16(text);

    Expect(numeric == expectNumeric);
    Expect(real.has_value() == numeric);
    if (!real) {
        Expect(!whole);
        return 0;
    }
    Expect(*real == expectValue);
    const double rounded = RoundHalfEven(*real);
    if (rounded >= -32768.0 && rounded <= 32767.0)
        Expect(whole.has_value() && *whole == static_cast<std::int16_t>(rounded));
    else
        Expect(!whole);
    return 0;
}
