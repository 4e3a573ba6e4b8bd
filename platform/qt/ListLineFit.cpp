// SPDX-License-Identifier: MIT
#include "ListLineFit.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>

namespace lotto {

void FitLinesBesideScrollBar(QListWidget& list, const QString& widestLine)
{
    list.ensurePolished();
    QStyle* style = list.style();
    // An item's text starts this far inside the item, as the styles draw it;
    // the item itself reaches past the scroll bar, so only the left margin counts.
    const int textMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int room = list.width() - 2 * list.frameWidth() -
                     style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list) - textMargin;
    const QString shown = widestLine.trimmed();
    QFont font = list.font();
    font.setWordSpacing(0);
    // A space keeps at least one pixel, so the numbers never touch.
    const int narrowest = 1 - QFontMetrics(font).horizontalAdvance(QLatin1Char(' '));
    for (int spacing = 0; spacing >= narrowest; --spacing) {
        font.setWordSpacing(spacing);
        if (QFontMetrics(font).horizontalAdvance(shown) <= room)
            break;
    }
    if (font.wordSpacing() != list.font().wordSpacing())
        list.setFont(font);
}

}  // namespace lotto
