// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace lotto {

// Before Qt starts: where the main window at the system's scale would not fit
// the available area of the screen it opens on, Qt is told to draw at the
// largest scale that fits (WindowFit.h), so the whole window, all controls in
// proportion, stays above the taskbar. Only on Windows, whose scales go up to
// 175 % and more on screens of 1080 lines; a scale the user set for Qt
// (QT_SCALE_FACTOR) is left as it is.
void FitWindowScaleToScreen();

// Once the window is shown: where its place would put a part of it outside
// the screen's available area, it moves in as far as it takes. Only on
// Windows, where the window's own place holds; elsewhere the window manager
// places it.
void KeepWindowInWorkArea(QWidget& window);

}  // namespace lotto
