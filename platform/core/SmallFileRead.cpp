// SPDX-License-Identifier: MIT
#include "SmallFileRead.h"

#include <algorithm>
#include <cstdint>

// The Windows branch is built only by the MinGW-w64 cross build
// (cmake/MinGW-w64-x86_64.cmake) and tested under Wine; no MSVC build, and
// no other build, compiles it.
#ifdef _WIN32

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include "WindowsNames.h"

namespace lotto {

std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t mostBytes)
{
    if (path.native().find(L'\0') != std::wstring::npos ||
        IsSpecialWindowsName(path.filename().native()))
        return std::nullopt;
    // Without backup semantics a folder does not open at all.
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::optional<std::string> result;
    LARGE_INTEGER size{};
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileSizeEx(file, &size) && size.QuadPart >= 0 &&
        static_cast<std::uint64_t>(size.QuadPart) <= mostBytes) {
        std::string bytes(mostBytes + 1, '\0');
        std::size_t filled = 0;
        bool failed = false;
        while (filled < bytes.size()) {
            DWORD got = 0;
            const auto chunk =
                static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, 1u << 20));
            if (!ReadFile(file, bytes.data() + filled, chunk, &got, nullptr)) {
                failed = true;
                break;
            }
            if (got == 0)
                break;
            filled += got;
        }
        if (!failed && filled <= mostBytes) {
            bytes.resize(filled);
            result = std::move(bytes);
        }
    }
    CloseHandle(file);
    return result;
}

}  // namespace lotto

#else

#include <cerrno>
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

#endif
