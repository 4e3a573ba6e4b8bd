// SPDX-License-Identifier: MIT
#pragma once

// This test program brings its own read, write, fsync, linkat, openat,
// rename, renameat and close, which the engine's calls reach instead of the C library's: they
// fail on request the way a failing disk or an older kernel would, note
// what the folder held at each sync, or end the process at a chosen step
// of a save the way kill -9 would.

#include <cstddef>
#include <filesystem>
#include <set>
#include <vector>

namespace lotto::test {

struct FileCallScript {
    bool failFileSync = false;      // fsync of anything but a folder fails with EIO
    bool failFolderSync = false;    // fsync of a folder fails with EIO
    bool refuseLinking = false;     // linkat fails: no naming of unnamed files here
    std::filesystem::path watched;  // the folder whose names each sync notes
    // The process kills itself (SIGKILL) right before its n-th call, from 1,
    // of write, fsync, linkat, rename, renameat and close; 0: never.
    int killAtStep = 0;
    // Reads of plain files: each gives at most this many bytes (0: as
    // asked), the read of this number (from 1) fails with EIO (0: none), and
    // before the first one the file grows by this many bytes, as if another
    // program wrote to it meanwhile.
    std::size_t readPiece = 0;
    int failRead = 0;
    std::size_t growBeforeRead = 0;
    // Before this many of the save's attempts to give its file a hidden
    // name (linkat, or openat with O_EXCL), a file of that name appears,
    // holding kClashingBytes, as if another save had picked the same name.
    int nameClashes = 0;
};

inline constexpr const char* kClashingBytes = "another save's file";

struct SyncSeen {
    bool ofFolder;
    std::set<std::filesystem::path> names;  // in the watched folder, at that moment
};

// Both are reset by each test.
FileCallScript& Script();
std::vector<SyncSeen>& SyncsSeen();

}  // namespace lotto::test
