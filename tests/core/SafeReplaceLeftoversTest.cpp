// SPDX-License-Identifier: MIT
// Hidden files that earlier saves left beside the target.
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::kNewBytes;
using test::NamesIn;
using test::PrintTo;
using test::Put;
using test::ReplaceFolder;

// What a save finds beside its target from earlier saves. It removes the
// hidden files of saves whose process has ended (a crash, kill -9): the
// name records the process's id and start time, in hex. Anything else
// stays: a running save's file, another name, a folder or a link.
std::string Hex(std::uint64_t value)
{
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
}

// The id of a process that has ended and been waited for.
pid_t EndedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Process 1 runs as long as the system: its id and start time (the 22nd
// field of /proc/1/stat, after the name in parentheses).
std::string RunningProcessMark()
{
    std::ifstream in("/proc/1/stat");
    const std::string stat(std::istreambuf_iterator<char>(in), {});
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i)
        fields >> field;
    return "1-" + Hex(std::stoull(field));
}

enum class Kind { File, Folder, Link };

struct LeftoverCase {
    const char* name;
    std::function<std::string()> fileName;
    Kind kind;
    bool removed;
};

std::string EndedSaveName()
{
    return ".LottoBallix-" + Hex(EndedProcess()) + "-2a-abcd1234.tmp";
}

const LeftoverCase kLeftovers[] = {
    {"ended_saves_file", EndedSaveName, Kind::File, true},
    {"running_process_with_another_start_time", [] { return ".LottoBallix-1-1-abcd1234.tmp"; },
     Kind::File, true},
    {"running_saves_file", [] { return ".LottoBallix-" + RunningProcessMark() + "-abcd1234.tmp"; },
     Kind::File, false},
    {"name_without_a_process", [] { return ".LottoBallix-abcd1234.tmp"; }, Kind::File, false},
    {"upper_case_digits", [] { return ".LottoBallix-" + Hex(EndedProcess()) + "-2A-abcd1234.tmp"; },
     Kind::File, false},
    {"random_part_too_short",
     [] { return ".LottoBallix-" + Hex(EndedProcess()) + "-2a-abcd123.tmp"; }, Kind::File, false},
    {"other_extension", [] { return ".LottoBallix-" + Hex(EndedProcess()) + "-2a-abcd1234.txt"; },
     Kind::File, false},
    {"ended_saves_name_on_a_folder", EndedSaveName, Kind::Folder, false},
    {"ended_saves_name_on_a_link", EndedSaveName, Kind::Link, false},
};

class Leftover : public ReplaceFolder, public testing::WithParamInterface<LeftoverCase> {};

TEST_P(Leftover, IsRemovedOnlyWhenItsSaveHasEnded)
{
    const LeftoverCase& c = GetParam();
    const std::string name = c.fileName();
    switch (c.kind) {
    case Kind::File: Put(At(name), kNewBytes.substr(0, 100)); break;
    case Kind::Folder: fs::create_directory(At(name)); break;
    case Kind::Link: fs::create_symlink("sets.txt", At(name)); break;
    }
    ASSERT_TRUE(ReplaceFileContents(At("sets.txt"), kNewBytes));
    std::set<fs::path> expected{"sets.txt"};
    if (!c.removed)
        expected.insert(name);
    EXPECT_EQ(NamesIn(folder_.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, Leftover, testing::ValuesIn(kLeftovers), test::CaseName);

// Whose leftover it is: a normal user's save removes only that user's own,
// never another user's, even where the folder would let it (open to all,
// without the sticky bit). Root's save removes any owner's, as root's own
// saves give the new file the old one's owner before it has a name.
enum class Saver { NormalUser, Root };

struct LeftoverOwnerCase {
    const char* name;
    Saver saver;
    bool ownedBySaver;  // else another user's
    bool removed;
};

const LeftoverOwnerCase kLeftoverOwners[] = {
    {"normal_users_own", Saver::NormalUser, true, true},
    {"another_users_in_a_normal_users_save", Saver::NormalUser, false, false},
    {"another_users_in_roots_save", Saver::Root, false, true},
};

class LeftoverOwner : public ReplaceFolder,
                      public testing::WithParamInterface<LeftoverOwnerCase> {};

TEST_P(LeftoverOwner, DecidesWhetherTheLeftoverIsRemoved)
{
    const LeftoverOwnerCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give files to two users";
    constexpr uid_t kOtherUser = 4242;
    const uid_t saver = c.saver == Saver::Root ? 0 : test::UnprivilegedUser().uid;
    fs::permissions(folder_.Path(), static_cast<fs::perms>(0777));
    const std::string name = EndedSaveName();
    Put(At(name), kNewBytes.substr(0, 100), 0644);
    const uid_t owner = c.ownedBySaver ? saver : kOtherUser;
    ASSERT_EQ(::chown(At(name).c_str(), owner, owner), 0);

    const test::ChildSettings settings{.unprivileged = c.saver == Saver::NormalUser,
                                       .fileSizeLimit = std::nullopt};
    EXPECT_EQ(test::SaveInChild(settings, At("sets.txt")), (test::Outcome{true, false}));
    std::set<fs::path> expected{"sets.txt"};
    if (!c.removed)
        expected.insert(name);
    EXPECT_EQ(NamesIn(folder_.Path()), expected);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, LeftoverOwner, testing::ValuesIn(kLeftoverOwners),
                         test::CaseName);

}  // namespace
}  // namespace lotto
