// SPDX-License-Identifier: MIT
#include "Conversions.h"

#include <charconv>
#include <cmath>

namespace lotto {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The mantissa of a numeric text, without its spaces and sign; empty when the
// text does not follow the grammar.
struct NumericParts {
    bool negative = false;
    std::string_view mantissa;
};

std::optional<NumericParts> SplitNumeric(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    const auto last = text.find_last_not_of(' ');
    std::string_view core = text.substr(first, last - first + 1);

    NumericParts parts;
    if (core.front() == '+' || core.front() == '-') {
        parts.negative = core.front() == '-';
        core.remove_prefix(1);
    }
    std::size_t digits = 0;
    std::size_t points = 0;
    for (char c : core) {
        if (IsDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1)
        return std::nullopt;
    parts.mantissa = core;
    return parts;
}

}  // namespace

bool IsNumeric(std::string_view text)
{
    return TextToReal(text).has_value();
}

std::optional<double> TextToReal(std::string_view text)
{
    const auto parts = SplitNumeric(text);
    if (!parts)
        return std::nullopt;
    double value = 0.0;
    const char* begin = parts->mantissa.data();
    const char* end = begin + parts->mantissa.size();
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Out of range with nothing but zeros before the point is a value
        // below the smallest double, whose nearest double is zero; anything
        // else passed the largest.
        const std::string_view whole = parts->mantissa.substr(0, parts->mantissa.find('.'));
        if (whole.find_first_not_of('0') != std::string_view::npos)
            return std::nullopt;
        value = 0.0;
    } else if (error != std::errc{}) {
        return std::nullopt;
    }
    return parts->negative ? -value : value;
}

std::optional<std::int16_t> TextToInt16(std::string_view text)
{
    const auto value = TextToReal(text);
    if (!value)
        return std::nullopt;
    // nearbyint follows the default rounding mode, which rounds ties to even.
    const double rounded = std::nearbyint(*value);
    if (rounded < -32768.0 || rounded > 32767.0)
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

std::string DecimalText(std::int16_t value)
{
    return std::to_string(value);
}

}  // namespace lotto
