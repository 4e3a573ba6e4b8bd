// SPDX-License-Identifier: MIT
#include "ChildProcess.h"
#include "FileContents.h"
#include "NamedCases.h"
#include "PipeHangGuard.h"
#include "SafeReplace.h"
#include "SampleContent.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using testing::ChildSettings;
using testing::GiveToUnprivilegedUser;
using testing::kNewBytes;
using testing::kOldContent;
using testing::NamesIn;
using testing::Read;
using testing::RunInChild;
using testing::SampleBytes;

void Put(const fs::path& path, const std::string& bytes, unsigned mode = 0644)
{
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, static_cast<fs::perms>(mode));
}

unsigned ModeOf(const fs::path& path)
{
    struct stat facts {};
    ::stat(path.c_str(), &facts);
    return facts.st_mode & 07777;
}

int OpenFileCount()
{
    const auto entries = fs::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(fs::begin(entries), fs::end(entries)));
}

// What a save reported, and whether it left a file open behind it.
struct Outcome {
    bool saved;
    bool filesLeftOpen;
    bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << (o.saved ? "saved" : "failed") << (o.filesLeftOpen ? ", a file left open" : "");
}

Outcome SaveAndCount(const fs::path& path)
{
    const int before = OpenFileCount();
    const bool saved = ReplaceFileContents(path, kNewBytes);
    return {saved, OpenFileCount() != before};
}

// The same save in a child process, for a normal user's rights or a file-size limit.
std::optional<Outcome> SaveInChild(const ChildSettings& settings, const fs::path& path)
{
    const std::optional<int> code = RunInChild(settings, [&] {
        const Outcome outcome = SaveAndCount(path);
        return (outcome.saved ? 1 : 0) | (outcome.filesLeftOpen ? 2 : 0);
    });
    if (!code)
        return std::nullopt;
    return Outcome{(*code & 1) != 0, (*code & 2) != 0};
}

const ChildSettings kNormalUser{.unprivileged = true, .fileSizeLimit = std::nullopt};
const ChildSettings kSmallFileLimit{.unprivileged = false, .fileSizeLimit = 1000};

// A fresh folder per test, open to the unprivileged user that some cases run as.
class ReplaceFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "lotto-replace-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        fs::permissions(folder_, static_cast<fs::perms>(0755));
        savedUmask_ = ::umask(022);
    }

    void TearDown() override
    {
        ::umask(savedUmask_);
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
            if (fs::is_directory(entry.symlink_status()))
                fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add);
        }
        fs::remove_all(folder_);
    }

    fs::path At(const std::string& name) const { return folder_ / name; }

    fs::path folder_;
    mode_t savedUmask_ = 022;
};

// Saves that succeed: the target then holds one copy of the bytes and the
// folder holds nothing else.
struct SaveCase {
    const char* name;
    const char* fileName;
    std::optional<std::string> oldContent;
    int saves;
};

using test::PrintTo;

const SaveCase kSaves[] = {
    {"new_file", "sets.txt", std::nullopt, 1},
    {"over_a_longer_file", "sets.txt", std::string(10000, 'x'), 1},
    {"over_a_shorter_file", "sets.txt", kOldContent, 1},
    {"twice_to_one_path", "sets.txt", std::nullopt, 2},
    {"no_extension_is_added", "sets", std::nullopt, 1},
    {"other_extension_kept", "sets.dat", kOldContent, 1},
};

class SuccessfulSave : public ReplaceFolder, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SuccessfulSave, LeavesOneCopyOfTheBytesAndNoOtherFile)
{
    const SaveCase& c = GetParam();
    const fs::path path = At(c.fileName);
    if (c.oldContent)
        Put(path, *c.oldContent);
    for (int i = 0; i < c.saves; ++i)
        EXPECT_EQ(SaveAndCount(path), (Outcome{true, false})) << "save " << i + 1;
    EXPECT_EQ(Read(path), kNewBytes);
    EXPECT_EQ(NamesIn(folder_), std::set<fs::path>{c.fileName});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, SuccessfulSave, ::testing::ValuesIn(kSaves), test::CaseName);

