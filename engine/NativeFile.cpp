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
    const DWORD disposition = mode == Mode::CreateNew ? CREATE_NEW : CREATE_ALWAYS;
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, disposition,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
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

void OutputFile::TakePermissionsOf(const std::filesystem::path&)
{
    // ReplaceFileW carries the replaced file's attributes and security over.
}

bool IsReadOnlyFile(const std::filesystem::path& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool MoveOver(const std::filesystem::path& replacement, const std::filesystem::path& target,
                 bool targetExists)
{
    if (targetExists) {
        return ReplaceFileW(target.c_str(), replacement.c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                            nullptr) != 0;
    }
    return MoveFileExW(replacement.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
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
