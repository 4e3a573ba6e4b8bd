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
        [&](char* buffer, std::size_t size) { return ::llistxattr(model.c_str(), buffer, size); });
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
                return ::lgetxattr(model.c_str(), name.c_str(), buffer, size);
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

// The folder reached one part at a time without following a symbolic link,
// as an O_PATH descriptor, or -1. The paths handed here hold no link (the
// safe replace has followed them all under the rule of MayFollowLink), so a
// link met now was put there since, by someone swapping a folder, and the
// save must not go where it points.
int OpenFolderWithoutLinks(const fs::path& folder)
{
    int at = ::open(folder.is_absolute() ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (const fs::path& part : folder.relative_path()) {
        if (at < 0 || part.empty())
            continue;  // a path that ends in a separator has an empty last part
        const int next = ::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(at);
        at = next;
    }
    return at;
}

// The folder a path's last part lies in, as OpenFolderWithoutLinks opens it.
class FolderOfPath {
public:
    explicit FolderOfPath(const fs::path& path)
        : fd_(OpenFolderWithoutLinks(path.parent_path())), name_(path.filename())
    {
    }
    FolderOfPath(const FolderOfPath&) = delete;
    FolderOfPath& operator=(const FolderOfPath&) = delete;
    ~FolderOfPath()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool Opened() const { return fd_ >= 0 && !name_.empty(); }
    int Fd() const { return fd_; }
    const char* Name() const { return name_.c_str(); }

private:
    int fd_;
    fs::path name_;
};

bool IsSharedFolder(const struct stat& folder)
{
    return (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
}

// Linux's protection for pipes and files in shared folders
// (fs.protected_fifos and fs.protected_regular), applied whether or not it
// is switched on and for root too, as the kernel applies it: in a folder
// open to all with the sticky bit, an existing pipe, device or file is
// written into only when it belongs to this user or to the folder's owner.
// Another user could otherwise leave one there, under the name the user
// saves to, and read the lines as they come (a pipe of theirs) or from
// their own file. Replacing such a file by a new one, where the user may
// rename over it, gives them nothing and is not refused here.
bool MayWriteInto(const struct stat& file, const struct stat& folder)
{
    return !IsSharedFolder(folder) || file.st_uid == ::geteuid() || file.st_uid == folder.st_uid;
}

FileIdentity IdentityOf(const struct stat& facts)
{
    return {static_cast<std::uint64_t>(facts.st_dev), static_cast<std::uint64_t>(facts.st_ino)};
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
    int flags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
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
    const bool unnamed = mode == OpenMode::Unnamed;
    const bool existing = mode == OpenMode::ExistingNoWait || mode == OpenMode::ExistingForUpdate;
    // An unnamed file is made in the folder the path names.
    const FolderOfPath folder(unnamed ? path / "." : path);
    struct stat folderFacts {};
    struct stat facts {};
    if (!folder.Opened() || (existing && ::fstat(folder.Fd(), &folderFacts) != 0))
        return kNoFile;
    // Looked at before it is opened too: opening another user's pipe would
    // already wake a reader of theirs that waits for a writer.
    if (existing && (::fstatat(folder.Fd(), folder.Name(), &facts, AT_SYMLINK_NOFOLLOW) != 0 ||
                     !MayWriteInto(facts, folderFacts))) {
        errno = EACCES;
        return kNoFile;
    }
    // 0666 less the umask: the mode any program gives a file it creates.
    int fd = -1;
    do {
        fd = ::openat(folder.Fd(), folder.Name(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return kNoFile;
    if (existing) {
        // The name may have come to mean something else since it was looked at.
        if (::fstat(fd, &facts) != 0 || !MayWriteInto(facts, folderFacts) ||
            (mode == OpenMode::ExistingForUpdate && !S_ISREG(facts.st_mode))) {
            static_cast<void>(CloseNative(fd));
            errno = EACCES;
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
    if (::lstat(model.c_str(), &facts) != 0 || S_ISLNK(facts.st_mode))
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
    const FolderOfPath folder(name);
    if (!folder.Opened())
        return Naming::Refused;
    // Older kernels allow the first form only with CAP_DAC_READ_SEARCH; the
    // second needs /proc. Either may be refused, which only means "not here".
    if (::linkat(file, "", folder.Fd(), folder.Name(), AT_EMPTY_PATH) == 0)
        return Naming::Named;
    if (errno == EEXIST)
        return Naming::NameTaken;
    const std::string self = "/proc/self/fd/" + std::to_string(file);
    if (::linkat(AT_FDCWD, self.c_str(), folder.Fd(), folder.Name(), AT_SYMLINK_FOLLOW) == 0)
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

// Both names in one folder, reached without a link.
bool MoveOver(const fs::path& replacement, const fs::path& target, bool)
{
    const FolderOfPath folder(target);
    if (!folder.Opened() || replacement.parent_path() != target.parent_path())
        return false;
    return ::renameat(folder.Fd(), replacement.filename().c_str(), folder.Fd(), folder.Name()) == 0;
}

bool SyncFolder(const fs::path& folder)
{
    const int at = OpenFolderWithoutLinks(folder);
    const int fd = at < 0 ? -1 : ::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (at >= 0)
        ::close(at);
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
    return !IsSharedFolder(folder) || facts.st_uid == ::geteuid() || facts.st_uid == folder.st_uid;
}

// A pipe that can take only part of the bytes would take that part and
// refuse the rest, and its reader would get a torn file. Linux tells the
// pipe's size and how many bytes it holds, not in how many of its pages
// they lie: a writer that sends small packets (a pipe opened with O_DIRECT)
// takes a page for each, however few bytes it holds. So a page is counted
// as taken for every byte held, and one more for the page being filled: a
// pipe that holds more than a few bytes takes no save, which is the price
// of never tearing one. Elsewhere a pipe's room cannot be known.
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
    const long takenPages = std::min<long>(held, pages) + 1;
    return pages > takenPages && static_cast<std::size_t>((pages - takenPages) * page) >= bytes;
#else
    static_cast<void>(bytes);
    return true;
#endif
}

std::optional<FileIdentity> IdentityOfFile(FileHandle file)
{
    struct stat facts {};
    if (::fstat(file, &facts) != 0)
        return std::nullopt;
    return IdentityOf(facts);
}

std::optional<FileIdentity> IdentityAt(const fs::path& path)
{
    struct stat facts {};
    if (::lstat(path.c_str(), &facts) != 0)
        return std::nullopt;
    return IdentityOf(facts);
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
