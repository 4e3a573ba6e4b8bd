// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace lotto {

// On X11, tells the window manager that the window, already created but not
// yet shown, is a normal window (_NET_WM_WINDOW_TYPE_NORMAL) rather than
// the dialog Qt announces for an owned window. Elsewhere it does nothing.
void MarkNormalX11Window(QWidget& window);

}  // namespace lotto
