// SPDX-License-Identifier: MIT
// The safe replace's file calls on Windows, as SafeReplaceCalls.h declares them.
#include "SafeReplaceCalls.h"
#include "WindowsNames.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <type_traits>

namespace lotto::native {

static_assert(std::is_same_v<FileHandle, HANDLE>);

namespace {

std::uint64_t TicksOf(const FILETIME& time)
{
    return std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}

}  // namespace

FileHandle OpenNative(const fs::path& path, OpenMode mode)
{
    if (mode == OpenMode::Unnamed)
        return kNoFile;  // no file without a name here: the caller makes a named one
    const bool existing = mode == OpenMode::ExistingNoWait || mode == OpenMode::ExistingForUpdate;
    const DWORD disposition = existing                      ? OPEN_EXISTING
                              : mode == OpenMode::CreateNew ? CREATE_NEW
                                                            : CREATE_ALWAYS;
    const DWORD access =
        mode == OpenMode::ExistingForUpdate ? GENERIC_READ | GENERIC_WRITE : GENERIC_WRITE;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (mode == OpenMode::CreateOrTruncate) {
        // Emptying a file with CREATE_ALWAYS is refused unless it names the
        // file's hidden and system attributes, and keeps them when it does.
        // A read-only file is refused here too, as Windows refuses it, where
        // Wine run as root would empty it.
        const DWORD present = GetFileAttributesW(path.c_str());
        if (present != INVALID_FILE_ATTRIBUTES && (present & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            if (present & FILE_ATTRIBUTE_READONLY) {
                SetLastError(ERROR_ACCESS_DENIED);
                return kNoFile;
            }
            if (const DWORD kept = present & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
                attributes = kept;
        }
    }
    HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                                attributes, nullptr);
    return handle == INVALID_HANDLE_VALUE ? kNoFile : handle;
}

bool WriteAll(FileHandle file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool WriteAllAt(FileHandle file, std::string_view bytes, std::uint64_t offset)
{
    LARGE_INTEGER place{};
    place.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(file, place, nullptr, FILE_BEGIN) && WriteAll(file, bytes);
}

bool ReadAll(FileHandle file, std::string& bytes, std::size_t most)
{
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(file, start, nullptr, FILE_BEGIN))
        return false;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(file, buffer, sizeof buffer, &read, nullptr))
            return false;
        if (read == 0)
            return true;
        if (bytes.size() + read > most)
            return false;
        bytes.append(buffer, read);
    }
}

bool Truncate(FileHandle file, std::uint64_t size)
{
    LARGE_INTEGER place{};
    place.QuadPart = static_cast<LONGLONG>(size);
    return SetFilePointerEx(file, place, nullptr, FILE_BEGIN) && SetEndOfFile(file);
}

bool Sync(FileHandle file)
{
    if (FlushFileBuffers(file))
        return true;
    return GetFileType(file) != FILE_TYPE_DISK;
}

bool CloseNative(FileHandle file)
{
    return CloseHandle(file) != 0;
}

bool TakePermissionsOf(FileHandle file, const fs::path& model)
{
    // The attributes a user sets in Explorer and the creation time: the
    // replacing file is then the same file to the user. Its permissions are
    // those the folder gives every new file, as for any program that saves
    // through a new file.
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (!GetFileAttributesExW(model.c_str(), GetFileExInfoStandard, &facts))
        return true;
    FILE_BASIC_INFO basic{};
    basic.CreationTime.LowPart = facts.ftCreationTime.dwLowDateTime;
    basic.CreationTime.HighPart = static_cast<LONG>(facts.ftCreationTime.dwHighDateTime);
    constexpr DWORD kKept =
        FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    basic.FileAttributes = (facts.dwFileAttributes & kKept) | FILE_ATTRIBUTE_ARCHIVE;
    if (!SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic)) {
        // Not every file system keeps them.
    }
    return true;
}

Naming GiveName(FileHandle, const fs::path&)
{
    return Naming::Refused;
}

// The read-only attribute, which stops every user.
bool IsReadOnlyFile(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool MoveOver(const fs::path& replacement, const fs::path& target, bool targetExists)
{
    // One rename, which either happens or leaves the target as it was.
    // ReplaceFileW is documented to fail, without a backup name, after it
    // has removed the target, and Wine's leaves a file of its own behind
    // when the target is held open.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (targetExists ? MOVEFILE_REPLACE_EXISTING : 0);
    return MoveFileExW(replacement.c_str(), target.c_str(), flags) != 0;
}

bool SyncFolder(const fs::path&)
{
    // The moves above ask the system to write the change through themselves.
    return true;
}

bool StickyFolderGuards(const fs::path&)
{
    return false;
}

bool MayFollowLink(const fs::path&)
{
    return true;
}

bool HasRoomFor(FileHandle, std::size_t)
{
    return true;
}

std::optional<FileIdentity> IdentityOfFile(FileHandle file)
{
    BY_HANDLE_FILE_INFORMATION facts{};
    if (!GetFileInformationByHandle(file, &facts))
        return std::nullopt;
    return FileIdentity{facts.dwVolumeSerialNumber,
                        std::uint64_t{facts.nFileIndexHigh} << 32 | facts.nFileIndexLow};
}

std::optional<FileIdentity> IdentityAt(const fs::path& path)
{
    // No access asked for, only the facts; a link or junction itself.
    HANDLE handle = CreateFileW(
        path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const std::optional<FileIdentity> identity = IdentityOfFile(handle);
    CloseHandle(handle);
    return identity;
}

bool IsReservedName(const fs::path& fileName)
{
    return IsSpecialWindowsName(fileName.native());
}

std::optional<ProcessMark> ThisProcess()
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user))
        return std::nullopt;
    return ProcessMark{GetCurrentProcessId(), TicksOf(created)};
}

bool IsRunning(const ProcessMark& mark)
{
    if (mark.id > MAXDWORD)
        return true;  // no id of this system: not a save of this system
    HANDLE process =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(mark.id));
    if (process == nullptr)
        return GetLastError() != ERROR_INVALID_PARAMETER;  // that error: no such process
    bool running = true;
    FILETIME created{}, exited{}, kernel{}, user{};
    DWORD code = 0;
    if (GetProcessTimes(process, &created, &exited, &kernel, &user))
        running = TicksOf(created) == mark.start &&
                  (!GetExitCodeProcess(process, &code) || code == STILL_ACTIVE);
    CloseHandle(process);
    return running;
}

bool IsOwnLeftover(const fs::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

}  // namespace lotto::native
