// SPDX-License-Identifier: MIT
#pragma once

// The program's words held or put together by code without Qt (the menu
// table, the command line's help and errors). They are written in English;
// Qt's lupdate finds them by the two marks below (scripts/update-translations
// names them), and the words are translated where Qt runs, each in the
// context it names, as QCoreApplication::translate does.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace lotto {

// Marks a text in a table for lupdate, which reads it as QT_TRANSLATE_NOOP;
// whoever shows it translates it in `context`.
constexpr const char* TranslatableText(const char* /*context*/, const char* text)
{
    return text;
}

// Called as `translate("Context", "text")`, the form lupdate reads. Made
// without a function it gives the English texts; "%n" is the count `n`,
// whose plural form a translation picks.
class Translate {
public:
    using Function = std::function<std::string(const char* context, const char* text,
                                               const char* disambiguation, int n)>;
    Translate() = default;
    explicit Translate(Function function) : function_(std::move(function)) {}

    std::string operator()(const char* context, const char* text,
                           const char* disambiguation = nullptr, int n = -1) const;

private:
    Function function_;
};

// Puts `values` in place of "%1", "%2" ... "%9" in `text`, as QString::arg
// does with several arguments at once: a value is never read again for a
// marker of its own.
std::string Filled(const std::string& text, std::initializer_list<std::string> values);

}  // namespace lotto
