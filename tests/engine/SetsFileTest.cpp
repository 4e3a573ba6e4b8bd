// SPDX-License-Identifier: MIT
// The sets file's format: the bytes made from the lines. How they reach the
// disk safely is SafeReplace's job and tested there.
#include "NamedCases.h"
#include "SetLine.h"
#include "SetsFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace lotto {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> SampleLines()
{
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < kSetCount; ++k) {
        Set set{};
        for (std::size_t i = 0; i < set.size(); ++i)
            set[i] = static_cast<Number>((k * set.size() + i) % kHighestNumber + 1);
        lines.push_back(SetLine(set));
    }
    lines[0] = SetLine({7, 12, 23, 31, 40, 45});
    return lines;
}

const std::vector<std::string> kLines = SampleLines();

TEST(SetsFileBytes, HoldEveryLineWithCrLfAndNothingElse)
{
    const std::string bytes = SetsFileBytes(kLines);
    ASSERT_EQ(bytes.size(), kSetsFileSize);
    EXPECT_EQ(bytes.substr(0, kSetsFileLineSize), "07     12     23     31     40     45     \r\n");
    for (std::size_t k = 0; k < kLines.size(); ++k)
        EXPECT_EQ(bytes.substr(kSetsFileLineSize * k, kSetsFileLineSize), kLines[k] + "\r\n")
            << "line " << k;
    EXPECT_EQ(bytes.substr(kSetsFileSize - 2), "\r\n");
    EXPECT_EQ(bytes.find_first_not_of("0123456789 \r\n"), std::string::npos);
}

// Whatever the lines hold goes out as it stands, each with its own CR LF.
struct FormatCase {
    const char* name;
    std::vector<std::string> lines;
    std::string bytes;
};

using test::PrintTo;

const FormatCase kFormats[] = {
    {"no_lines", {}, ""},
    {"one_line", {"07"}, "07\r\n"},
    {"empty_line_keeps_its_end", {"", "12"}, "\r\n12\r\n"},
    {"line_ending_kept_as_given", {"07\n", "12\r"}, "07\n\r\n12\r\r\n"},
    {"bytes_beyond_ascii_unchanged", {"\xc3\xa9\xff"}, "\xc3\xa9\xff\r\n"},
};

class Format : public ::testing::TestWithParam<FormatCase> {};

TEST_P(Format, IsEachLineFollowedByCrLf)
{
    EXPECT_EQ(SetsFileBytes(GetParam().lines), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(SetsFileBytes, Format, ::testing::ValuesIn(kFormats), test::CaseName);

// The save is the format written by the safe replace: the file then holds
// exactly those bytes, and a path that takes no file reports failure.
TEST(WriteSetsFile, SavesTheFormatAndReportsAFailure)
{
    const fs::path folder =
        fs::temp_directory_path() / ("lotto-sets-" + std::to_string(std::random_device{}()));
    ASSERT_TRUE(fs::create_directory(folder));
    const fs::path path = folder / "sets.txt";
    EXPECT_TRUE(WriteSetsFile(path, kLines));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), SetsFileBytes(kLines));
    in.close();
    EXPECT_FALSE(WriteSetsFile(folder / "no" / "such" / "sets.txt", kLines));
    EXPECT_FALSE(WriteSetsFile(folder, kLines));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace lotto
