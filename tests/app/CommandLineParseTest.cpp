// SPDX-License-Identifier: MIT
// The command line as the program reads it before Qt starts: what it is
// asked to do, which argument is the file, and which arguments Qt is given.
#include "CommandLine.h"
#include "NamedCases.h"
#include "StartArguments.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace lotto {
namespace {

using Action = CommandLine::Action;
using test::PrintTo;

struct ParseCase {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    std::optional<std::size_t> file;
    std::vector<std::size_t> qtArguments;
    std::string error;  // after the program's name
};

const ParseCase kCases[] = {
    {"nothing", {}, Action::OpenWindow, std::nullopt, {}, ""},
    {"a_file", {"good.txt"}, Action::OpenWindow, 0, {}, ""},
    {"a_lone_dash_is_a_file", {"-"}, Action::OpenWindow, 0, {}, ""},
    {"help", {"--help"}, Action::ShowHelp, std::nullopt, {}, ""},
    {"help_then_version", {"--help", "--version"}, Action::ShowHelp, std::nullopt, {}, ""},
    {"version_then_help", {"--version", "-h"}, Action::ShowHelp, std::nullopt, {}, ""},
    {"version_drops_the_file",
     {"good.txt", "--version"},
     Action::ShowVersion,
     std::nullopt,
     {},
     ""},
    {"qt_option_and_its_value",
     {"-platform", "offscreen", "good.txt"},
     Action::OpenWindow,
     2,
     {0, 1},
     ""},
    {"qt_option_with_two_dashes",
     {"--style", "fusion"},
     Action::OpenWindow,
     std::nullopt,
     {0, 1},
     ""},
    {"qt_option_with_its_value_joined", {"-style=fusion", "x"}, Action::OpenWindow, 1, {0}, ""},
    {"qt_flag", {"good.txt", "-reverse"}, Action::OpenWindow, 0, {1}, ""},
    {"qt_value_that_looks_like_an_option",
     {"-title", "--version"},
     Action::OpenWindow,
     std::nullopt,
     {0, 1},
     ""},
    {"debugger_with_its_value",
     {"-qmljsdebugger", "port:1"},
     Action::OpenWindow,
     std::nullopt,
     {0, 1},
     ""},
    {"debugger_without_a_value",
     {"-qmljsdebugger"},
     Action::UsageError,
     std::nullopt,
     {},
     "option '-qmljsdebugger' needs a value"},
    {"value_option_without_its_value",
     {"good.txt", "-style"},
     Action::UsageError,
     std::nullopt,
     {},
     "option '-style' needs a value"},
    {"flag_given_a_value",
     {"-reverse=1"},
     Action::UsageError,
     std::nullopt,
     {},
     "unknown option '-reverse=1'"},
    {"value_joined_where_qt_takes_it_apart",
     {"-platform=offscreen"},
     Action::UsageError,
     std::nullopt,
     {},
     "unknown option '-platform=offscreen'"},
    {"unknown_option",
     {"--frobnicate"},
     Action::UsageError,
     std::nullopt,
     {},
     "unknown option '--frobnicate'"},
    {"three_dashes",
     {"---style", "x"},
     Action::UsageError,
     std::nullopt,
     {},
     "unknown option '---style'"},
    {"second_file",
     {"a.txt", "b.txt"},
     Action::UsageError,
     std::nullopt,
     {},
     "only one file can be opened, 'b.txt' is one too many"},
    // After "--" every argument is a file and none goes to Qt.
    {"qt_flag_after_double_dash", {"--", "-reverse"}, Action::OpenWindow, 1, {}, ""},
    {"qt_option_after_double_dash",
     {"-style", "fusion", "--", "-platform"},
     Action::OpenWindow,
     3,
     {0, 1},
     ""},
    {"help_after_double_dash", {"--", "--help"}, Action::OpenWindow, 1, {}, ""},
    {"double_dash_after_double_dash", {"--", "--"}, Action::OpenWindow, 1, {}, ""},
    {"second_file_after_double_dash",
     {"good.txt", "--", "-reverse"},
     Action::UsageError,
     std::nullopt,
     {},
     "only one file can be opened, '-reverse' is one too many"},
    {"slash_question_mark_is_a_file_here", {"/?"}, Action::OpenWindow, 0, {}, ""},
};

class ParseCommandLineTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLineTest, FindsTheActionTheFileAndQtsArguments)
{
    const ParseCase& c = GetParam();
    const CommandLine line = ParseCommandLine(c.arguments, Conventions::Posix);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.qtArguments, c.qtArguments);
    EXPECT_EQ(line.error, c.error.empty() ? "" : kConsolePrefix + c.error);
}

INSTANTIATE_TEST_SUITE_P(Posix, ParseCommandLineTest, testing::ValuesIn(kCases), test::CaseName);

// Windows programs answer /? with their help; after "--" it is a name.
TEST(WindowsCommandLine, TakesSlashQuestionMarkAsHelp)
{
    EXPECT_EQ(ParseCommandLine({"/?"}, Conventions::Windows).action, Action::ShowHelp);
    EXPECT_EQ(ParseCommandLine({"good.txt", "/?"}, Conventions::Windows).action, Action::ShowHelp);
    const CommandLine named = ParseCommandLine({"--", "/?"}, Conventions::Windows);
    EXPECT_EQ(named.action, Action::OpenWindow);
    EXPECT_EQ(named.file, std::size_t{1});
    EXPECT_EQ(ParseCommandLine({"/h"}, Conventions::Windows).file, std::size_t{0});
}

#ifndef _WIN32
// Qt is given the program's name and the arguments asked for, nothing else;
// the file's path keeps bytes that are not UTF-8.
TEST(StartArgumentsTest, GivesQtOnlyItsOptionsAndKeepsTheFilesBytes)
{
    std::vector<std::string> given{"LottoBallix", "-style",   "fusion",
                                   "--",          "-reverse", "\xff\xfe.txt"};
    std::vector<char*> argv;
    for (std::string& text : given)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    StartArguments arguments(static_cast<int>(given.size()), argv.data());
    EXPECT_EQ(arguments.Texts(), std::vector<std::string>(given.begin() + 1, given.end()));
    EXPECT_EQ(arguments.PathAt(4).native(), "\xff\xfe.txt");

    arguments.GiveQt({0, 1});
    ASSERT_EQ(arguments.QtArgc(), 3);
    EXPECT_EQ(std::vector<std::string>(arguments.QtArgv(), arguments.QtArgv() + 3),
              (std::vector<std::string>{"LottoBallix", "-style", "fusion"}));
    EXPECT_EQ(arguments.QtArgv()[3], nullptr);
    arguments.GiveQt({});
    EXPECT_EQ(arguments.QtArgc(), 1);
    EXPECT_EQ(arguments.QtArgv()[1], nullptr);
}
#endif

}  // namespace
}  // namespace lotto
