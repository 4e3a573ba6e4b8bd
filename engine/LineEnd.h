// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace lotto {

// Every line the program writes ends in CR LF, on every platform: the lines
// of the sets file and of the sets copied to the clipboard.
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace lotto
