// SPDX-License-Identifier: MIT
#include "SafeReplace.h"

#ifdef _WIN32
#include "WindowsNames.h"
#endif

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <type_traits>

namespace lotto {
namespace {

namespace fs = std::filesystem;

enum class OpenMode {
    CreateNew,         // fails when the name exists
    CreateOrTruncate,  // an existing file is emptied
    // `path` is a folder: a new file in it that has no name until GiveName,
    // so a crash before then leaves nothing. Refused where the system or
    // the file system has no such files.
    Unnamed,
    // An existing file of any kind, for writing only. Opening never waits:
    // a pipe that nobody reads is refused at once, and later writes fail
    // rather than wait for room.
    ExistingNoWait,
    // An existing regular file, for reading and writing, neither emptied
    // nor created; anything else is refused.
    ExistingForUpdate,
};

// A process as a leftover's name records it: its id, and when it started,
// which tells apart a later process that was given the same id.
struct ProcessMark {
    std::uint64_t id = 0;
    std::uint64_t start = 0;
    bool operator==(const ProcessMark&) const = default;
};

// What became of giving an unnamed file a name.
enum class Naming {
    Named,
    NameTaken,  // another file has that name: try another
    Refused,    // this system will not name it: use a named file instead
};

}  // namespace
}  // namespace lotto

// The operating system's file calls, each step on its own so that the caller
// sees every step fail: the standard streams report a short write or a
// failed flush too late or not at all. Each branch defines the same calls:
//   OpenNative (kNoFile on failure), WriteAll (a short write is a failure),
//   WriteAllAt, ReadAll (fails past `most` bytes), Truncate, Sync (a device
//   or pipe that cannot be synced counts as synced), CloseNative,
//   TakePermissionsOf (mode, owner and extended attributes, or attributes;
//   false only where the new file cannot carry what the old one does),
//   GiveName (links an Unnamed file, never over another), IsReadOnlyFile,
//   MoveOver (one step), SyncFolder (its list of names to the disk),
//   StickyFolderGuards, MayFollowLink, HasRoomFor (whether a pipe takes that
//   many bytes at once; anything else does), ThisProcess (nothing where no
//   start time can be had), IsRunning (true when unsure) and IsOwnLeftover
//   (a plain file, and this user's where files have owners).
// The Windows branch is built only by the MinGW-w64 cross build
// (cmake/MinGW-w64-x86_64.cmake) and tested under Wine; no MSVC build, and
// no other build, compiles it.
#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace lotto {
namespace {

using FileHandle = HANDLE;
constexpr FileHandle kNoFile = nullptr;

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

std::uint64_t TicksOf(const FILETIME& time)
{
    return std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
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

}  // namespace
}  // namespace lotto

#else

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <vector>

namespace lotto {
namespace {

using FileHandle = int;
constexpr FileHandle kNoFile = -1;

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

}  // namespace
}  // namespace lotto

#endif

namespace lotto {
namespace {

// An open file, closed (its result ignored) when a failure leaves it open.
class OutputFile {
public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile()
    {
        if (handle_ != kNoFile)
            static_cast<void>(CloseNative(handle_));
    }

    bool Open(const fs::path& path, OpenMode mode)
    {
        handle_ = OpenNative(path, mode);
        return handle_ != kNoFile;
    }
    bool Close()
    {
        const bool closed = CloseNative(handle_);
        handle_ = kNoFile;
        return closed;
    }
    bool WriteAll(std::string_view bytes) { return lotto::WriteAll(handle_, bytes); }
    bool WriteAllAt(std::string_view bytes, std::uint64_t offset)
    {
        return lotto::WriteAllAt(handle_, bytes, offset);
    }
    bool ReadAll(std::string& bytes, std::size_t most)
    {
        return lotto::ReadAll(handle_, bytes, most);
    }
    bool Truncate(std::uint64_t size) { return lotto::Truncate(handle_, size); }
    bool HasRoomFor(std::size_t bytes) { return lotto::HasRoomFor(handle_, bytes); }
    bool Sync() { return lotto::Sync(handle_); }
    bool TakePermissionsOf(const fs::path& model)
    {
        return lotto::TakePermissionsOf(handle_, model);
    }
    Naming GiveName(const fs::path& name) { return lotto::GiveName(handle_, name); }

private:
    FileHandle handle_ = kNoFile;
};

// As many links as Linux follows before it gives up on a path.
constexpr int kMostLinks = 40;
constexpr int kTemporaryNameTries = 16;
// Replacing in place keeps the old bytes in memory, which is only
// reasonable for a small file (a sets file is 4,400 bytes).
constexpr std::size_t kMostBytesInPlace = std::size_t{1} << 20;

// A NUL would silently cut the name short at the system call. On Windows a
// device name would take the bytes and make no file, and some other names
// would make a file of another name.
bool IsRefusedName(const fs::path& path)
{
    if (path.empty() || path.native().find(fs::path::value_type{}) != fs::path::string_type::npos)
        return true;
#ifdef _WIN32
    return IsSpecialWindowsName(path.filename().native());
#else
    return false;
#endif
}

// The file a path finally names, every symbolic link followed; a relative
// link counts from the folder it lies in. Nothing when a link may not be
// followed.
std::optional<fs::path> FollowLinks(fs::path path)
{
    for (int level = 0; level <= kMostLinks; ++level) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        if (!MayFollowLink(path))
            return std::nullopt;
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = path.parent_path() / next;
    }
    return std::nullopt;
}

fs::path FolderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

constexpr std::string_view kTemporaryPrefix = ".LottoBallix-";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::size_t kRandomDigits = 8;

std::string Hex(std::uint64_t value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, 16).ptr;
    return std::string(digits, end);
}

