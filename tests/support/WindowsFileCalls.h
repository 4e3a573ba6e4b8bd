// SPDX-License-Identifier: MIT
#pragma once

// A test double for the Windows file calls a save makes, in one seam: the
// program's import-table entries. WindowsFileCalls.cpp defines the entries
// for CreateFileW, WriteFile, FlushFileBuffers, CloseHandle and MoveFileExW
// itself, so the linker takes none of them from kernel32's
// import library and every call in this test program comes here first. Each
// call goes on to the real one unless the plan in force makes it fail: Wine
// cannot fill a disk, fail a flush or refuse a rename on request.

#include <windows.h>

#include <cstddef>
#include <optional>

namespace lotto::test {

struct FileCallPlan {
    // WriteFile takes this many bytes in all, then fails as on a full disk.
    std::optional<std::size_t> bytesBeforeDiskFull = std::nullopt;
    // WriteFile reports success and takes no byte.
    bool writeTakesNothing = false;
    bool flushFails = false;
    // The handle is closed, and the call reports failure all the same.
    bool closeFails = false;
    bool moveFails = false;
};

// Puts a plan in force while it lives.
class PlannedFileCalls {
public:
    explicit PlannedFileCalls(const FileCallPlan& plan);
    PlannedFileCalls(const PlannedFileCalls&) = delete;
    PlannedFileCalls& operator=(const PlannedFileCalls&) = delete;
    ~PlannedFileCalls();
};

// Handles that CreateFileW gave out and that are not closed yet.
int OpenFileHandles();

}  // namespace lotto::test
