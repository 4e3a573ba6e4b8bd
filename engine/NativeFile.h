#pragma once

#include <filesystem>
#include <string_view>

namespace lotto {

// The few operating-system file calls the sets file needs, each step on its
// own so that the caller sees every step fail: the standard streams report a
// short write or a failed flush too late or not at all.
class OutputFile {
public:
    enum class Mode {
        CreateNew,         // fails when the name exists
        CreateOrTruncate,  // an existing file is emptied
    };

    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    // Closes a file still open, ignoring the result.
    ~OutputFile();

    bool Open(const std::filesystem::path& path, Mode mode);
    // Writes every byte or reports failure; a short write is a failure.
    bool WriteAll(std::string_view bytes);
    // Forces the data to the disk. Files that cannot be synced (devices,
    // pipes) count as synced.
    bool Sync();
    bool Close();
    // Gives the open file the mode and, where allowed, the owner of `model`
    // (on Windows its hidden and system attributes and its creation time).
    // Not every file system keeps them, so this never fails.
    void TakePermissionsOf(const std::filesystem::path& model);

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

}  // namespace lotto
