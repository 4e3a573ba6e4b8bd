// SPDX-License-Identifier: MIT
#include "TicketFile.h"

#include "SmallFileRead.h"

#include <optional>
#include <system_error>

namespace lotto {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            return false;
        }
        if (bytes.size() - i < length)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return false;
        }
        i += length;
    }
    return true;
}

// Why the bounded reader gave nothing, as far as the file's status tells.
TicketFileRefusal WhyUnread(const std::filesystem::path& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found)
        return TicketFileRefusal::Missing;
    if (error)
        return TicketFileRefusal::Unreadable;
    if (fs::is_directory(status))
        return TicketFileRefusal::Folder;
    if (!fs::is_regular_file(status))
        return TicketFileRefusal::NotPlain;
    const std::uintmax_t size = fs::file_size(path, error);
    if (!error && size > kTicketFileMostBytes)
        return TicketFileRefusal::TooLarge;
    return TicketFileRefusal::Unreadable;
}

}  // namespace

TicketFileContent TicketText(std::string bytes)
{
    if (bytes.find('\0') != std::string::npos)
        return TicketFileRefusal::NotText;
    if (!IsUtf8(bytes))
        return TicketFileRefusal::NotUtf8;
    if (std::string_view(bytes).starts_with(kByteOrderMark))
        bytes.erase(0, kByteOrderMark.size());
    return bytes;
}

TicketFileContent ReadTicketFile(const std::filesystem::path& path)
{
    std::optional<std::string> bytes = ReadSmallFile(path, kTicketFileMostBytes);
    if (!bytes)
        return WhyUnread(path);
    return TicketText(std::move(*bytes));
}

}  // namespace lotto
