// SPDX-License-Identifier: MIT
#include "FormFonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace lotto {
namespace {

// Liberation Sans and Arimo keep Arial's metrics, the closest widespread match
// for the MS Sans Serif bitmap face, and Nimbus Sans is about as narrow; DejaVu
// Sans, the last resort there, is wide enough to overrun the longest captions.
// DejaVu Sans descends from Bitstream Vera, drawn with Verdana's proportions.
const QHash<QString, QStringList>& Substitutes()
{
    static const QHash<QString, QStringList> substitutes{
        {kSansSerifFace,
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
          QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")}},
        {kVerdanaFace, {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")}},
    };
    return substitutes;
}

}  // namespace

QString ResolvedFamily(const QString& family)
{
    // Looked up in the list of installed families, once per name: asking the
    // font database family by family runs fontconfig's alias rules each time,
    // which made up half of the start-up work.
    static const QStringList installed = QFontDatabase::families();
    static QHash<QString, QString> resolved;
    if (const auto known = resolved.constFind(family); known != resolved.constEnd())
        return *known;
    QString choice = family;
    if (!installed.contains(family)) {
        for (const QString& candidate : Substitutes().value(family)) {
            if (installed.contains(candidate)) {
                choice = candidate;
                break;
            }
        }
    }
    resolved.insert(family, choice);
    return choice;
}

QFont FormFont(const QString& family, double points, FontStyle style)
{
    QFont font(ResolvedFamily(family));
    font.setPointSizeF(points);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

}  // namespace lotto
