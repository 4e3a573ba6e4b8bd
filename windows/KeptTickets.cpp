// SPDX-License-Identifier: MIT
#include "KeptTickets.h"

#include "FilesystemPath.h"
#include "LineEnd.h"
#include "SafeReplace.h"
#include "TicketFile.h"

#include <QStandardPaths>

#include <string>
#include <system_error>
#include <variant>

namespace lotto {

std::filesystem::path KeptTicketsFile()
{
    return ToFilesystemPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) /
           "tickets.txt";
}

std::optional<QString> ReadKeptTickets(const std::filesystem::path& path)
{
    const TicketFileContent content = ReadTicketFile(path);
    if (const auto* text = std::get_if<std::string>(&content)) {
        QString kept = QString::fromUtf8(*text);
        kept.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        return kept;
    }
    if (std::get<TicketFileRefusal>(content) == TicketFileRefusal::Missing)
        return QString();
    return std::nullopt;
}

bool KeepTickets(const std::filesystem::path& path, const QString& text)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QString::fromLatin1(kLineEnd.data(), kLineEnd.size()));
    const QByteArray bytes = lines.toUtf8();
    // What could not be read back next time is not kept either.
    if (static_cast<std::size_t>(bytes.size()) > kTicketFileMostBytes)
        return false;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    return ReplaceFileContents(path, std::string_view(bytes.constData(), bytes.size()));
}

}  // namespace lotto
