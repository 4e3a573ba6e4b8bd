// SPDX-License-Identifier: MIT
#pragma once

// The main window's menu commands, one row each: the menus are built from
// this table, the command state follows its "needs a full list" column, and
// the command line's help lists its File menu entries. It holds no Qt, so
// the start-up code and the tests read it too. The captions are English;
// both translate them in the "MenuCommands" context. A new command is a new row
// here and its handler in frmMain.

#include "Translate.h"

#include <array>
#include <string_view>

namespace lotto {

enum class MenuPlace {
    File,
    About,
    // Belongs to no menu: not offered, and its key does nothing.
    Hidden,
};

struct MenuCommand {
    std::string_view name;
    std::string_view caption;
    // In Qt's portable text ("Ctrl+Shift+C"); empty for none.
    std::string_view key;
    // Enabled only while the list holds a run's or a file's sets.
    bool needsFullList;
    MenuPlace place;
    // A separator line sits above it in its menu.
    bool lineAbove = false;
};

// In menu order.
inline constexpr std::array kMenuCommands = {
    MenuCommand{"mnuNew", TranslatableText("MenuCommands", "New Lotto Sets"), "Ctrl+N", false,
                MenuPlace::File},
    MenuCommand{"mnuOpen", TranslatableText("MenuCommands", "Open Lotto Sets..."), "Ctrl+O", false,
                MenuPlace::File},
    MenuCommand{"mnuSave", TranslatableText("MenuCommands", "Save Lotto Sets"), "Ctrl+S", true,
                MenuPlace::File},
    MenuCommand{"mnuPrizes", TranslatableText("MenuCommands", "Check Prizes..."), "Ctrl+K", true,
                MenuPlace::File},
    // The player's own lines need no run.
    MenuCommand{"mnuTickets", TranslatableText("MenuCommands", "Check Tickets..."), "Ctrl+T", false,
                MenuPlace::File},
    MenuCommand{"mnuPrint", TranslatableText("MenuCommands", "Print Lotto Sets..."), "Ctrl+P", true,
                MenuPlace::File},
    MenuCommand{"mnuCopy", TranslatableText("MenuCommands", "Copy Lotto Sets"), "Ctrl+Shift+C",
                true, MenuPlace::File},
    // Export and Help are hidden for good, but the commands exist.
    MenuCommand{"mnuExport", TranslatableText("MenuCommands", "Export Lotto sets as a Web Page"),
                "Ctrl+X", true, MenuPlace::Hidden},
    MenuCommand{"mnuExit", TranslatableText("MenuCommands", "Exit"), "", false, MenuPlace::File,
                true},
    MenuCommand{"mnuLotto", TranslatableText("MenuCommands", "Lotto Ballix"), "", false,
                MenuPlace::About},
    MenuCommand{"mnuHelp", TranslatableText("MenuCommands", "Help"), "F1", false,
                MenuPlace::Hidden},
};

}  // namespace lotto
