// SPDX-License-Identifier: MIT
#pragma once

class QLineEdit;

namespace lotto {

// Qt 6.4 describes every line edit to screen readers as editable, read-only
// or not: its own description sets the read-only flag beside the editable
// one, and the AT-SPI bridge passes on only the editable one. A box given
// here is described instead by an interface of this program's that reports
// it editable only while it takes typing, and refuses the editing calls
// while it is read-only; reading, the caret and selection work as with Qt's
// own. Qt 6.4's
// AT-SPI bridge passes on no change of these states, so a screen reader
// learns of a box that became editable when it next reads it (as the box
// takes the focus). Call right after creating the box.
void ReportReadOnlyState(QLineEdit& box);

}  // namespace lotto
