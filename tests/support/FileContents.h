// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>

namespace lotto::test {

// A file's bytes as they are on disk, or nothing when it cannot be opened.
inline std::optional<std::string> Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The names in a folder, so that a check also sees a file left behind.
inline std::set<std::filesystem::path> NamesIn(const std::filesystem::path& folder)
{
    std::set<std::filesystem::path> names;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

}  // namespace lotto::test
