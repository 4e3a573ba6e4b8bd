// SPDX-License-Identifier: MIT
// The bounded read on Windows, compiled by every Windows build, an MSVC one
// as well as the MinGW-w64 cross build (cmake/MinGW-w64-x86_64.cmake); only
// the cross build is built and tested here, under Wine.
#include "SmallFileRead.h"
#include "WindowsNames.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <cstdint>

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
