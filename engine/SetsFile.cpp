// SPDX-License-Identifier: MIT
#include "SetsFile.h"

#include "LineEnd.h"
#include "SafeReplace.h"

namespace lotto {

std::string SetsFileBytes(const std::vector<std::string>& lines)
{
    std::size_t size = 0;
    for (const std::string& line : lines)
        size += line.size() + kLineEnd.size();
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines) {
        bytes += line;
        bytes += kLineEnd;
    }
    return bytes;
}

bool WriteSetsFile(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    return ReplaceFileContents(path, SetsFileBytes(lines));
}

}  // namespace lotto
