// SPDX-License-Identifier: MIT
// Saves that go through: one copy of the bytes and nothing beside it; and the
// export's file, made empty. The situations a save meets have their own files
// beside this one (links, failures, locked and sticky folders, a full disk,
// special targets, what a file carries, leftovers of earlier saves).
#include "ReplaceFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using test::kNewBytes;
using test::kOldContent;
using test::NamesIn;
using test::OpenFileCount;
using test::Outcome;
using test::PrintTo;
using test::Put;
using test::Read;
using test::ReplaceFolder;
using test::SaveAndCount;

// Saves that succeed: the target then holds one copy of the bytes and the
// folder holds nothing else.
struct SaveCase {
    const char* name;
    const char* fileName;
    std::optional<std::string> oldContent;
    int saves;
};

const SaveCase kSaves[] = {
    {"new_file", "sets.txt", std::nullopt, 1},
    {"over_a_longer_file", "sets.txt", std::string(10000, 'x'), 1},
    {"over_a_shorter_file", "sets.txt", kOldContent, 1},
    {"twice_to_one_path", "sets.txt", std::nullopt, 2},
    {"no_extension_is_added", "sets", std::nullopt, 1},
    {"other_extension_kept", "sets.dat", kOldContent, 1},
};

class SuccessfulSave : public ReplaceFolder, public testing::WithParamInterface<SaveCase> {};

TEST_P(SuccessfulSave, LeavesOneCopyOfTheBytesAndNoOtherFile)
{
    const SaveCase& c = GetParam();
    const fs::path path = At(c.fileName);
    if (c.oldContent)
        Put(path, *c.oldContent);
    for (int i = 0; i < c.saves; ++i)
        EXPECT_EQ(SaveAndCount(path), (Outcome{true, false})) << "save " << i + 1;
    EXPECT_EQ(Read(path), kNewBytes);
    EXPECT_EQ(NamesIn(folder_.Path()), std::set<fs::path>{c.fileName});
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, SuccessfulSave, testing::ValuesIn(kSaves), test::CaseName);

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

class EmptyFile : public ReplaceFolder, public testing::WithParamInterface<EmptyFileCase> {};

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
    EXPECT_EQ(NamesIn(folder_.Path()), expectedNames);
}

INSTANTIATE_TEST_SUITE_P(SafeReplace, EmptyFile, testing::ValuesIn(kEmptyFiles), test::CaseName);

}  // namespace
}  // namespace lotto
