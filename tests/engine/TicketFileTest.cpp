// SPDX-License-Identifier: MIT
// What a file of ticket lines must be to be read, and the reason given for
// one that is not.
#include "NamedCases.h"
#include "TempFolder.h"
#include "TicketFile.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <fstream>
#include <functional>
#include <ostream>

namespace lotto {

void PrintTo(TicketFileRefusal r, std::ostream* os)
{
    static const char* const kinds[] = {"missing",  "folder",    "not plain", "too large",
                                        "not text", "not UTF-8", "unreadable"};
    *os << kinds[static_cast<int>(r)];
}

namespace {

namespace fs = std::filesystem;
using Refusal = TicketFileRefusal;

struct BytesCase {
    const char* name;
    std::string bytes;
    TicketFileContent content;
};

using test::PrintTo;

// clang-format off
const BytesCase kBytesCases[] = {
    {"ascii", "3 12 19 27 33 41\r\n", std::string("3 12 19 27 33 41\r\n")},
    {"empty", "", std::string()},
    {"utf8_notes", "# Sch\xC3\xA4" "fer \xE2\x82\xAC 5 \xF0\x9F\x8E\xB1\n",
     std::string("# Sch\xC3\xA4" "fer \xE2\x82\xAC 5 \xF0\x9F\x8E\xB1\n")},
    {"byte_order_mark_dropped", "\xEF\xBB\xBF" "1 2 3 4 5 6", std::string("1 2 3 4 5 6")},
    {"byte_order_mark_only_at_the_start", "1\xEF\xBB\xBF", std::string("1\xEF\xBB\xBF")},
    {"nul_byte", std::string("1 2 3\0 4 5 6", 12), Refusal::NotText},
    {"utf16_with_its_mark", std::string("\xFF\xFE" "1\0 \0" "2\0", 8), Refusal::NotText},
    {"latin1_letter", "# Sch\xE4" "fer", Refusal::NotUtf8},
    {"lone_continuation_byte", "\x80", Refusal::NotUtf8},
    {"cut_short_sequence_at_the_end", "1 2 \xE2\x82", Refusal::NotUtf8},
    {"overlong_slash", "\xC0\xAF", Refusal::NotUtf8},
    {"overlong_three_bytes", "\xE0\x80\xAF", Refusal::NotUtf8},
    {"surrogate", "\xED\xA0\x80", Refusal::NotUtf8},
    {"last_code_point", "\xF4\x8F\xBF\xBF", std::string("\xF4\x8F\xBF\xBF")},
    {"beyond_the_last_code_point", "\xF4\x90\x80\x80", Refusal::NotUtf8},
};
// clang-format on

class TicketFileBytes : public testing::TestWithParam<BytesCase> {};

TEST_P(TicketFileBytes, AreTakenAsUtf8TextOrRefused)
{
    const BytesCase& c = GetParam();
    EXPECT_EQ(TicketText(c.bytes), c.content);
}

INSTANTIATE_TEST_SUITE_P(TicketFile, TicketFileBytes, testing::ValuesIn(kBytesCases),
                         test::CaseName);

fs::path Put(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

struct FileCase {
    const char* name;
    // Makes what the path names, in a fresh folder; returns the path to read.
    std::function<fs::path(const fs::path& folder)> make;
    TicketFileContent content;
};

const std::string kLimit(kTicketFileMostBytes, '7');

const FileCase kFileCases[] = {
    {"plain_file", [](const fs::path& f) { return Put(f / "t.txt", "1 2 3 4 5 6\n"); },
     std::string("1 2 3 4 5 6\n")},
    {"exactly_one_mib", [](const fs::path& f) { return Put(f / "t.txt", kLimit); }, kLimit},
    {"one_byte_over_one_mib", [](const fs::path& f) { return Put(f / "t.txt", kLimit + "7"); },
     Refusal::TooLarge},
    {"missing", [](const fs::path& f) { return f / "t.txt"; }, Refusal::Missing},
    {"folder",
     [](const fs::path& f) {
         fs::create_directory(f / "t.txt");
         return f / "t.txt";
     },
     Refusal::Folder},
    {"nul_in_a_file", [](const fs::path& f) { return Put(f / "t.txt", std::string(3, '\0')); },
     Refusal::NotText},
#ifndef _WIN32
    {"no_read_bit",
     [](const fs::path& f) {
         const fs::path path = Put(f / "t.txt", "1 2 3 4 5 6\n");
         fs::permissions(path, fs::perms::owner_write);
         return path;
     },
     Refusal::Unreadable},
    {"fifo",
     [](const fs::path& f) {
         ::mkfifo((f / "t.txt").c_str(), 0644);
         return f / "t.txt";
     },
     Refusal::NotPlain},
    {"device", [](const fs::path&) { return fs::path("/dev/zero"); }, Refusal::NotPlain},
#endif
};

class TicketFileRead : public testing::TestWithParam<FileCase> {
protected:
    test::TempFolder folder_{"lotto-tickets"};
};

TEST_P(TicketFileRead, GivesTheTextOrWhyNot)
{
    const FileCase& c = GetParam();
    EXPECT_EQ(ReadTicketFile(c.make(folder_.Path())), c.content);
}

INSTANTIATE_TEST_SUITE_P(TicketFile, TicketFileRead, testing::ValuesIn(kFileCases), test::CaseName);

}  // namespace
}  // namespace lotto
