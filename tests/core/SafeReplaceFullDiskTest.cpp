// SPDX-License-Identifier: MIT
// A save onto a file system with no room left.
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::kNewBytes;
using test::NamesIn;
using test::Outcome;
using test::PrintTo;
using test::Put;
using test::Read;
using test::SaveAndCount;

// A real file system with no room and no free inode: a tmpfs of two pages,
// mounted for the test and filled up. Only root may mount one.
struct FullDiskCase {
    const char* name;
    std::optional<std::size_t> oldSize;  // bytes in the target, when it exists
    bool saved;
};

const FullDiskCase kFullDisks[] = {
    {"old_file_too_small_for_the_new_bytes", 91, false},
    {"old_file_holds_room_for_the_new_bytes", 5000, true},
    {"new_file", std::nullopt, false},
};

class FullDisk : public testing::TestWithParam<FullDiskCase> {
protected:
    void SetUp() override
    {
        if (::mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=8k,nr_inodes=8,mode=0755") !=
            0) {
            const int error = errno;
            GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(error)
                         << "); run the tests as root to try a full disk";
        }
        mounted_ = true;
    }

    void TearDown() override
    {
        if (mounted_)
            ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }

    // Uses up every byte and then every inode left.
    void FillUp()
    {
        {
            std::ofstream filler(mountPoint_ / "filler", std::ios::binary);
            const std::string page(4096, 'f');
            while (filler.write(page.data(), static_cast<std::streamsize>(page.size())) &&
                   filler.flush()) {
            }
        }
        for (int i = 0;; ++i) {
            const fs::path empty = mountPoint_ / ("empty-" + std::to_string(i));
            const int fd = ::open(empty.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd < 0) {
                ASSERT_EQ(errno, ENOSPC);
                return;
            }
            ::close(fd);
        }
    }

    // Unmounted in TearDown, before the folder removes itself.
    test::TempFolder folder_{"lotto-full"};
    const fs::path mountPoint_ = folder_.Path();
    bool mounted_ = false;
};

TEST_P(FullDisk, KeepsTheOldBytesOrSavesInTheirRoom)
{
    const FullDiskCase& c = GetParam();
    const fs::path path = mountPoint_ / "sets.txt";
    std::string old;
    if (c.oldSize) {
        old.assign(*c.oldSize, 'o');
        Put(path, old);
    }
    FillUp();
    const std::set<fs::path> names = NamesIn(mountPoint_);

    EXPECT_EQ(SaveAndCount(path), (Outcome{c.saved, false}));
    if (c.oldSize) {
        EXPECT_EQ(Read(path), c.saved ? kNewBytes : old);
    }
    EXPECT_EQ(NamesIn(mountPoint_), names);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, FullDisk, testing::ValuesIn(kFullDisks), test::CaseName);

}  // namespace
}  // namespace lotto
