// SPDX-License-Identifier: MIT
#include "Languages.h"
#include "NamedCases.h"
#include "ProgramTranslations.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>

#include <gtest/gtest.h>

namespace lotto {
namespace {

// Qt's own dialogs speak the program's language, from Qt's translations
// where the system has them.
struct QtWordsCase {
    const char* name;
    Language language;
    const char* qtFile;  // nullptr: none needed
    const char* cancel;
};

using test::PrintTo;

const QtWordsCase kQtWords[] = {
    {"english", Language::English, nullptr, "Cancel"},
    {"french", Language::French, "qtbase_fr.qm", "Annuler"},
    {"spanish", Language::Spanish, "qtbase_es.qm", "Cancelar"},
};

class QtDialogWords : public testing::TestWithParam<QtWordsCase> {};

TEST_P(QtDialogWords, FollowTheProgramsLanguage)
{
    const QtWordsCase& c = GetParam();
    const QString file = QtTranslationsFolder() + QLatin1Char('/') + QLatin1String(c.qtFile);
    if (c.qtFile && !QFile::exists(file))
        GTEST_SKIP() << file.toStdString() << " is not installed (qt6-translations-l10n)";
    const ProgramTranslations translations(c.language);
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().toStdString(), c.cancel);
}

INSTANTIATE_TEST_SUITE_P(Translations, QtDialogWords, testing::ValuesIn(kQtWords), test::CaseName);

}  // namespace
}  // namespace lotto
