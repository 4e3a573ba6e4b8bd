// SPDX-License-Identifier: MIT
// The user's documents name the key of every menu command a user can reach,
// on the line that names the command.
#include "FileContents.h"
#include "MenuCommands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

namespace lotto {
namespace {

bool IsKeyCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+';
}

// Whether `line` holds `key` as a key of its own: Ctrl+S is not named by
// Ctrl+Shift+C.
bool NamesKey(std::string_view line, std::string_view key)
{
    for (std::size_t at = line.find(key); at != std::string_view::npos;
         at = line.find(key, at + 1)) {
        const std::size_t end = at + key.size();
        if ((at == 0 || !IsKeyCharacter(line[at - 1])) &&
            (end == line.size() || !IsKeyCharacter(line[end])))
            return true;
    }
    return false;
}

struct UserDocument {
    const char* name;
    const char* path;
};

const UserDocument kDocuments[] = {
    {"manual page", LOTTO_SOURCE_DIR "/packaging/LottoBallix.1.in"},
    {"keyboard page", LOTTO_SOURCE_DIR "/docs/keyboard.md"},
};

TEST(KeysInDocs, EveryMenuKeyIsNamedBesideItsCommand)
{
    for (const UserDocument& document : kDocuments) {
        const std::optional<std::string> text = test::Read(document.path);
        ASSERT_TRUE(text) << document.path;
        for (const MenuCommand& command : kMenuCommands) {
            if (command.key.empty() || command.place == MenuPlace::Hidden)
                continue;
            bool named = false;
            std::istringstream lines(*text);
            for (std::string line; !named && std::getline(lines, line);)
                named =
                    line.find(command.caption) != std::string::npos && NamesKey(line, command.key);
            EXPECT_TRUE(named) << "the " << document.name << " names no " << command.key
                               << " on a line with \"" << command.caption << "\"";
        }
    }
}

}  // namespace
}  // namespace lotto
