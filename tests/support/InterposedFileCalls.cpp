// SPDX-License-Identifier: MIT
#include "InterposedFileCalls.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <string>
#include <string_view>
#include <system_error>

namespace lotto::test {

FileCallScript& Script()
{
    static FileCallScript script;
    return script;
}

std::vector<SyncSeen>& SyncsSeen()
{
    static std::vector<SyncSeen> seen;
    return seen;
}

}  // namespace lotto::test

using lotto::test::Script;

namespace {

// One more step of a save: the last one the process takes when it is the chosen one.
void Step()
{
    static int steps = 0;
    if (Script().killAtStep != 0 && ++steps == Script().killAtStep)
        ::kill(::getpid(), SIGKILL);
}

// A clash for the name about to be given, when the script asks for one.
void PlantClash(int folder, const char* name)
{
    const std::string base = std::filesystem::path(name).filename().native();
    if (Script().nameClashes == 0 || !base.starts_with(".LottoBallix-"))
        return;
    --Script().nameClashes;
    const int fd = static_cast<int>(
        ::syscall(SYS_openat, folder, name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    const std::string_view bytes = lotto::test::kClashingBytes;
    ::syscall(SYS_write, fd, bytes.data(), bytes.size());
    ::syscall(SYS_close, fd);
}

}  // namespace

extern "C" int openat(int folder, const char* name, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    if ((flags & O_EXCL) != 0)
        PlantClash(folder, name);
    return static_cast<int>(::syscall(SYS_openat, folder, name, flags, mode));
}

extern "C" ssize_t read(int fd, void* bytes, size_t size)
{
    struct stat facts {};
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode)) {
        static int reads = 0;
        if (Script().growBeforeRead != 0) {
            const std::string self = "/proc/self/fd/" + std::to_string(fd);
            const int writer = static_cast<int>(
                ::syscall(SYS_openat, AT_FDCWD, self.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
            const std::string growth(Script().growBeforeRead, 'g');
            ::syscall(SYS_write, writer, growth.data(), growth.size());
            ::syscall(SYS_close, writer);
            Script().growBeforeRead = 0;
        }
        if (Script().failRead != 0 && ++reads == Script().failRead) {
            reads = 0;
            errno = EIO;
            return -1;
        }
        if (Script().readPiece != 0 && size > Script().readPiece)
            size = Script().readPiece;
    }
    return static_cast<ssize_t>(::syscall(SYS_read, fd, bytes, size));
}

extern "C" ssize_t write(int fd, const void* bytes, size_t size)
{
    Step();
    return static_cast<ssize_t>(::syscall(SYS_write, fd, bytes, size));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    Step();
    return static_cast<int>(::syscall(SYS_rename, from, to));
}

extern "C" int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept
{
    Step();
    return static_cast<int>(::syscall(SYS_renameat, fromFolder, from, toFolder, to));
}

extern "C" int close(int fd)
{
    Step();
    return static_cast<int>(::syscall(SYS_close, fd));
}

extern "C" int fsync(int fd)
{
    Step();
    struct stat facts {};
    const bool ofFolder = ::fstat(fd, &facts) == 0 && S_ISDIR(facts.st_mode);
    if (!Script().watched.empty()) {
        lotto::test::SyncSeen seen{ofFolder, {}};
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(Script().watched, error))
            seen.names.insert(entry.path().filename());
        lotto::test::SyncsSeen().push_back(std::move(seen));
    }
    if (ofFolder ? Script().failFolderSync : Script().failFileSync) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to,
                      int flags) noexcept
{
    Step();
    if (Script().refuseLinking) {
        // What a kernel that allows the empty path only to privileged users says.
        errno = ENOENT;
        return -1;
    }
    PlantClash(toFolder, to);
    return static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}
