// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <filesystem>
#include <optional>

namespace lotto {

// Where the tickets box's text is kept between runs: a file in the user's
// data folder for this program.
std::filesystem::path KeptTicketsFile();

// The text kept at `path`: the empty text when nothing is kept there yet,
// nothing when what is there cannot be read or is no text.
std::optional<QString> ReadKeptTickets(const std::filesystem::path& path);

// Keeps `text` at `path`, making the folder first where it is missing, and
// replaces the old file only once the new one is whole. Lines end in CR LF.
[[nodiscard]] bool KeepTickets(const std::filesystem::path& path, const QString& text);

}  // namespace lotto
