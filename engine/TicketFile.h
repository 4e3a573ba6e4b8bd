// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>

namespace lotto {

// A file of ticket lines is read whole, and only up to this size.
inline constexpr std::size_t kTicketFileMostBytes = 1024 * 1024;

// Why a file gives no ticket text.
enum class TicketFileRefusal {
    Missing,     // there is nothing of that name
    Folder,      // it is a folder
    NotPlain,    // a device, a pipe, a socket
    TooLarge,    // more than kTicketFileMostBytes
    NotText,     // it holds a NUL byte
    NotUtf8,     // it is not valid UTF-8
    Unreadable,  // anything else that stops the reading
};

// The text, UTF-8 without a byte-order mark, or why there is none.
using TicketFileContent = std::variant<std::string, TicketFileRefusal>;

// Accepts the bytes of a text file: UTF-8 (plain ASCII among it), a
// byte-order mark at the start dropped, no NUL byte.
TicketFileContent TicketText(std::string bytes);

// Reads a file of at most kTicketFileMostBytes in one go, without ever
// waiting on a pipe or a device, and accepts its bytes as above.
TicketFileContent ReadTicketFile(const std::filesystem::path& path);

}  // namespace lotto
