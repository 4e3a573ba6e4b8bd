// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace lotto {

// Shows the window with the owner as its owner and returns when the window
// has closed. Meanwhile the owner, and every other window of the program,
// takes no input. Window tests use it as it is and close the window they
// open from a timer.
void ShowModal(QWidget& window, QWidget& owner);

}  // namespace lotto
