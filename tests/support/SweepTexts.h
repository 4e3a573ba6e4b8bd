// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace lotto::test {

// The characters a user could put into a box, as UTF-8: every ASCII code
// point, and characters elsewhere that look like digits, signs, points or
// spaces, or that a text box may hand over when the input is broken.
inline std::vector<std::string> SweepCharacters()
{
    std::vector<std::string> characters;
    for (int c = 0; c < 128; ++c)
        characters.emplace_back(1, static_cast<char>(c));
    // clang-format off
    const char* const lookalikes[] = {
        // fullwidth digits 0 to 9
        "\uFF10", "\uFF11", "\uFF12", "\uFF13", "\uFF14", "\uFF15", "\uFF16", "\uFF17", "\uFF18",
        "\uFF19",
        // Arabic-Indic digits 0 to 9, extended Arabic-Indic and Devanagari ones
        "\u0660", "\u0661", "\u0662", "\u0663", "\u0664", "\u0665", "\u0666", "\u0667", "\u0668",
        "\u0669", "\u06F0", "\u06F5", "\u0966", "\u096B",
        // superscripts, subscripts, fractions, circled and Roman numerals, a math digit
        "\u00B9", "\u00B2", "\u00B3", "\u2070", "\u2074", "\u2075", "\u2080", "\u2085", "\u00BD",
        "\u00BC", "\u2460", "\u2164", "\U0001D7CE",
        // minus, plus and dash look-alikes
        "\u2212", "\uFF0B", "\uFF0D", "\u2010", "\u2012", "\u2013", "\uFE63", "\u207A", "\u207B",
        "\u00B1",
        // points and commas
        "\uFF0E", "\u00B7", "\u2024", "\u066B", "\u066C", "\uFF0C", "\u060C",
        // no-break, thin and other spaces, and invisible ones
        "\u00A0", "\u2009", "\u202F", "\u2007", "\u3000", "\u2002", "\u1680", "\u200B", "\uFEFF",
        // a combining acute accent and a combining low line
        "\u0301", "\u0332",
        // emoji: a face and the keycap ten
        "\U0001F600", "\U0001F51F",
        // the replacement character
        "\uFFFD",
        // A lone surrogate as its raw three bytes (high and low); QString's
        // toStdString gives '?' for one, which is among the ASCII above.
        "\xED\xA0\x80", "\xED\xBF\xBF",
        // a stray continuation byte and a byte that never occurs in UTF-8
        "\x80", "\xFF",
    };
    // clang-format on
    for (const char* lookalike : lookalikes)
        characters.emplace_back(lookalike);
    return characters;
}

// Every text of zero, one and two of the characters above.
inline std::vector<std::string> SweepTexts()
{
    const std::vector<std::string> characters = SweepCharacters();
    std::vector<std::string> texts{""};
    for (const std::string& first : characters)
        texts.push_back(first);
    for (const std::string& first : characters) {
        for (const std::string& second : characters)
            texts.push_back(first + second);
    }
    return texts;
}

// A text in quotes with every byte outside printable ASCII as \xNN.
inline std::string Escaped(const std::string& text)
{
    std::string shown = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
            shown += static_cast<char>(c);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            shown += escaped;
        }
    }
    return shown + "\"";
}

}  // namespace lotto::test
