// SPDX-License-Identifier: MIT
#include "ClockMixedRandom.h"
#include "SetGenerator.h"
#include "SetsFile.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace lotto {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> GeneratedLines()
{
    ClockMixedRandom random;
    SetGenerator generator(random);
    return generator.GenerateSets();
}

fs::path BenchFolder()
{
    fs::path folder = fs::temp_directory_path() / ("lotto-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder;
}

// Saving over the previous save, as a user saving again does.
void Save_measured(benchmark::State& state)
{
    const auto lines = GeneratedLines();
    const fs::path folder = BenchFolder();
    const fs::path target = folder / "sets.txt";
    for (auto _ : state) {
        if (!WriteSetsFile(target, lines))
            state.SkipWithError("save failed");
    }
    fs::remove_all(folder);
}

// The same 4,400 bytes in one write to a new file, with the two fsyncs the
// safe replace makes too: the file's, and the folder's that keeps its name.
void Save_floor(benchmark::State& state)
{
    std::string bytes;
    for (const std::string& line : GeneratedLines())
        bytes += line + "\r\n";
    const fs::path folder = BenchFolder();
    const fs::path target = folder / "sets.txt";
    for (auto _ : state) {
        state.PauseTiming();
        ::unlink(target.c_str());
        state.ResumeTiming();
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        const bool ok =
            fd >= 0 &&
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        const bool named = folderFd >= 0 && ::fsync(folderFd) == 0;
        if (folderFd >= 0)
            ::close(folderFd);
        if (!ok || !named)
            state.SkipWithError("write failed");
    }
    fs::remove_all(folder);
}

BENCHMARK(Save_measured);
BENCHMARK(Save_floor);

}  // namespace
}  // namespace lotto
