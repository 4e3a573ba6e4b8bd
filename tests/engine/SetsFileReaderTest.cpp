// SPDX-License-Identifier: MIT
#include "ClockMixedRandom.h"
#include "NamedCases.h"
#include "SetGenerator.h"
#include "SetsFile.h"
#include "SetsFileReader.h"
#include "SetsFileSamples.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace lotto {

void PrintTo(const SetsFileRefusal& r, std::ostream* os)
{
    static const char* const kinds[] = {"unreadable", "bad line", "wrong count", "cut short"};
    *os << kinds[static_cast<int>(r.kind)] << " " << r.number;
}

namespace {

namespace fs = std::filesystem;
using test::SampleFile;
using test::SampleFileWithLine;
using test::SampleSets;
using Kind = SetsFileRefusal::Kind;

const SetTable kSample = SampleSets();

SetsFileRefusal BadLine(std::size_t n)
{
    return {Kind::BadLine, n};
}
SetsFileRefusal Count(std::size_t n)
{
    return {Kind::WrongCount, n};
}
SetsFileRefusal CutShort(std::size_t n)
{
    return {Kind::CutShort, n};
}

// The numbers as text: two digits (as saved) or as few as needed.
std::string Joined(const Set& set, const std::string& between, const std::string& after,
                   bool twoDigits)
{
    std::string line;
    for (std::size_t i = 0; i < set.size(); ++i) {
        std::string number = std::to_string(set[i]);
        if (twoDigits && number.size() == 1)
            number = "0" + number;
        line += number + (i + 1 < set.size() ? between : after);
    }
    return line;
}

std::string WithoutLastLineEnd(std::string bytes)
{
    bytes.resize(bytes.size() - (bytes.ends_with("\r\n") ? 2 : 1));
    return bytes;
}

// The first `size` bytes, as a copy cut short by a full disk or `head -c` leaves them.
std::string FirstBytes(const std::string& bytes, std::size_t size)
{
    return bytes.substr(0, size);
}

const test::LineText kOneDigitNumbers = [](const Set& s) { return Joined(s, "  ", "", false); };

const std::string kBom = "\xEF\xBB\xBF";
// The saved file padded with blank lines to the largest size that is read.
std::string PaddedTo(std::size_t size)
{
    std::string bytes = SampleFile();
    while (bytes.size() + 2 <= size)
        bytes += "\r\n";
    bytes.resize(size, ' ');
    return bytes;
}

// One row: the bytes of a file, and the sets or the refusal they give.
struct ContentCase {
    const char* name;
    std::string bytes;
    SetsFileContent expected;
};

using test::PrintTo;

const ContentCase kContents[] = {
    // What the program and a text editor write.
    {"as_saved", SampleFile(), kSample},
    {"lf_line_ends", SampleFile(100, test::SavedLine, "\n"), kSample},
    {"line_ends_mixed",
     SampleFile(50) + SampleFile(100, test::SavedLine, "\n").substr(50 * (kSetLineLength + 1)),
     kSample},
    {"last_line_end_missing", WithoutLastLineEnd(SampleFile()), kSample},
    {"trailing_blanks_and_no_last_line_end", WithoutLastLineEnd(SampleFile()) + "  \t ", kSample},
    {"blank_last_line_without_its_end", SampleFile() + "  \t ", kSample},
    {"byte_order_mark", kBom + SampleFile(), kSample},
    {"single_spaces_no_trailing_blanks",
     SampleFile(100, [](const Set& s) { return Joined(s, " ", "", true); }), kSample},
    {"tabs_and_runs_of_blanks",
     SampleFile(100, [](const Set& s) { return Joined(s, " \t  ", "\t \t", true); }), kSample},
    {"blanks_before_the_first_number",
     SampleFile(100, [](const Set& s) { return "  \t" + Joined(s, " ", "", true); }), kSample},
    {"one_digit_numbers", SampleFile(100, [](const Set& s) { return Joined(s, "  ", "", false); }),
     kSample},
    {"empty_and_blank_lines_at_the_end", SampleFile() + "\r\n  \r\n\t\n\n", kSample},
    {"largest_size_read", PaddedTo(kSetsFileMostBytes), kSample},

    // Counts.
    {"empty_file", "", Count(0)},
    {"blank_lines_only", "\r\n   \n\t\r\n", Count(0)},
    {"byte_order_mark_only", kBom, Count(0)},
    {"ninety_nine_sets", SampleFile(99), Count(99)},
    {"one_hundred_and_one_sets", SampleFile(101), Count(101)},
    {"one_hundred_and_one_without_last_line_end", WithoutLastLineEnd(SampleFile(101)), Count(101)},

    // A saved file cut short inside its last line: its numbers there may be
    // others than were saved (45 1 for 45 12), so it is refused as cut short.
    // A hand-written file (LF, one digit) keeps its reading.
    {"cut_inside_the_last_number", FirstBytes(SampleFile(), kSetsFileSize - 8), CutShort(100)},
    {"cut_after_the_last_number", FirstBytes(SampleFile(), kSetsFileSize - 6), CutShort(100)},
    {"cut_between_cr_and_lf", FirstBytes(SampleFile(), kSetsFileSize - 1), CutShort(100)},
    {"cut_inside_a_number_of_line_60", FirstBytes(SampleFile(), 59 * kSetsFileLineSize + 15),
     CutShort(60)},
    {"cut_short_with_a_byte_order_mark", kBom + FirstBytes(SampleFile(), kSetsFileSize - 8),
     CutShort(100)},
    {"hand_written_without_last_line_end",
     WithoutLastLineEnd(SampleFile(100, kOneDigitNumbers, "\n")), kSample},
    {"saved_lines_with_lf_and_a_short_last_line",
     WithoutLastLineEnd(SampleFile(99, test::SavedLine, "\n") +
                        Joined(SampleSets()[99], " ", "", false) + "\n"),
     kSample},
    {"one_short_line_alone", "07     12", BadLine(1)},
    {"hand_written_with_a_cr_at_the_very_end",
     WithoutLastLineEnd(SampleFile(100, kOneDigitNumbers, "\n")) + "\r", BadLine(100)},

    // Lines that are not six different numbers from 1 to 49.
    {"zero", SampleFileWithLine(5, "0 12 23 31 40 45"), BadLine(5)},
    {"double_zero", SampleFileWithLine(5, "00 12 23 31 40 45"), BadLine(5)},
    {"fifty", SampleFileWithLine(100, "07 12 23 31 40 50"), BadLine(100)},
    {"repeated_number", SampleFileWithLine(2, "07 12 23 31 40 07"), BadLine(2)},
    {"repeated_number_next_to_itself", SampleFileWithLine(2, "7 7 12 23 31 40"), BadLine(2)},
    {"seven_and_07_repeat", SampleFileWithLine(2, "7 12 23 31 40 07"), BadLine(2)},
    {"five_numbers", SampleFileWithLine(3, "07 12 23 31 40"), BadLine(3)},
    {"seven_numbers", SampleFileWithLine(3, "07 12 23 31 40 45 46"), BadLine(3)},
    {"letter", SampleFileWithLine(4, "07 12 2a 31 40 45"), BadLine(4)},
    {"letter_o_for_zero", SampleFileWithLine(4, "O7 12 23 31 40 45"), BadLine(4)},
    {"minus_sign", SampleFileWithLine(6, "-7 12 23 31 40 45"), BadLine(6)},
    {"plus_sign", SampleFileWithLine(6, "+7 12 23 31 40 45"), BadLine(6)},
    {"decimal_point", SampleFileWithLine(7, "7.0 12 23 31 40 45"), BadLine(7)},
    {"three_digits", SampleFileWithLine(8, "007 12 23 31 40 45"), BadLine(8)},
    {"numbers_run_together", SampleFileWithLine(8, "0712 23 31 40 45 46"), BadLine(8)},
    {"commas", SampleFileWithLine(9, "07,12,23,31,40,45"), BadLine(9)},
    {"nul_byte", SampleFileWithLine(10, std::string("07 12 23\0 31 40 45", 18)), BadLine(10)},
    {"invalid_utf8", SampleFileWithLine(11, "07 12 23 31 40 45 \xFF\xFE"), BadLine(11)},
    {"non_ascii_digits", SampleFileWithLine(11, "07 12 23 31 40 \xEF\xBC\x94\xEF\xBC\x95"),
     BadLine(11)},
    {"byte_order_mark_not_at_the_start", SampleFileWithLine(2, kBom + "07 12 23 31 40 45"),
     BadLine(2)},
    {"blank_line_in_the_middle", SampleFileWithLine(51, ""), BadLine(51)},
    {"bare_cr_line_ends", SampleFile(100, test::SavedLine, "\r"), BadLine(1)},
    {"cr_inside_a_line", SampleFileWithLine(12, "07 12 23\r31 40 45"), BadLine(12)},
    {"bad_line_after_one_hundred", SampleFile() + "hello\r\n", BadLine(101)},
    {"bad_line_before_a_wrong_count", SampleFile(2) + "x\r\n" + SampleFile(10), BadLine(3)},
    {"text_file_that_is_no_sets_file", "Dear diary,\r\ntoday I won nothing.\r\n", BadLine(1)},
};

// A fresh folder per test.
class ReadFolder : public testing::Test {
protected:
    test::TempFolder folder_{"lotto-read"};
};

// Each row through the parser, and through a file on disk.
class SetsFileContentCase : public ReadFolder, public testing::WithParamInterface<ContentCase> {};

TEST_P(SetsFileContentCase, GivesTheSetsOrTheFirstFault)
{
    const ContentCase& c = GetParam();
    EXPECT_EQ(ParseSetsFile(c.bytes), c.expected);
    const fs::path path = folder_ / "sets.txt";
    std::ofstream(path, std::ios::binary) << c.bytes;
    EXPECT_EQ(ReadSetsFile(path), c.expected);
}

INSTANTIATE_TEST_SUITE_P(SetsFileReader, SetsFileContentCase, testing::ValuesIn(kContents),
                         test::CaseName);

// A file that cannot be read gives no sets, and neither does one past the
// size a sets file may have. How a file is read (links, modes, FIFOs,
// devices, never waiting) is SmallFileRead's and tested there.
struct FileCase {
    const char* name;
    // Makes what the path names, in a fresh folder; returns the path to read.
    std::function<fs::path(const fs::path& folder)> make;
};

const FileCase kFiles[] = {
    {"missing_file", [](const fs::path& f) { return f / "missing.txt"; }},
    {"one_byte_over_the_size_read",
     [](const fs::path& f) {
         const fs::path path = f / "sets.txt";
         std::ofstream(path, std::ios::binary) << PaddedTo(kSetsFileMostBytes + 1);
         return path;
     }},
};

class SetsFileOnDisk : public ReadFolder, public testing::WithParamInterface<FileCase> {};

TEST_P(SetsFileOnDisk, IsRefusedAsUnreadable)
{
    EXPECT_EQ(ReadSetsFile(GetParam().make(folder_.Path())),
              SetsFileContent(SetsFileRefusal{Kind::Unreadable, 0}));
}

INSTANTIATE_TEST_SUITE_P(SetsFileReader, SetsFileOnDisk, testing::ValuesIn(kFiles), test::CaseName);

TEST_F(ReadFolder, GivesBackWhatWasGeneratedAndSaved)
{
    ClockMixedRandom random;
    SetGenerator generator(random);
    const fs::path path = folder_ / "sets.txt";
    for (int run = 0; run < 20; ++run) {
        const std::vector<std::string> lines = generator.GenerateSets();
        ASSERT_TRUE(WriteSetsFile(path, lines));
        EXPECT_EQ(ReadSetsFile(path), SetsFileContent(generator.Sets())) << "run " << run;
    }
}

}  // namespace
}  // namespace lotto
