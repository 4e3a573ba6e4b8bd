// SPDX-License-Identifier: MIT
#include "WindowIcons.h"

namespace lotto {
namespace {

// The .ico files serve the Windows executable; Qt reads .ico only through a
// plugin, so the windows take the same pictures from PNGs.
QIcon IconFromSizes(const QString& stem, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/lotto/%1-%2.png").arg(stem).arg(size), QSize(size, size));
    return icon;
}

}  // namespace

QIcon ProgramIcon()
{
    return IconFromSizes(QStringLiteral("lotto"), {16, 32});
}

QIcon HelpIcon()
{
    return IconFromSizes(QStringLiteral("help"), {16, 24, 32, 48});
}

}  // namespace lotto
