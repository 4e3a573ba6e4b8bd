// SPDX-License-Identifier: MIT
// The bounded read of a small file: what it refuses whatever the file holds,
// what it finds despite how the file is reached, and that it never waits.
#include "NamedCases.h"
#include "SampleContent.h"
#include "SmallFileRead.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <fstream>
#include <functional>
#include <future>

namespace lotto {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostBytes = 64 * 1024;
const std::string kContent = test::SampleBytes(100);

struct FileCase {
    const char* name;
    // Makes what the path names, in a fresh folder; returns the path to read.
    std::function<fs::path(const fs::path& folder)> make;
    bool readable;  // gives kContent back, otherwise nothing
};

using test::PrintTo;

fs::path Put(const fs::path& path, const std::string& bytes, unsigned mode = 0644)
{
    std::ofstream(path, std::ios::binary) << bytes;
    fs::permissions(path, static_cast<fs::perms>(mode));
    return path;
}

const FileCase kFiles[] = {
    {"plain_file", [](const fs::path& f) { return Put(f / "sets.txt", kContent); }, true},
    {"missing_file", [](const fs::path& f) { return f / "missing.txt"; }, false},
    {"missing_folder", [](const fs::path& f) { return f / "no" / "sets.txt"; }, false},
    {"empty_path", [](const fs::path&) { return fs::path(); }, false},
    {"folder",
     [](const fs::path& f) {
         fs::create_directory(f / "sets.txt");
         return f / "sets.txt";
     },
     false},
    {"one_byte_over_the_size_read",
     [](const fs::path& f) { return Put(f / "sets.txt", std::string(kMostBytes + 1, ' ')); },
     false},
    {"ten_mib",
     [](const fs::path& f) {
         const fs::path path = Put(f / "sets.txt", kContent);
         fs::resize_file(path, 10u << 20);
         return path;
     },
     false},
#ifndef _WIN32
    // Root could read these anyway; the mode bits refuse them for everyone.
    {"no_read_bit_at_all", [](const fs::path& f) { return Put(f / "sets.txt", kContent, 0200); },
     false},
    {"mode_zero", [](const fs::path& f) { return Put(f / "sets.txt", kContent, 0); }, false},
    {"read_only_file", [](const fs::path& f) { return Put(f / "sets.txt", kContent, 0444); }, true},
    {"symbolic_link_to_a_file",
     [](const fs::path& f) {
         Put(f / "sets.txt", kContent);
         fs::create_symlink("sets.txt", f / "link.txt");
         return f / "link.txt";
     },
     true},
    {"fifo_without_a_writer",
     [](const fs::path& f) {
         ::mkfifo((f / "sets.txt").c_str(), 0644);
         return f / "sets.txt";
     },
     false},
    {"device_that_never_ends", [](const fs::path&) { return fs::path("/dev/zero"); }, false},
#endif
};

class SmallFileRead : public testing::TestWithParam<FileCase> {
protected:
    test::TempFolder folder_{"lotto-small"};
};

TEST_P(SmallFileRead, IsReadOrRefusedWithoutWaiting)
{
    const FileCase& c = GetParam();
    const fs::path path = c.make(folder_.Path());
    // A read that waited for a FIFO's writer or a device's end would never return.
    auto reading =
        std::async(std::launch::async, [path] { return ReadSmallFile(path, kMostBytes); });
    ASSERT_EQ(reading.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(reading.get(), c.readable ? std::optional(kContent) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(SmallFileRead, SmallFileRead, testing::ValuesIn(kFiles), test::CaseName);

TEST(SmallFileReadLimit, TakesAFileOfExactlyTheLimit)
{
    const test::TempFolder folder("lotto-limit");
    const fs::path path = folder / "sets.txt";
    const std::string bytes(kMostBytes, 'x');
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(ReadSmallFile(path, kMostBytes), bytes);
    EXPECT_EQ(ReadSmallFile(path, kMostBytes - 1), std::nullopt);
}

}  // namespace
}  // namespace lotto