// The mode a saved file ends with: an existing file's own, or what the umask
// gives any new file.
struct ModeCase {
    const char* name;
    std::optional<unsigned> oldMode;
    mode_t umask;
    unsigned savedMode;
};

const ModeCase kModes[] = {
    {"existing_group_readable", 0640, 022, 0640},
    {"existing_private", 0600, 022, 0600},
    {"existing_open_to_all", 0666, 077, 0666},
    {"existing_executable", 0755, 022, 0755},
    {"new_file_usual_umask", std::nullopt, 022, 0644},
    {"new_file_strict_umask", std::nullopt, 077, 0600},
};

class SavedMode : public ReplaceFolder, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SavedMode, IsTheFilesOwnOrTheUmasks)
{
    const ModeCase& c = GetParam();
    const fs::path path = At("sets.txt");
    if (c.oldMode)
        Put(path, kOldContent, *c.oldMode);
    ::umask(c.umask);
    ASSERT_TRUE(ReplaceFileContents(path, kNewBytes));
    EXPECT_EQ(ModeOf(path), c.savedMode) << std::oct << ModeOf(path);
    EXPECT_EQ(Read(path), kNewBytes);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, SavedMode, ::testing::ValuesIn(kModes), test::CaseName);

// A file's extended attributes, access lists (system.posix_acl_access)
// among them, by name.
using Attributes = std::map<std::string, std::string>;

Attributes AttributesOf(const fs::path& path)
{
    std::string names(::listxattr(path.c_str(), nullptr, 0) + 1, '\0');
    names.resize(static_cast<std::size_t>(::listxattr(path.c_str(), names.data(), names.size())));
    Attributes attributes;
    for (std::size_t at = 0; at < names.size(); at = names.find('\0', at) + 1) {
        const std::string name = names.c_str() + at;
        std::string value(::getxattr(path.c_str(), name.c_str(), nullptr, 0) + 1, '\0');
        value.resize(static_cast<std::size_t>(
            ::getxattr(path.c_str(), name.c_str(), value.data(), value.size())));
        attributes[name] = value;
    }
    return attributes;
}

// What a file carries besides its bytes: saved over, it carries the same;
// where the new file cannot take an attribute (here one only root may
// set), the file is written in place so that it keeps them all.
struct AttributeCase {
    const char* name;
    const char* accessList;     // for setfacl -m on the old file, or nullptr
    const char* folderDefault;  // for setfacl -d -m on the folder, or nullptr
    const char* attribute;      // set on the old file, or nullptr
    unsigned oldMode;
};

// clang-format off
const AttributeCase kAttributeCases[] = {
    {"access_list_for_another_user", "u:daemon:rw", nullptr, nullptr, 0600},
    {"access_list_for_a_group", "g:daemon:r", nullptr, nullptr, 0640},
    {"user_attribute", nullptr, nullptr, "user.lotto.origin", 0644},
    {"access_list_and_user_attribute", "u:daemon:r", nullptr, "user.lotto.origin", 0600},
    {"folder_default_list_not_given_to_a_file_without_one", nullptr, "u:daemon:rw", nullptr, 0600},
    {"attribute_the_user_may_not_set", nullptr, nullptr, "security.lotto", 0644},
};
// clang-format on

class SavedAttributes : public ReplaceFolder,
                        public ::testing::WithParamInterface<AttributeCase> {};

