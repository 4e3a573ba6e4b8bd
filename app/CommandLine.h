// SPDX-License-Identifier: MIT
#pragma once

#include "Translate.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lotto {

// What the program was asked to do on its command line. Read before any
// display is opened, so that --help and --version answer where none can be.
struct CommandLine {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, UsageError };
    Action action = Action::OpenWindow;
    // OpenWindow: where among the arguments the sets file to open stands.
    // The file is opened by that argument as the system gave it, never as
    // Qt read it.
    std::optional<std::size_t> file;
    // OpenWindow: where Qt's own options (-platform, -style and the others
    // every Qt program takes) and their values stand, in order. Qt is given
    // these and nothing else, so that it reads no file's name as an option.
    std::vector<std::size_t> qtArguments;
    // UsageError: one line that names what is wrong.
    std::string error;
};

// Windows programs also take /? for their help.
enum class Conventions { Posix, Windows };
#ifdef _WIN32
inline constexpr Conventions kNativeConventions = Conventions::Windows;
#else
inline constexpr Conventions kNativeConventions = Conventions::Posix;
#endif

// The arguments after the program's name, each as UTF-8 or, on Linux, as
// the bytes the system gave. The error is in the language of `translate`.
CommandLine ParseCommandLine(const std::vector<std::string>& arguments,
                             Conventions conventions = kNativeConventions,
                             const Translate& translate = {});

// The texts of --help and --version, each ending in a newline; the help in
// the language of `translate`, its File menu in the menu's own words.
std::string HelpText(const Translate& translate = {});
std::string VersionText();

// The line after an error that points to the help.
std::string HelpHint(const Translate& translate = {});

// Begins every line the program writes to the console on its own.
inline constexpr char kConsolePrefix[] = "LottoBallix: ";

// Exit statuses besides 0: the window could not open for want of a display,
// or the help or version could not be written; and a wrong command line.
inline constexpr int kFailureStatus = 1;
inline constexpr int kUsageStatus = 2;

}  // namespace lotto
