// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "NoDisplayReport.h"
#include "ParentConsole.h"
#include "Program.h"
#include "ProgramTranslations.h"
#include "StartArguments.h"
#include "WindowScale.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <filesystem>

namespace {

// What the command line asks for that needs no window, done before Qt
// looks for a display: the help, the version or an error, in the user's
// language. The translations need Qt's application object, and the core
// one opens no display. The status to end with.
int AnswerWithoutWindow(const lotto::StartArguments& arguments)
{
    int argc = 1;
    char name[] = "LottoBallix";
    char* argv[] = {name, nullptr};
    const QCoreApplication core(argc, argv);
    const lotto::ProgramTranslations translations(lotto::SystemLanguage());
    const lotto::Translate translate = lotto::QtTranslate();
    const lotto::CommandLine line =
        lotto::ParseCommandLine(arguments.Texts(), lotto::kNativeConventions, translate);
    lotto::WriteToParentConsole();
    switch (line.action) {
    case lotto::CommandLine::Action::ShowHelp:
        std::fputs(lotto::HelpText(translate).c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : lotto::kFailureStatus;
    case lotto::CommandLine::Action::ShowVersion:
        std::fputs(lotto::VersionText().c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : lotto::kFailureStatus;
    case lotto::CommandLine::Action::UsageError:
        std::fprintf(stderr, "%s\n%s", line.error.c_str(), lotto::HelpHint(translate).c_str());
        return lotto::kUsageStatus;
    case lotto::CommandLine::Action::OpenWindow: break;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    lotto::StartArguments arguments(argc, argv);
    const lotto::CommandLine line = lotto::ParseCommandLine(arguments.Texts());
    if (line.action != lotto::CommandLine::Action::OpenWindow)
        return AnswerWithoutWindow(arguments);
    arguments.GiveQt(line.qtArguments);
    lotto::NoDisplayReport noDisplay;
    lotto::FitWindowScaleToScreen();
    QApplication application(arguments.QtArgc(), arguments.QtArgv());
    noDisplay.Release();
    lotto::SetApplicationIdentity();
    const lotto::ProgramTranslations translations(lotto::SystemLanguage());
    lotto::Program program(line.file ? arguments.PathAt(*line.file) : std::filesystem::path());
    return QApplication::exec();
}
