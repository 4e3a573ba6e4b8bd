// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace lotto::test {

// A face the layout names and the family a user gets where it is missing.
// Neither MS Sans Serif nor Verdana is among the fonts the tests run with
// (Liberation and DejaVu, on Linux and in the Windows build's lib/fonts), so
// there the stand-in is what the window must show.
struct Face {
    const char* asked;
    const char* standIn;
};

inline constexpr Face kMsSansSerif{"MS Sans Serif", "Liberation Sans"};
inline constexpr Face kVerdana{"Verdana", "DejaVu Sans"};

// The asked face where it is installed, its stand-in where not.
inline QString FamilyShown(const Face& face)
{
    const QString asked = QString::fromLatin1(face.asked);
    return QFontDatabase::families().contains(asked) ? asked : QString::fromLatin1(face.standIn);
}

// Both the family the font asks for and the one Qt matched to draw with.
inline testing::AssertionResult DrawsIn(const QFont& font, const Face& face)
{
    const QString shown = FamilyShown(face);
    const QString matched = QFontInfo(font).family();
    if (font.family() == shown && matched == shown)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "asks for " << font.family().toStdString() << ", drawn in " << matched.toStdString()
           << ", where " << face.asked << " should show as " << shown.toStdString();
}

}  // namespace lotto::test
