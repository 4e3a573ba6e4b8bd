// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace lotto {

// The languages the program speaks; English is its own, the others come
// from translations/.
enum class Language { English, French, Spanish };

// The language of a locale or language name as the system writes it:
// "fr", "fr_CA.UTF-8", "es-MX", "es_ES@euro". Any region of French or
// Spanish counts; anything else, "C" and "" among them, is English.
Language LanguageOfName(std::string_view name);

// The language the user asks for through the variables of a Unix desktop,
// read in gettext's order: LANGUAGE, a list of names separated by colons
// where the first one the program speaks wins (English when it speaks none
// of them), else the first of LC_ALL, LC_MESSAGES and LANG that is set and
// not empty. As gettext does, LANGUAGE is passed over where that locale is
// "C" or "POSIX", which is how scripts ask for untranslated output.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* variable)>;
Language LanguageFromEnvironment(const EnvironmentLookup& variable);

// The same, from the process's own environment.
Language LanguageFromEnvironment();

}  // namespace lotto
