#include "NativeFile.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <climits>

namespace lotto {

OutputFile::~OutputFile()
{
    if (IsOpen())
        Close();
}

#ifdef _WIN32

bool OutputFile::IsOpen() const
{
    return handle_ != nullptr;
}

bool OutputFile::Open(const std::filesystem::path& path, Mode mode)
{
    DWORD disposition = CREATE_NEW;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (mode == Mode::CreateOrTruncate) {
        disposition = CREATE_ALWAYS;
        // Emptying a file with CREATE_ALWAYS is refused unless it names the
        // file's hidden and system attributes, and keeps them when it does.
        // A read-only file is refused here too, as Windows refuses it, where
        // Wine run as root would empty it.
        const DWORD existing = GetFileAttributesW(path.c_str());
        if (existing != INVALID_FILE_ATTRIBUTES && (existing & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            if (existing & FILE_ATTRIBUTE_READONLY) {
                SetLastError(ERROR_ACCESS_DENIED);
                return false;
            }
            if (const DWORD kept = existing & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
                attributes = kept;
        }
    }
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                                attributes, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    handle_ = handle;
    return true;
}

bool OutputFile::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        if (!WriteFile(handle_, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool OutputFile::Sync()
{
    if (FlushFileBuffers(handle_))
        return true;
    return GetFileType(handle_) != FILE_TYPE_DISK;
}

bool OutputFile::Close()
{
    const bool closed = CloseHandle(handle_) != 0;
    handle_ = nullptr;
    return closed;
}

void OutputFile::TakePermissionsOf(const std::filesystem::path& model)
{
    // The attributes a user sets in Explorer and the creation time: the
    // replacing file is then the same file to the user. Its permissions are
    // those the folder gives every new file, as for any program that saves
    // through a new file.
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (!GetFileAttributesExW(model.c_str(), GetFileExInfoStandard, &facts))
        return;
    FILE_BASIC_INFO basic{};
    basic.CreationTime.LowPart = facts.ftCreationTime.dwLowDateTime;
    basic.CreationTime.HighPart = static_cast<LONG>(facts.ftCreationTime.dwHighDateTime);
    constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    basic.FileAttributes = (facts.dwFileAttributes & kKept) | FILE_ATTRIBUTE_ARCHIVE;
    if (!SetFileInformationByHandle(handle_, FileBasicInfo, &basic, sizeof basic)) {
        // Not every file system keeps them.
    }
}

bool IsReadOnlyFile(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool MoveOver(const std::filesystem::path& replacement, const std::filesystem::path& target,
                 bool targetExists)
{
    // One rename, which either happens or leaves the target as it was.
    // ReplaceFileW is documented to fail, without a backup name, after it
    // has removed the target, and Wine's leaves a file of its own behind
    // when the target is held open.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (targetExists ? MOVEFILE_REPLACE_EXISTING : 0);
    return MoveFileExW(replacement.c_str(), target.c_str(), flags) != 0;
}

#else

bool OutputFile::IsOpen() const
{
    return fd_ >= 0;
}

bool OutputFile::Open(const std::filesystem::path& path, Mode mode)
{
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::CreateNew ? O_EXCL : O_TRUNC);
    // 0666 less the umask: the mode any program gives a file it creates.
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    fd_ = fd;
    return true;
}

bool OutputFile::WriteAll(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), SSIZE_MAX);
        const ssize_t written = ::write(fd_, bytes.data(), chunk);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool OutputFile::Sync()
{
    if (::fsync(fd_) == 0)
        return true;
    return errno == EINVAL;
}

bool OutputFile::Close()
{
    // On Linux the descriptor is gone even when close reports EINTR: no retry.
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return closed;
}

void OutputFile::TakePermissionsOf(const std::filesystem::path& model)
{
    struct stat facts {};
    if (::stat(model.c_str(), &facts) != 0)
        return;
    // The owner first: a change of owner clears the set-id bits that the mode then restores.
    if (::fchown(fd_, facts.st_uid, facts.st_gid) != 0) {
        // Only root may give a file away; a user's own file stays theirs anyway.
    }
    if (::fchmod(fd_, facts.st_mode & 07777) != 0) {
        // Some file systems keep no modes.
    }
}

bool IsReadOnlyFile(const std::filesystem::path& path)
{
    struct stat facts {};
    if (::stat(path.c_str(), &facts) != 0)
        return false;
    if ((facts.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

bool MoveOver(const std::filesystem::path& replacement, const std::filesystem::path& target, bool)
{
    return std::rename(replacement.c_str(), target.c_str()) == 0;
}

#endif

}  // namespace lotto
