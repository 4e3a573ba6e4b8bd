// SPDX-License-Identifier: MIT
// The program started as a user starts it from a shell, with no display:
// what it answers, on which stream, with which status, and whether it went
// on to open its window (which, with no display, ends in the one line that
// says no display could be opened, and status 1).
#include "NamedCases.h"
#include "SetsFileSamples.h"
#include "TempFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace lotto {
namespace {

namespace fs = std::filesystem;

struct Finished {
    int status = -1;
    std::string out;
    std::string err;
};

std::string Contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

enum class Display { None, Offscreen };

// The program's environment: this one without any variable that names a
// display or a language, with Qt's offscreen platform where asked and the
// `language` variables given (none: the program speaks English).
std::vector<std::string> Environment(Display display, const std::vector<std::string>& language)
{
    std::vector<std::string> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string entry = *variable;
        if (!entry.starts_with("DISPLAY=") && !entry.starts_with("WAYLAND_DISPLAY=") &&
            !entry.starts_with("QT_QPA_PLATFORM=") && !entry.starts_with("LANGUAGE=") &&
            !entry.starts_with("LC_ALL=") && !entry.starts_with("LC_MESSAGES=") &&
            !entry.starts_with("LANG="))
            environment.push_back(entry);
    }
    if (display == Display::Offscreen)
        environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    environment.insert(environment.end(), language.begin(), language.end());
    return environment;
}

// Starts the program in `folder` with the arguments, its output in the
// folder's files "stdout" and "stderr"; the process, or -1.
pid_t StartProgram(const fs::path& folder, const std::vector<std::string>& arguments,
                   Display display, const std::vector<std::string>& language = {})
{
    std::vector<std::string> environment = Environment(display, language);
    std::vector<std::string> all{LOTTO_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts)
            list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(all);
    std::vector<char*> envp = pointers(environment);

    const fs::path out = folder / "stdout";
    const fs::path err = folder / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Starts the program in `folder` with the arguments and without a display,
// and waits for it to end.
Finished RunProgram(const fs::path& folder, const std::vector<std::string>& arguments,
                    const std::vector<std::string>& language = {})
{
    Finished finished;
    if (const pid_t pid = StartProgram(folder, arguments, Display::None, language); pid > 0) {
        int status = 0;
        if (::waitpid(pid, &status, 0) == pid && WIFEXITED(status))
            finished.status = WEXITSTATUS(status);
    }
    finished.out = Contents(folder / "stdout");
    finished.err = Contents(folder / "stderr");
    return finished;
}

const std::string kNoDisplay = "LottoBallix: no display could be opened (DISPLAY is not set)\n";
const std::string kTryHelp = "Try 'LottoBallix --help'.\n";

enum class Output { Exactly, StartsWith };

struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    Output match;
    std::string out;  // standard output: the whole or its start
    std::string err;  // standard error, whole
};

using test::PrintTo;

const std::string kUsage = "Usage: LottoBallix [OPTION]... [FILE]\n";

