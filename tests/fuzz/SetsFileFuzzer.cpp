// SPDX-License-Identifier: MIT
// Any bytes go through the sets file parser, which must not crash or read
// out of bounds (the sanitizers watch), and must agree with a second
// reading of the format made another way: lines cut into words first, each
// word then read on its own, and a saved file cut short told by a pattern.
// The first input byte picks the file: the bytes as they are, or a saved
// file with the bytes written over it at a place the next two bytes give,
// so that the fuzzer also reaches files of 100 sets.
#include "SetLine.h"
#include "SetsFileReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using lotto::SetsFileRefusal;

void Expect(bool holds)
{
    if (!holds)
        std::abort();
}

std::string SavedFile()
{
    std::string bytes;
    for (std::size_t k = 0; k < lotto::kSetCount; ++k) {
        lotto::Set set{};
        for (std::size_t i = 0; i < set.size(); ++i)
            set[i] = static_cast<lotto::Number>((k + 8 * i) % 49 + 1);
        bytes += lotto::SetLine(set) + "\r\n";
    }
    return bytes;
}

// One line, CR LF or LF gone: its six numbers, or false. Cut into words
// at the blanks first, then each word read on its own.
bool ReadLine(const std::string& line, lotto::Set& set)
{
    if (line.find_first_not_of("0123456789 \t") != std::string::npos)
        return false;
    std::vector<std::string> words;
    std::size_t start = line.find_first_not_of(" \t");
    while (start != std::string::npos) {
        const std::size_t end = line.find_first_of(" \t", start);
        words.push_back(
            line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        start = end == std::string::npos ? end : line.find_first_not_of(" \t", end);
    }
    if (words.size() != set.size())
        return false;
    bool seen[50] = {};
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].size() > 2)
            return false;
        const int value = std::atoi(words[i].c_str());
        if (value < 1 || value > 49 || seen[value])
            return false;
        seen[value] = true;
        set[i] = static_cast<lotto::Number>(value);
    }
    return true;
}

// The expected outcome, from the rules as the format states them.
lotto::SetsFileContent Expected(std::string bytes)
{
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0)
        bytes.erase(0, 3);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Every line with its LF as saved: two-digit numbers, five spaces after
    // each, CR LF; and the last one, when it has no LF, as it stands.
    static const std::regex saved("([0-9]{2} {5}){6}");
    bool allSaved = true;
    std::string unended;
    bool hasUnended = false;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        const bool lineEnd = end != std::string::npos;
        if (!lineEnd)
            end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        if (lineEnd) {
            allSaved = allSaved && !line.empty() && line.back() == '\r' &&
                       std::regex_match(line.substr(0, line.size() - 1), saved);
        } else {
            unended = line;
            hasUnended = true;
        }
        if (lineEnd && !line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    // Such a file whose unended last line is in another form (trailing
    // blanks aside), and not blank, was cut short there.
    static const std::regex savedThenBlanks("([0-9]{2} {5}){6}[ \t]*");
    const bool cutShort = hasUnended && lines.size() > 1 && allSaved &&
                          !std::regex_match(unended, savedThenBlanks) &&
                          unended.find_first_not_of(" \t") != std::string::npos;
    std::size_t last = 0;  // the last line that is not blank, from 1
    for (std::size_t n = 1; n <= lines.size(); ++n) {
        if (lines[n - 1].find_first_not_of(" \t") != std::string::npos)
            last = n;
    }
    lotto::SetTable sets{};
    for (std::size_t n = 1; n <= last; ++n) {
        lotto::Set set{};
        if (cutShort && n == lines.size())
            return SetsFileRefusal{SetsFileRefusal::Kind::CutShort, n};
        if (!ReadLine(lines[n - 1], set))
            return SetsFileRefusal{SetsFileRefusal::Kind::BadLine, n};
        if (n <= sets.size())
            sets[n - 1] = set;
    }
    if (last != sets.size())
        return SetsFileRefusal{SetsFileRefusal::Kind::WrongCount, last};
    return sets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string bytes;
    if (data[0] % 2 == 0 || input.size() < 2) {
        bytes = input;
    } else {
        static const std::string saved = SavedFile();
        bytes = saved;
        const std::size_t at =
            (static_cast<std::size_t>(static_cast<unsigned char>(input[0])) << 8 |
             static_cast<unsigned char>(input[1])) %
            (saved.size() + 1);
        input.remove_prefix(2);
        bytes.replace(at, std::min(input.size(), bytes.size() - at), input);
    }
    Expect(lotto::ParseSetsFile(bytes) == Expected(bytes));
    return 0;
}
