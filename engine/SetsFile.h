#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lotto {

// Writes the lines, each followed by CR LF and with its bytes unchanged, to
// the path as given (no extension is added). An existing file is replaced
// without a question. The lines go to a new file beside the target first,
// which replaces the target only once every byte is on the disk, so a failed
// save leaves the target as it was (or absent) and no new file behind. A
// read-only target is refused. A symbolic link stays and its file gets the
// lines. Where the folder takes no new file, a writable target is written
// in place, as a plain write would do.
[[nodiscard]] bool WriteSetsFile(const std::filesystem::path& path,
                                 const std::vector<std::string>& lines);

// Creates the file, or empties it when it exists, and closes it again.
[[nodiscard]] bool CreateEmptyFile(const std::filesystem::path& path);

}  // namespace lotto