// "good.txt" is a saved sets file and "bad.txt" one with a wrong line, both
// in the folder the program starts in; "missing.txt" is not there.
const CommandLineCase kCases[] = {
    {"version", {"--version"}, 0, Output::Exactly, "Lotto Ballix " PROJECT_VERSION "\n", ""},
    {"help", {"--help"}, 0, Output::StartsWith, kUsage, ""},
    {"short_help", {"-h"}, 0, Output::StartsWith, kUsage, ""},
    {"help_wins_over_a_file", {"good.txt", "--help"}, 0, Output::StartsWith, kUsage, ""},
    {"version_after_a_qt_option",
     {"-platform", "offscreen", "--version"},
     0,
     Output::Exactly,
     "Lotto Ballix " PROJECT_VERSION "\n",
     ""},
    {"unknown_option",
     {"--frobnicate"},
     2,
     Output::Exactly,
     "",
     "LottoBallix: unknown option '--frobnicate'\n" + kTryHelp},
    {"unknown_short_option",
     {"-x", "good.txt"},
     2,
     Output::Exactly,
     "",
     "LottoBallix: unknown option '-x'\n" + kTryHelp},
    {"unknown_option_beside_help",
     {"--help", "--frobnicate"},
     2,
     Output::Exactly,
     "",
     "LottoBallix: unknown option '--frobnicate'\n" + kTryHelp},
    {"qt_option_without_its_value",
     {"-style"},
     2,
     Output::Exactly,
     "",
     "LottoBallix: option '-style' needs a value\n" + kTryHelp},
    {"two_files",
     {"good.txt", "bad.txt"},
     2,
     Output::Exactly,
     "",
     "LottoBallix: only one file can be opened, 'bad.txt' is one too many\n" + kTryHelp},
    {"option_after_double_dash_is_a_file",
     {"good.txt", "--", "--version"},
     2,
     Output::Exactly,
     "",
     "LottoBallix: only one file can be opened, '--version' is one too many\n" + kTryHelp},
    {"help_and_version", {"--help", "--version"}, 0, Output::StartsWith, kUsage, ""},
    {"qt_flag_given_a_value",
     {"-reverse=1"},
     2,
     Output::Exactly,
     "",
     "LottoBallix: unknown option '-reverse=1'\n" + kTryHelp},
    {"debugger_option_without_its_value",
     {"-qmljsdebugger"},
     2,
     Output::Exactly,
     "",
     "LottoBallix: option '-qmljsdebugger' needs a value\n" + kTryHelp},
    // These go on to the window, which needs a display.
    {"no_argument", {}, 1, Output::Exactly, "", kNoDisplay},
    {"good_file", {"good.txt"}, 1, Output::Exactly, "", kNoDisplay},
    {"bad_file", {"bad.txt"}, 1, Output::Exactly, "", kNoDisplay},
    {"missing_file", {"missing.txt"}, 1, Output::Exactly, "", kNoDisplay},
    {"file_named_like_an_option", {"--", "-x"}, 1, Output::Exactly, "", kNoDisplay},
    {"qt_option_with_a_file", {"-style", "Fusion", "good.txt"}, 1, Output::Exactly, "", kNoDisplay},
    {"qt_option_with_two_dashes",
     {"--style", "Fusion", "good.txt"},
     1,
     Output::Exactly,
     "",
     kNoDisplay},
    {"lone_dash", {"-"}, 1, Output::Exactly, "", kNoDisplay},
};

class CommandLine : public testing::TestWithParam<CommandLineCase> {
protected:
    void SetUp() override
    {
        std::ofstream(folder_ / "good.txt", std::ios::binary) << test::SampleFile();
        std::ofstream(folder_ / "bad.txt", std::ios::binary)
            << test::SampleFileWithLine(3, "01 02 03 04 05 50");
    }

    test::TempFolder folder_{"lotto-command-line"};
};

