// SPDX-License-Identifier: MIT
#include "LostFocusLineEdit.h"

#include <QFocusEvent>

namespace lotto {

// Lets QLineEdit finish its own handling first, then emits lostFocus unless the event's reason is
// one listed here.
void LostFocusLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return;
    default: emit lostFocus();
    }
}

}  // namespace lotto
