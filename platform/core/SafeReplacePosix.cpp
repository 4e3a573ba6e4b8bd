// SPDX-License-Identifier: MIT
// The safe replace's file calls on Linux and other POSIX systems, as
// SafeReplaceCalls.h declares them.
#include "SafeReplaceCalls.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace lotto::native {
namespace {

// A list of attribute names or an attribute's value, read by `get` (called
// with a buffer and its size, as listxattr and getxattr are), which reports
// how much it holds when asked with no buffer. Nothing when there is none:
// ENODATA, or a file system without attributes (ENOTSUP).
template <typename Get>
std::optional<std::string> ReadAttributeBytes(Get get)
{
    for (;;) {
        const ssize_t size = get(nullptr, 0);
        if (size < 0)
            return std::nullopt;
        std::string bytes(static_cast<std::size_t>(size), '\0');
        const ssize_t got = get(bytes.data(), bytes.size());
        if (got >= 0) {
            bytes.resize(static_cast<std::size_t>(got));
            return bytes;
        }
        if (errno != ERANGE)  // ERANGE: it grew between the two calls
            return std::nullopt;
    }
}

// The names in a list of them, each ended by a NUL.
std::vector<std::string> Names(const std::string& list)
{
    std::vector<std::string> names;
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t end = std::min(list.find('\0', at), list.size());
        names.push_back(list.substr(at, end - at));
        at = end + 1;
    }
    return names;
}

// Gives the file exactly the model's extended attributes, its access lists
// (system.posix_acl_access) among them, and drops any it has that the model
// has not (an access list inherited from the folder's default list would
// widen who may read it). False when one cannot be set or dropped, or the
// model's cannot be read.
bool TakeAttributesOf(FileHandle file, const fs::path& model)
{
    const std::optional<std::string> modelList = ReadAttributeBytes(
        [&](char* buffer, std::size_t size) { return ::listxattr(model.c_str(), buffer, size); });
    if (!modelList && errno != ENOTSUP)
        return false;
    const std::vector<std::string> wanted = Names(modelList.value_or(""));
    const std::optional<std::string> fileList = ReadAttributeBytes(
        [&](char* buffer, std::size_t size) { return ::flistxattr(file, buffer, size); });
    for (const std::string& name : Names(fileList.value_or(""))) {
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() &&
            ::fremovexattr(file, name.c_str()) != 0)
            return false;
    }
    for (const std::string& name : wanted) {
        const std::optional<std::string> value =
            ReadAttributeBytes([&](char* buffer, std::size_t size) {
                return ::getxattr(model.c_str(), name.c_str(), buffer, size);
            });
        if (!value) {
            if (errno == ENODATA)
                continue;  // gone since the list was read
            return false;
        }
        // A label the system gives every new file may be there already, and
        // only it may be allowed to set it.
        const std::optional<std::string> present =
            ReadAttributeBytes([&](char* buffer, std::size_t size) {
                return ::fgetxattr(file, name.c_str(), buffer, size);
            });
        if (present == value)
            continue;
        if (::fsetxattr(file, name.c_str(), value->data(), value->size(), 0) != 0)
            return false;
    }
    return true;
}

// Linux's /proc/<id>/stat: the start time, in clock ticks after boot, is the
// 22nd field, the 20th after the name in parentheses (which may hold any
// character, so the last parenthesis ends it). ENOENT when there is no such
// process.
std::optional<std::uint64_t> StartOf(const std::string& process)
{
    const std::string file = "/proc/" + process + "/stat";
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    char buffer[1024];
    ssize_t got = -1;
    do {
        got = ::read(fd, buffer, sizeof buffer - 1);
    } while (got < 0 && errno == EINTR);
    ::close(fd);
    if (got <= 0) {
        errno = EIO;
        return std::nullopt;
    }
    const std::string_view stat(buffer, static_cast<std::size_t>(got));
    std::size_t at = stat.rfind(')');
    for (int field = 0; field < 20 && at != std::string_view::npos; ++field)
        at = stat.find(' ', at + 1);
    std::uint64_t start = 0;
    if (at == std::string_view::npos ||
        std::from_chars(stat.data() + at + 1, stat.data() + stat.size(), start).ec != std::errc()) {
        errno = EIO;
        return std::nullopt;
    }
    return start;
}

}  // namespace

