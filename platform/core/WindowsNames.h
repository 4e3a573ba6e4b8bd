// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace lotto {

// Whether Windows would take this file name (the last part of a path) as
// something other than a file of that name: a device (CON, NUL, COM1, also
// with an extension, as in nul.txt, where writing "succeeds" and no file is
// made), a stream of another file ("sets.txt:x"), a different name (a
// trailing dot or space is dropped, so "sets.txt." is sets.txt), or one it
// refuses (< > " | ? * and control characters).
bool IsSpecialWindowsName(std::wstring_view fileName);

}  // namespace lotto
