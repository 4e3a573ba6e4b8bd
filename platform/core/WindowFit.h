// SPDX-License-Identifier: MIT
#pragma once

namespace lotto {

// A size in pixels: logical for a window at 1x, the screen's own for an area.
struct PixelSize {
    double width;
    double height;
};

// The scale to show a fixed window at on a screen whose available area (in
// the screen's own pixels, without the taskbar) and system scale are given:
// the system's scale where the window fits there, else the largest quarter
// step below it that fits, as the system's own scales step by a quarter; at
// least 1, where the window would not fit even at 1x.
double FittingScale(PixelSize windowAt1x, PixelSize area, double systemScale);

// A window's or an area's place, left and top included, in one unit.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

// Where a window's frame goes so that it lies inside the area: where it
// already does, its own place; else moved in as far as it takes, and where
// it is larger than the area, to the area's left or top edge.
PixelRect MovedInside(PixelRect frame, PixelRect area);

}  // namespace lotto
