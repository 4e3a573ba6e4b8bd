// SPDX-License-Identifier: MIT
#include "SetsFileReader.h"

#include "SetLine.h"
#include "SmallFileRead.h"

#include <algorithm>
#include <optional>

namespace lotto {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// 07 and 7 are both fine; 007 is not a number the program writes.
constexpr std::size_t kMostDigits = 2;

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsBlankLine(std::string_view line)
{
    return std::all_of(line.begin(), line.end(), IsBlank);
}

// The form the program saves a line in: each number as two digits followed
// by five spaces.
bool IsSavedLine(std::string_view line)
{
    if (line.size() != kSetLineLength)
        return false;
    for (std::size_t column = 0; column < line.size(); column += kSetLineColumn) {
        const std::string_view field = line.substr(column, kSetLineColumn);
        if (!IsDigit(field[0]) || !IsDigit(field[1]) ||
            field.substr(2).find_first_not_of(' ') != std::string_view::npos)
            return false;
    }
    return true;
}

// A saved line that a text editor gave trailing blanks: longer than any
// piece of a saved line cut off, so it was not cut there.
bool IsSavedLineThenBlanks(std::string_view line)
{
    return line.size() >= kSetLineLength && IsSavedLine(line.substr(0, kSetLineLength)) &&
           IsBlankLine(line.substr(kSetLineLength));
}

// A line without its line end: six different numbers from 1 to 49 with
// blanks around and between them, or nothing.
std::optional<Set> ParseLine(std::string_view line)
{
    Set set{};
    std::size_t count = 0;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size())
            break;
        if (count == set.size())
            return std::nullopt;
        std::size_t digits = 0;
        int value = 0;
        for (; i < line.size() && IsDigit(line[i]); ++i) {
            if (++digits > kMostDigits)
                return std::nullopt;
            value = value * 10 + (line[i] - '0');
        }
        // No digit here, or one glued to something that is not a blank (7x, 7.5, -7 …).
        if (digits == 0 || (i < line.size() && !IsBlank(line[i])))
            return std::nullopt;
        if (value < 1 || value > kHighestNumber)
            return std::nullopt;
        const auto number = static_cast<Number>(value);
        if (std::find(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(count), number) !=
            set.begin() + static_cast<std::ptrdiff_t>(count))
            return std::nullopt;
        set[count++] = number;
    }
    if (count != set.size())
        return std::nullopt;
    return set;
}

}  // namespace

SetsFileContent ParseSetsFile(std::string_view bytes)
{
    using Kind = SetsFileRefusal::Kind;
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());

    SetTable sets{};
    std::size_t count = 0;
    std::size_t lineNumber = 0;
    // The first blank line since the last set: fine at the end, a fault before another set.
    std::size_t blankSince = 0;
    // Every line so far as the program saves it, CR LF included. Such a
    // file whose last line has no line end and another form was cut off
    // (a full disk, a copy broken off): the last number read there may not
    // be the one saved (1 for 12), so it is not read as a set.
    bool savedSoFar = true;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (end == std::string_view::npos) {
            if (savedSoFar && lineNumber > 1 && !IsSavedLineThenBlanks(line) && !IsBlankLine(line))
                return SetsFileRefusal{Kind::CutShort, lineNumber};
        } else {
            // A CR belongs to the line end only right before its LF.
            const bool crLf = line.ends_with('\r');
            if (crLf)
                line.remove_suffix(1);
            savedSoFar = savedSoFar && crLf && IsSavedLine(line);
        }

        if (IsBlankLine(line)) {
            if (blankSince == 0)
                blankSince = lineNumber;
            continue;
        }
        if (blankSince != 0)
            return SetsFileRefusal{Kind::BadLine, blankSince};
        const std::optional<Set> set = ParseLine(line);
        if (!set)
            return SetsFileRefusal{Kind::BadLine, lineNumber};
        if (count < sets.size())
            sets[count] = *set;
        ++count;
    }
    if (count != sets.size())
        return SetsFileRefusal{Kind::WrongCount, count};
    return sets;
}

SetsFileContent ReadSetsFile(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = ReadSmallFile(path, kSetsFileMostBytes);
    if (!bytes)
        return SetsFileRefusal{SetsFileRefusal::Kind::Unreadable, 0};
    return ParseSetsFile(*bytes);
}

}  // namespace lotto
