// SPDX-License-Identifier: MIT
// The bounded read on Linux and other POSIX systems.
#include "SmallFileRead.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lotto {
namespace {

struct OpenFile {
    int fd;
    ~OpenFile() { ::close(fd); }
};

}  // namespace

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t mostBytes)
{
    // A NUL would silently cut the name short at the system call.
    if (path.native().find('\0') != std::string::npos)
        return std::nullopt;
    // O_NONBLOCK: opening a FIFO without a writer would wait for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const OpenFile file{fd};
    struct stat facts {};
    if (::fstat(file.fd, &facts) != 0 || !S_ISREG(facts.st_mode) ||
        (facts.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) == 0 || facts.st_size < 0 ||
        static_cast<std::uintmax_t>(facts.st_size) > mostBytes)
        return std::nullopt;

    // One byte more than allowed tells a file that grew past the limit.
    std::string bytes(mostBytes + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > mostBytes)
        return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

}  // namespace lotto
