// SPDX-License-Identifier: MIT
// The sets file's format: the bytes made from the lines. How they reach the
// disk safely is SafeReplace's job and tested there.
#include "FileContents.h"
#include "NamedCases.h"
#include "SetsFile.h"
#include "SetsFileSamples.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lotto {
namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kLines = test::SampleLines();

// Cut at each CR LF, the bytes give back the lines in order, and nothing
// follows the last one.
TEST(SetsFileBytes, HoldEveryLineWithCrLfAndNothingElse)
{
    const std::string bytes = SetsFileBytes(kLines);
    ASSERT_EQ(bytes.size(), 4400u);
    EXPECT_EQ(bytes.substr(0, 88), "01     12     23     34     45     07     \r\n"
                                   "02     13     24     35     46     08     \r\n");
    EXPECT_EQ(bytes.substr(4356), "02     15     28     41     05     18     \r\n");
    std::vector<std::string> pieces;
    for (std::size_t at = 0, end = 0; (end = bytes.find("\r\n", at)) != std::string::npos;
         at = end + 2)
        pieces.push_back(bytes.substr(at, end - at));
    EXPECT_EQ(pieces, kLines);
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

class Format : public testing::TestWithParam<FormatCase> {};

TEST_P(Format, IsEachLineFollowedByCrLf)
{
    EXPECT_EQ(SetsFileBytes(GetParam().lines), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(SetsFileBytes, Format, testing::ValuesIn(kFormats), test::CaseName);

// The save is the format written by the safe replace: the file then holds
// exactly those bytes, and a path that takes no file reports failure.
TEST(WriteSetsFile, SavesTheFormatAndReportsAFailure)
{
    const test::TempFolder folder("lotto-sets");
    const fs::path path = folder / "sets.txt";
    EXPECT_TRUE(WriteSetsFile(path, kLines));
    EXPECT_EQ(test::Read(path), SetsFileBytes(kLines));
    EXPECT_FALSE(WriteSetsFile(folder / "no" / "such" / "sets.txt", kLines));
    EXPECT_FALSE(WriteSetsFile(folder.Path(), kLines));
}

}  // namespace
}  // namespace lotto
