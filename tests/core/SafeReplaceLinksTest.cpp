// SPDX-License-Identifier: MIT
// Saves through symbolic links: the links stay, the file they name gets the
// bytes, and a link another user planted in a shared folder is not followed.
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <set>
#include <string>
#include <vector>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::GiveToUnprivilegedUser;
using test::kNewBytes;
using test::kNormalUser;
using test::kOldContent;
using test::ModeOf;
using test::NamesIn;
using test::Outcome;
using test::PrintTo;
using test::Put;
using test::Read;
using test::ReplaceFolder;
using test::SaveAndCount;
using test::SaveInChild;

// Every link stays as it was and the file it finally names gets the bytes;
// the new file is made beside that file. Links that name each other in a
// circle name no file, and the save fails.
struct Link {
    const char* at;
    const char* to;  // a leading "/" stands for the test's folder, for an absolute link
};

struct LinkCase {
    const char* name;
    std::vector<Link> links;  // the first is the one saved to
    const char* finalFile;    // nullptr when the links name no file
    bool finalExists;
};

// clang-format off
const LinkCase kLinks[] = {
    {"same_folder", {{"a/link.txt", "real.txt"}}, "a/real.txt", true},
    {"other_folder", {{"a/link.txt", "../b/real.txt"}}, "b/real.txt", true},
    {"absolute_path", {{"a/link.txt", "/a/real.txt"}}, "a/real.txt", true},
    {"chain_of_links", {{"a/link.txt", "hop.txt"}, {"a/hop.txt", "../b/real.txt"}}, "b/real.txt", true},
    {"dangling_link", {{"a/link.txt", "../b/new.txt"}}, "b/new.txt", false},
    {"links_in_a_circle", {{"a/round1.txt", "round2.txt"}, {"a/round2.txt", "round1.txt"}}, nullptr, false},
};
// clang-format on

class SaveThroughLink : public ReplaceFolder, public testing::WithParamInterface<LinkCase> {
protected:
    fs::path TargetOf(const Link& link) const
    {
        return link.to[0] == '/' ? At(link.to + 1) : fs::path(link.to);
    }
};

TEST_P(SaveThroughLink, KeepsTheLinksAndFillsTheirFile)
{
    const LinkCase& c = GetParam();
    fs::create_directory(At("a"));
    fs::create_directory(At("b"));
    if (c.finalExists)
        Put(At(c.finalFile), kOldContent, 0640);
    std::set<fs::path> expectedNames{"a", "b"};
    for (const Link& link : c.links) {
        fs::create_symlink(TargetOf(link), At(link.at));
        expectedNames.insert(link.at);
    }
    if (c.finalFile)
        expectedNames.insert(c.finalFile);

    EXPECT_EQ(SaveAndCount(At(c.links.front().at)), (Outcome{c.finalFile != nullptr, false}));
    for (const Link& link : c.links) {
        ASSERT_TRUE(fs::is_symlink(fs::symlink_status(At(link.at)))) << link.at;
        EXPECT_EQ(fs::read_symlink(At(link.at)), TargetOf(link)) << link.at;
    }
    if (c.finalFile) {
        EXPECT_EQ(Read(At(c.finalFile)), kNewBytes);
    }
    if (c.finalExists) {
        EXPECT_EQ(ModeOf(At(c.finalFile)), 0640u);
    }
    std::set<fs::path> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_.Path()))
        names.insert(entry.path().lexically_relative(folder_.Path()));
    EXPECT_EQ(names, expectedNames);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, SaveThroughLink, testing::ValuesIn(kLinks), test::CaseName);

// A link in a folder open to all with the sticky bit (like /tmp), made by
// someone other than the user who saves: followed only where the kernel's
// protection for such links would follow it, so another user cannot point
// a save at the saver's own files. The saver is a normal user; the folder
// is root's. Each row holds a folder and whether a link there is followed
// when it is the saver's, the folder owner's or another user's: one case
// per owner.
struct SharedFolderRow {
    const char* name;
    unsigned folderMode;
    bool fileExists;  // the file the link names, in the saver's own folder
    bool followedWhenSavers;
    bool followedWhenFolderOwners;
    bool followedWhenOtherUsers;
};

// clang-format off
const SharedFolderRow kSharedFolders[] = {
    {"sticky_folder_open_to_all", 01777, true, true, true, false},
    {"sticky_folder_open_to_all_dangling_link", 01777, false, true, true, false},
    {"folder_open_to_all_without_the_sticky_bit", 0777, true, true, true, true},
    {"sticky_folder_not_open_to_all", 01775, true, true, true, true},
};
// clang-format on

enum class LinkOwner { Saver, FolderOwner, OtherUser };

struct PlantedLinkCase {
    std::string name;
    unsigned folderMode;
    bool fileExists;
    LinkOwner owner;
    bool followed;
};

std::vector<PlantedLinkCase> PlantedLinks()
{
    std::vector<PlantedLinkCase> cases;
    for (const SharedFolderRow& row : kSharedFolders) {
        const std::string folder = row.name;
        cases.push_back({folder + "_by_the_saver", row.folderMode, row.fileExists, LinkOwner::Saver,
                         row.followedWhenSavers});
        cases.push_back({folder + "_by_the_folder_owner", row.folderMode, row.fileExists,
                         LinkOwner::FolderOwner, row.followedWhenFolderOwners});
        cases.push_back({folder + "_by_the_other_user", row.folderMode, row.fileExists,
                         LinkOwner::OtherUser, row.followedWhenOtherUsers});
    }
    return cases;
}

class PlantedLink : public ReplaceFolder, public testing::WithParamInterface<PlantedLinkCase> {};