TEST_P(CommandLine, AnswersWithTheRightTextStreamAndStatus)
{
    const CommandLineCase& c = GetParam();
    const Finished finished = RunProgram(folder_.Path(), c.arguments);
    EXPECT_EQ(finished.status, c.status);
    if (c.match == Output::Exactly)
        EXPECT_EQ(finished.out, c.out);
    else
        EXPECT_TRUE(finished.out.starts_with(c.out)) << finished.out;
    EXPECT_EQ(finished.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Program, CommandLine, testing::ValuesIn(kCases), test::CaseName);

// The help names every option and command a user can reach, with its key.
TEST(CommandLineHelp, NamesTheOptionsTheFileAndTheCommands)
{
    const test::TempFolder folder("lotto-command-line");
    const Finished finished = RunProgram(folder.Path(), {"--help"});
    // Read as one line: where a paragraph wraps is the text's own affair.
    std::string unwrapped = finished.out;
    std::replace(unwrapped.begin(), unwrapped.end(), '\n', ' ');
    for (const char* named :
         {"Draws 100 sets of six lotto numbers from 1 to 49", "--help", "-h", "--version", "FILE",
          "New Lotto Sets (Ctrl+N)", "Open Lotto Sets... (Ctrl+O)", "Save Lotto Sets (Ctrl+S)",
          "Check Prizes... (Ctrl+K)", "Check Tickets... (Ctrl+T)", "Print Lotto Sets... (Ctrl+P)",
          "Copy Lotto Sets (Ctrl+Shift+C)", "Exit status"})
        EXPECT_NE(unwrapped.find(named), std::string::npos) << named;
    // Short enough to read in one terminal screen without scrolling.
    EXPECT_LE(std::count(finished.out.begin(), finished.out.end(), '\n'), 24);
}

// Each game Check Prizes offers, by the lottery's own name for it.
TEST(CommandLineHelp, NamesTheGamesOfCheckPrizes)
{
    const test::TempFolder folder("lotto-command-line");
    const Finished finished = RunProgram(folder.Path(), {"--help"});
    for (const char* named : {"Lotto 6/49", "Sportka", "Lotto 6 aus 49 (to May 2013)", "Mark Six",
                              "TOTO", "La Primitiva and Bonoloto", "UK Lotto (to October 2015)"})
        EXPECT_NE(finished.out.find(named), std::string::npos) << named;
}

// The help and an error in the language the desktop's variables ask for,
// with no display: the menu's entries and the games in that language's words.
struct HelpLanguageCase {
    const char* name;
    std::vector<std::string> language;
    std::string usage;  // the first line
    std::vector<std::string> named;
    std::string error;  // standard error for an unknown option, whole
};

// clang-format off
const HelpLanguageCase kHelpLanguages[] = {
    {"french_canada", {"LANG=fr_CA.UTF-8"},
     "Utilisation\u00a0: LottoBallix [OPTION]... [FICHIER]\n",
     {"Tire 100 combinaisons de six numéros de loto de 1 à 49", "Nouvelles combinaisons (Ctrl+N)",
      "Ouvrir des combinaisons... (Ctrl+O)", "Enregistrer les combinaisons (Ctrl+S)",
      "Vérifier les gains... (Ctrl+K)", "Imprimer les combinaisons... (Ctrl+P)",
      "Copier les combinaisons (Ctrl+Shift+C) et Quitter.", "La Primitiva et Bonoloto",
      "Mark Six", "État de sortie"},
     "LottoBallix: option inconnue «\u00a0--frobnicate\u00a0»\n"
     "Essayez «\u00a0LottoBallix --help\u00a0».\n"},
    {"french_first_in_language_list", {"LANGUAGE=fr:en", "LANG=en_US.UTF-8"},
     "Utilisation\u00a0: LottoBallix [OPTION]... [FICHIER]\n", {"Nouvelles combinaisons (Ctrl+N)"},
     "LottoBallix: option inconnue «\u00a0--frobnicate\u00a0»\n"
     "Essayez «\u00a0LottoBallix --help\u00a0».\n"},
    {"spanish_mexico", {"LANG=es_MX.UTF-8"},
     "Uso: LottoBallix [OPCIÓN]... [ARCHIVO]\n",
     {"Genera 100 combinaciones de seis números de lotería del 1 al 49",
      "Nuevas combinaciones (Ctrl+N)", "Abrir combinaciones... (Ctrl+O)",
      "Guardar combinaciones (Ctrl+S)", "Comprobar premios... (Ctrl+K)",
      "Imprimir combinaciones... (Ctrl+P)", "Copiar combinaciones (Ctrl+Shift+C) y Salir.",
      "La Primitiva y Bonoloto", "Mark Six", "Estado de salida"},
     "LottoBallix: opción desconocida «--frobnicate»\nPruebe «LottoBallix --help».\n"},
    {"spanish_by_lc_messages", {"LC_MESSAGES=es_ES.UTF-8", "LANG=en_GB.UTF-8"},
     "Uso: LottoBallix [OPCIÓN]... [ARCHIVO]\n", {"Nuevas combinaciones (Ctrl+N)"},
     "LottoBallix: opción desconocida «--frobnicate»\nPruebe «LottoBallix --help».\n"},
    {"german_gives_english", {"LANG=de_DE.UTF-8"}, kUsage, {"New Lotto Sets (Ctrl+N)"},
     "LottoBallix: unknown option '--frobnicate'\n" + kTryHelp},
};
// clang-format on

class HelpInEachLanguage : public testing::TestWithParam<HelpLanguageCase> {};

TEST_P(HelpInEachLanguage, SpeaksTheDesktopsLanguageWithoutADisplay)
{
    const HelpLanguageCase& c = GetParam();
    const test::TempFolder folder("lotto-command-line");
    const Finished help = RunProgram(folder.Path(), {"--help"}, c.language);
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with(c.usage)) << help.out;
    // An entry may be wrapped onto the next line.
    std::string joined = help.out;
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    for (const std::string& named : c.named)
        EXPECT_NE(joined.find(named), std::string::npos) << named << " in:\n" << help.out;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        // Characters, not bytes: a UTF-8 continuation byte starts none.
        const auto characters = std::count_if(line.begin(), line.end(), [](char byte) {
            return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
        });
        EXPECT_LE(characters, 80) << line;
    }

    const Finished wrong = RunProgram(folder.Path(), {"--frobnicate"}, c.language);
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err, c.error);
}

