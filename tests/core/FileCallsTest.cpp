// SPDX-License-Identifier: MIT
// Saves and reads whose file calls fail or are refused the way a failing
// disk or an older kernel does, or that are killed part-way; the calls are
// this program's own (InterposedFileCalls).
#include "ChildProcess.h"
#include "FileContents.h"
#include "InterposedFileCalls.h"
#include "NamedCases.h"
#include "SafeReplace.h"
#include "SampleContent.h"
#include "SmallFileRead.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <optional>

namespace lotto {
namespace {

namespace fs = std::filesystem;

// Whether this system lets a process give a name to a file made without one,
// in the way the save tries last (through /proc, which needs no privilege).
bool UnnamedFilesCanBeNamedIn(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd < 0)
        return false;
    const fs::path name = folder / "probe";
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const bool named =
        ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    ::close(fd);
    if (named)
        fs::remove(name);
    return named;
}
using test::kNewBytes;
using test::kOldContent;
using test::NamesIn;
using test::Read;
using test::Script;
using test::SyncsSeen;

class FileCalls : public testing::Test {
protected:
    void SetUp() override
    {
        fs::permissions(folder_.Path(), static_cast<fs::perms>(0755));
        Script() = {};
        SyncsSeen().clear();
    }

    void TearDown() override
    {
        Script() = {};
        SyncsSeen().clear();
    }

    void PutOld(const fs::path& path)
    {
        std::ofstream(path, std::ios::binary) << kOldContent;
        test::GiveToUnprivilegedUser(path);
    }

