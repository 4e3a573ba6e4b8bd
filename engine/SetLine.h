#pragma once

#include "Number.h"

#include <string>

namespace lotto {

inline constexpr std::size_t kSetLineLength = 42;

// The text of one set in the list and in the sets file: each number as two
// digits followed by five spaces, the last one too, so 42 characters.
std::string SetLine(const Set& set);

// The same text written into `line`, reusing its storage.
void WriteSetLine(const Set& set, std::string& line);

}  // namespace lotto
