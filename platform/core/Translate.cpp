// SPDX-License-Identifier: MIT
#include "Translate.h"

#include <vector>

namespace lotto {

std::string Translate::operator()(const char* context, const char* text, const char* disambiguation,
                                  int n) const
{
    if (function_)
        return function_(context, text, disambiguation, n);
    std::string english = text;
    if (n >= 0) {
        const std::string count = std::to_string(n);
        for (std::size_t at = english.find("%n"); at != std::string::npos;
             at = english.find("%n", at + count.size()))
            english.replace(at, 2, count);
    }
    return english;
}

std::string Filled(const std::string& text, std::initializer_list<std::string> values)
{
    const std::vector<std::string> given(values);
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (text[i] == '%' && next >= '1' && next <= '9' && index < given.size()) {
            filled += given[index];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace lotto
