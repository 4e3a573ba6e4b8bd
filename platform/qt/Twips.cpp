// SPDX-License-Identifier: MIT
#include "Twips.h"

#include <QWidget>

namespace lotto {

// Each number is rounded by itself: left 8 and width 8 end at pixel 2, though 16 twips alone make
// 1.
void PlaceByTwips(QWidget& widget, int left, int top, int width, int height)
{
    widget.setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                       TwipsToPixels(height));
}

}  // namespace lotto