TEST_P(SavedAttributes, AreTheOldFilesOwn)
{
    const AttributeCase& c = GetParam();
    const fs::path path = At("sets.txt");
    Put(path, kOldContent, c.oldMode);
    GiveToUnprivilegedUser(path);
    GiveToUnprivilegedUser(folder_);
    const auto setfacl = [](const std::string& options, const fs::path& on) {
        return std::system(("setfacl " + options + " '" + on.string() + "' 2>/dev/null").c_str());
    };
    if (c.accessList && setfacl("-m " + std::string(c.accessList), path) != 0)
        GTEST_SKIP() << "no access lists here (setfacl from the acl package, on a file system "
                        "that keeps them)";
    if (c.folderDefault && setfacl("-d -m " + std::string(c.folderDefault), folder_) != 0)
        GTEST_SKIP() << "no default access lists here";
    if (c.attribute && ::setxattr(path.c_str(), c.attribute, "lotto", 5, 0) != 0) {
        const int error = errno;
        GTEST_SKIP() << "cannot set " << c.attribute << " here (" << std::strerror(error)
                     << "); root on a file system with extended attributes can";
    }
    const Attributes before = AttributesOf(path);
    const unsigned mode = ModeOf(path);

    EXPECT_EQ(SaveInChild(kNormalUser, path), (Outcome{true, false}));
    EXPECT_EQ(Read(path), kNewBytes);
    EXPECT_EQ(AttributesOf(path), before);
    EXPECT_EQ(ModeOf(path), mode) << std::oct << ModeOf(path);
    EXPECT_EQ(NamesIn(folder_), std::set<fs::path>{"sets.txt"});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, SavedAttributes, ::testing::ValuesIn(kAttributeCases),
                         test::CaseName);

TEST_F(ReplaceFolder, OwnerOfAnExistingFileStays)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can save over another user's file";
    const fs::path path = At("sets.txt");
    Put(path, kOldContent);
    GiveToUnprivilegedUser(path);
    ASSERT_TRUE(ReplaceFileContents(path, kNewBytes));
    struct stat facts {};
    ASSERT_EQ(::stat(path.c_str(), &facts), 0);
    EXPECT_EQ(facts.st_uid, testing::UnprivilegedUser().uid);
}

// Saving through symbolic links: every link stays as it was and the file
// it finally names gets the bytes; the new file is made beside that file.
struct Link {
    const char* at;
    const char* to;
};

struct LinkCase {
    const char* name;
    std::vector<Link> links;  // the first is the one saved to
    const char* finalFile;
    bool finalExists;
};

// clang-format off
const LinkCase kLinks[] = {
    {"same_folder", {{"a/link.txt", "real.txt"}}, "a/real.txt", true},
    {"other_folder", {{"a/link.txt", "../b/real.txt"}}, "b/real.txt", true},
    {"chain_of_links", {{"a/link.txt", "hop.txt"}, {"a/hop.txt", "../b/real.txt"}}, "b/real.txt", true},
    {"dangling_link", {{"a/link.txt", "../b/new.txt"}}, "b/new.txt", false},
};
// clang-format on

class SaveThroughLink : public ReplaceFolder, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(SaveThroughLink, KeepsTheLinksAndFillsTheirFile)
{
    const LinkCase& c = GetParam();
    fs::create_directory(At("a"));
    fs::create_directory(At("b"));
    if (c.finalExists)
        Put(At(c.finalFile), kOldContent, 0640);
    for (const Link& link : c.links)
        fs::create_symlink(link.to, At(link.at));

    ASSERT_TRUE(ReplaceFileContents(At(c.links.front().at), kNewBytes));
    for (const Link& link : c.links) {
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(At(link.at)))) << link.at;
        EXPECT_EQ(fs::read_symlink(At(link.at)), link.to) << link.at;
    }
    EXPECT_EQ(Read(At(c.finalFile)), kNewBytes);
    if (c.finalExists) {
        EXPECT_EQ(ModeOf(At(c.finalFile)), 0640u);
    }
    std::set<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
        if (fs::is_regular_file(entry.symlink_status()))
            files.insert(fs::relative(entry.path(), folder_));
    }
    EXPECT_EQ(files, std::set<fs::path>{c.finalFile});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, SaveThroughLink, ::testing::ValuesIn(kLinks), test::CaseName);

