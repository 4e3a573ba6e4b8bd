// SPDX-License-Identifier: MIT
// Saves that fail, and what they leave: the old file as it was and nothing
// of their own.
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <unistd.h>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::GiveToUnprivilegedUser;
using test::kNewBytes;
using test::kNormalUser;
using test::kOldContent;
using test::kSmallFileLimit;
using test::ModeOf;
using test::NamesIn;
using test::Outcome;
using test::PrintTo;
using test::Put;
using test::Read;
using test::ReplaceFolder;
using test::RunInChild;
using test::SampleBytes;
using test::SaveAndCount;
using test::SaveInChild;

// Saves that fail. Each leaves the old file exactly as it was, or no file
// where there was none, no new file of its own, and no file open.
enum class Runner {
    ThisProcess,
    NormalUser,      // a child process without root's rights
    SmallFileLimit,  // a child process whose files cannot grow past 1000 bytes
};

struct FailureCase {
    const char* name;
    std::string path;     // in the work folder, which holds a folder "folder"
    const char* oldFile;  // made beforehand holding kOldContent, or nullptr
    unsigned oldMode;
    bool oldFileIsRoots;  // otherwise it belongs to the user the child runs as
    Runner runner;
};

// clang-format off
const FailureCase kFailures[] = {
    {"missing_folder", "no/such/folder/sets.txt", nullptr, 0, false, Runner::ThisProcess},
    {"folder_given_as_the_path", "folder", nullptr, 0, false, Runner::ThisProcess},
    {"read_only_file_to_any_user", "sets.txt", "sets.txt", 0444, false, Runner::ThisProcess},
    {"read_only_file_to_a_normal_user", "sets.txt", "sets.txt", 0444, false, Runner::NormalUser},
    {"file_the_user_may_not_write", "sets.txt", "sets.txt", 0644, true, Runner::NormalUser},
    {"write_fails_part_way_over_old_file", "sets.txt", "sets.txt", 0640, false, Runner::SmallFileLimit},
    {"write_fails_part_way_on_new_file", "sets.txt", nullptr, 0, false, Runner::SmallFileLimit},
    {"name_too_long", std::string(300, 'n') + ".txt", nullptr, 0, false, Runner::ThisProcess},
    {"name_with_a_nul", std::string("sets\0.txt", 9), nullptr, 0, false, Runner::ThisProcess},
    {"linked_to_a_missing_folder", "link.txt", nullptr, 0, false, Runner::ThisProcess},
};
// clang-format on

class FailedSave : public ReplaceFolder, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSave, LeavesTheOldFileAsItWasAndNoOtherFile)
{
    const FailureCase& c = GetParam();
    if (c.oldFileIsRoots && ::geteuid() != 0)
        GTEST_SKIP() << "needs root to own a file the child may not write";
    const fs::path work = At("work");
    fs::create_directory(work);
    GiveToUnprivilegedUser(work);
    fs::create_directory(work / "folder");
    fs::create_symlink("no/such/folder/sets.txt", work / "link.txt");
    std::set<fs::path> expectedNames{"folder", "link.txt"};
    if (c.oldFile) {
        Put(work / c.oldFile, kOldContent, c.oldMode);
        if (!c.oldFileIsRoots)
            GiveToUnprivilegedUser(work / c.oldFile);
        expectedNames.insert(c.oldFile);
    }

    const fs::path path = work / c.path;
    std::optional<Outcome> outcome;
    switch (c.runner) {
    case Runner::ThisProcess: outcome = SaveAndCount(path); break;
    case Runner::NormalUser: outcome = SaveInChild(kNormalUser, path); break;
    case Runner::SmallFileLimit: outcome = SaveInChild(kSmallFileLimit, path); break;
    }
    EXPECT_EQ(outcome, (Outcome{false, false}));
    if (c.oldFile) {
        EXPECT_EQ(Read(work / c.oldFile), kOldContent);
        EXPECT_EQ(ModeOf(work / c.oldFile), c.oldMode);
    }
    EXPECT_EQ(NamesIn(work), expectedNames);
    EXPECT_TRUE(fs::is_empty(work / "folder"));
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, FailedSave, testing::ValuesIn(kFailures), test::CaseName);

TEST_F(ReplaceFolder, SameLimitLetsASmallerFileThrough)
{
    // The limit in the part-way cases is what fails them, not the child itself.
    const fs::path path = At("sets.txt");
    GiveToUnprivilegedUser(folder_.Path());
    const std::optional<int> saved = RunInChild(
        kSmallFileLimit, [&] { return ReplaceFileContents(path, SampleBytes(20)) ? 1 : 0; });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Read(path), SampleBytes(20));
}

}  // namespace
}  // namespace lotto
