// SPDX-License-Identifier: MIT
// The safe replace's Win32 branch, through its public calls: the cases of the
// POSIX table that Windows (here: Wine) can make, and the Windows ones, the
// read-only and hidden attributes and names beyond ASCII. Failures that no
// real file can be made to show come from the file-call double.

#include "NamedCases.h"
#include "SafeReplace.h"
#include "SampleContent.h"
#include "SmallFileRead.h"
#include "TempFolder.h"
#include "WindowsFileCalls.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <optional>
#include <set>
#include <string>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::FileCallPlan;
using test::kNewBytes;
using test::kOldContent;
using test::OpenFileHandles;
using test::PlannedFileCalls;
using test::SampleBytes;

// What a file holds, in words: a failed check then says which content it
// found instead of printing 4,400 bytes.
std::string Describe(const std::optional<std::string>& bytes)
{
    if (!bytes)
        return "no file";
    if (*bytes == kNewBytes)
        return "the new bytes";
    if (*bytes == kOldContent)
        return "the old content";
    return std::to_string(bytes->size()) + " other bytes";
}

// Files are read and written with the Win32 calls themselves, so that the
// test depends on no runtime's idea of wide names.
std::optional<std::string> Read(const fs::path& path)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string bytes;
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(file);
    return bytes;
}

void Put(const fs::path& path, const std::string& bytes, DWORD attributes = FILE_ATTRIBUTE_NORMAL)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << GetLastError();
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    CloseHandle(file);
    ASSERT_TRUE(SetFileAttributesW(path.c_str(), attributes)) << GetLastError();
}

// The attributes a user sees and sets in Explorer's properties.
constexpr DWORD kUserAttributes =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

DWORD UserAttributesOf(const fs::path& path)
{
    return GetFileAttributesW(path.c_str()) & kUserAttributes;
}

