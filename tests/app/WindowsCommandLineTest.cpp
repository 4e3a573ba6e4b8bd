// SPDX-License-Identifier: MIT
// The Windows program started as a console starts it, with a wide command
// line: what it answers on which stream and with which status. Its
// arguments are read from that command line, not from the narrow argv,
// which holds only the characters of the system's code page.
#include "NamedCases.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace lotto {
namespace {

struct Finished {
    DWORD status = 0xffffffff;
    std::string out;
    std::string err;
};

std::wstring Folder()
{
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetTempPathW(MAX_PATH, path);
    return std::wstring(path, length);
}

HANDLE Inheritable(const std::wstring& path)
{
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    return ::CreateFileW(path.c_str(), GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                         CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

std::string Contents(const std::wstring& path)
{
    std::ifstream file(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

int starts = 0;

// `arguments` as typed after the program's name.
Finished RunProgram(const std::wstring& arguments)
{
    // Names of their own for each start: Wine's own background programs,
    // started by the first, may keep the handles it was given open.
    const std::wstring stem = Folder() + L"lotto-command-line-" +
                              std::to_wstring(::GetCurrentProcessId()) + L"-" +
                              std::to_wstring(++starts);
    const std::wstring out = stem + L"-out.txt";
    const std::wstring err = stem + L"-err.txt";
    HANDLE outFile = Inheritable(out);
    HANDLE errFile = Inheritable(err);
    STARTUPINFOW start{};
    start.cb = sizeof(start);
    start.dwFlags = STARTF_USESTDHANDLES;
    start.hStdInput = nullptr;
    start.hStdOutput = outFile;
    start.hStdError = errFile;
    std::wstring commandLine = L"\"" LOTTO_PROGRAM L"\" " + arguments;
    EXPECT_NE(outFile, INVALID_HANDLE_VALUE);
    EXPECT_NE(errFile, INVALID_HANDLE_VALUE);
    PROCESS_INFORMATION process{};
    Finished finished;
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                         &start, &process)) {
        // A program that went on to its window would not end by itself;
        // the bound only keeps such a failing run from hanging.
        if (::WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0)
            ::GetExitCodeProcess(process.hProcess, &finished.status);
        else
            ::TerminateProcess(process.hProcess, 1);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    }
    ::CloseHandle(outFile);
    ::CloseHandle(errFile);
    finished.out = Contents(out);
    finished.err = Contents(err);
    ::DeleteFileW(out.c_str());
    ::DeleteFileW(err.c_str());
    return finished;
}

// The C library writes each line end on the standard streams as CR LF, as
// Windows programs do.
std::string WithCrLf(const std::string& text)
{
    std::string crLf;
    for (const char c : text) {
        if (c == '\n')
            crLf.push_back('\r');
        crLf.push_back(c);
    }
    return crLf;
}

const std::string kUsage = "Usage: LottoBallix [OPTION]... [FILE]\n";
const std::string kTryHelp = "Try 'LottoBallix --help'.\n";

struct WindowsCase {
    const char* name;
    std::wstring arguments;
    DWORD status;
    std::string outStart;
    std::string err;
};

using test::PrintTo;

const WindowsCase kCases[] = {
    {"slash_question_mark", L"/?", 0, kUsage, ""},
    {"slash_question_mark_after_a_file", L"sets.txt /?", 0, kUsage, ""},
    {"slash_question_mark_after_double_dash_is_a_name", L"-- /? sets.txt", 2, "",
     "LottoBallix: only one file can be opened, 'sets.txt' is one too many\n" + kTryHelp},
    {"quoted_name_with_spaces", L"\"my sets.txt\" \"more sets.txt\"", 2, "",
     "LottoBallix: only one file can be opened, 'more sets.txt' is one too many\n" + kTryHelp},
    // Outside any code page but UTF-8, named back in UTF-8.
    {"name_of_any_script", L"a.txt \u5f69\u7968-\u00fc.txt", 2, "",
     "LottoBallix: only one file can be opened, '\xe5\xbd\xa9\xe7\xa5\xa8-\xc3\xbc.txt' is one too "
     "many\n" +
         kTryHelp},
    {"qt_option_after_double_dash_is_a_name", L"a.txt -- -reverse", 2, "",
     "LottoBallix: only one file can be opened, '-reverse' is one too many\n" + kTryHelp},
};

class WindowsCommandLine : public testing::TestWithParam<WindowsCase> {};

TEST_P(WindowsCommandLine, AnswersWithTheRightTextStreamAndStatus)
{
    const WindowsCase& c = GetParam();
    const Finished finished = RunProgram(c.arguments);
    EXPECT_EQ(finished.status, c.status);
    const std::string outStart = WithCrLf(c.outStart);
    EXPECT_EQ(finished.out.substr(0, outStart.size()), outStart);
    EXPECT_EQ(finished.err, WithCrLf(c.err));
}

INSTANTIATE_TEST_SUITE_P(Program, WindowsCommandLine, testing::ValuesIn(kCases), test::CaseName);

}  // namespace
}  // namespace lotto
