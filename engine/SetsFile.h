#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lotto {

// Writes the lines, each followed by CR LF and with its bytes unchanged, to
// the path as given (no extension is added). An existing file is replaced
// without a question. The lines go to a new file beside the target first
// (on Linux one without a name until its bytes are on the disk), which
// replaces the target only once every byte is there, so a failed save leaves
// the target as it was (or absent) and no new file behind. A read-only
// target is refused. A symbolic link stays and its file gets the lines.
// Where the folder takes no new file, or a sticky folder forbids the
// replacement, a writable target of up to 1 MiB is overwritten in place,
// and given its old bytes back when that fails. A pipe or a character
// device gets the bytes only if it takes them at once; nothing waits.
[[nodiscard]] bool WriteSetsFile(const std::filesystem::path& path,
                                 const std::vector<std::string>& lines);

// Creates the file, or empties it when it exists, and closes it again.
[[nodiscard]] bool CreateEmptyFile(const std::filesystem::path& path);

}  // namespace lotto
