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
#include <string>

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
    if (mode == Mode::Unnamed)
        return false;  // no file without a name here: the caller makes a named one
    const bool existing = mode == Mode::ExistingNoWait || mode == Mode::ExistingForUpdate;
    const DWORD disposition =
        existing ? OPEN_EXISTING : mode == Mode::CreateNew ? CREATE_NEW : CREATE_ALWAYS;
    const DWORD access = mode == Mode::ExistingForUpdate ? GENERIC_READ | GENERIC_WRITE : GENERIC_WRITE;
    DWORD attributes = FILE_ATTRIBUTE_NORMAL;
    if (mode == Mode::CreateOrTruncate) {
        // Emptying a file with CREATE_ALWAYS is refused unless it names the
        // file's hidden and system attributes, and keeps them when it does.
        // A read-only file is refused here too, as Windows refuses it, where
        // Wine run as root would empty it.
        const DWORD present = GetFileAttributesW(path.c_str());
        if (present != INVALID_FILE_ATTRIBUTES && (present & FILE_ATTRIBUTE_DIRECTORY) == 0) {
            if (present & FILE_ATTRIBUTE_READONLY) {
                SetLastError(ERROR_ACCESS_DENIED);
                return false;
            }
            if (const DWORD kept = present & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
                attributes = kept;
        }
    }
    HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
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

bool OutputFile::WriteAllAt(std::string_view bytes, std::uint64_t offset)
{
    LARGE_INTEGER place{};
    place.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(handle_, place, nullptr, FILE_BEGIN) && WriteAll(bytes);
}

bool OutputFile::ReadAll(std::string& bytes, std::size_t most)
{
    LARGE_INTEGER start{};
    if (!SetFilePointerEx(handle_, start, nullptr, FILE_BEGIN))
        return false;
    bytes.clear();
    char buffer[65536];
    for (;;) {
        DWORD read = 0;
        if (!ReadFile(handle_, buffer, sizeof buffer, &read, nullptr))
            return false;
        if (read == 0)
            return true;
        if (bytes.size() + read > most)
            return false;
        bytes.append(buffer, read);
    }
}

bool OutputFile::Truncate(std::uint64_t size)
{
    LARGE_INTEGER place{};
    place.QuadPart = static_cast<LONGLONG>(size);
    return SetFilePointerEx(handle_, place, nullptr, FILE_BEGIN) && SetEndOfFile(handle_);
}

OutputFile::Naming OutputFile::GiveName(const std::filesystem::path&)
{
    return Naming::Refused;
}

bool SyncFolder(const std::filesystem::path&)
{
    // The moves above ask the system to write the change through themselves.
    return true;
}

bool StickyFolderGuards(const std::filesystem::path&)
{
    return false;
}

#else

bool OutputFile::IsOpen() const
{
    return fd_ >= 0;
}

bool OutputFile::Open(const std::filesystem::path& path, Mode mode)
{
    // Without O_NONBLOCK, opening a pipe for writing waits until someone
    // reads it, and the window with it. A regular file ignores the flag.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (mode) {
    case Mode::CreateNew: flags |= O_WRONLY | O_CREAT | O_EXCL; break;
    case Mode::CreateOrTruncate: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case Mode::Unnamed:
#ifdef O_TMPFILE
        flags = O_CLOEXEC | O_WRONLY | O_TMPFILE;
        break;
#else
        return false;
#endif
    case Mode::ExistingNoWait: flags |= O_WRONLY; break;
    case Mode::ExistingForUpdate: flags |= O_RDWR; break;
    }
    // 0666 less the umask: the mode any program gives a file it creates.
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    fd_ = fd;
    if (mode == Mode::ExistingForUpdate) {
        // The name may have come to mean something else since the caller looked.
        struct stat facts {};
        if (::fstat(fd_, &facts) != 0 || !S_ISREG(facts.st_mode)) {
            Close();
            return false;
        }
    }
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

bool OutputFile::WriteAllAt(std::string_view bytes, std::uint64_t offset)
{
    while (!bytes.empty()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), SSIZE_MAX);
        const ssize_t written = ::pwrite(fd_, bytes.data(), chunk, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
    return true;
}

bool OutputFile::ReadAll(std::string& bytes, std::size_t most)
{
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t read = ::pread(fd_, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return false;
        if (read == 0)
            return true;
        if (bytes.size() + static_cast<std::size_t>(read) > most)
            return false;
        bytes.append(buffer, static_cast<std::size_t>(read));
    }
}

bool OutputFile::Truncate(std::uint64_t size)
{
    int result = -1;
    do {
        result = ::ftruncate(fd_, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    return result == 0;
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

OutputFile::Naming OutputFile::GiveName(const std::filesystem::path& name)
{
#ifdef AT_EMPTY_PATH
    // Older kernels allow the first form only with CAP_DAC_READ_SEARCH; the
    // second needs /proc. Either may be refused, which only means "not here".
    if (::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
        return Naming::Named;
    if (errno == EEXIST)
        return Naming::NameTaken;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return Naming::Named;
    if (errno == EEXIST)
        return Naming::NameTaken;
#else
    static_cast<void>(name);
#endif
    return Naming::Refused;
}

bool SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;  // a folder we may not read cannot be synced by us at all
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

bool StickyFolderGuards(const std::filesystem::path& target)
{
    const std::filesystem::path parent = target.parent_path();
    struct stat file {};
    struct stat folder {};
    if (::stat(target.c_str(), &file) != 0 || ::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0)
        return false;
    const uid_t self = ::geteuid();
    return (folder.st_mode & S_ISVTX) != 0 && self != 0 && file.st_uid != self && folder.st_uid != self;
}

#endif

}  // namespace lotto
