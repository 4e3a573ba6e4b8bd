// SPDX-License-Identifier: MIT
#include "NamedCases.h"
#include "ProgramLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace lotto {
namespace {

// One row per desktop: the variables that are set (every other one is not)
// and the language the program must speak there.
struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> variables;
    Language expected;
};

using test::PrintTo;

// clang-format off
const EnvironmentCase kEnvironments[] = {
    {"nothing_set", {}, Language::English},
    {"lang_french_canada", {{"LANG", "fr_CA.UTF-8"}}, Language::French},
    {"lang_french_france", {{"LANG", "fr_FR.UTF-8"}}, Language::French},
    {"lang_french_alone", {{"LANG", "fr"}}, Language::French},
    {"lang_french_with_modifier", {{"LANG", "fr_BE@euro"}}, Language::French},
    {"lang_spanish_spain", {{"LANG", "es_ES.UTF-8"}}, Language::Spanish},
    {"lang_spanish_mexico", {{"LANG", "es_MX.UTF-8"}}, Language::Spanish},
    {"lang_english", {{"LANG", "en_US.UTF-8"}}, Language::English},
    {"lang_german_gives_english", {{"LANG", "de_DE.UTF-8"}}, Language::English},
    {"lang_c", {{"LANG", "C.UTF-8"}}, Language::English},
    {"lang_freeform_not_french", {{"LANG", "fry_NL"}}, Language::English},
    {"lang_empty", {{"LANG", ""}}, Language::English},
    {"lc_messages_over_lang", {{"LC_MESSAGES", "es_MX.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     Language::Spanish},
    {"lc_all_over_lc_messages",
     {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LANG", "es_ES.UTF-8"}},
     Language::French},
    {"lc_all_english_over_lang", {{"LC_ALL", "en_GB.UTF-8"}, {"LANG", "fr_FR.UTF-8"}},
     Language::English},
    {"empty_lc_all_passed_over", {{"LC_ALL", ""}, {"LANG", "es_ES.UTF-8"}}, Language::Spanish},
    {"language_list_french_first", {{"LANGUAGE", "fr:en"}, {"LANG", "en_US.UTF-8"}},
     Language::French},
    {"language_list_alone", {{"LANGUAGE", "fr:en"}}, Language::French},
    {"language_list_over_lc_all", {{"LANGUAGE", "es"}, {"LC_ALL", "fr_FR.UTF-8"}},
     Language::Spanish},
    {"language_list_english_first", {{"LANGUAGE", "en_GB:fr"}, {"LANG", "fr_FR.UTF-8"}},
     Language::English},
    {"language_list_unknown_then_spanish", {{"LANGUAGE", "de:es_MX"}, {"LANG", "en_US.UTF-8"}},
     Language::Spanish},
    {"language_list_all_unknown", {{"LANGUAGE", "de:it"}, {"LANG", "fr_FR.UTF-8"}},
     Language::English},
    {"language_list_empty_entries", {{"LANGUAGE", "::fr_CA"}, {"LANG", "en_US.UTF-8"}},
     Language::French},
    {"language_empty_passed_over", {{"LANGUAGE", ""}, {"LANG", "es_ES.UTF-8"}},
     Language::Spanish},
    {"language_ignored_under_c_locale", {{"LANGUAGE", "fr"}, {"LC_ALL", "C"}}, Language::English},
    {"language_ignored_under_posix", {{"LANGUAGE", "es"}, {"LANG", "POSIX"}}, Language::English},
};
// clang-format on

class LanguageChoice : public testing::TestWithParam<EnvironmentCase> {};

TEST_P(LanguageChoice, FollowsTheDesktopsVariables)
{
    const EnvironmentCase& c = GetParam();
    const auto lookup = [&c](const char* variable) -> std::optional<std::string> {
        const auto found = c.variables.find(variable);
        if (found == c.variables.end())
            return std::nullopt;
        return found->second;
    };
    EXPECT_EQ(LanguageFromEnvironment(lookup), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Environment, LanguageChoice, testing::ValuesIn(kEnvironments),
                         test::CaseName);

}  // namespace
}  // namespace lotto
