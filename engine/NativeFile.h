#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace lotto {

// The few operating-system file calls the sets file needs, each step on its
// own so that the caller sees every step fail: the standard streams report a
// short write or a failed flush too late or not at all.
class OutputFile {
public:
    enum class Mode {
        CreateNew,          // fails when the name exists
        CreateOrTruncate,   // an existing file is emptied
        // `path` is a folder: a new file in it that has no name until
        // GiveName, so a crash before then leaves nothing. Refused where the
        // system or the file system has no such files.
        Unnamed,
        // An existing file of any kind, for writing only. Opening never
        // waits: a pipe that nobody reads is refused at once, and later
        // writes fail rather than wait for room.
        ExistingNoWait,
        // An existing regular file, for reading and writing, neither emptied
        // nor created; anything else is refused.
        ExistingForUpdate,
    };

    // What became of giving an unnamed file a name.
    enum class Naming {
        Named,
        NameTaken,  // another file has that name: try another
        Refused,    // this system will not name it: use a named file instead
    };

    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Closes a file still open, ignoring the result.
    ~OutputFile();

    bool Open(const std::filesystem::path& path, Mode mode);
    // Writes every byte or reports failure; a short write is a failure.
    bool WriteAll(std::string_view bytes);
    // The same, from `offset` on, wherever the file stands.
    bool WriteAllAt(std::string_view bytes, std::uint64_t offset);
    // Reads the whole file from its start into `bytes`; fails when it holds
    // more than `most` bytes or a read fails.
    bool ReadAll(std::string& bytes, std::size_t most);
    // Cuts the file to `size` bytes.
    bool Truncate(std::uint64_t size);
    // Forces the data to the disk. Files that cannot be synced (devices,
    // pipes) count as synced.
    bool Sync();
    bool Close();
    // Gives the open file the mode and, where allowed, the owner of `model`
    // (on Windows its hidden and system attributes and its creation time).
    // Not every file system keeps them, so this never fails.
    void TakePermissionsOf(const std::filesystem::path& model);
    // Links a file opened Unnamed under `name`; never replaces a file.
    Naming GiveName(const std::filesystem::path& name);

    bool IsOpen() const;

private:
#ifdef _WIN32
    void* handle_ = nullptr;
#else
    int fd_ = -1;
#endif
};

// An existing file that its user may not write: no write bit at all (which
// stops root too, as the read-only attribute does on Windows), or no write
// access for this process.
bool IsReadOnlyFile(const std::filesystem::path& path);

// Moves `replacement` onto `target`, replacing it in one step when it exists.
bool MoveOver(const std::filesystem::path& replacement, const std::filesystem::path& target,
                 bool targetExists);

// Forces the folder's list of names to the disk, so a name just given or
// moved survives a power loss. A folder that cannot be synced counts as synced.
bool SyncFolder(const std::filesystem::path& folder);

// The target lies in a folder with the sticky bit (like /tmp) and neither
// it nor the folder belongs to this process: only their owners may rename
// over it, though writing to it may be allowed.
bool StickyFolderGuards(const std::filesystem::path& target);

}  // namespace lotto
