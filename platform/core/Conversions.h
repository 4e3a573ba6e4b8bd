// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lotto {

// Texts are UTF-8. The numeric grammar, shared by every caller:
//
//     numeric := space* sign? mantissa space*
//     sign    := '+' | '-'
//     mantissa:= digit+ ('.' digit*)? | '.' digit+
//
// where space is the ASCII space and digit is ASCII 0-9 only: "7", "07",
// " 7", "7 ", "-5", "+5", ".5" and "5." are numbers; "", "  ", "ab", "." and
// "-" are not, and neither is any text with a non-ASCII character (fullwidth
// or Arabic-Indic digits, a Unicode minus, a no-break space). A text that
// follows the grammar but whose value passes the largest double (a run of
// more than 308 digits) is not numeric either: it has no value to convert to.
bool IsNumeric(std::string_view text);

// The value of a numeric text, the nearest double (zero for a fraction too
// small for any other); nothing for any other text.
std::optional<double> TextToReal(std::string_view text);

// The value of a numeric text rounded to the nearest whole number, ties to
// even (2.5 gives 2, 3.5 gives 4); nothing when the text is not numeric or
// the rounded value does not fit 16 bits.
std::optional<std::int16_t> TextToInt16(std::string_view text);

// Decimal digits with a leading '-' for negatives, no leading zeros.
std::string DecimalText(std::int16_t value);

// The "#,00" text of a value from 0 to 99 (a leading zero below 10), written
// into out[0] and out[1]. In the header because every generation run writes
// 600 of them.
inline void WriteTwoDigits(std::int16_t value, char* out)
{
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
}

}  // namespace lotto
