// SPDX-License-Identifier: MIT
// Folders that take no new file from the saver, or no rename over another
// user's file (sticky): the save writes in place where a plain write could.
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::ChildSettings;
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
using test::SaveInChild;

// A folder in which the user may make no new file: the target is written in
// place when the user may read and write it and it is no bigger than a
// sets file could reasonably be; refused otherwise. A failure part-way
// gives the file its old bytes back.
struct LockedFolderCase {
    const char* name;
    std::optional<unsigned> oldMode;  // the target's, when it exists
    std::size_t oldSize;              // bytes in the target, when it exists
    bool smallFileLimit;
    bool saved;
};

constexpr std::size_t kOneMiB = std::size_t{1} << 20;

const LockedFolderCase kLockedFolders[] = {
    {"writable_file_is_written_in_place", 0644, kOldContent.size(), false, true},
    {"read_only_file_is_refused", 0444, kOldContent.size(), false, false},
    {"new_file_cannot_be_made", std::nullopt, 0, false, false},
    {"write_in_place_fails_part_way", 0644, kOldContent.size(), true, false},
    {"file_of_1_MiB_is_written_in_place", 0644, kOneMiB, false, true},
    {"file_over_1_MiB_is_not_replaced", 0644, kOneMiB + 1, false, false},
};

class LockedFolder : public ReplaceFolder, public testing::WithParamInterface<LockedFolderCase> {};

TEST_P(LockedFolder, SavesOnlyWhereAPlainWriteCouldAndKeepsTheOldBytesOtherwise)
{
    const LockedFolderCase& c = GetParam();
    const fs::path locked = At("locked");
    const fs::path path = locked / "sets.txt";
    fs::create_directory(locked);
    std::string old = kOldContent;
    old.resize(c.oldSize, '#');
    if (c.oldMode) {
        Put(path, old, *c.oldMode);
        GiveToUnprivilegedUser(path);
    }
    GiveToUnprivilegedUser(locked);
    fs::permissions(locked, static_cast<fs::perms>(0555));

    ChildSettings settings = kNormalUser;
    settings.fileSizeLimit = kSmallFileLimit.fileSizeLimit;
    if (!c.smallFileLimit)
        settings.fileSizeLimit.reset();
    EXPECT_EQ(SaveInChild(settings, path), (Outcome{c.saved, false}));
    if (c.saved) {
        EXPECT_EQ(Read(path), kNewBytes);
    } else if (c.oldMode) {
        EXPECT_EQ(Read(path), old);
    }
    if (c.oldMode) {
        EXPECT_EQ(ModeOf(path), *c.oldMode);
    }
    EXPECT_EQ(NamesIn(locked).size(), c.oldMode ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, LockedFolder, testing::ValuesIn(kLockedFolders),
                         test::CaseName);

// A folder open to all with the sticky bit, like /tmp, owned by root: a
// normal user may not rename over root's file there, so a file that user
// may write is written in place instead.
struct StickyCase {
    const char* name;
    std::optional<unsigned> oldMode;  // when the target exists
    bool oldFileIsRoots;
    bool saved;
};

const StickyCase kStickyCases[] = {
    {"others_file_writable_to_all", 0666, true, true},
    {"others_file_the_user_may_not_write", 0644, true, false},
    {"own_file", 0644, false, true},
    {"new_file", std::nullopt, false, true},
};

class StickyFolder : public ReplaceFolder, public testing::WithParamInterface<StickyCase> {};

TEST_P(StickyFolder, SavesWhereTheUserMayWrite)
{
    const StickyCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own the folder and a file the child may only write";
    const fs::path sticky = At("sticky");
    const fs::path path = sticky / "sets.txt";
    fs::create_directory(sticky);
    fs::permissions(sticky, static_cast<fs::perms>(01777));
    if (c.oldMode) {
        Put(path, kOldContent, *c.oldMode);
        if (!c.oldFileIsRoots)
            GiveToUnprivilegedUser(path);
    }

    EXPECT_EQ(SaveInChild(kNormalUser, path), (Outcome{c.saved, false}));
    EXPECT_EQ(Read(path), c.saved ? std::optional(kNewBytes) : std::optional(kOldContent));
    if (c.oldMode) {
        EXPECT_EQ(ModeOf(path), *c.oldMode);
        struct stat facts {};
        ASSERT_EQ(::stat(path.c_str(), &facts), 0);
        EXPECT_EQ(facts.st_uid, c.oldFileIsRoots ? 0u : test::UnprivilegedUser().uid);
    }
    EXPECT_EQ(NamesIn(sticky), std::set<fs::path>{"sets.txt"});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, StickyFolder, testing::ValuesIn(kStickyCases),
                         test::CaseName);

}  // namespace
}  // namespace lotto
