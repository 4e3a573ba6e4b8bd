// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lotto {

// What the program was asked to do on its command line. Read before any
// display is opened, so that --help and --version answer where none can be.
struct CommandLine {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, UsageError };
    Action action = Action::OpenWindow;
    // OpenWindow: the sets file to open once the window is shown.
    std::optional<std::string> file;
    // UsageError: one line that names what is wrong.
    std::string error;
};

// The arguments after the program's name. Qt's own options (-platform,
// -style and the others every Qt program takes) are passed over with their
// values; Qt reads them itself when the application starts.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// The texts of --help and --version, each ending in a newline.
std::string HelpText();
std::string VersionText();

// Exit statuses besides 0: the window could not open for want of a display,
// or the help or version could not be written; and a wrong command line.
inline constexpr int kFailureStatus = 1;
inline constexpr int kUsageStatus = 2;

}  // namespace lotto
