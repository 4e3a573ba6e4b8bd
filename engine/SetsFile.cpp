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
// A sets file is 4,400 bytes; replacing in place keeps the old bytes in
// memory, which is only reasonable for a file of about that kind.
constexpr std::size_t kMostBytesInPlace = std::size_t{1} << 20;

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

fs::path FolderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// A fresh hidden name beside the target, on its file system, so that a
// rename can later put the file in the target's place.
fs::path TemporaryNameBeside(const fs::path& target)
{
    static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    static std::random_device seed;
    std::uniform_int_distribution<std::size_t> digit(0, sizeof kDigits - 2);
    std::string name = ".LottoBallix-";
    for (int i = 0; i < 8; ++i)
        name += kDigits[digit(seed)];
    name += ".tmp";
    return target.parent_path() / name;
}

enum class Copy {
    Ready,          // the bytes are on the disk under the temporary name
    FolderRefuses,  // the folder takes no new file
    Failed,
};

bool WriteAndSync(OutputFile& file, const fs::path& target, bool exists, const std::string& bytes)
{
    if (exists)
        file.TakePermissionsOf(target);
    return file.WriteAll(bytes) && file.Sync();
}

// First a file without a name, which a crash cannot leave behind; it gets
// its temporary name only once every byte is on the disk.
std::optional<Copy> WriteUnnamedCopy(const fs::path& target, bool exists, const std::string& bytes,
                                     fs::path& name)
{
    OutputFile file;
    if (!file.Open(FolderOf(target), OutputFile::Mode::Unnamed))
        return std::nullopt;
    if (!WriteAndSync(file, target, exists, bytes))
        return Copy::Failed;
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = TemporaryNameBeside(target);
        const OutputFile::Naming naming = file.GiveName(name);
        if (naming == OutputFile::Naming::Refused)
            return std::nullopt;
        if (naming == OutputFile::Naming::NameTaken)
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
Copy WriteNamedCopy(const fs::path& target, bool exists, const std::string& bytes, fs::path& name)
{
    OutputFile file;
    bool opened = false;
    for (int attempt = 0; attempt < kTemporaryNameTries && !opened; ++attempt) {
        name = TemporaryNameBeside(target);
        opened = file.Open(name, OutputFile::Mode::CreateNew);
        std::error_code error;
        if (!opened && !fs::exists(fs::symlink_status(name, error)))
            return Copy::FolderRefuses;  // not a clash of names
    }
    if (!opened)
        return Copy::Failed;
    const bool written = WriteAndSync(file, target, exists, bytes);
    if (file.Close() && written)
        return Copy::Ready;
    std::error_code error;
    fs::remove(name, error);
    return Copy::Failed;
}

Copy WriteCopyBeside(const fs::path& target, bool exists, const std::string& bytes, fs::path& name)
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
bool ReplaceInPlace(const fs::path& target, const std::string& bytes)
{
    OutputFile file;
    std::string old;
    if (!file.Open(target, OutputFile::Mode::ExistingForUpdate) || !file.ReadAll(old, kMostBytesInPlace))
        return false;
    if (file.WriteAllAt(bytes, 0) && file.Truncate(bytes.size()) && file.Sync())
        return file.Close();
    static_cast<void>(file.WriteAllAt(old, 0) && file.Truncate(old.size()) && file.Sync());
    return false;
}

// A device or a pipe takes the bytes as they come; renaming over it would put
// a plain file in its place. A disk or a socket takes no sets.
bool WriteToDevice(const fs::path& target, fs::file_status status, const std::string& bytes)
{
    if (fs::is_block_file(status) || fs::is_socket(status))
        return false;
    OutputFile file;
    if (!file.Open(target, OutputFile::Mode::ExistingNoWait))
        return false;
    const bool written = file.WriteAll(bytes) && file.Sync();
    return file.Close() && written;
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
    if (exists && !fs::is_regular_file(status))
        return WriteToDevice(*target, status, bytes);
    // A rename would replace a read-only file as readily as any other.
    if (exists && IsReadOnlyFile(*target))
        return false;

    fs::path temporary;
    switch (WriteCopyBeside(*target, exists, bytes, temporary)) {
    case Copy::Ready: break;
    case Copy::FolderRefuses: return exists && ReplaceInPlace(*target, bytes);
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
    return file.Open(path, OutputFile::Mode::CreateOrTruncate) && file.Close();
}

}  // namespace lotto
