// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace lotto {

// Makes a top-level window with a thin fixed border: a caption bar with the
// window's icon, system menu and close button, and no minimise or maximise
// button. The client area has the given size in twips and cannot be resized.
// The place is left to the system.
void MakeFixedWindow(QWidget& window, const QString& caption, int clientWidthTwips,
                     int clientHeightTwips);

}  // namespace lotto
