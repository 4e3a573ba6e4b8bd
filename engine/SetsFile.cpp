#include "SetsFile.h"

#include "NativeFile.h"

#include <optional>
#include <random>
#include <system_error>

namespace lotto {
namespace {

namespace fs = std::filesystem;

// As many links as Linux follows before it gives up on a path.
constexpr int kMostLinks = 40;
constexpr int kTemporaryNameTries = 16;

std::string FileBytes(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

// A NUL would silently cut the name short at the system call.
bool IsRefusedName(const fs::path& path)
{
    return path.empty() || path.native().find(fs::path::value_type{}) != fs::path::string_type::npos;
}

// The file a path finally names, every symbolic link followed; a relative
// link counts from the folder it lies in.
std::optional<fs::path> FollowLinks(fs::path path)
{
    for (int level = 0; level <= kMostLinks; ++level) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path next = fs::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = path.parent_path() / next;
    }
    return std::nullopt;
}

// Creates a file under a fresh name in the target's folder, so that a rename
// can later put it in the target's place on the same file system.
std::optional<fs::path> CreateFileBeside(const fs::path& target, OutputFile& file)
{
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::random_device seed;
    std::uniform_int_distribution<std::size_t> digit(0, sizeof kDigits - 2);
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        std::string name = ".LottoBallix-";
        for (int i = 0; i < 8; ++i)
            name += kDigits[digit(seed)];
        name += ".tmp";
        const fs::path candidate = target.parent_path() / name;
        if (file.Open(candidate, OutputFile::Mode::CreateNew))
            return candidate;
        std::error_code error;
        if (!fs::exists(fs::symlink_status(candidate, error)))
            return std::nullopt;  // not a clash of names: the folder takes no new file
    }
    return std::nullopt;
}

// The plain way: opening for output empties the target, so a failure part-way
// loses what it held. Only for targets that cannot be replaced from beside.
bool WriteInPlace(const fs::path& target, const std::string& bytes, bool existed)
{
    OutputFile file;
    if (!file.Open(target, OutputFile::Mode::CreateOrTruncate))
        return false;
    const bool written = file.WriteAll(bytes) && file.Sync();
    const bool closed = file.Close();
    if (written && closed)
        return true;
    if (!existed) {
        std::error_code error;
        fs::remove(target, error);
    }
    return false;
}

}  // namespace

bool WriteSetsFile(const fs::path& path, const std::vector<std::string>& lines)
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
    const std::string bytes = FileBytes(lines);
    // A device or a pipe takes the bytes as they come; renaming over it would
    // put a plain file in its place.
    if (exists && !fs::is_regular_file(status))
        return WriteInPlace(*target, bytes, true);
    // A rename would replace a read-only file as readily as any other.
    if (exists && IsReadOnlyFile(*target))
        return false;

    OutputFile file;
    const std::optional<fs::path> temporary = CreateFileBeside(*target, file);
    if (!temporary)
        return WriteInPlace(*target, bytes, exists);
    if (exists)
        file.TakePermissionsOf(*target);
    const bool written = file.WriteAll(bytes) && file.Sync();
    const bool closed = file.Close();
    if (written && closed && MoveOver(*temporary, *target, exists))
        return true;
    fs::remove(*temporary, error);
    return false;
}

bool CreateEmptyFile(const fs::path& path)
{
    if (IsRefusedName(path))
        return false;
    OutputFile file;
    return file.Open(path, OutputFile::Mode::CreateOrTruncate) && file.Close();
}

}  // namespace lotto
