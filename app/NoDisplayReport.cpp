// SPDX-License-Identifier: MIT
#include "NoDisplayReport.h"

#include "CommandLine.h"
#include "ProgramTranslations.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace lotto {
namespace {

QtMessageHandler previousHandler = nullptr;
QStringList heldMessages;

// The application object that would hold the translations is the one that
// failed to start, so the report reads its words from them directly.
class ReportWords {
public:
    ReportWords() { static_cast<void>(words_.load(ProgramTranslationFile(SystemLanguage()))); }
    QString operator()(const char* text) const
    {
        const QString translated = words_.translate("NoDisplayReport", text);
        return translated.isEmpty() ? QString::fromUtf8(text) : translated;
    }

private:
    QTranslator words_;
};

QString Described(const ReportWords& words, const char* variable)
{
    if (!qEnvironmentVariableIsSet(variable))
        //: %1: the name of an environment variable.
        return words(QT_TRANSLATE_NOOP("NoDisplayReport", "%1 is not set"))
            .arg(QLatin1String(variable));
    //: %1: the name of an environment variable; %2: its value.
    return words(QT_TRANSLATE_NOOP("NoDisplayReport", "%1 is \"%2\", which could not be reached"))
        .arg(QLatin1String(variable), qEnvironmentVariable(variable));
}

// The variable that names the display for the platform Qt was told to use,
// X11 unless told otherwise.
QString WhatWasLookedAt(const ReportWords& words)
{
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform.startsWith(QLatin1String("xcb")))
        return Described(words, "DISPLAY");
    if (platform.startsWith(QLatin1String("wayland")))
        return Described(words, "WAYLAND_DISPLAY");
    return Described(words, "QT_QPA_PLATFORM");
}

void HoldOrReport(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        heldMessages.append(qFormatLogMessage(type, context, message));
        return;
    }
    const ReportWords words;
    //: %1: what was looked at, as "DISPLAY is not set".
    const QString line =
        QLatin1String(kConsolePrefix) +
        words(QT_TRANSLATE_NOOP("NoDisplayReport", "no display could be opened (%1)"))
            .arg(WhatWasLookedAt(words)) +
        QLatin1Char('\n');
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
