// SPDX-License-Identifier: MIT
#include "WindowsFileCalls.h"

#include <algorithm>
#include <array>

namespace lotto::test {
namespace {

FileCallPlan plan;
std::size_t bytesWritten = 0;
// A fixed array, constant-initialised: CloseHandle is called by the threads
// library before main, before any constructor of this file could have run.
std::array<HANDLE, 256> fileHandles{};

void Remember(HANDLE handle)
{
    const auto free = std::find(fileHandles.begin(), fileHandles.end(), nullptr);
    if (free != fileHandles.end())
        *free = handle;
}

bool Forget(HANDLE handle)
{
    const auto known = std::find(fileHandles.begin(), fileHandles.end(), handle);
    if (known == fileHandles.end())
        return false;
    *known = nullptr;
    return true;
}

// The real calls, looked up on first use. No function-local statics: their
// guard could itself reach CloseHandle through the threads library.
template <typename Function>
Function Real(Function& slot, const char* name)
{
    if (!slot) {
        HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
        slot = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(kernel, name)));
    }
    return slot;
}

decltype(&CreateFileW) realCreateFile = nullptr;
decltype(&WriteFile) realWriteFile = nullptr;
decltype(&FlushFileBuffers) realFlush = nullptr;
decltype(&CloseHandle) realClose = nullptr;
decltype(&MoveFileExW) realMove = nullptr;

HANDLE WINAPI PlannedCreateFile(LPCWSTR name, DWORD access, DWORD share,
                                LPSECURITY_ATTRIBUTES security, DWORD disposition, DWORD flags,
                                HANDLE model)
{
    HANDLE handle = Real(realCreateFile, "CreateFileW")(name, access, share, security, disposition,
                                                        flags, model);
    if (handle != INVALID_HANDLE_VALUE)
        Remember(handle);
    return handle;
}

BOOL WINAPI PlannedWriteFile(HANDLE file, LPCVOID bytes, DWORD size, LPDWORD written,
                             LPOVERLAPPED overlapped)
{
    if (plan.writeTakesNothing) {
        *written = 0;
        return TRUE;
    }
    if (plan.bytesBeforeDiskFull) {
        const std::size_t room =
            *plan.bytesBeforeDiskFull - std::min(bytesWritten, *plan.bytesBeforeDiskFull);
        if (size > room) {
            // What fits goes to the file, as on a disk that fills up mid-write.
            DWORD taken = 0;
            if (room > 0)
                Real(realWriteFile, "WriteFile")(file, bytes, static_cast<DWORD>(room), &taken,
                                                 overlapped);
            bytesWritten += taken;
            *written = 0;
            SetLastError(ERROR_DISK_FULL);
            return FALSE;
        }
    }
    const BOOL done = Real(realWriteFile, "WriteFile")(file, bytes, size, written, overlapped);
    if (done)
        bytesWritten += *written;
    return done;
}

BOOL WINAPI PlannedFlush(HANDLE file)
{
    if (plan.flushFails) {
        SetLastError(ERROR_IO_DEVICE);
        return FALSE;
    }
    return Real(realFlush, "FlushFileBuffers")(file);
}

BOOL WINAPI PlannedClose(HANDLE handle)
{
    const bool isFile = handle != nullptr && Forget(handle);
    const BOOL closed = Real(realClose, "CloseHandle")(handle);
    if (isFile && plan.closeFails) {
        SetLastError(ERROR_IO_DEVICE);
        return FALSE;
    }
    return closed;
}

BOOL WINAPI PlannedMove(LPCWSTR from, LPCWSTR to, DWORD flags)
{
    if (plan.moveFails) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return Real(realMove, "MoveFileExW")(from, to, flags);
}

}  // namespace

PlannedFileCalls::PlannedFileCalls(const FileCallPlan& newPlan)
{
    plan = newPlan;
    bytesWritten = 0;
}

PlannedFileCalls::~PlannedFileCalls()
{
    plan = FileCallPlan{};
}

int OpenFileHandles()
{
    return static_cast<int>(fileHandles.size()) -
           static_cast<int>(std::count(fileHandles.begin(), fileHandles.end(), nullptr));
}

}  // namespace lotto::test

// The import-table entries themselves. Constant-initialised, so they hold
// before any code of the program runs.
extern "C" {
decltype(&CreateFileW) __imp_CreateFileW = lotto::test::PlannedCreateFile;
decltype(&WriteFile) __imp_WriteFile = lotto::test::PlannedWriteFile;
decltype(&FlushFileBuffers) __imp_FlushFileBuffers = lotto::test::PlannedFlush;
decltype(&CloseHandle) __imp_CloseHandle = lotto::test::PlannedClose;
decltype(&MoveFileExW) __imp_MoveFileExW = lotto::test::PlannedMove;
}
