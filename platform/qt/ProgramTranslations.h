// SPDX-License-Identifier: MIT
#pragma once

#include "ProgramLanguage.h"
#include "Translate.h"

#include <QLocale>
#include <QTranslator>

namespace lotto {

// The language the user's desktop asks for: on Windows the user's display
// language, elsewhere the environment's variables (ProgramLanguage.h).
Language SystemLanguage();

// While it lives, the program speaks `language`: its own texts from the
// translations built into it, Qt's dialogs from Qt's translations where the
// system has them (Debian's qt6-translations-l10n; the Windows package
// ships them beside the program), and dates in that language's format, the
// system's own where it is the same language (fr_CA keeps Canada's).
// English installs nothing. Needs the application object.
// Where Qt's own translations are looked for: the system's on Linux, the
// translations folder beside the program on Windows.
QString QtTranslationsFolder();

// The program's own translations into `language`, built into it; the empty
// text for English.
QString ProgramTranslationFile(Language language);

// Where a number is written out in a text: in the form of the language the
// program speaks, English's ("10,000") where it speaks English.
QLocale NumberLocale();

// Translates as QCoreApplication::translate does, into UTF-8, for the code
// without Qt.
Translate QtTranslate();

class ProgramTranslations {
public:
    explicit ProgramTranslations(Language language);
    ~ProgramTranslations();
    ProgramTranslations(const ProgramTranslations&) = delete;
    ProgramTranslations& operator=(const ProgramTranslations&) = delete;

private:
    QTranslator program_;
    QTranslator qt_;
    QLocale previousLocale_;
    Language previousLanguage_ = Language::English;
};

}  // namespace lotto