TEST_P(PlantedLink, IsFollowedOnlyWhereTheKernelWouldFollowIt)
{
    const PlantedLinkCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link in another user's name";
    const uid_t saver = test::UnprivilegedUser().uid;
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

INSTANTIATE_TEST_SUITE_P(SafeReplace, PlantedLink, testing::ValuesIn(PlantedLinks()),
                         test::CaseName);

// The same rule for every part of the path: a link planted in the shared
// folder that names a folder (shared/dir -> the saver's home) is followed
// only where the kernel would follow it, whether the save is given a path
// through it or reaches it through a link of the saver's own. Refused, the
// save writes nothing anywhere.
enum class Command { Save, Export };  // Export empties the file, or makes an empty one

struct FolderLinkCase {
    const char* name;
    Command command;
    unsigned folderMode;
    LinkOwner owner;      // of shared/dir
    const char* saved;    // the path saved to, within the test's folder
    const char* reached;  // the file in home the path finally names
    bool followed;
};

// clang-format off
const FolderLinkCase kFolderLinks[] = {
    {"other_users_folder_link_to_an_existing_file", Command::Save, 01777, LinkOwner::OtherUser, "shared/dir/victim.txt", "victim.txt", false},
    {"other_users_folder_link_to_a_new_file", Command::Save, 01777, LinkOwner::OtherUser, "shared/dir/new.txt", "new.txt", false},
    {"own_link_through_other_users_folder_link", Command::Save, 01777, LinkOwner::OtherUser, "home/mine.txt", "victim.txt", false},
    {"own_link_through_other_users_folder_link_to_a_new_file", Command::Save, 01777, LinkOwner::OtherUser, "home/mine-new.txt", "new.txt", false},
    {"other_users_folder_link_passed_through", Command::Save, 01777, LinkOwner::OtherUser, "shared/dir/../home/victim.txt", "victim.txt", false},
    {"savers_folder_link", Command::Save, 01777, LinkOwner::Saver, "shared/dir/victim.txt", "victim.txt", true},
    {"folder_owners_folder_link", Command::Save, 01777, LinkOwner::FolderOwner, "shared/dir/new.txt", "new.txt", true},
    {"own_link_through_savers_folder_link", Command::Save, 01777, LinkOwner::Saver, "home/mine.txt", "victim.txt", true},
    {"other_users_folder_link_without_the_sticky_bit", Command::Save, 0777, LinkOwner::OtherUser, "shared/dir/victim.txt", "victim.txt", true},
    {"export_through_other_users_folder_link", Command::Export, 01777, LinkOwner::OtherUser, "shared/dir/victim.txt", "victim.txt", false},
    {"export_through_own_link_and_other_users_folder_link", Command::Export, 01777, LinkOwner::OtherUser, "home/mine-new.txt", "new.txt", false},
    {"export_through_savers_folder_link", Command::Export, 01777, LinkOwner::Saver, "shared/dir/victim.txt", "victim.txt", true},
};
// clang-format on

class PlantedFolderLink : public ReplaceFolder,
                          public testing::WithParamInterface<FolderLinkCase> {};

TEST_P(PlantedFolderLink, IsFollowedOnlyWhereTheKernelWouldFollowIt)
{
    const FolderLinkCase& c = GetParam();
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to make a link in another user's name";
    const uid_t saver = test::UnprivilegedUser().uid;
    constexpr uid_t kOtherUser = 4242;
    const fs::path shared = At("shared");
    const fs::path home = At("home");
    fs::create_directory(shared);
    fs::permissions(shared, static_cast<fs::perms>(c.folderMode));
    fs::create_directory(home);
    GiveToUnprivilegedUser(home);
    Put(home / "victim.txt", kOldContent, 0644);
    GiveToUnprivilegedUser(home / "victim.txt");
    const fs::path planted = shared / "dir";
    fs::create_symlink(home, planted);
    const uid_t owner = c.owner == LinkOwner::Saver       ? saver
                        : c.owner == LinkOwner::OtherUser ? kOtherUser
                                                          : 0;
    ASSERT_EQ(::lchown(planted.c_str(), owner, owner), 0);
    for (const char* name : {"mine.txt", "mine-new.txt"}) {
        const fs::path own = home / name;
        fs::create_symlink(name == std::string("mine.txt") ? "../shared/dir/victim.txt"
                                                           : "../shared/dir/new.txt",
                           own);
        ASSERT_EQ(::lchown(own.c_str(), saver, saver), 0);
    }
    const std::set<fs::path> before = NamesIn(home);

    const std::optional<int> done = test::RunInChild(kNormalUser, [&] {
        return c.command == Command::Save ? ReplaceFileContents(At(c.saved), kNewBytes)
                                          : CreateEmptyFile(At(c.saved));
    });
    EXPECT_EQ(done, c.followed ? 1 : 0);
    const fs::path reached = home / c.reached;
    const bool existed = before.contains(c.reached);
    const std::string written = c.command == Command::Save ? kNewBytes : "";
    EXPECT_EQ(Read(reached), c.followed ? std::optional(written)
                             : existed  ? std::optional(kOldContent)
                                        : std::nullopt);
    if (c.reached != std::string("victim.txt")) {
        EXPECT_EQ(Read(home / "victim.txt"), kOldContent);
    }
    std::set<fs::path> after = before;
    if (c.followed)
        after.insert(c.reached);
    EXPECT_EQ(NamesIn(home), after);
    EXPECT_EQ(NamesIn(shared), std::set<fs::path>{"dir"});
    EXPECT_EQ(fs::read_symlink(planted), home);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, PlantedFolderLink, testing::ValuesIn(kFolderLinks),
                         test::CaseName);

}  // namespace
}  // namespace lotto
