// SPDX-License-Identifier: MIT
// Another user swapping the target while a save runs: their file, which the
// save may not write into, for their link to the saver's own file.
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdio.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::GiveToUnprivilegedUser;
using test::kNewBytes;
using test::kNormalUser;
using test::kOldContent;
using test::Put;
using test::Read;
using test::ReplaceFolder;

constexpr uid_t kOtherUser = 4242;
constexpr int kSaves = 1000;
constexpr int kMostSwaps = 1000000;

// The other user's process: exchanges the two names over and over, a short
// pause between swaps, until it has swapped kMostSwaps times or is ended.
pid_t StartSwapping(const fs::path& one, const fs::path& other)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0)
        ::_exit(1);
    for (int swap = 0; swap < kMostSwaps; ++swap) {
        ::renameat2(AT_FDCWD, one.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE);
        ::usleep(50);
    }
    ::_exit(0);
}

class SwappedTarget : public ReplaceFolder {};

// In a folder open to all with the sticky bit the saver may not rename over
// the other user's file, so each save that finds the file there goes the
// in-place way, and opens the name again: by then it may be the link.
TEST_F(SwappedTarget, NeverGetsTheSaveIntoTheFileALinkSwappedInNames)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to act as two users";
    const fs::path shared = At("shared");
    const fs::path home = At("home");
    fs::create_directory(shared);
    fs::permissions(shared, static_cast<fs::perms>(01777));
    fs::create_directory(home);
    GiveToUnprivilegedUser(home);
    const fs::path victim = home / "victim.txt";
    Put(victim, kOldContent, 0644);
    GiveToUnprivilegedUser(victim);
    const fs::path trap = shared / "trap.txt";
    const fs::path spare = shared / "spare";
    Put(trap, kOldContent, 0666);
    fs::create_symlink(victim, spare);
    ASSERT_EQ(::lchown(trap.c_str(), kOtherUser, kOtherUser), 0);
    ASSERT_EQ(::lchown(spare.c_str(), kOtherUser, kOtherUser), 0);

    const pid_t swapper = StartSwapping(trap, spare);
    ASSERT_GT(swapper, 0);
    // How many saves reached the victim; each time it is given its old bytes back.
    const std::optional<int> reached = test::RunInChild(kNormalUser, [&] {
        int count = 0;
        for (int save = 0; save < kSaves; ++save) {
            static_cast<void>(ReplaceFileContents(trap, kNewBytes));
            if (Read(victim) != kOldContent) {
                ++count;
                Put(victim, kOldContent, 0644);
            }
        }
        return std::min(count, 89);
    });
    ::kill(swapper, SIGKILL);
    ::waitpid(swapper, nullptr, 0);

    EXPECT_EQ(reached, 0);
    EXPECT_EQ(Read(victim), kOldContent);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(trap)) ||
                fs::is_symlink(fs::symlink_status(spare)));
}

}  // namespace
}  // namespace lotto