// A fresh hidden name beside the target, on its file system, so that a
// rename can later put the file in the target's place. It names the saving
// process, so that a later save can tell a file left by a crash from one a
// running save is still writing: .LottoBallix-<id>-<start>-<random>.tmp,
// numbers in hex. Without a start time it is .LottoBallix-<random>.tmp,
// which nothing removes.
fs::path TemporaryNameBeside(const fs::path& target)
{
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    static std::random_device seed;
    // Not kept from one save to the next: a forked child is another process.
    const std::optional<ProcessMark> self = ThisProcess();
    std::uniform_int_distribution<std::size_t> digit(0, sizeof kDigits - 2);
    std::string name(kTemporaryPrefix);
    if (self)
        name += Hex(self->id) + "-" + Hex(self->start) + "-";
    for (std::size_t i = 0; i < kRandomDigits; ++i)
        name += kDigits[digit(seed)];
    name += kTemporarySuffix;
    return target.parent_path() / name;
}

// The process a name of the form above records, or nothing for any other name.
std::optional<ProcessMark> MarkInName(const fs::path& file)
{
    const fs::path base = file.filename();
    std::string name;
    for (const auto c : base.native()) {
        // Unsigned: a byte above 127 or a wide character is never part of such a name.
        const auto code = static_cast<std::make_unsigned_t<std::remove_const_t<decltype(c)>>>(c);
        if (code == 0 || code > 127)
            return std::nullopt;
        name += static_cast<char>(code);
    }
    std::string_view rest = name;
    if (!rest.starts_with(kTemporaryPrefix) || !rest.ends_with(kTemporarySuffix))
        return std::nullopt;
    rest.remove_prefix(kTemporaryPrefix.size());
    rest.remove_suffix(kTemporarySuffix.size());
    ProcessMark mark;
    for (std::uint64_t* number : {&mark.id, &mark.start}) {
        const std::size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string_view::npos || dash > 16 ||
            rest.find_first_not_of("0123456789abcdef") < dash)
            return std::nullopt;
        std::from_chars(rest.data(), rest.data() + dash, *number, 16);
        rest.remove_prefix(dash + 1);
    }
    if (rest.size() != kRandomDigits ||
        rest.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") != std::string_view::npos)
        return std::nullopt;
    return mark;
}

// Removes from the target's folder what earlier saves left there when they
// were ended part-way (a crash, kill -9, a power loss): only files named as
// above, plain files of this user, whose process is no longer running.
void RemoveLeftoversBeside(const fs::path& target)
{
    const std::optional<ProcessMark> self = ThisProcess();
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<ProcessMark> owner = MarkInName(entry->path());
        if (!owner || owner == self || IsRunning(*owner) || !IsOwnLeftover(entry->path()))
            continue;
        std::error_code ignored;
        fs::remove(entry->path(), ignored);
    }
}

enum class Copy {
    Ready,              // the bytes are on the disk under the temporary name
    FolderRefuses,      // the folder takes no new file
    AttributesRefused,  // the new file cannot carry all that the old one does
    Failed,
};

// The owner, mode and attributes are given after the bytes are written: a
// write by a normal user would clear set-id bits and file capabilities.
Copy WriteAndSync(OutputFile& file, const fs::path& target, bool exists, std::string_view bytes)
{
    if (!file.WriteAll(bytes))
        return Copy::Failed;
    if (exists && !file.TakePermissionsOf(target))
        return Copy::AttributesRefused;
    return file.Sync() ? Copy::Ready : Copy::Failed;
}

