// SPDX-License-Identifier: MIT
#pragma once

// The main window's menu commands, one row each: the menus are built from
// this table, the command state follows its "needs a full list" column, and
// the command line's help lists its File menu entries. It holds no Qt, so
// the start-up code and the tests read it too. A new command is a new row
// here and its handler in frmMain.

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
    MenuCommand{"mnuNew", "New Lotto Sets", "Ctrl+N", false, MenuPlace::File},
    MenuCommand{"mnuOpen", "Open Lotto Sets...", "Ctrl+O", false, MenuPlace::File},
    MenuCommand{"mnuSave", "Save Lotto Sets", "Ctrl+S", true, MenuPlace::File},
    MenuCommand{"mnuPrizes", "Check Prizes...", "Ctrl+K", true, MenuPlace::File},
    // The player's own lines need no run.
    MenuCommand{"mnuTickets", "Check Tickets...", "Ctrl+T", false, MenuPlace::File},
    MenuCommand{"mnuPrint", "Print Lotto Sets...", "Ctrl+P", true, MenuPlace::File},
    MenuCommand{"mnuCopy", "Copy Lotto Sets", "Ctrl+Shift+C", true, MenuPlace::File},
    // Export and Help are hidden for good, but the commands exist.
    MenuCommand{"mnuExport", "Export Lotto sets as a Web Page", "Ctrl+X", true, MenuPlace::Hidden},
    MenuCommand{"mnuExit", "Exit", "", false, MenuPlace::File, true},
    MenuCommand{"mnuLotto", "Lotto Ballix", "", false, MenuPlace::About},
    MenuCommand{"mnuHelp", "Help", "F1", false, MenuPlace::Hidden},
};

}  // namespace lotto
