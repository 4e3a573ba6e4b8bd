// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace lotto {

// A line edit that tells when the keyboard focus has left it for another
// control of its window: by Tab or Shift+Tab, a click elsewhere (before that
// click is handled) or its page being hidden. It stays quiet when the window
// merely loses activation or a menu or popup opens, since the focus comes
// back to it afterwards. Unlike editingFinished, it speaks also when the text
// is unchanged.
class LostFocusLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

signals:
    void lostFocus();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace lotto
