// SPDX-License-Identifier: MIT
// What the safe replace's POSIX tests share: a fresh folder per test, and a
// save that also tells whether it left a file open, run in this process or in
// a child with a normal user's rights or a file-size limit.
#pragma once

#include "ChildProcess.h"
#include "FileContents.h"
#include "NamedCases.h"
#include "SafeReplace.h"
#include "SampleContent.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>

namespace lotto::test {

inline void Put(const std::filesystem::path& path, const std::string& bytes, unsigned mode = 0644)
{
    std::ofstream(path, std::ios::binary) << bytes;
    std::filesystem::permissions(path, static_cast<std::filesystem::perms>(mode));
}

inline unsigned ModeOf(const std::filesystem::path& path)
{
    struct stat facts {};
    ::stat(path.c_str(), &facts);
    return facts.st_mode & 07777;
}

inline int OpenFileCount()
{
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<int>(std::distance(begin(entries), end(entries)));
}

// What a save reported, and whether it left a file open behind it.
struct Outcome {
    bool saved;
    bool filesLeftOpen;
    bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Outcome& o)
{
    return os << (o.saved ? "saved" : "failed") << (o.filesLeftOpen ? ", a file left open" : "");
}

inline Outcome SaveAndCount(const std::filesystem::path& path)
{
    const int before = OpenFileCount();
    const bool saved = ReplaceFileContents(path, kNewBytes);
    return {saved, OpenFileCount() != before};
}

// The same save in a child process, for a normal user's rights or a file-size limit.
inline std::optional<Outcome> SaveInChild(const ChildSettings& settings,
                                          const std::filesystem::path& path)
{
    const std::optional<int> code = RunInChild(settings, [&] {
        const Outcome outcome = SaveAndCount(path);
        return (outcome.saved ? 1 : 0) | (outcome.filesLeftOpen ? 2 : 0);
    });
    if (!code)
        return std::nullopt;
    return Outcome{(*code & 1) != 0, (*code & 2) != 0};
}

inline const ChildSettings kNormalUser{.unprivileged = true, .fileSizeLimit = std::nullopt};
inline const ChildSettings kSmallFileLimit{.unprivileged = false, .fileSizeLimit = 1000};

// A fresh folder per test, open to the unprivileged user that some cases run
// as, and the usual umask, which the mode cases change.
class ReplaceFolder : public testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::permissions(folder_.Path(), static_cast<std::filesystem::perms>(0755));
        savedUmask_ = ::umask(022);
    }

    void TearDown() override { ::umask(savedUmask_); }

    std::filesystem::path At(const std::string& name) const { return folder_ / name; }

    test::TempFolder folder_{"lotto-replace"};
    mode_t savedUmask_ = 022;
};

}  // namespace lotto::test
