// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lotto {

// The bytes of a sets file: each line with its bytes unchanged, followed by
// CR LF, and nothing else.
std::string SetsFileBytes(const std::vector<std::string>& lines);

// Saves the lines as a sets file at the path as given (no extension is
// added), safely replacing any file there (see ReplaceFileContents): a
// failed save leaves the old file as it was.
[[nodiscard]] bool WriteSetsFile(const std::filesystem::path& path,
                                 const std::vector<std::string>& lines);

}  // namespace lotto