TEST_F(ReplaceFolder, LinkToAnAbsolutePathAndLinksInACircle)
{
    Put(At("real.txt"), kOldContent);
    fs::create_symlink(At("real.txt"), At("absolute.txt"));
    EXPECT_TRUE(ReplaceFileContents(At("absolute.txt"), kNewBytes));
    EXPECT_EQ(Read(At("real.txt")), kNewBytes);

    fs::create_symlink("round2.txt", At("round1.txt"));
    fs::create_symlink("round1.txt", At("round2.txt"));
    EXPECT_EQ(SaveAndCount(At("round1.txt")), (Outcome{false, false}));
    EXPECT_EQ(NamesIn(folder_),
              (std::set<fs::path>{"real.txt", "absolute.txt", "round1.txt", "round2.txt"}));
}

// A link in a folder open to all with the sticky bit (like /tmp), made by
// someone other than the user who saves: followed only where the kernel's
// protection for such links would follow it, so another user cannot point
// a save at the saver's own files. The saver is a normal user; the folder
// is root's.
enum class LinkOwner { Saver, FolderOwner, OtherUser };

struct PlantedLinkCase {
    const char* name;
    unsigned folderMode;
    LinkOwner owner;
    bool fileExists;  // the file the link names, in the saver's own folder
    bool followed;
};

// clang-format off
const PlantedLinkCase kPlantedLinks[] = {
    {"other_users_link_in_a_sticky_folder_open_to_all", 01777, LinkOwner::OtherUser, true, false},
    {"other_users_dangling_link_there", 01777, LinkOwner::OtherUser, false, false},
    {"own_link_there", 01777, LinkOwner::Saver, true, true},
    {"own_dangling_link_there", 01777, LinkOwner::Saver, false, true},
    {"folder_owners_link_there", 01777, LinkOwner::FolderOwner, true, true},
    {"other_users_link_in_a_folder_without_the_sticky_bit", 0777, LinkOwner::OtherUser, true, true},
    {"other_users_link_in_a_sticky_folder_not_open_to_all", 01775, LinkOwner::OtherUser, true, true},
};
// clang-format on

class PlantedLink : public ReplaceFolder, public ::testing::WithParamInterface<PlantedLinkCase> {};

TEST_P(PlantedLink, IsFollowedOnlyWhereTheKernelWouldFollowIt)
{
    const PlantedLinkCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link in another user's name";
    const uid_t saver = testing::UnprivilegedUser().uid;
    constexpr uid_t kOtherUser = 4242;
    const fs::path shared = At("shared");
    const fs::path home = At("home");
    fs::create_directory(shared);
    fs::permissions(shared, static_cast<fs::perms>(c.folderMode));
    fs::create_directory(home);
    GiveToUnprivilegedUser(home);
    const fs::path victim = home / "victim.txt";
    if (c.fileExists) {
        Put(victim, kOldContent, 0644);
        GiveToUnprivilegedUser(victim);
    }
    const fs::path link = shared / "trap.txt";
    fs::create_symlink(victim, link);
    const uid_t owner = c.owner == LinkOwner::Saver       ? saver
                        : c.owner == LinkOwner::OtherUser ? kOtherUser
                                                          : 0;
    ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0);

    EXPECT_EQ(SaveInChild(kNormalUser, link), (Outcome{c.followed, false}));
    EXPECT_EQ(Read(victim), c.followed     ? std::optional(kNewBytes)
                            : c.fileExists ? std::optional(kOldContent)
                                           : std::nullopt);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(NamesIn(shared), std::set<fs::path>{"trap.txt"});
    EXPECT_EQ(NamesIn(home),
              c.followed || c.fileExists ? std::set<fs::path>{"victim.txt"} : std::set<fs::path>{});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, PlantedLink, ::testing::ValuesIn(kPlantedLinks),
                         test::CaseName);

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

class Leftover : public ReplaceFolder, public ::testing::WithParamInterface<LeftoverCase> {};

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
    EXPECT_EQ(NamesIn(folder_), expected);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, Leftover, ::testing::ValuesIn(kLeftovers), test::CaseName);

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

class FailedSave : public ReplaceFolder, public ::testing::WithParamInterface<FailureCase> {};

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

INSTANTIATE_TEST_SUITE_P(SafeReplace, FailedSave, ::testing::ValuesIn(kFailures), test::CaseName);

