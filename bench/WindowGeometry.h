// SPDX-License-Identifier: MIT
#pragma once

// Where the X probe clicks and what it watches, in the window's own pixels:
// the centre of the button and the rectangle of the list. Printed by the bench
// programs that build a window, so the probe needs no knowledge of layouts.
#include <QPoint>
#include <QRect>
#include <QWidget>

#include <cstdio>

inline void PrintProbeGeometry(const QWidget& button, const QWidget& list)
{
    const QWidget& window = *button.window();
    const QPoint centre = button.mapTo(&window, button.rect().center());
    const QRect area(list.mapTo(&window, QPoint(0, 0)), list.size());
    std::printf("--click %d,%d --watch %d,%d,%d,%d\n", centre.x(), centre.y(), area.x(), area.y(),
                area.width(), area.height());
}