// First a file without a name, which a crash cannot leave behind; it gets
// its temporary name only once every byte is on the disk.
std::optional<Copy> WriteUnnamedCopy(const fs::path& target, bool exists, std::string_view bytes,
                                     fs::path& name)
{
    OutputFile file;
    if (!file.Open(FolderOf(target), OpenMode::Unnamed))
        return std::nullopt;
    if (const Copy written = WriteAndSync(file, target, exists, bytes); written != Copy::Ready)
        return written;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = TemporaryNameBeside(target);
        const Naming naming = file.GiveName(name);
        if (naming == Naming::Refused)
            return std::nullopt;
        if (naming == Naming::NameTaken)
            continue;
        if (file.Close())
            return Copy::Ready;
        std::error_code error;
        fs::remove(name, error);
        return Copy::Failed;
    }
    return Copy::Failed;
}

// Where a file cannot be made without a name: a named one from the start.
Copy WriteNamedCopy(const fs::path& target, bool exists, std::string_view bytes, fs::path& name)
{
    OutputFile file;
    bool opened = false;
    for (int attempt = 0; attempt < kTemporaryNameTries && !opened; ++attempt) {
        name = TemporaryNameBeside(target);
        opened = file.Open(name, OpenMode::CreateNew);
        std::error_code error;
        if (!opened && !fs::exists(fs::symlink_status(name, error)))
            return Copy::FolderRefuses;  // not a clash of names
    }
    if (!opened)
        return Copy::Failed;
    const Copy written = WriteAndSync(file, target, exists, bytes);
    if (file.Close() && written == Copy::Ready)
        return Copy::Ready;
    std::error_code error;
    fs::remove(name, error);
    return written == Copy::AttributesRefused ? written : Copy::Failed;
}

Copy WriteCopyBeside(const fs::path& target, bool exists, std::string_view bytes, fs::path& name)
{
    if (const std::optional<Copy> unnamed = WriteUnnamedCopy(target, exists, bytes, name))
        return *unnamed;
    return WriteNamedCopy(target, exists, bytes, name);
}

// Only where the target cannot be replaced from beside. Nothing is emptied
// first: the new bytes go over the old ones, the file is cut to their length
// only once they are all written, and any failure puts the old bytes and
// length back, so the old content survives every failure the program sees.
// A crash part-way still leaves a mix; nothing can prevent that without a
// new file.
bool ReplaceInPlace(const fs::path& target, std::string_view bytes)
{
    OutputFile file;
    std::string old;
    if (!file.Open(target, OpenMode::ExistingForUpdate) || !file.ReadAll(old, kMostBytesInPlace))
        return false;
    if (file.WriteAllAt(bytes, 0) && file.Truncate(bytes.size()) && file.Sync())
        return file.Close();
    static_cast<void>(file.WriteAllAt(old, 0) && file.Truncate(old.size()) && file.Sync());
    return false;
}

// A device or a pipe takes the bytes as they come; renaming over it would put
// a plain file in its place. A disk or a socket takes no sets.
bool WriteToDevice(const fs::path& target, fs::file_status status, std::string_view bytes)
{
    if (fs::is_block_file(status) || fs::is_socket(status))
        return false;
    OutputFile file;
    if (!file.Open(target, OpenMode::ExistingNoWait) || !file.HasRoomFor(bytes.size()))
        return false;
    const bool written = file.WriteAll(bytes) && file.Sync();
    return file.Close() && written;
}

}  // namespace

bool ReplaceFileContents(const fs::path& path, std::string_view bytes)
{
    if (IsRefusedName(path))
        return false;
    const std::optional<fs::path> target = FollowLinks(path);
    if (!target)
        return false;
    std::error_code error;
    const fs::file_status status = fs::status(*target, error);
    const bool exists = fs::exists(status);
    if (fs::is_directory(status))
        return false;
    if (exists && !fs::is_regular_file(status))
        return WriteToDevice(*target, status, bytes);
    // A rename would replace a read-only file as readily as any other.
    if (exists && IsReadOnlyFile(*target))
        return false;

    RemoveLeftoversBeside(*target);
    fs::path temporary;
    switch (WriteCopyBeside(*target, exists, bytes, temporary)) {
    case Copy::Ready: break;
    case Copy::FolderRefuses:
    case Copy::AttributesRefused: return exists && ReplaceInPlace(*target, bytes);
    case Copy::Failed: return false;
    }
    if (MoveOver(temporary, *target, exists))
        return SyncFolder(FolderOf(*target));
    fs::remove(temporary, error);
    // A sticky folder lets others write the file but not rename over it.
    return exists && StickyFolderGuards(*target) && ReplaceInPlace(*target, bytes);
}

bool CreateEmptyFile(const fs::path& path)
{
    if (IsRefusedName(path))
        return false;
    OutputFile file;
    return file.Open(path, OpenMode::CreateOrTruncate) && file.Close();
}

}  // namespace lotto
