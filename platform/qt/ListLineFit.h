// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QListWidget;

namespace lotto {

// Narrows the spaces of the list's lines, by as few pixels as it takes, so
// that `widestLine` shows whole beside the vertical scroll bar. A style with
// a wide scroll bar (Windows' is 17 px) and a font whose spaces round up to
// whole pixels leave the last column of a fixed-width list behind the bar.
// The list's place, its scroll bar and its font's face, size and digits stay
// as they are; where the line fits already, nothing changes.
void FitLinesBesideScrollBar(QListWidget& list, const QString& widestLine);

}  // namespace lotto