std::set<std::wstring> NamesIn(const fs::path& folder)
{
    std::set<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder / L"*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        const std::wstring name = found.cFileName;
        if (name != L"." && name != L"..")
            names.insert(name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

struct Outcome {
    bool saved;
    bool handlesLeftOpen;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << (o.saved ? "saved" : "failed") << (o.handlesLeftOpen ? ", a file left open" : "");
}

Outcome SaveAndCount(const fs::path& path, const FileCallPlan& plan = {})
{
    const int before = OpenFileHandles();
    PlannedFileCalls calls(plan);
    const bool saved = ReplaceFileContents(path, kNewBytes);
    return {saved, OpenFileHandles() != before};
}

// A fresh folder per test in the user's temporary folder.
class WindowsSave : public testing::Test {
protected:
    void TearDown() override
    {
        // A read-only file would refuse to be removed.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_.Path()))
            SetFileAttributesW(entry.path().c_str(),
                               GetFileAttributesW(entry.path().c_str()) & ~kUserAttributes);
    }

    fs::path At(const std::wstring& name) const { return folder_ / name; }

    test::TempFolder folder_{"lotto-sets"};
};

// Saves that succeed: the target then holds one copy of the bytes, keeps the
// attributes it had, and the folder holds nothing else.
struct SaveCase {
    const char* name;
    std::wstring fileName;
    std::optional<std::string> oldContent;
    DWORD oldAttributes;
    int saves;
    FileCallPlan plan;
};

using test::PrintTo;

const SaveCase kSaves[] = {
    {"new_file", L"sets.txt", std::nullopt, 0, 1, {}},
    {"over_a_longer_file", L"sets.txt", std::string(10000, 'x'), 0, 1, {}},
    {"over_a_shorter_file", L"sets.txt", kOldContent, 0, 1, {}},
    {"twice_to_one_path", L"sets.txt", std::nullopt, 0, 2, {}},
    {"no_extension_is_added", L"sets", std::nullopt, 0, 1, {}},
    {"over_a_hidden_file", L"sets.txt", kOldContent, FILE_ATTRIBUTE_HIDDEN, 1, {}},
    {"german_name",
     L"Lottozahlen f\u00fcr J\u00fcrgen \u00e4\u00f6\u00df.txt",
     std::nullopt,
     0,
     1,
     {}},
    {"greek_name_over_a_file",
     L"\u03b1\u03c1\u03b9\u03b8\u03bc\u03bf\u03af.txt",
     kOldContent,
     0,
     1,
     {}},
    {"chinese_name", L"\u5f69\u7968\u53f7\u7801.txt", std::nullopt, 0, 1, {}},
    // Beyond the Basic Multilingual Plane: two UTF-16 units for one character.
    {"name_with_a_four_leaf_clover", L"sets \U0001F340.txt", std::nullopt, 0, 1, {}},
};

class SuccessfulSave : public WindowsSave, public testing::WithParamInterface<SaveCase> {};

TEST_P(SuccessfulSave, LeavesOneCopyOfTheLinesAndNoOtherFile)
{
    const SaveCase& c = GetParam();
    const fs::path path = At(c.fileName);
    if (c.oldContent)
        Put(path, *c.oldContent, c.oldAttributes == 0 ? FILE_ATTRIBUTE_NORMAL : c.oldAttributes);
    for (int i = 0; i < c.saves; ++i)
        EXPECT_EQ(SaveAndCount(path, c.plan), (Outcome{true, false})) << "save " << i + 1;
    EXPECT_EQ(Describe(Read(path)), "the new bytes");
    EXPECT_EQ(UserAttributesOf(path), c.oldAttributes);
    EXPECT_EQ(NamesIn(folder_.Path()), std::set<std::wstring>{c.fileName});
}

INSTANTIATE_TEST_SUITE_P(Win32, SuccessfulSave, testing::ValuesIn(kSaves), test::CaseName);

// What a save finds beside its target from earlier saves: the hidden file
// of a save whose process has ended goes, anything else stays. The name
// records the process's id and its creation time, in hex.
std::wstring Hex(std::uint64_t value)
{
    wchar_t digits[17];
    swprintf(digits, 17, L"%llx", static_cast<unsigned long long>(value));
    return digits;
}

std::wstring ThisProcessMark()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const std::uint64_t start = std::uint64_t{created.dwHighDateTime} << 32 | created.dwLowDateTime;
    return Hex(GetCurrentProcessId()) + L"-" + Hex(start);
}

struct LeftoverCase {
    const char* name;
    std::wstring (*fileName)();
    bool removed;
};

const LeftoverCase kLeftovers[] = {
    {"process_that_is_gone", [] { return std::wstring(L".LottoBallix-fffffff0-2a-abcd1234.tmp"); },
     true},
    {"this_process_id_started_at_another_time",
     [] { return L".LottoBallix-" + Hex(GetCurrentProcessId()) + L"-2a-abcd1234.tmp"; }, true},
    {"running_process", [] { return L".LottoBallix-" + ThisProcessMark() + L"-abcd1234.tmp"; },
     false},
    {"name_without_a_process", [] { return std::wstring(L".LottoBallix-abcd1234.tmp"); }, false},
};

class Leftover : public WindowsSave, public testing::WithParamInterface<LeftoverCase> {};

TEST_P(Leftover, IsRemovedOnlyWhenItsSaveHasEnded)
{
    const LeftoverCase& c = GetParam();
    const std::wstring name = c.fileName();
    Put(At(name), kOldContent);
    EXPECT_EQ(SaveAndCount(At(L"sets.txt")), (Outcome{true, false}));
    std::set<std::wstring> expected{L"sets.txt"};
    if (!c.removed)
        expected.insert(name);
    EXPECT_EQ(NamesIn(folder_.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Win32, Leftover, testing::ValuesIn(kLeftovers), test::CaseName);

// Saves that fail. Each leaves the old file exactly as it was, attributes
// included, or no file where there was none, no new file of its own, and no
// file open.
struct FailureCase {
    const char* name;
    std::wstring path;       // in the work folder, which holds a folder "folder"
    const wchar_t* oldFile;  // made beforehand holding kOldContent, or nullptr
    DWORD oldAttributes;
    FileCallPlan plan;
};

const FailureCase kFailures[] = {
    {"missing_folder", L"no\\such\\folder\\sets.txt", nullptr, 0, {}},
    {"folder_given_as_the_path", L"folder", nullptr, 0, {}},
    {"read_only_file", L"sets.txt", L"sets.txt", FILE_ATTRIBUTE_READONLY, {}},
    {"read_only_hidden_file",
     L"sets.txt",
     L"sets.txt",
     FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN,
     {}},
    {"name_too_long", std::wstring(300, L'n') + L".txt", nullptr, 0, {}},
    {"name_with_a_nul", std::wstring(L"sets\0.txt", 9), nullptr, 0, {}},
    {"disk_full_part_way_over_old_file", L"sets.txt", L"sets.txt", 0,
     FileCallPlan{.bytesBeforeDiskFull = 1000}},
    {"disk_full_part_way_on_new_file", L"sets.txt", nullptr, 0,
     FileCallPlan{.bytesBeforeDiskFull = 1000}},
    {"disk_full_at_the_first_byte", L"sets.txt", L"sets.txt", 0,
     FileCallPlan{.bytesBeforeDiskFull = 0}},
    {"write_takes_no_byte", L"sets.txt", L"sets.txt", 0, FileCallPlan{.writeTakesNothing = true}},
    {"flush_fails_over_old_file", L"sets.txt", L"sets.txt", 0, FileCallPlan{.flushFails = true}},
    {"flush_fails_on_new_file", L"sets.txt", nullptr, 0, FileCallPlan{.flushFails = true}},
    {"close_fails", L"sets.txt", L"sets.txt", 0, FileCallPlan{.closeFails = true}},
    {"rename_over_old_file_refused", L"sets.txt", L"sets.txt", 0, FileCallPlan{.moveFails = true}},
    {"rename_of_new_file_refused", L"sets.txt", nullptr, 0, FileCallPlan{.moveFails = true}},
    {"rename_over_hidden_file_refused", L"sets.txt", L"sets.txt", FILE_ATTRIBUTE_HIDDEN,
     FileCallPlan{.moveFails = true}},
};

class FailedSave : public WindowsSave, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSave, LeavesTheOldFileAsItWasAndNoOtherFile)
{
    const FailureCase& c = GetParam();
    const fs::path work = At(L"work");
    ASSERT_TRUE(CreateDirectoryW(work.c_str(), nullptr));
    ASSERT_TRUE(CreateDirectoryW((work / L"folder").c_str(), nullptr));
    std::set<std::wstring> expectedNames{L"folder"};
    if (c.oldFile) {
        Put(work / c.oldFile, kOldContent,
            c.oldAttributes == 0 ? FILE_ATTRIBUTE_NORMAL : c.oldAttributes);
        expectedNames.insert(c.oldFile);
    }

    EXPECT_EQ(SaveAndCount(work / c.path, c.plan), (Outcome{false, false}));
    if (c.oldFile) {
        EXPECT_EQ(Describe(Read(work / c.oldFile)), "the old content");
        EXPECT_EQ(UserAttributesOf(work / c.oldFile), c.oldAttributes);
    }
    EXPECT_EQ(NamesIn(work), expectedNames);
    EXPECT_TRUE(NamesIn(work / L"folder").empty());
}

INSTANTIATE_TEST_SUITE_P(Win32, FailedSave, testing::ValuesIn(kFailures), test::CaseName);

TEST_F(WindowsSave, SameDiskFullLetsASmallerFileThrough)
{
    // The room left in the disk-full cases is what fails them, not the double.
    const fs::path path = At(L"sets.txt");
    PlannedFileCalls calls(FileCallPlan{.bytesBeforeDiskFull = 1000});
    ASSERT_TRUE(ReplaceFileContents(path, SampleBytes(20)));
    EXPECT_EQ(Read(path), SampleBytes(20));
}

TEST_F(WindowsSave, TargetHeldOpenWithoutDeleteSharingIsKept)
{
    // Another program holding the file open, sharing reads and writes but not
    // its removal, as an editor or a spreadsheet may.
    const fs::path path = At(L"sets.txt");
    Put(path, kOldContent);
    HANDLE holder = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);
    const bool saved = ReplaceFileContents(path, kNewBytes);
    CloseHandle(holder);
    // Either the save went through, or it failed and kept the old file; never
    // a torn file or a file left beside it.
    EXPECT_EQ(Describe(Read(path)), saved ? "the new bytes" : "the old content");
    EXPECT_EQ(NamesIn(folder_.Path()), std::set<std::wstring>{L"sets.txt"})
        << (saved ? "saved" : "failed");
}

TEST_F(WindowsSave, FolderThatTakesNoNewFile)
{
    // Wine shows the Linux root as drive Z:, and no one, root included, may
    // make a file in /proc. A real Windows (and Wine run as root) has no
    // such folder to offer a test; a writable file in one, which the save
    // writes in place, cannot be made here at all.
    const fs::path proc = L"Z:\\proc";
    if (GetFileAttributesW(proc.c_str()) == INVALID_FILE_ATTRIBUTES)
        GTEST_SKIP() << "no folder that refuses new files (Z:\\proc under Wine)";
    const fs::path path = proc / L"lotto-sets.txt";
    EXPECT_EQ(SaveAndCount(path), (Outcome{false, false}));
    EXPECT_EQ(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
}

// Names that Windows takes for a device, another file's stream or another
// name, or refuses outright. Each save, export and open of one fails; the
// folder, which holds sets.txt and its copy under the device's name where
// Windows allows one, is left exactly as it was. A device would take the
// bytes and report success with no file written.
struct SpecialNameCase {
    const char* name;
    std::wstring fileName;
};

const SpecialNameCase kSpecialNames[] = {
    {"less_than", L"sets<1.txt"},
    {"greater_than", L"sets>1.txt"},
    {"colon_a_stream_of_sets_txt", L"sets.txt:lucky"},
    {"double_quote", L"my \"lucky\" sets.txt"},
    {"bar", L"sets|1.txt"},
    {"question_mark", L"sets?.txt"},
    {"star", L"sets*.txt"},
    {"tab", L"sets\t1.txt"},
    {"trailing_dot_would_be_sets_txt", L"sets.txt."},
    {"trailing_space_would_be_sets_txt", L"sets.txt "},
    {"con", L"CON"},
    {"prn", L"PRN"},
    {"aux", L"AUX"},
    {"nul", L"NUL"},
    {"com1", L"COM1"},
    {"com9", L"COM9"},
    {"lpt1", L"LPT1"},
    {"lpt9", L"LPT9"},
    {"nul_with_an_extension", L"nul.txt"},
    {"con_in_mixed_case_with_an_extension", L"Con.Txt"},
    {"com1_with_two_extensions", L"com1.sets.txt"},
    {"aux_with_a_space_before_the_extension", L"aux .txt"},
    {"lpt_with_a_superscript_digit", L"LPT\u00b9.txt"},
    {"console_input", L"CONIN$"},
    {"console_output", L"conout$"},
    {"console_output_with_an_extension", L"CONOUT$.txt"},
    {"last_control_character", L"sets\x1f.txt"},
};

class SpecialName : public WindowsSave, public testing::WithParamInterface<SpecialNameCase> {};

TEST_P(SpecialName, IsRefusedAndLeavesTheFolderAsItWas)
{
    const fs::path path = At(GetParam().fileName);
    Put(At(L"sets.txt"), kOldContent);
    EXPECT_EQ(SaveAndCount(path), (Outcome{false, false}));
    EXPECT_FALSE(CreateEmptyFile(path));
    EXPECT_EQ(ReadSmallFile(path, 1 << 16), std::nullopt);
    EXPECT_EQ(Describe(Read(At(L"sets.txt"))), "the old content");
    EXPECT_EQ(NamesIn(folder_.Path()), std::set<std::wstring>{L"sets.txt"});
}

INSTANTIATE_TEST_SUITE_P(Win32, SpecialName, testing::ValuesIn(kSpecialNames), test::CaseName);

TEST_F(WindowsSave, NamesLikeDevicesButLongerAreFiles)
{
    for (const wchar_t* name : {L"console.txt", L"COM10.txt", L"nullable", L"LPT", L"sets.txt.bak",
                                L".hidden", L"a . b.txt"}) {
        const fs::path path = At(name);
        EXPECT_EQ(SaveAndCount(path), (Outcome{true, false})) << fs::path(name).string();
        EXPECT_EQ(Describe(Read(path)), "the new bytes") << fs::path(name).string();
    }
}

// The export's file: created or emptied, attributes kept, and closed.
struct EmptyFileCase {
    const char* name;
    std::wstring path;
    std::optional<std::string> oldContent;
    DWORD oldAttributes;
    bool created;
};

const EmptyFileCase kEmptyFiles[] = {
    {"new_file", L"page.htm", std::nullopt, 0, true},
    {"existing_file_emptied", L"page.htm", kOldContent, 0, true},
    {"hidden_file_emptied", L"page.htm", kOldContent, FILE_ATTRIBUTE_HIDDEN, true},
    {"read_only_file_refused", L"page.htm", kOldContent, FILE_ATTRIBUTE_READONLY, false},
    {"non_ascii_name", L"Seite f\u00fcr \u5f69\u7968 \U0001F340.htm", std::nullopt, 0, true},
    {"missing_folder", L"no\\such\\page.htm", std::nullopt, 0, false},
    {"folder_given_as_the_path", L"folder", std::nullopt, 0, false},
};

class EmptyFile : public WindowsSave, public testing::WithParamInterface<EmptyFileCase> {};

TEST_P(EmptyFile, IsMadeEmptyOrReportedAsFailed)
{
    const EmptyFileCase& c = GetParam();
    ASSERT_TRUE(CreateDirectoryW(At(L"folder").c_str(), nullptr));
    const fs::path path = At(c.path);
    std::set<std::wstring> expectedNames{L"folder"};
    if (c.oldContent) {
        Put(path, *c.oldContent, c.oldAttributes == 0 ? FILE_ATTRIBUTE_NORMAL : c.oldAttributes);
        expectedNames.insert(path.filename().wstring());
    }
    if (c.created)
        expectedNames.insert(path.filename().wstring());

    const int before = OpenFileHandles();
    EXPECT_EQ(CreateEmptyFile(path), c.created);
    EXPECT_EQ(OpenFileHandles(), before);
    if (c.created) {
        EXPECT_EQ(Read(path), "");
    } else if (c.oldContent) {
        EXPECT_EQ(Read(path), *c.oldContent);
    }
    if (c.oldContent) {
        EXPECT_EQ(UserAttributesOf(path), c.oldAttributes);
    }
    EXPECT_EQ(NamesIn(folder_.Path()), expectedNames);
}

INSTANTIATE_TEST_SUITE_P(Win32, EmptyFile, testing::ValuesIn(kEmptyFiles), test::CaseName);

}  // namespace
}  // namespace lotto
