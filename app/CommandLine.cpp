// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "Number.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace lotto {
namespace {

// The options Qt takes from every program's command line (QGuiApplication,
// QApplication and the X11 platform), without their leading dash. Qt accepts
// them with one dash or two.
constexpr std::array<std::string_view, 15> kQtOptionsWithValue = {"platform",
                                                                  "platformpluginpath",
                                                                  "platformtheme",
                                                                  "plugin",
                                                                  "qwindowgeometry",
                                                                  "geometry",
                                                                  "qwindowtitle",
                                                                  "title",
                                                                  "qwindowicon",
                                                                  "icon",
                                                                  "session",
                                                                  "style",
                                                                  "stylesheet",
                                                                  "display",
                                                                  "name"};
constexpr std::array<std::string_view, 6> kQtFlags = {"reverse", "widgetcount", "testability",
                                                      "nograb",  "dograb",      "sync"};
// Taken only in the form -option=value.
constexpr std::array<std::string_view, 1> kQtJoinedOnly = {"qmljsdebugger"};

template <std::size_t N>
bool Holds(const std::array<std::string_view, N>& names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string Quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    auto fail = [&line](std::string error) {
        line.action = CommandLine::Action::UsageError;
        line.error = "LottoBallix: " + std::move(error);
        line.file.reset();
        return line;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A lone dash is a file's name, as is anything after "--".
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            if (line.file)
                return fail("only one file can be opened, " + Quoted(argument) +
                            " is one too many");
            line.file = std::string(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        if (argument == "-h" || argument == "--help") {
            help = true;
            continue;
        }
        if (argument == "--version") {
            version = true;
            continue;
        }
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool joined = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (Holds(kQtOptionsWithValue, name)) {
            if (!joined && ++i == arguments.size())
                return fail("option " + Quoted(argument) + " needs a value");
            continue;
        }
        if ((Holds(kQtFlags, name) && !joined) || (Holds(kQtJoinedOnly, name) && joined))
            continue;
        return fail("unknown option " + Quoted(argument));
    }
    if (help)
        line.action = CommandLine::Action::ShowHelp;
    else if (version)
        line.action = CommandLine::Action::ShowVersion;
    if (help || version)
        line.file.reset();
    return line;
}

std::string HelpText()
{
    return "Usage: LottoBallix [OPTION]... [FILE]\nDraws " + std::to_string(kSetCount) +
           " sets of six lotto numbers from 1 to " + std::to_string(kHighestNumber) +
           R"( and matches them against
the six numbers and the bonus of a real draw.

With FILE, a sets file saved by File > Save Lotto Sets, the window opens
with its sets, as after File > Open Lotto Sets...

Options:
  -h, --help     show this help and end
      --version  show the version and end
      --         every argument after it is a FILE, even one that starts with -
Qt's standard options, such as -platform and -style, are taken too.

In the window, the File menu holds New Lotto Sets (Ctrl+N), Open Lotto
Sets... (Ctrl+O), Save Lotto Sets (Ctrl+S), Check Prizes... (Ctrl+K),
Check Tickets... (Ctrl+T), Print Lotto Sets... (Ctrl+P),
Copy Lotto Sets (Ctrl+Shift+C) and Exit.
Check Prizes pays the tiers of the game chosen: Canada's Lotto 6/49, Czech
Sportka, German Lotto 6 aus 49 (to May 2013), Hong Kong's Mark Six, Singapore
TOTO, Spanish La Primitiva and Bonoloto, or UK Lotto (to October 2015).

Exit status: 0 when the window was closed or the help or version shown;
1 when no display could be opened; 2 for a wrong command line.
See LottoBallix(1) for the pages, the keys and the sets file.
)";
}

std::string VersionText()
{
    return "Lotto Ballix " PROJECT_VERSION "\n";
}

}  // namespace lotto
