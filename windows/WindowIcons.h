// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>

namespace lotto {

// The program's own icon, a lotto ball, for the main window.
QIcon ProgramIcon();

// The question mark on a blue disc, for the About and Help windows.
QIcon HelpIcon();

}  // namespace lotto
