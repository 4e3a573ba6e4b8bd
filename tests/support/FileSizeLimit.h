// SPDX-License-Identifier: MIT
#pragma once

#ifdef _WIN32
#include "WindowsFileCalls.h"

#include <cstddef>
#else
#include <signal.h>
#include <sys/resource.h>
#endif

namespace lotto::test {

// While alive, no file of this process may grow beyond `bytes`: a real
// write failure part-way through a save.
#ifdef _WIN32
// Windows has no such limit; the file-call double fills the disk after that
// many bytes instead.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes) : calls_(FileCallPlan{.bytesBeforeDiskFull = bytes})
    {
    }

private:
    PlannedFileCalls calls_;
};
#else
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};
#endif

}  // namespace lotto::test
