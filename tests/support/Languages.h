// SPDX-License-Identifier: MIT
#pragma once

// The languages the program speaks, as rows of a table of cases.
#include "ProgramLanguage.h"

namespace lotto::test {

struct LanguageCase {
    const char* name;
    Language language;
};

inline constexpr LanguageCase kLanguages[] = {
    {"english", Language::English},
    {"french", Language::French},
    {"spanish", Language::Spanish},
};

}  // namespace lotto::test
