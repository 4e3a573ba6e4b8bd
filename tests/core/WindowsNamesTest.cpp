// SPDX-License-Identifier: MIT
// The names the save and the open refuse on Windows, asked directly: Wine,
// like Windows, refuses some of them itself, so a save through the system
// could not tell whether the program saw them.
#include "NamedCases.h"
#include "WindowsNames.h"

#include <gtest/gtest.h>

#include <string>

namespace lotto {
namespace {

using test::PrintTo;

struct NameCase {
    const char* name;
    std::wstring fileName;
    bool special;
};

const NameCase kNames[] = {
    {"console_input", L"CONIN$", true},
    {"console_output", L"CONOUT$", true},
    {"console_output_in_small_letters", L"conout$", true},
    {"console_output_with_an_extension", L"CONOUT$.txt", true},
    {"console_output_with_a_space_before_the_extension", L"CONOUT$ .txt", true},
    {"console_output_without_its_dollar", L"CONOUT", false},
    {"console_output_with_more", L"CONOUT$1", false},
    {"first_control_character", L"sets\x01.txt", true},
    {"last_control_character", L"sets\x1f.txt", true},
    {"space_inside", L"sets 1.txt", false},
    {"plain_name", L"sets.txt", false},
};

class WindowsName : public testing::TestWithParam<NameCase> {};

TEST_P(WindowsName, IsSpecialOrAFile)
{
    EXPECT_EQ(IsSpecialWindowsName(GetParam().fileName), GetParam().special);
}

INSTANTIATE_TEST_SUITE_P(Win32, WindowsName, testing::ValuesIn(kNames), test::CaseName);

}  // namespace
}  // namespace lotto
