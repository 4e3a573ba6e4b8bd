// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace lotto {

// The bytes of a plain file of at most `mostBytes`, read in one go, or
// nothing. Opening never waits: a FIFO or a device is refused rather than
// read, and so is a folder. A file larger than `mostBytes` is refused
// before anything of it is read (and if it grows while being read, once
// the limit is passed), and so is a file without any read bit, which
// stops root too.
std::optional<std::string> ReadSmallFile(const std::filesystem::path& path, std::size_t mostBytes);

}  // namespace lotto
