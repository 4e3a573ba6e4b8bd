// SPDX-License-Identifier: MIT
#include "InterposedFileCalls.h"

#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace lotto::testing {

// Built on first use, because the calls below stand in for the C library's in the whole program
// and may run before this file's own statics would be ready.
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

}  // namespace lotto::testing

using lotto::testing::Script;

namespace {

// One more step of a save: the last one the process takes when it is the chosen one.
void Step()
{
    static int steps = 0;
    // Steps count only while a kill is asked for, and the kill comes before the call does its
    // work: with killAtStep 3, two calls go through and the third never happens.
    if (Script().killAtStep != 0 && ++steps == Script().killAtStep)
        ::kill(::getpid(), SIGKILL);
}

}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size)
{
    Step();
    // The kernel is asked directly, since calling write here would call this function again.
    // syscall() sets errno and returns -1 on failure, just as the library's call does.
    return static_cast<ssize_t>(::syscall(SYS_write, fd, bytes, size));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    Step();
    return static_cast<int>(::syscall(SYS_rename, from, to));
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
        lotto::testing::SyncSeen seen{ofFolder, {}};
        std::error_code error;
        // The names are taken before the sync itself, so they show what a crash at this moment
        // would leave. A folder that can't be opened gives an empty set instead of an exception.
        for (const auto& entry : std::filesystem::directory_iterator(Script().watched, error))
            seen.names.insert(entry.path().filename());
        lotto::testing::SyncsSeen().push_back(std::move(seen));
    }
    // A scripted failure comes after the record, so a failed sync is still seen.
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
    return static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}