    test::TempFolder folder_{"lotto-calls"};
};

// A sync that reports EIO: the bytes may never reach the disk, so the save
// fails, and the old file stays what it was wherever the program can keep it.
enum class Left { OldBytes, NewBytes, NoFile };

struct SyncFailureCase {
    const char* name;
    bool oldFile;
    bool lockedFolder;  // the folder takes no new file: the save goes in place
    bool fileSyncFails;
    bool folderSyncFails;
    Left left;
};

using test::PrintTo;

const SyncFailureCase kSyncFailures[] = {
    {"file_sync_fails_over_an_old_file", true, false, true, false, Left::OldBytes},
    {"file_sync_fails_on_a_new_file", false, false, true, false, Left::NoFile},
    {"file_sync_fails_in_place", true, true, true, false, Left::OldBytes},
    // The rename is done and cannot be taken back; the save says it may not last.
    {"folder_sync_fails_after_the_rename", true, false, false, true, Left::NewBytes},
};

class FailingSync : public FileCalls, public testing::WithParamInterface<SyncFailureCase> {};

TEST_P(FailingSync, FailsTheSaveAndLeavesNoOtherFile)
{
    const SyncFailureCase& c = GetParam();
    const fs::path path = folder_ / "sets.txt";
    if (c.oldFile)
        PutOld(path);
    test::GiveToUnprivilegedUser(folder_.Path());
    if (c.lockedFolder)
        fs::permissions(folder_.Path(), static_cast<fs::perms>(0555));
    Script().failFileSync = c.fileSyncFails;
    Script().failFolderSync = c.folderSyncFails;

    // A normal user's child, so that the locked folder holds for it.
    const std::optional<int> saved =
        test::RunInChild({.unprivileged = true, .fileSizeLimit = {}},
                         [&] { return ReplaceFileContents(path, kNewBytes) ? 1 : 0; });
    EXPECT_EQ(saved, 0);
    switch (c.left) {
    case Left::OldBytes: EXPECT_EQ(Read(path), kOldContent); break;
    case Left::NewBytes: EXPECT_EQ(Read(path), kNewBytes); break;
    case Left::NoFile: EXPECT_FALSE(fs::exists(path)); break;
    }
    EXPECT_EQ(NamesIn(folder_.Path()),
              c.left == Left::NoFile ? std::set<fs::path>{} : std::set<fs::path>{"sets.txt"});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, FailingSync, testing::ValuesIn(kSyncFailures),
                         test::CaseName);

// Until its bytes are on the disk the new file has no name, so a crash up
// to then leaves nothing beside the target; after the rename the folder is
// synced, so the new name survives a power loss.
TEST_F(FileCalls, NewFileHasNoNameUntilSyncedAndTheFolderIsSyncedAfterTheRename)
{
    if (!UnnamedFilesCanBeNamedIn(folder_.Path()))
        GTEST_SKIP()
            << "files without a name cannot be named here; the named fallback is tested below";
    const fs::path path = folder_ / "sets.txt";
    PutOld(path);
    Script().watched = folder_.Path();
    ASSERT_TRUE(ReplaceFileContents(path, kNewBytes));
    EXPECT_EQ(Read(path), kNewBytes);

    ASSERT_EQ(SyncsSeen().size(), 2u);
    EXPECT_FALSE(SyncsSeen()[0].ofFolder);
    EXPECT_EQ(SyncsSeen()[0].names, std::set<fs::path>{"sets.txt"});
    EXPECT_TRUE(SyncsSeen()[1].ofFolder);
    EXPECT_EQ(SyncsSeen()[1].names, std::set<fs::path>{"sets.txt"});
}

TEST_F(FileCalls, WhereUnnamedFilesCannotBeNamedANamedOneIsUsed)
{
    const fs::path path = folder_ / "sets.txt";
    PutOld(path);
    Script().watched = folder_.Path();
    Script().refuseLinking = true;
    ASSERT_TRUE(ReplaceFileContents(path, kNewBytes));
    EXPECT_EQ(Read(path), kNewBytes);
    EXPECT_EQ(NamesIn(folder_.Path()), std::set<fs::path>{"sets.txt"});

    // The synced file had a name of its own beside the target.
    std::optional<std::set<fs::path>> atFileSync;
    for (const test::SyncSeen& seen : SyncsSeen()) {
        if (!seen.ofFolder)
            atFileSync = seen.names;
    }
    ASSERT_TRUE(atFileSync);
    EXPECT_EQ(atFileSync->size(), 2u);
}

// The bounded read of a small file when its reads go wrong part-way or the
// file grows while it is read: all of it within the limit, or nothing.
constexpr std::size_t kMostBytes = 64 * 1024;

struct ReadCase {
    const char* name;
    std::size_t size;  // of the file before it is read
    std::size_t readPiece;
    int failRead;
    std::size_t growBeforeRead;
    bool readable;  // gives the whole file back as it then is
};

const ReadCase kReads[] = {
    {"read_in_small_pieces", 4400, 1000, 0, 0, true},
    {"read_fails_part_way", 4400, 1000, 3, 0, false},
    {"first_read_fails", 4400, 0, 1, 0, false},
    {"grows_within_the_limit_while_read", 4400, 0, 0, 100, true},
    {"grows_past_the_limit_while_read", kMostBytes - 10, 0, 0, 20, false},
    {"grows_past_the_limit_read_in_pieces", kMostBytes - 10, 4096, 0, 20, false},
};

class FailingRead : public FileCalls, public testing::WithParamInterface<ReadCase> {};

TEST_P(FailingRead, GivesTheWholeFileOrNothing)
{
    const ReadCase& c = GetParam();
    const fs::path path = folder_ / "sets.txt";
    std::ofstream(path, std::ios::binary) << std::string(c.size, 's');
    Script().readPiece = c.readPiece;
    Script().failRead = c.failRead;
    Script().growBeforeRead = c.growBeforeRead;
    const std::optional<std::string> read = ReadSmallFile(path, kMostBytes);
    Script() = {};
    EXPECT_EQ(read, c.readable ? Read(path) : std::nullopt);
    if (read) {
        EXPECT_EQ(read->size(), c.size + c.growBeforeRead);
    }
}

INSTANTIATE_TEST_SUITE_P(SmallFileRead, FailingRead, testing::ValuesIn(kReads), test::CaseName);

// A save killed at each of its steps in turn: the target then holds its
// old bytes or the new ones, whole, and whatever the killed save left
// beside it is gone after the next save.
struct KilledSaveCase {
    const char* name;
    bool oldFile;
    bool refuseLinking;  // every save goes through a named file from the start
};

const KilledSaveCase kKilledSaves[] = {
    {"over_an_old_file", true, false},
    {"new_file", false, false},
    {"over_an_old_file_without_unnamed_files", true, true},
    {"new_file_without_unnamed_files", false, true},
};

class KilledSave : public FileCalls, public testing::WithParamInterface<KilledSaveCase> {};

TEST_P(KilledSave, LeavesNothingBesideTheTargetAfterTheNextSave)
{
    const KilledSaveCase& c = GetParam();
    const fs::path path = folder_ / "sets.txt";
    int killed = 0;
    for (int step = 1;; ++step) {
        fs::remove(path);
        if (c.oldFile)
            PutOld(path);
        const std::optional<int> saved = test::RunInChild({}, [&] {
            Script().killAtStep = step;
            Script().refuseLinking = c.refuseLinking;
            return ReplaceFileContents(path, kNewBytes) ? 1 : 0;
        });
        if (saved) {
            EXPECT_EQ(saved, 1) << "the save that was not killed";
            break;
        }
        ++killed;
        const std::optional<std::string> left = Read(path);
        EXPECT_TRUE(left == kNewBytes ||
                    left == (c.oldFile ? std::optional(kOldContent) : std::nullopt))
            << "killed at step " << step;

        Script().refuseLinking = c.refuseLinking;
        EXPECT_TRUE(ReplaceFileContents(path, kNewBytes)) << "killed at step " << step;
        Script().refuseLinking = false;
        EXPECT_EQ(Read(path), kNewBytes) << "killed at step " << step;
        EXPECT_EQ(NamesIn(folder_.Path()), std::set<fs::path>{"sets.txt"})
            << "killed at step " << step;
    }
    EXPECT_GE(killed, 4) << "too few steps for the save's writes, syncs, naming and rename";
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, KilledSave, testing::ValuesIn(kKilledSaves), test::CaseName);

// Another file already has the hidden name the save picked for its new
// file: the save picks another, and renames its own file over the target,
// never the other one, which stays as it was.
struct NameClashCase {
    const char* name;
    bool refuseLinking;  // the new file is named from the start
    int clashes;
};

const NameClashCase kNameClashes[] = {
    {"unnamed_file_named_after_a_clash", false, 1},
    {"named_file_made_after_a_clash", true, 1},
    {"unnamed_file_named_after_three_clashes", false, 3},
};

class NameClash : public FileCalls, public testing::WithParamInterface<NameClashCase> {};

TEST_P(NameClash, RenamesTheSavesOwnFile)
{
    const NameClashCase& c = GetParam();
    if (!c.refuseLinking && !UnnamedFilesCanBeNamedIn(folder_.Path()))
        GTEST_SKIP() << "files without a name cannot be named here";
    const fs::path path = folder_ / "sets.txt";
    PutOld(path);
    Script().refuseLinking = c.refuseLinking;
    Script().nameClashes = c.clashes;
    const bool saved = ReplaceFileContents(path, kNewBytes);
    const int clashesLeft = Script().nameClashes;
    Script() = {};

    EXPECT_TRUE(saved);
    EXPECT_EQ(clashesLeft, 0);
    EXPECT_EQ(Read(path), kNewBytes);
    std::set<fs::path> others = NamesIn(folder_.Path());
    others.erase("sets.txt");
    ASSERT_EQ(others.size(), static_cast<std::size_t>(c.clashes));
    for (const fs::path& other : others)
        EXPECT_EQ(Read(folder_ / other), test::kClashingBytes) << other;
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, NameClash, testing::ValuesIn(kNameClashes), test::CaseName);

}  // namespace
}  // namespace lotto
