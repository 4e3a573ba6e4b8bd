// SPDX-License-Identifier: MIT
// Folders that take no new file from the saver, or no rename over another
// user's file (sticky): the save writes in place where a plain write could.
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
constexpr uid_t kOtherUser = 4242;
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
// may write is written in place instead. What another user left there
// under the name saved to (a pipe or device of theirs, or their file open
// to all) is never written into: they would read the lines. The folder
// owner's and the user's own are, as the kernel's fs.protected_fifos and
// fs.protected_regular allow.
enum class Kind { None, File, Pipe, Device };
enum class Owner { FolderOwner, Saver, OtherUser };

struct StickyCase {
    const char* name;
    Kind kind;  // of the target, when it exists
    unsigned oldMode;
    Owner owner;
    bool saved;
};

// clang-format off
const StickyCase kStickyCases[] = {
    {"others_file_writable_to_all", Kind::File, 0666, Owner::FolderOwner, true},
    {"others_file_the_user_may_not_write", Kind::File, 0644, Owner::FolderOwner, false},
    {"own_file", Kind::File, 0644, Owner::Saver, true},
    {"new_file", Kind::None, 0, Owner::Saver, true},
    {"another_users_file_writable_to_all", Kind::File, 0666, Owner::OtherUser, false},
    {"another_users_pipe", Kind::Pipe, 0666, Owner::OtherUser, false},
    {"another_users_device", Kind::Device, 0666, Owner::OtherUser, false},
    {"folder_owners_pipe", Kind::Pipe, 0666, Owner::FolderOwner, true},
    {"own_pipe", Kind::Pipe, 0644, Owner::Saver, true},
};
// clang-format on

class StickyFolder : public ReplaceFolder, public testing::WithParamInterface<StickyCase> {
protected:
    void TearDown() override
    {
        if (reader_ >= 0)
            ::close(reader_);
        ReplaceFolder::TearDown();
    }

    int reader_ = -1;
};

TEST_P(StickyFolder, WritesIntoNoTargetAnotherUserLeftThere)
{
    const StickyCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to own the folder and a file the child may only write";
    const fs::path sticky = At("sticky");
    const fs::path path = sticky / "sets.txt";
    fs::create_directory(sticky);
    fs::permissions(sticky, static_cast<fs::perms>(01777));
    switch (c.kind) {
    case Kind::None: break;
    case Kind::File: Put(path, kOldContent, c.oldMode); break;
    case Kind::Pipe:
        ASSERT_EQ(::mkfifo(path.c_str(), c.oldMode), 0);
        reader_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        break;
    case Kind::Device:  // what /dev/null is
        ASSERT_EQ(::mknod(path.c_str(), S_IFCHR | c.oldMode, ::makedev(1, 3)), 0);
        break;
    }
    const uid_t owner = c.owner == Owner::Saver       ? test::UnprivilegedUser().uid
                        : c.owner == Owner::OtherUser ? kOtherUser
                                                      : 0;
    if (c.kind != Kind::None) {
        ASSERT_EQ(::chown(path.c_str(), owner, owner), 0);
        ASSERT_EQ(::chmod(path.c_str(), c.oldMode), 0);
    }
    const fs::file_type type = fs::symlink_status(path).type();

    EXPECT_EQ(SaveInChild(kNormalUser, path), (Outcome{c.saved, false}));
    if (c.kind != Kind::None) {
        EXPECT_EQ(fs::symlink_status(path).type(), type);
    }
    if (c.kind == Kind::File || c.kind == Kind::None) {
        EXPECT_EQ(Read(path), c.saved ? std::optional(kNewBytes) : std::optional(kOldContent));
    }
    if (c.kind == Kind::Pipe) {
        std::string received(kNewBytes.size() + 1, '\0');
        const ssize_t got = ::read(reader_, received.data(), received.size());
        received.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
        EXPECT_TRUE(received == (c.saved ? kNewBytes : std::string()))
            << received.size() << " bytes";
    }
    if (c.kind != Kind::None) {
        EXPECT_EQ(ModeOf(path), c.oldMode);
        struct stat facts {};
        ASSERT_EQ(::stat(path.c_str(), &facts), 0);
        EXPECT_EQ(facts.st_uid, owner);
    }
    EXPECT_EQ(NamesIn(sticky), std::set<fs::path>{"sets.txt"});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, StickyFolder, testing::ValuesIn(kStickyCases),
                         test::CaseName);

}  // namespace
}  // namespace lotto
