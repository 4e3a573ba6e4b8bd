// SPDX-License-Identifier: MIT
#include "CommandLine.h"
#include "NoDisplayReport.h"
#include "ParentConsole.h"
#include "Program.h"
#include "StartArguments.h"
#include "WindowScale.h"

#include <QApplication>

#include <cstdio>
#include <filesystem>

namespace {

// What the command line asks for that needs no window, done before Qt
// looks for a display; the status to end with, or -1 to open the window.
int AnswerWithoutWindow(const lotto::CommandLine& line)
{
    if (line.action != lotto::CommandLine::Action::OpenWindow)
        lotto::WriteToParentConsole();
    switch (line.action) {
    case lotto::CommandLine::Action::ShowHelp:
        std::fputs(lotto::HelpText().c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : lotto::kFailureStatus;
    case lotto::CommandLine::Action::ShowVersion:
        std::fputs(lotto::VersionText().c_str(), stdout);
        return std::fflush(stdout) == 0 ? 0 : lotto::kFailureStatus;
    case lotto::CommandLine::Action::UsageError:
        std::fprintf(stderr, "%s\nTry 'LottoBallix --help'.\n", line.error.c_str());
        return lotto::kUsageStatus;
    case lotto::CommandLine::Action::OpenWindow: break;
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[])
{
    lotto::StartArguments arguments(argc, argv);
    const lotto::CommandLine line = lotto::ParseCommandLine(arguments.Texts());
    if (const int status = AnswerWithoutWindow(line); status >= 0)
        return status;
    arguments.GiveQt(line.qtArguments);
    lotto::NoDisplayReport noDisplay;
    lotto::FitWindowScaleToScreen();
    QApplication application(arguments.QtArgc(), arguments.QtArgv());
    noDisplay.Release();
    lotto::SetApplicationIdentity();
    lotto::Program program(line.file ? arguments.PathAt(*line.file) : std::filesystem::path());
    return QApplication::exec();
}
