// SPDX-License-Identifier: MIT
// What a file carries besides its bytes, and keeps through a save: its mode,
// its owner, its access lists and extended attributes.
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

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
using test::SaveInChild;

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

class SavedMode : public ReplaceFolder, public testing::WithParamInterface<ModeCase> {};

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

INSTANTIATE_TEST_SUITE_P(SafeReplace, SavedMode, testing::ValuesIn(kModes), test::CaseName);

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

class SavedAttributes : public ReplaceFolder, public testing::WithParamInterface<AttributeCase> {};

TEST_P(SavedAttributes, AreTheOldFilesOwn)
{
    const AttributeCase& c = GetParam();
    const fs::path path = At("sets.txt");
    Put(path, kOldContent, c.oldMode);
    GiveToUnprivilegedUser(path);
    GiveToUnprivilegedUser(folder_.Path());
    const auto setfacl = [](const std::string& options, const fs::path& on) {
        return std::system(("setfacl " + options + " '" + on.string() + "' 2>/dev/null").c_str());
    };
    if (c.accessList && setfacl("-m " + std::string(c.accessList), path) != 0)
        GTEST_SKIP() << "no access lists here (setfacl from the acl package, on a file system "
                        "that keeps them)";
    if (c.folderDefault && setfacl("-d -m " + std::string(c.folderDefault), folder_.Path()) != 0)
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
    EXPECT_EQ(NamesIn(folder_.Path()), std::set<fs::path>{"sets.txt"});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, SavedAttributes, testing::ValuesIn(kAttributeCases),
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
    EXPECT_EQ(facts.st_uid, test::UnprivilegedUser().uid);
}

}  // namespace
}  // namespace lotto
