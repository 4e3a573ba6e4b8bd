// SPDX-License-Identifier: MIT
#include "CommandLine.h"

#include "MenuCommands.h"
#include "Number.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lotto {
namespace {

// The options Qt takes from every program's command line (QGuiApplication,
// QApplication and the X11 platform), without their leading dash. Qt accepts
// them with one dash or two, each value as the next argument; only the few
// marked below also take it joined, as in -style=fusion.
enum class QtOption { Flag, Value, ValueMayBeJoined };

struct QtOptionName {
    std::string_view name;
    QtOption kind;
};

constexpr std::array<QtOptionName, 22> kQtOptions = {{
    {"platform", QtOption::Value},
    {"platformpluginpath", QtOption::Value},
    {"platformtheme", QtOption::Value},
    {"plugin", QtOption::Value},
    {"qwindowgeometry", QtOption::Value},
    {"geometry", QtOption::Value},
    {"qwindowtitle", QtOption::Value},
    {"title", QtOption::Value},
    {"qwindowicon", QtOption::Value},
    {"icon", QtOption::Value},
    {"session", QtOption::Value},
    {"display", QtOption::Value},
    {"name", QtOption::Value},
    {"style", QtOption::ValueMayBeJoined},
    {"stylesheet", QtOption::ValueMayBeJoined},
    {"qmljsdebugger", QtOption::ValueMayBeJoined},
    {"reverse", QtOption::Flag},
    {"widgetcount", QtOption::Flag},
    {"testability", QtOption::Flag},
    {"nograb", QtOption::Flag},
    {"dograb", QtOption::Flag},
    {"sync", QtOption::Flag},
}};

std::optional<QtOption> QtOptionNamed(std::string_view name)
{
    const auto* found =
        std::find_if(kQtOptions.begin(), kQtOptions.end(),
                     [name](const QtOptionName& option) { return option.name == name; });
    if (found == kQtOptions.end())
        return std::nullopt;
    return found->kind;
}

// Fills lines of at most `width` characters with the words of `text`.
std::string Wrapped(std::string_view text, std::size_t width)
{
    std::string wrapped;
    std::size_t lineLength = 0;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::string_view word = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (lineLength > 0 && lineLength + 1 + word.size() > width) {
            wrapped += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            wrapped += ' ';
            ++lineLength;
        }
        wrapped += word;
        lineLength += word.size();
    }
    return wrapped + '\n';
}

// The File menu's entries with their keys, as the menu bar shows them.
std::string FileMenuParagraph(const Translate& translate)
{
    std::vector<std::string> entries;
    for (const MenuCommand& command : kMenuCommands) {
        if (command.place != MenuPlace::File)
            continue;
        std::string entry = translate("MenuCommands", command.caption.data());
        if (!command.key.empty())
            entry += " (" + std::string(command.key) + ")";
        entries.push_back(std::move(entry));
    }
    std::string list;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) {
            list += i + 1 == entries.size()
                        ? translate("CommandLine", " and ", "before the last entry of a list")
                        : translate("CommandLine", ", ", "between the entries of a list");
        }
        list += entries[i];
    }
    //: %1: the File menu's entries with their keys, as "New Lotto Sets (Ctrl+N), ... and Exit".
    return Wrapped(
        Filled(translate("CommandLine", "In the window, the File menu holds %1."), {list}), 72);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments, Conventions conventions,
                             const Translate& translate)
{
    CommandLine line;
    bool help = false;
    bool version = false;
    bool optionsEnded = false;
    auto fail = [](const std::string& error) {
        CommandLine failed;
        failed.action = CommandLine::Action::UsageError;
        failed.error = kConsolePrefix + error;
        return failed;
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (!optionsEnded && conventions == Conventions::Windows && argument == "/?") {
            help = true;
            continue;
        }
        // A lone dash is a file's name, as is anything after "--".
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            if (line.file)
                //: %1: the argument as typed.
                return fail(Filled(
                    translate("CommandLine", "only one file can be opened, '%1' is one too many"),
                    {std::string(argument)}));
            line.file = i;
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
        const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool joined = equals != std::string_view::npos;
        const std::optional<QtOption> option = QtOptionNamed(name.substr(0, equals));
        if (!option || (joined && option != QtOption::ValueMayBeJoined))
            //: %1: the option as typed.
            return fail(
                Filled(translate("CommandLine", "unknown option '%1'"), {std::string(argument)}));
        line.qtArguments.push_back(i);
        if (option != QtOption::Flag && !joined) {
            if (++i == arguments.size())
                //: %1: the option as typed.
                return fail(Filled(translate("CommandLine", "option '%1' needs a value"),
                                   {std::string(argument)}));
            line.qtArguments.push_back(i);
        }
    }
    if (help)
        line.action = CommandLine::Action::ShowHelp;
    else if (version)
        line.action = CommandLine::Action::ShowVersion;
    if (help || version) {
        line.file.reset();
        line.qtArguments.clear();
    }
    return line;
}

std::string HelpText(const Translate& translate)
{
    const std::string options =
        "  -h, --help     " + translate("CommandLine", "show this help and end") +
        "\n      --version  " + translate("CommandLine", "show the version and end") +
        "\n      --         " +
        translate("CommandLine", "every argument after it is a FILE, even one that "
                                 "starts with -") +
        "\n";
    //: %1: how many sets; %2: the highest number. Lines of at most 72 characters.
    return Filled(translate("CommandLine", "Usage: LottoBallix [OPTION]... [FILE]\n"
                                           "Draws %1 sets of six lotto numbers from 1 to %2 and "
                                           "matches them against\n"
                                           "the six numbers and the bonus of a real draw.\n"),
                  {std::to_string(kSetCount), std::to_string(kHighestNumber)}) +
           "\n" +
           //: Lines of at most 72 characters; the menu entries as the File menu names them.
           translate("CommandLine",
                     "With FILE, a sets file saved by File > Save Lotto Sets, the window opens\n"
                     "with its sets, as after File > Open Lotto Sets...\n") +
           "\n" + translate("CommandLine", "Options:") + "\n" + options +
           translate("CommandLine",
                     "Qt's standard options, such as -platform and -style, are taken too.\n") +
           "\n" + FileMenuParagraph(translate) +
           //: Lines of at most 72 characters; the games as Check Prizes lists them.
           translate(
               "CommandLine",
               "Check Prizes pays the tiers of the game chosen: Canada's Lotto 6/49, Czech\n"
               "Sportka, German Lotto 6 aus 49 (to May 2013), Hong Kong's Mark Six, Singapore\n"
               "TOTO, Spanish La Primitiva and Bonoloto, or UK Lotto (to October 2015).\n") +
           "\n" +
           //: Lines of at most 72 characters.
           translate("CommandLine",
                     "Exit status: 0 when the window was closed or the help or version shown;\n"
                     "1 when no display could be opened; 2 for a wrong command line.\n"
                     "See LottoBallix(1) for the pages, the keys and the sets file.\n");
}

std::string HelpHint(const Translate& translate)
{
    return translate("CommandLine", "Try 'LottoBallix --help'.") + "\n";
}

std::string VersionText()
{
    return "Lotto Ballix " PROJECT_VERSION "\n";
}

}  // namespace lotto
