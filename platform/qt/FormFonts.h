// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QString>

namespace lotto {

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
