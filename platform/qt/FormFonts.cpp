#include "FormFonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace lotto {
namespace {

// Liberation Sans keeps Arial's metrics, the closest widespread match for the
// MS Sans Serif bitmap face; DejaVu Sans descends from Bitstream Vera, drawn
// with Verdana's wide proportions.
const QHash<QString, QStringList>& Substitutes()
{
    static const QHash<QString, QStringList> substitutes{
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"),
          QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")}},
    };
    return substitutes;
}

}  // namespace

QString ResolvedFamily(const QString& family)
{
    if (QFontDatabase::hasFamily(family))
        return family;
    for (const QString& candidate : Substitutes().value(family)) {
        if (QFontDatabase::hasFamily(candidate))
            return candidate;
    }
    return family;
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
