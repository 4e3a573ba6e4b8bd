// SPDX-License-Identifier: MIT
#pragma once

namespace lotto {

// A Windows program built for the desktop starts with no console, so what
// it prints goes nowhere. Started from a console window, it writes to that
// window instead; a stream sent to a file or a pipe stays where it was sent.
// Elsewhere this does nothing.
void WriteToParentConsole();

}  // namespace lotto
