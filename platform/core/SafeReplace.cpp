// SPDX-License-Identifier: MIT
// The safe replace's strategy, the same on every system: which file gets the
// bytes, in what order, and what is kept when a step fails. The system's own
// calls are in SafeReplacePosix.cpp and SafeReplaceWin32.cpp.
#include "SafeReplace.h"
#include "SafeReplaceCalls.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

namespace lotto {
namespace {

namespace fs = std::filesystem;
using namespace native;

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
    bool WriteAll(std::string_view bytes) { return native::WriteAll(handle_, bytes); }
    bool WriteAllAt(std::string_view bytes, std::uint64_t offset)
    {
        return native::WriteAllAt(handle_, bytes, offset);
    }
    bool ReadAll(std::string& bytes, std::size_t most)
    {
        return native::ReadAll(handle_, bytes, most);
    }
    bool Truncate(std::uint64_t size) { return native::Truncate(handle_, size); }
    bool HasRoomFor(std::size_t bytes) { return native::HasRoomFor(handle_, bytes); }
    bool Sync() { return native::Sync(handle_); }
    bool TakePermissionsOf(const fs::path& model)
    {
        return native::TakePermissionsOf(handle_, model);
    }
    Naming GiveName(const fs::path& name) { return native::GiveName(handle_, name); }
    std::optional<FileIdentity> Identity() const { return IdentityOfFile(handle_); }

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
    return IsReservedName(path.filename());
}

// The file a path finally names, every symbolic link on it followed, in
// its folders as in its last part, one part at a time as the kernel
// resolves a path; a relative link counts from the folder it lies in.
// Nothing when a link may not be followed, or there are too many. What
// comes back holds no link: the system calls refuse one found there later.
std::optional<fs::path> FollowLinks(const fs::path& path)
{
    fs::path done = path.root_path();
    const fs::path relative = path.relative_path();
    std::vector<fs::path> rest(relative.begin(), relative.end());
    std::reverse(rest.begin(), rest.end());  // the next part last
    int links = 0;
    while (!rest.empty()) {
        const fs::path part = std::move(rest.back());
        rest.pop_back();
        const fs::path next = done / part;
        std::error_code error;
        if (part.empty() || part == "." || part == ".." ||
            !fs::is_symlink(fs::symlink_status(next, error))) {
            done = next;
            continue;
        }
        if (++links > kMostLinks || !MayFollowLink(next))
            return std::nullopt;
        const fs::path to = fs::read_symlink(next, error);
        if (error || to.empty())
            return std::nullopt;
        const fs::path toParts = to.relative_path();
        std::vector<fs::path> parts(toParts.begin(), toParts.end());
        rest.insert(rest.end(), parts.rbegin(), parts.rend());
        if (to.has_root_path())
            done = to.root_path();
    }
    return done;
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
// first: the new bytes go over the old ones in one write, the file is cut to
// their length only once they are all written, and any failure puts the old
// bytes and length back, so the old content survives every failure the
// program sees. A crash part-way still leaves a mix (docs/reliability.md
// says which); nothing can prevent that without a new file. The file is
// opened by name once more, so it must be the one looked at first: another
// user may have swapped it since.
bool ReplaceInPlace(const fs::path& target, std::string_view bytes,
                    const std::optional<FileIdentity>& looked)
{
    OutputFile file;
    std::string old;
    if (!looked || !file.Open(target, OpenMode::ExistingForUpdate) || file.Identity() != looked ||
        !file.ReadAll(old, kMostBytesInPlace))
        return false;
    if (file.WriteAllAt(bytes, 0) && file.Truncate(bytes.size()) && file.Sync())
        return file.Close();
    static_cast<void>(file.WriteAllAt(old, 0) && file.Truncate(old.size()) && file.Sync());
    return false;
}

// A device or a pipe takes the bytes as they come; renaming over it would put
// a plain file in its place. A disk or a socket takes no sets.
bool WriteToDevice(const fs::path& target, fs::file_status status, std::string_view bytes,
                   const std::optional<FileIdentity>& looked)
{
    if (fs::is_block_file(status) || fs::is_socket(status))
        return false;
    OutputFile file;
    if (!looked || !file.Open(target, OpenMode::ExistingNoWait) || file.Identity() != looked ||
        !file.HasRoomFor(bytes.size()))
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
    const std::optional<FileIdentity> looked = exists ? IdentityAt(*target) : std::nullopt;
    if (exists && !fs::is_regular_file(status))
        return WriteToDevice(*target, status, bytes, looked);
    // A rename would replace a read-only file as readily as any other.
    if (exists && IsReadOnlyFile(*target))
        return false;

    RemoveLeftoversBeside(*target);
    fs::path temporary;
    switch (WriteCopyBeside(*target, exists, bytes, temporary)) {
    case Copy::Ready: break;
    case Copy::FolderRefuses:
    case Copy::AttributesRefused: return exists && ReplaceInPlace(*target, bytes, looked);
    case Copy::Failed: return false;
    }
    if (MoveOver(temporary, *target, exists))
        return SyncFolder(FolderOf(*target));
    fs::remove(temporary, error);
    // A sticky folder lets others write the file but not rename over it.
    return exists && StickyFolderGuards(*target) && ReplaceInPlace(*target, bytes, looked);
}

bool CreateEmptyFile(const fs::path& path)
{
    if (IsRefusedName(path))
        return false;
    const std::optional<fs::path> target = FollowLinks(path);
    OutputFile file;
    return target && file.Open(*target, OpenMode::CreateOrTruncate) && file.Close();
}

}  // namespace lotto
