// SPDX-License-Identifier: MIT
#pragma once

// Runs a piece of a test in a forked child: as an unprivileged user (root
// may write any file, so a read-only file only refuses a normal user), or
// under a small file-size limit, so that a write really fails part-way.

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <optional>

namespace lotto::test {

struct UserIds {
    uid_t uid;
    gid_t gid;
};

// The user a child drops to when the tests run as root; otherwise the
// tests already run as a normal user and the child stays that user.
inline UserIds UnprivilegedUser()
{
    if (::geteuid() != 0)
        return {::geteuid(), ::getegid()};
    if (const passwd* nobody = ::getpwnam("nobody"))
        return {nobody->pw_uid, nobody->pw_gid};
    return {65534, 65534};
}

// Makes a file or folder the unprivileged user's own.
inline void GiveToUnprivilegedUser(const std::filesystem::path& path)
{
    const UserIds user = UnprivilegedUser();
    if (::geteuid() == 0 && ::chown(path.c_str(), user.uid, user.gid) != 0)
        throw std::filesystem::filesystem_error("chown", path,
                                                std::error_code(errno, std::generic_category()));
}

struct ChildSettings {
    bool unprivileged = false;
    // Bytes any one file may grow to; writes beyond fail with EFBIG.
    std::optional<rlim_t> fileSizeLimit;
};

// The code `work` returns in the child (0 to 89), or nothing when the child
// could not be set up or did not end normally.
inline std::optional<int> RunInChild(const ChildSettings& settings,
                                     const std::function<int()>& work)
{
    const pid_t pid = ::fork();
    if (pid < 0)
        return std::nullopt;
    if (pid == 0) {
        if (settings.unprivileged && ::geteuid() == 0) {
            const UserIds user = UnprivilegedUser();
            if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0)
                ::_exit(90);
        }
        if (settings.fileSizeLimit) {
            // The default action of SIGXFSZ ends the process; ignored, the write fails instead.
            ::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = *settings.fileSizeLimit;
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(91);
        }
        ::_exit(work());
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return std::nullopt;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) >= 90)
        return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace lotto::test
