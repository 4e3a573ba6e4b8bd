// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <filesystem>

namespace lotto {

// A path as the system names it, for any characters the text holds: UTF-16
// on Windows, the bytes Qt uses for file names elsewhere (UTF-8).
std::filesystem::path ToFilesystemPath(const QString& path);

// The path as text to show, the reverse of the above; bytes that are not
// UTF-8 become U+FFFD.
QString FromFilesystemPath(const std::filesystem::path& path);

}  // namespace lotto
