// SPDX-License-Identifier: MIT
// What kill -9 in the middle of a save leaves beside the file: a child saves
// over and over, is killed after a random while, and then the folder is
// counted, before and after one more save. A measuring tool, not a test: it
// prints its figures and asserts nothing.
//
//   bench_kill_during_save FOLDER KILLS [named]
//
// "named" refuses to name files made without one (as older kernels do), so
// every save goes through a named temporary file from the start.
#include "SafeReplace.h"
#include "SampleContent.h"

#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

namespace {

bool refuseLinking = false;

}  // namespace

// Stands in for the C library's: refused on request, as a kernel that allows
// the empty path only to privileged users refuses it.
extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to,
                      int flags) noexcept
{
    if (refuseLinking) {
        errno = ENOENT;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Leftovers {
    int files = 0;
    int incomplete = 0;  // not the bytes of a whole save
};

Leftovers Count(const fs::path& folder, const fs::path& target, const std::string& bytes,
                bool remove)
{
    Leftovers left;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path() == target)
            continue;
        ++left.files;
        if (Contents(entry.path()) != bytes)
            ++left.incomplete;
        if (remove)
            fs::remove(entry.path());
    }
    return left;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " FOLDER KILLS [named]\n";
        return 2;
    }
    const fs::path folder = argv[1];
    const int kills = std::atoi(argv[2]);
    refuseLinking = argc > 3 && std::string(argv[3]) == "named";
    const fs::path target = folder / "sets.txt";
    const std::string bytes = lotto::test::kNewBytes;
    std::ofstream(target, std::ios::binary) << lotto::test::kOldContent;

    std::mt19937 random(std::random_device{}());
    // Up to a few saves' time, so the kill lands anywhere in one.
    std::uniform_int_distribution<int> delay(0, 3000);
    int killsLeaving = 0;
    int leftFiles = 0;
    int leftIncomplete = 0;
    int leftAfterNextSave = 0;
    int nextSavesFailed = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t child = ::fork();
        if (child < 0)
            return 1;
        if (child == 0) {
            for (;;) {
                if (!lotto::ReplaceFileContents(target, bytes))
                    ::_exit(3);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        const Leftovers after = Count(folder, target, bytes, false);
        if (after.files > 0)
            ++killsLeaving;
        leftFiles += after.files;
        leftIncomplete += after.incomplete;
        if (!lotto::ReplaceFileContents(target, bytes))
            ++nextSavesFailed;
        leftAfterNextSave += Count(folder, target, bytes, true).files;
    }
    std::cout << "folder " << folder.string() << ", "
              << (refuseLinking ? "unnamed files refused" : "unnamed files allowed") << ": "
              << kills << " kills, " << killsLeaving << " left a file beside the target ("
              << leftFiles << " files, " << leftIncomplete
              << " of them incomplete); after the next save " << leftAfterNextSave << " left, "
              << nextSavesFailed << " next saves failed\n";
    return 0;
}