bool CloseNative(FileHandle file)
{
    // On Linux the descriptor is gone even when close reports EINTR: no retry.
    return ::close(file) == 0;
}

FileHandle OpenNative(const fs::path& path, OpenMode mode)
{
    // Without O_NONBLOCK, opening a pipe for writing waits until someone
    // reads it, and the window with it. A regular file ignores the flag.
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    switch (mode) {
    case OpenMode::CreateNew: flags |= O_WRONLY | O_CREAT | O_EXCL; break;
    case OpenMode::CreateOrTruncate: flags |= O_WRONLY | O_CREAT | O_TRUNC; break;
    case OpenMode::Unnamed:
#ifdef O_TMPFILE
        flags = O_CLOEXEC | O_WRONLY | O_TMPFILE;
        break;
#else
        return kNoFile;
#endif
    case OpenMode::ExistingNoWait: flags |= O_WRONLY; break;
    case OpenMode::ExistingForUpdate: flags |= O_RDWR; break;
    }
    // 0666 less the umask: the mode any program gives a file it creates.
    int fd = -1;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return kNoFile;
    if (mode == OpenMode::ExistingForUpdate) {
        // The name may have come to mean something else since the caller looked.
        struct stat facts {};
        if (::fstat(fd, &facts) != 0 || !S_ISREG(facts.st_mode)) {
            static_cast<void>(CloseNative(fd));
            return kNoFile;
        }
    }
    return fd;
}

bool WriteAll(FileHandle file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), SSIZE_MAX);
        const ssize_t written = ::write(file, bytes.data(), chunk);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAllAt(FileHandle file, std::string_view bytes, std::uint64_t offset)
{
    while (!bytes.empty()) {
        const std::size_t chunk = std::min<std::size_t>(bytes.size(), SSIZE_MAX);
        const ssize_t written = ::pwrite(file, bytes.data(), chunk, static_cast<off_t>(offset));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += static_cast<std::uint64_t>(written);
    }
    return true;
}