TEST_F(ReplaceFolder, SameLimitLetsASmallerFileThrough)
{
    // The limit in the part-way cases is what fails them, not the child itself.
    const fs::path path = At("sets.txt");
    GiveToUnprivilegedUser(folder_);
    const std::optional<int> saved = RunInChild(
        kSmallFileLimit, [&] { return ReplaceFileContents(path, SampleBytes(20)) ? 1 : 0; });
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(Read(path), SampleBytes(20));
}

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

class LockedFolder : public ReplaceFolder,
                     public ::testing::WithParamInterface<LockedFolderCase> {};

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

INSTANTIATE_TEST_SUITE_P(SafeReplace, LockedFolder, ::testing::ValuesIn(kLockedFolders),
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

class StickyFolder : public ReplaceFolder, public ::testing::WithParamInterface<StickyCase> {};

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
        EXPECT_EQ(facts.st_uid, c.oldFileIsRoots ? 0u : testing::UnprivilegedUser().uid);
    }
    EXPECT_EQ(NamesIn(sticky), std::set<fs::path>{"sets.txt"});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, StickyFolder, ::testing::ValuesIn(kStickyCases),
                         test::CaseName);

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

class FullDisk : public ::testing::TestWithParam<FullDiskCase> {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "lotto-full-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        mountPoint_ = pattern;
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
        std::error_code error;
        fs::remove_all(mountPoint_, error);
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

    fs::path mountPoint_;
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

INSTANTIATE_TEST_SUITE_P(SafeReplace, FullDisk, ::testing::ValuesIn(kFullDisks), test::CaseName);

// Targets that are no regular file. Nothing waits for them: a pipe takes the
// bytes only when it can at once, and a device stays the device.
enum class Special {
    PipeWithoutReader,
    PipeWithReader,
    FullPipe,
    PipeWithLittleRoom,  // 2,000 bytes free, fewer than the save's
    HalfFullPipe,        // 32 KiB free
    Socket,
    DevNull,
    DevFull
};

enum class Command { Save, Export };

struct SpecialCase {
    const char* name;
    Special target;
    Command command;
    bool done;
};

const SpecialCase kSpecials[] = {
    {"pipe_nobody_reads", Special::PipeWithoutReader, Command::Save, false},
    {"pipe_with_a_reader", Special::PipeWithReader, Command::Save, true},
    {"pipe_too_full_to_take_the_bytes", Special::FullPipe, Command::Save, false},
    {"pipe_with_room_for_part_of_the_bytes", Special::PipeWithLittleRoom, Command::Save, false},
    {"half_full_pipe_with_room_for_the_bytes", Special::HalfFullPipe, Command::Save, true},
    {"socket", Special::Socket, Command::Save, false},
    {"dev_null", Special::DevNull, Command::Save, true},
    {"dev_full", Special::DevFull, Command::Save, false},
    {"export_to_a_pipe_nobody_reads", Special::PipeWithoutReader, Command::Export, false},
    {"export_to_a_pipe_with_a_reader", Special::PipeWithReader, Command::Export, true},
};

class SpecialTarget : public ReplaceFolder, public ::testing::WithParamInterface<SpecialCase> {
protected:
    void TearDown() override
    {
        for (int fd : fds_)
            ::close(fd);
        ReplaceFolder::TearDown();
    }

    int Keep(int fd)
    {
        fds_.push_back(fd);
        return fd;
    }

