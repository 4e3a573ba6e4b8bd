// SPDX-License-Identifier: MIT
#include "FixedWindow.h"

#include "Twips.h"

#include <QWidget>

namespace lotto {

// Replaces a window's flags, then sets its caption and a fixed size converted from twips to
// pixels.
void MakeFixedWindow(QWidget& window, const QString& caption, int clientWidthTwips,
                     int clientHeightTwips)
{
    // CustomizeWindowHint turns off the default title bar hints, so only those listed apply.
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(caption);
    window.setFixedSize(TwipsToPixels(clientWidthTwips), TwipsToPixels(clientHeightTwips));
}

}  // namespace lotto