bool ReadAll(FileHandle file, std::string& bytes, std::size_t most)
{
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t read = ::pread(file, buffer, sizeof buffer, static_cast<off_t>(bytes.size()));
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

bool Truncate(FileHandle file, std::uint64_t size)
{
    int result = -1;
    do {
        result = ::ftruncate(file, static_cast<off_t>(size));
    } while (result != 0 && errno == EINTR);
    return result == 0;
}

bool Sync(FileHandle file)
{
    if (::fsync(file) == 0)
        return true;
    return errno == EINVAL;
}

bool TakePermissionsOf(FileHandle file, const fs::path& model)
{
    struct stat facts {};
    if (::stat(model.c_str(), &facts) != 0)
        return true;
    // The owner first: a change of owner clears the set-id bits that the mode then restores.
    if (::fchown(file, facts.st_uid, facts.st_gid) != 0) {
        // Only root may give a file away; a user's own file stays theirs anyway.
    }
    if (!TakeAttributesOf(file, model))
        return false;
    // Last, as the access list above sets the group bits too; they agree.
    if (::fchmod(file, facts.st_mode & 07777) != 0) {
        // Some file systems keep no modes.
    }
    return true;
}

Naming GiveName(FileHandle file, const fs::path& name)
{
#ifdef AT_EMPTY_PATH
    // Older kernels allow the first form only with CAP_DAC_READ_SEARCH; the
    // second needs /proc. Either may be refused, which only means "not here".
    if (::linkat(file, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
        return Naming::Named;
    if (errno == EEXIST)
        return Naming::NameTaken;
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        return Naming::Named;
    if (errno == EEXIST)
        return Naming::NameTaken;
#else
    static_cast<void>(file);
    static_cast<void>(name);
#endif
    return Naming::Refused;
}

// No write bit at all (which stops root too, as the read-only attribute does
// on Windows), or no write access for this process.
bool IsReadOnlyFile(const fs::path& path)
{
    struct stat facts {};
    if (::stat(path.c_str(), &facts) != 0)
        return false;
    if ((facts.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

bool MoveOver(const fs::path& replacement, const fs::path& target, bool)
{
    return std::rename(replacement.c_str(), target.c_str()) == 0;
}

bool SyncFolder(const fs::path& folder)
{
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;  // a folder we may not read cannot be synced by us at all
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

// The target lies in a folder with the sticky bit (like /tmp) and neither it
// nor the folder belongs to this process: only their owners may rename over
// it, though writing to it may be allowed.
bool StickyFolderGuards(const fs::path& target)
{
    const fs::path parent = target.parent_path();
    struct stat file {};
    struct stat folder {};
    if (::stat(target.c_str(), &file) != 0 ||
        ::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0)
        return false;
    const uid_t self = ::geteuid();
    return (folder.st_mode & S_ISVTX) != 0 && self != 0 && file.st_uid != self &&
           folder.st_uid != self;
}

// The rule of Linux's protection for links in shared folders
// (fs.protected_symlinks), applied whether or not it is switched on: in a
// folder open to all with the sticky bit, only a link of this user or of
// the folder's owner is followed, so another user cannot plant a link there
// that points a save at this user's own files. The save follows links
// itself, so the kernel never gets to apply it.
bool MayFollowLink(const fs::path& link)
{
    const fs::path parent = link.parent_path();
    struct stat facts {};
    struct stat folder {};
    if (::lstat(link.c_str(), &facts) != 0 ||
        ::stat(parent.empty() ? "." : parent.c_str(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    return !shared || facts.st_uid == ::geteuid() || facts.st_uid == folder.st_uid;
}

// A pipe that can take only part of the bytes would take that part and
// refuse the rest, and its reader would get a torn file. Linux tells the
// pipe's size and what it holds; the room is counted in whole pages as the
// pipe keeps them, the page being read from and the one being filled
// counted as taken. Elsewhere a pipe's room cannot be known.
bool HasRoomFor(FileHandle file, std::size_t bytes)
{
    struct stat facts {};
    if (::fstat(file, &facts) != 0 || !S_ISFIFO(facts.st_mode))
        return true;
#ifdef F_GETPIPE_SZ
    const long page = ::sysconf(_SC_PAGESIZE);
    const int size = ::fcntl(file, F_GETPIPE_SZ);
    int held = 0;
    if (page <= 0 || size <= 0 || ::ioctl(file, FIONREAD, &held) != 0 || held < 0)
        return false;
    const long pages = size / page;
    const long takenPages = (held + page - 1) / page + 1;
    return pages > takenPages && static_cast<std::size_t>((pages - takenPages) * page) >= bytes;
#else
    static_cast<void>(bytes);
    return true;
#endif
}

bool IsReservedName(const fs::path&)
{
    return false;
}

std::optional<ProcessMark> ThisProcess()
{
    const std::optional<std::uint64_t> start = StartOf("self");
    if (!start)
        return std::nullopt;
    return ProcessMark{static_cast<std::uint64_t>(::getpid()), *start};
}

bool IsRunning(const ProcessMark& mark)
{
    const std::optional<std::uint64_t> start = StartOf(std::to_string(mark.id));
    if (!start)
        return errno != ENOENT;
    return *start == mark.start;
}

// A plain file of this user's; for root any owner's, as root's saves give
// the new file the old one's owner before it has its name.
bool IsOwnLeftover(const fs::path& path)
{
    struct stat facts {};
    const uid_t self = ::geteuid();
    return ::lstat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode) &&
           (facts.st_uid == self || self == 0);
}

}  // namespace lotto::native
