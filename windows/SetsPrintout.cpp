// SPDX-License-Identifier: MIT
#include "SetsPrintout.h"

#include "FormColours.h"
#include "FormFonts.h"
#include "PrintLayout.h"

#include <QCoreApplication>

#include <string>

namespace lotto {
namespace {

// The list's face; a bold bonus in the window's red, as the bonus box shows it.
PrintText Styled(const PlacedText& placed)
{
    const bool bold = placed.role == PrintRole::Title || placed.role == PrintRole::Bonus ||
                      placed.role == PrintRole::BonusMark;
    const bool bonus = placed.role == PrintRole::Bonus || placed.role == PrintRole::BonusMark;
    Qt::Alignment alignment = Qt::AlignLeft;
    if (placed.role == PrintRole::LineNumber)
        alignment = Qt::AlignRight;
    else if (placed.role == PrintRole::Number || placed.role == PrintRole::Bonus)
        alignment = Qt::AlignHCenter;
    // "B" beside the bonus, so a black-and-white print still tells it apart.
    const QString text =
        placed.role == PrintRole::BonusMark
            //: One capital letter beside the bonus number in a printout: B for Bonus.
            ? QCoreApplication::translate("SetsPrintout", "B")
            : QString::fromStdString(placed.text);
    return {text, QRectF(placed.box.left, placed.box.top, placed.box.width, placed.box.height),
            FormFont(kVerdanaFace, placed.points, {bold}),
            bonus ? kBonusNumberRed : QColor(Qt::black), alignment};
}

}  // namespace

// Passes the heading and paper size to the layout, then sorts its flat list of placed texts into
// pages.
std::vector<PrintPage> SetsPrintout(const SetTable& sets, const QStringList& heading,
                                    QSizeF printable)
{
    std::vector<std::string> lines;
    for (const QString& line : heading)
        lines.push_back(line.toStdString());
    const PrintedSets printed = LayOutSets(sets, lines, printable.width(), printable.height());
    // All pages exist before the loop indexes them, so each text's page must be below pageCount. A
    // count of zero gives an empty result.
    std::vector<PrintPage> pages(printed.pageCount);
    for (const PlacedText& placed : printed.texts)
        pages[placed.page].push_back(Styled(placed));
    return pages;
}

}  // namespace lotto
