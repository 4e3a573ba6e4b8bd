// SPDX-License-Identifier: MIT
#include "ProgramTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>

#include <utility>

namespace lotto {
namespace {

// The language of the translations installed last; English without them.
Language spoken = Language::English;

QString LanguageCode(Language language)
{
    switch (language) {
    case Language::French: return QStringLiteral("fr");
    case Language::Spanish: return QStringLiteral("es");
    case Language::English: break;
    }
    return QStringLiteral("en");
}

QLocale LocaleOf(Language language)
{
    const QLocale system = QLocale::system();
    if (LanguageOfName(system.name().toStdString()) == language)
        return system;
    return QLocale(language == Language::French ? QLocale::French : QLocale::Spanish);
}

}  // namespace

QString QtTranslationsFolder()
{
#ifdef Q_OS_WIN
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

QString ProgramTranslationFile(Language language)
{
    if (language == Language::English)
        return {};
    return QStringLiteral(":/lotto/translations/lottoballix_%1.qm").arg(LanguageCode(language));
}

QLocale NumberLocale()
{
    return spoken == Language::English ? QLocale(QLocale::English) : QLocale();
}

Translate QtTranslate()
{
    return Translate([](const char* context, const char* text, const char* disambiguation, int n) {
        return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
    });
}

Language SystemLanguage()
{
#ifdef Q_OS_WIN
    const QStringList languages = QLocale::system().uiLanguages();
    return languages.isEmpty() ? Language::English
                               : LanguageOfName(languages.front().toStdString());
#else
    return LanguageFromEnvironment();
#endif
}

ProgramTranslations::ProgramTranslations(Language language)
{
    if (language == Language::English)
        return;
    const QString code = LanguageCode(language);
    if (program_.load(ProgramTranslationFile(language)))
        QCoreApplication::installTranslator(&program_);
    // Qt's dialogs follow the program's language, not a language of their own.
    if (qt_.load(QStringLiteral("qtbase_%1").arg(code), QtTranslationsFolder()))
        QCoreApplication::installTranslator(&qt_);
    QLocale::setDefault(LocaleOf(language));
    previousLanguage_ = std::exchange(spoken, language);
}

ProgramTranslations::~ProgramTranslations()
{
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&program_);
    QLocale::setDefault(previousLocale_);
    spoken = previousLanguage_;
}

}  // namespace lotto