INSTANTIATE_TEST_SUITE_P(Program, HelpInEachLanguage, testing::ValuesIn(kHelpLanguages),
                         test::CaseName);

// Started on Qt's offscreen platform, the program opens the file its command
// line names: by the name's own bytes, whatever Qt makes of the arguments.
// The file is watched for the program's open of it, and the program then
// ended. Qt is given its own options and nothing after "--": one, Qt's
// -testability, says on standard error that Qt took it (its library is not
// installed), so the rows with it show what reached Qt.
struct OpenedFileCase {
    const char* name;
    std::vector<std::string> arguments;
    std::string file;
    bool qtTookTestability = false;
};

const std::string kTestabilityTaken = "qttestability";

const OpenedFileCase kOpenedFiles[] = {
    {"plain_name", {"good.txt"}, "good.txt"},
    {"after_qt_options", {"-style", "Fusion", "--reverse", "good.txt"}, "good.txt"},
    {"lone_dash", {"-"}, "-"},
    {"not_utf8", {"sets-\xff\xfe.txt"}, "sets-\xff\xfe.txt"},
    // Qt's own options after "--" are names.
    {"reverse_after_double_dash", {"--", "-reverse"}, "-reverse"},
    {"platform_after_double_dash", {"--", "-platform"}, "-platform"},
    {"style_after_double_dash", {"--", "--style"}, "--style"},
    {"geometry_after_double_dash", {"--", "-geometry"}, "-geometry"},
    {"title_after_double_dash", {"--", "-title"}, "-title"},
    {"debugger_after_double_dash", {"--", "-qmljsdebugger=port:1"}, "-qmljsdebugger=port:1"},
    {"widgetcount_after_double_dash", {"-style", "Fusion", "--", "-widgetcount"}, "-widgetcount"},
    {"testability_given_to_qt", {"-testability", "good.txt"}, "good.txt", true},
    {"testability_after_double_dash", {"--", "-testability"}, "-testability", false},
};

class OpenedFile : public testing::TestWithParam<OpenedFileCase> {
protected:
    test::TempFolder folder_{"lotto-command-line"};
};

// Whether the file was opened before the program gave up or a generous
// bound passed; the bound only keeps a failing run from hanging.
bool WaitForOpen(int watch, pid_t program)
{
    for (int polls = 0; polls < 600; ++polls) {
        pollfd ready{watch, POLLIN, 0};
        if (::poll(&ready, 1, 100) > 0)
            return true;
        int status = 0;
        if (::waitpid(program, &status, WNOHANG) == program)
            return false;
    }
    return false;
}

TEST_P(OpenedFile, IsOpenedByItsName)
{
    const OpenedFileCase& c = GetParam();
    const fs::path file = folder_.Path() / c.file;
    std::ofstream(file, std::ios::binary) << test::SampleFile();
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, file.c_str(), IN_OPEN), 0);

    const pid_t program = StartProgram(folder_.Path(), c.arguments, Display::Offscreen);
    ASSERT_GT(program, 0);
    const bool opened = WaitForOpen(watch, program);
    ::kill(program, SIGKILL);
    ::waitpid(program, nullptr, 0);
    ::close(watch);
    const std::string err = Contents(folder_.Path() / "stderr");
    EXPECT_TRUE(opened) << err;
    EXPECT_EQ(err.find(kTestabilityTaken) != std::string::npos, c.qtTookTestability) << err;
}

INSTANTIATE_TEST_SUITE_P(Program, OpenedFile, testing::ValuesIn(kOpenedFiles), test::CaseName);

}  // namespace
}  // namespace lotto
