// SPDX-License-Identifier: MIT
#pragma once

// The operating system's file calls under the safe replace, each step on its
// own so that the caller sees every step fail: the standard streams report a
// short write or a failed flush too late or not at all. SafeReplacePosix.cpp
// and SafeReplaceWin32.cpp each define all of them; the build takes the one
// for the system it builds for. SafeReplace.cpp holds the strategy and no
// system call. Every Windows build compiles the Windows file, an MSVC one as
// well as the MinGW-w64 cross build (cmake/MinGW-w64-x86_64.cmake); only the
// cross build is built and tested here, under Wine.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lotto::native {

namespace fs = std::filesystem;

#ifdef _WIN32
using FileHandle = void*;  // a HANDLE, without <windows.h> in every file
constexpr FileHandle kNoFile = nullptr;
#else
using FileHandle = int;
constexpr FileHandle kNoFile = -1;
#endif

enum class OpenMode {
    CreateNew,         // fails when the name exists
    CreateOrTruncate,  // an existing file is emptied
    // `path` is a folder: a new file in it that has no name until GiveName,
    // so a crash before then leaves nothing. Refused where the system or
    // the file system has no such files.
    Unnamed,
    // An existing file of any kind, for writing only. Opening never waits:
    // a pipe that nobody reads is refused at once, and later writes fail
    // rather than wait for room. This mode and the next refuse what
    // another user left for the saver to write into in a folder open to
    // all with the sticky bit (see SafeReplacePosix.cpp).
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

// What tells one file from another whatever names it has: on Linux its
// device and inode, on Windows its volume and file index.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    bool operator==(const FileIdentity&) const = default;
};

// What became of giving an unnamed file a name.
enum class Naming {
    Named,
    NameTaken,  // another file has that name: try another
    Refused,    // this system will not name it: use a named file instead
};

// kNoFile on failure. The safe replace follows links itself and hands
// over paths that hold none, so on POSIX systems a link found on the path,
// in a folder or in its last part, was put there since and is refused; GiveName, MoveOver and
// SyncFolder do the same.
FileHandle OpenNative(const fs::path& path, OpenMode mode);
bool CloseNative(FileHandle file);
// A short write is a failure.
bool WriteAll(FileHandle file, std::string_view bytes);
bool WriteAllAt(FileHandle file, std::string_view bytes, std::uint64_t offset);
// The whole file from its start; fails past `most` bytes.
bool ReadAll(FileHandle file, std::string& bytes, std::size_t most);
bool Truncate(FileHandle file, std::uint64_t size);
// A device or pipe that cannot be synced counts as synced.
bool Sync(FileHandle file);
// Mode, owner and extended attributes, or attributes; false only where the
// new file cannot carry what the old one does.
bool TakePermissionsOf(FileHandle file, const fs::path& model);
// Links an Unnamed file, never over another.
Naming GiveName(FileHandle file, const fs::path& name);
// Whether a pipe takes that many bytes at once; anything else does.
bool HasRoomFor(FileHandle file, std::size_t bytes);
// Of an open file, and of what a path names (a link itself, not followed).
// Nothing where it cannot be had.
std::optional<FileIdentity> IdentityOfFile(FileHandle file);
std::optional<FileIdentity> IdentityAt(const fs::path& path);

// A file name (the last part of a path) that this system takes as something
// other than a file of that name.
bool IsReservedName(const fs::path& fileName);
bool IsReadOnlyFile(const fs::path& path);
// In one step.
bool MoveOver(const fs::path& replacement, const fs::path& target, bool targetExists);
// Its list of names to the disk.
bool SyncFolder(const fs::path& folder);
// Whether a sticky folder forbids renaming over the target, though writing
// to it may be allowed.
bool StickyFolderGuards(const fs::path& target);
bool MayFollowLink(const fs::path& link);

// Nothing where no start time can be had.
std::optional<ProcessMark> ThisProcess();
// True when unsure.
bool IsRunning(const ProcessMark& mark);
// A plain file, and this user's where files have owners.
bool IsOwnLeftover(const fs::path& path);

}  // namespace lotto::native
