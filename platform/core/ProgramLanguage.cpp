// SPDX-License-Identifier: MIT
#include "ProgramLanguage.h"

#include <array>
#include <cstdlib>

namespace lotto {
namespace {

// The language part of a name: what comes before a region, a code set or a
// modifier ("fr" of "fr_CA.UTF-8@euro", "es" of "es-MX").
std::string_view LanguagePart(std::string_view name)
{
    return name.substr(0, name.find_first_of("_-.@"));
}

bool IsUntranslatedLocale(std::string_view name)
{
    const std::string_view language = LanguagePart(name);
    return language == "C" || language == "POSIX";
}

}  // namespace

Language LanguageOfName(std::string_view name)
{
    const std::string_view language = LanguagePart(name);
    if (language == "fr")
        return Language::French;
    if (language == "es")
        return Language::Spanish;
    return Language::English;
}

Language LanguageFromEnvironment(const EnvironmentLookup& variable)
{
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::optional<std::string> value = variable(name); value && !value->empty()) {
            locale = *value;
            break;
        }
    }
    const std::optional<std::string> list = variable("LANGUAGE");
    if (list && !list->empty() && !IsUntranslatedLocale(locale)) {
        std::string_view rest = *list;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            // English is spoken too: "en:fr" asks for English first.
            if (LanguagePart(entry) == "en")
                return Language::English;
            if (const Language language = LanguageOfName(entry); language != Language::English)
                return language;
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        // A list of languages the program does not speak gives its own.
        return Language::English;
    }
    return LanguageOfName(locale);
}

Language LanguageFromEnvironment()
{
    return LanguageFromEnvironment([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value)
            return std::nullopt;
        return std::string(value);
    });
}

}  // namespace lotto