    std::vector<int> fds_;
};

TEST_P(SpecialTarget, TakesTheBytesAtOnceOrIsRefusedWithoutWaiting)
{
    const SpecialCase& c = GetParam();
    fs::path path = At("target");
    int reader = -1;
    std::size_t filled = 0;  // bytes the test put in the pipe
    switch (c.target) {
    case Special::PipeWithoutReader:
    case Special::PipeWithReader:
    case Special::FullPipe:
    case Special::PipeWithLittleRoom:
    case Special::HalfFullPipe:
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
        if (c.target != Special::PipeWithoutReader)
            reader = Keep(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (c.target == Special::FullPipe || c.target == Special::PipeWithLittleRoom ||
            c.target == Special::HalfFullPipe) {
            const int filler = Keep(::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
            const int size = ::fcntl(filler, F_GETPIPE_SZ);
            const std::size_t room = c.target == Special::PipeWithLittleRoom ? 2000
                                     : c.target == Special::HalfFullPipe     ? size / 2
                                                                             : 0;
            const std::string page(4096, 'f');
            ssize_t wrote = 0;
            do {
                std::size_t chunk = page.size();
                if (filled + chunk > size - room)
                    chunk = size - room - filled;
                wrote = chunk == 0 ? 0 : ::write(filler, page.data(), chunk);
                filled += wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
            } while (wrote > 0);
        }
        break;
    case Special::Socket: {
        const int listener = Keep(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(path.native().size(), sizeof address.sun_path);
        std::strcpy(address.sun_path, path.c_str());
        ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listener, 1), 0);
        break;
    }
    case Special::DevNull: path = "/dev/null"; break;
    case Special::DevFull: path = "/dev/full"; break;
    }
    const fs::file_type type = fs::status(path).type();

    bool done = false;
    bool waited = false;
    {
        testing::PipeHangGuard guard(path);
        done = c.command == Command::Save ? ReplaceFileContents(path, kNewBytes)
                                          : CreateEmptyFile(path);
        waited = guard.Fired();
    }
    EXPECT_FALSE(waited) << "the save waited on the pipe until the test read it";
    EXPECT_EQ(done, c.done);
    if (reader >= 0) {
        // Everything, or nothing at all, of the save: never a torn piece.
        std::string received;
        char buffer[8192];
        for (ssize_t got = 0; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
            received.append(buffer, static_cast<std::size_t>(got));
        const std::string expected =
            std::string(filled, 'f') + (c.done && c.command == Command::Save ? kNewBytes : "");
        EXPECT_EQ(received.size(), expected.size());
        EXPECT_TRUE(received == expected);
    }
    // Root may make files in /dev: a rename there would put a file over the device.
    EXPECT_EQ(fs::status(path).type(), type);
    if (path.parent_path() == folder_) {
        EXPECT_EQ(NamesIn(folder_), std::set<fs::path>{"target"});
    }
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, SpecialTarget, ::testing::ValuesIn(kSpecials),
                         test::CaseName);

// The export's file: created or emptied, and closed.
struct EmptyFileCase {
    const char* name;
    std::string path;
    std::optional<std::string> oldContent;
    bool created;
};

const EmptyFileCase kEmptyFiles[] = {
    {"new_file", "page.htm", std::nullopt, true},
    {"existing_file_emptied", "page.htm", kOldContent, true},
    {"no_extension_is_added", "page", std::nullopt, true},
    {"missing_folder", "no/such/page.htm", std::nullopt, false},
    {"folder_given_as_the_path", "folder", std::nullopt, false},
    {"name_with_a_nul", std::string("page\0.htm", 9), std::nullopt, false},
};

class EmptyFile : public ReplaceFolder, public ::testing::WithParamInterface<EmptyFileCase> {};

TEST_P(EmptyFile, IsMadeEmptyOrReportedAsFailed)
{
    const EmptyFileCase& c = GetParam();
    fs::create_directory(At("folder"));
    const fs::path path = At(c.path);
    std::set<fs::path> expectedNames{"folder"};
    if (c.oldContent)
        Put(path, *c.oldContent);
    if (c.created)
        expectedNames.insert(path.filename());

    const int before = OpenFileCount();
    EXPECT_EQ(CreateEmptyFile(path), c.created);
    EXPECT_EQ(OpenFileCount(), before);
    if (c.created) {
        EXPECT_EQ(Read(path), "");
    }
    EXPECT_EQ(NamesIn(folder_), expectedNames);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, EmptyFile, ::testing::ValuesIn(kEmptyFiles), test::CaseName);

}  // namespace
}  // namespace lotto
