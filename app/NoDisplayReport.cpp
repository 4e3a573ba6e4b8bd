// SPDX-License-Identifier: MIT
#include "NoDisplayReport.h"

#include "CommandLine.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace lotto {
namespace {

QtMessageHandler previousHandler = nullptr;
QStringList heldMessages;

QString Described(const char* variable)
{
    if (!qEnvironmentVariableIsSet(variable))
        return QStringLiteral("%1 is not set").arg(QLatin1String(variable));
    return QStringLiteral("%1 is \"%2\", which could not be reached")
        .arg(QLatin1String(variable), qEnvironmentVariable(variable));
}

// The variable that names the display for the platform Qt was told to use,
// X11 unless told otherwise.
QString WhatWasLookedAt()
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform.startsWith(QLatin1String("xcb")))
        return Described("DISPLAY");
    if (platform.startsWith(QLatin1String("wayland")))
        return Described("WAYLAND_DISPLAY");
    return Described("QT_QPA_PLATFORM");
}

void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages.append(qFormatLogMessage(type, context, message));
        return;
    }
    const QString line = QLatin1String(kConsolePrefix) +
                         QStringLiteral("no display could be opened (%1)\n").arg(WhatWasLookedAt());
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

NoDisplayReport::NoDisplayReport()
{
    previousHandler = qInstallMessageHandler(HoldOrReport);
}

NoDisplayReport::~NoDisplayReport()
{
    Release();
}

void NoDisplayReport::Release()
{
    if (released_)
        return;
    released_ = true;
    qInstallMessageHandler(previousHandler);
    for (const QString& message : std::exchange(heldMessages, {}))
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace lotto
