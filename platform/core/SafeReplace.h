// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string_view>

namespace lotto {

// Makes the file at the path (as given: no extension is added) hold exactly
// `bytes`. An existing file is replaced without a question. The bytes go to
// a new file beside the target first (on Linux one without a name until
// they are on the disk), which replaces the target only once every byte is
// there, so a failure leaves the target as it was (or absent) and no new
// file behind. The new file takes the old one's owner, mode and extended
// attributes (access lists among them). A read-only target is refused. A
// symbolic link stays and its file gets the bytes, except where a link on
// the path, to a folder or to the file, is another user's in a folder open
// to all with the sticky bit (like /tmp): then nothing is written. Where
// the folder takes no new file, the new file cannot carry the old one's
// attributes, or a sticky folder forbids the replacement, a writable
// target of up to 1 MiB is overwritten in place, and given its old bytes
// back when that fails. A pipe or a character device gets the bytes only if
// it takes them all at once; nothing waits. In a sticky folder open to all,
// nothing another user left there (a pipe, a device, a file) is written
// into. Before a new file is
// made, the hidden files that saves ended part-way (a crash, kill -9) left
// in the target's folder are removed; a running save's file stays.
[[nodiscard]] bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// Creates the file, or empties it when it exists, and closes it again;
// links on the path are followed under the same rule as above.
[[nodiscard]] bool CreateEmptyFile(const std::filesystem::path& path);

}  // namespace lotto
