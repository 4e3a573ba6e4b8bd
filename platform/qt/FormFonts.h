// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLatin1String>
#include <QString>

namespace lotto {

// The two faces the layout names: the main window's own, and the one of the
// set boxes and the list.
inline constexpr QLatin1String kSansSerifFace("MS Sans Serif");
inline constexpr QLatin1String kVerdanaFace("Verdana");

struct FontStyle {
    bool bold = false;
    bool underline = false;
};

// A font by the family the layout names. Where that family is not installed
// (MS Sans Serif and Verdana rarely are outside Windows), a close,
// metric-compatible family stands in; the choice is made here and nowhere else.
QFont FormFont(const QString& family, double points, FontStyle style = {});

// The family FormFont actually asks for.
QString ResolvedFamily(const QString& family);

}  // namespace lotto
