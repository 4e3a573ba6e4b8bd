// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace lotto {

// Window layouts are given in twips (1440 to the inch). At 96 dots per inch
// that is 15 twips to a device-independent pixel; Qt scales from there on
// high-density screens.
inline constexpr int kTwipsPerPixel = 15;

constexpr int TwipsToPixels(int twips)
{
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

// Places a widget on its parent by a rectangle in twips.
void PlaceByTwips(QWidget& widget, int left, int top, int width, int height);

}  // namespace lotto
